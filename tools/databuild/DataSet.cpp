#include "databuild/DataSet.h"

#include "app/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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

std::vector<BuildStep>& BuildSteps()
{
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
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string tmp = path + ".tmp";
    {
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
