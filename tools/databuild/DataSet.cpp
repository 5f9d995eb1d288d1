/*
 * Holds the build's results in memory, refusing duplicates, and provides the file access and step
 * list that build steps share. Files and texts gather in maps; WriteOut puts bytes on disk and
 * notes the name. The noted names can then be compared with the declared list, which only makes
 * sense once everything has been written.
 */
#include "databuild/DataSet.h"

#include "app/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

// The position in this list is the language index that AddText takes.
const char* const kLanguageCodes[kLanguageCount] = {"en", "fr", "de", "it", "sp", "pt", "br"};

bool CDataSet::AddFile(const std::string& name, Bytes bytes, bool bFolderOnly)
{
    if (m_files.count(name))
    {
        LogError("databuild: %s is produced twice", name.c_str());
        return false;
    }
    m_files[name] = DataFile{std::move(bytes), bFolderOnly};
    return true;
}

bool CDataSet::AddText(int language, int id, const std::string& utf8)
{
    if (language < 0 || language >= kLanguageCount)
        return false;
    auto& texts = m_texts[language];
    if (texts.count(id))
    {
        LogError("databuild: text %d of language %s is given twice", id, kLanguageCodes[language]);
        return false;
    }
    texts[id] = utf8;
    return true;
}

bool CDataSet::WriteOut(const std::string& name, const Bytes& bytes)
{
    if (!WriteFileAtomic(m_outDir + "/" + name, bytes))
        return false;
    // Noted only after the write succeeded, so a failed file never counts as written.
    m_written.insert(name);
    return true;
}

std::vector<BuildStep>& BuildSteps()
{
    // A local static is created on first use, so registrars in other source files can add steps
    // whatever order they are initialised in.
    static std::vector<BuildStep> steps;
    return steps;
}

bool ReadSource(const std::string& relPath, std::string& out)
{
    const std::string path = std::string(STK_DATA_SOURCE_DIR) + "/" + relPath;
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        LogError("databuild: cannot read %s", path.c_str());
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool WriteFileAtomic(const std::string& path, const Bytes& bytes)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error is not examined here: if the folder is missing, the temporary file cannot open and
    // the flush below reports it.
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream before the rename; until then the old file at path is
        // untouched.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush())
        {
            LogError("databuild: cannot write %s", tmp.c_str());
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec)
    {
        LogError("databuild: cannot rename %s: %s", tmp.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool MatchesDeclaredOutputs(const std::set<std::string>& written, const std::string& listPath)
{
    std::ifstream in(listPath);
    if (!in)
    {
        LogError("databuild: cannot read %s", listPath.c_str());
        return false;
    }
    std::set<std::string> declared;
    std::string line;
    while (std::getline(in, line))
    {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        // Trims both ends, including the \r of Windows line ends; spaces inside a name remain.
        declared.insert(line.substr(first, line.find_last_not_of(" \t\r") + 1 - first));
    }
    // Both directions are checked to the end, so one run logs every difference.
    bool same = true;
    for (const std::string& name : written)
        if (!declared.count(name))
        {
            LogError("databuild: %s is written but not declared in %s", name.c_str(),
                     listPath.c_str());
            same = false;
        }
    for (const std::string& name : declared)
        if (!written.count(name))
        {
            LogError("databuild: %s is declared in %s but not written", name.c_str(),
                     listPath.c_str());
            same = false;
        }
    return same;
}
