// Everything the data builder produces, collected in memory by the build steps and
// written out at the end: pack entries, folder-only files and the texts of the seven
// languages.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

constexpr int kLanguageCount = 7;
extern const char* const kLanguageCodes[kLanguageCount]; // "en", "fr", "de", "it", "sp", "pt", "br"

struct DataFile
{
    Bytes bytes;
    bool bFolderOnly = false; // written to the folder, never packed (WAV clips, touch layouts)
};

class CDataSet
{
public:
    explicit CDataSet(std::string outDir) : m_outDir(std::move(outDir)) {}

    // Names use '/' between folders, as in the data folder ("text/ce240x320_en.lang").
    // Adding a name twice is a build error.
    bool AddFile(const std::string& name, Bytes bytes, bool bFolderOnly = false);
    const std::map<std::string, DataFile>& GetFiles() const { return m_files; }

    // Texts in UTF-8 by language index and text id; a second text for an id is an error.
    bool AddText(int language, int id, const std::string& utf8);
    const std::map<int, std::string>& GetTexts(int language) const { return m_texts[language]; }

    const std::string& GetOutDir() const { return m_outDir; }

    // Writes a file into the data folder (WriteFileAtomic) and notes its name.
    bool WriteOut(const std::string& name, const Bytes& bytes);
    const std::set<std::string>& GetWritten() const { return m_written; }

private:
    std::string m_outDir;
    std::set<std::string> m_written;
    std::map<std::string, DataFile> m_files;
    std::map<int, std::string> m_texts[kLanguageCount];
};

// A build step: reads sources or generates data into the set; false stops the build.
// Steps run in ascending order: 100 sources and texts, 200 database, 300 images and
// fonts, 400 models and animations, 500 sound, 800 language files, 900 the pack,
// 950 the folder-only files.
using BuildStepFn = bool (*)(CDataSet& data);

struct BuildStep
{
    int nOrder;
    const char* szName;
    BuildStepFn fn;
};

std::vector<BuildStep>& BuildSteps();

struct BuildStepRegistrar
{
    BuildStepRegistrar(int order, const char* name, BuildStepFn fn)
    {
        BuildSteps().push_back({order, name, fn});
    }
};

#define DATABUILD_STEP(order, name, fn) static const BuildStepRegistrar s_step_##fn(order, name, fn)

// Reads a source file of data/ whole; false with a message naming it when it cannot.
bool ReadSource(const std::string& relPath, std::string& out);
// Writes a file under dir, creating folders, through a temporary file and a rename.
bool WriteFileAtomic(const std::string& path, const Bytes& bytes);

// The build declares every file of the data folder in a list, one name a line ('#' starts
// a comment), so that a deleted file is built again. True when the written files are
// exactly the listed ones; otherwise logs each difference.
bool MatchesDeclaredOutputs(const std::set<std::string>& written, const std::string& listPath);
