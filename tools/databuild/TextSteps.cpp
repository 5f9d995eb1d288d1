// Build steps of the texts: the sources are read first, the language files written
// once every step has added its texts (team names come from the database step) and
// every text the game reads is there in all seven languages.
#include "databuild/DataSet.h"
#include "databuild/LanguageFile.h"
#include "databuild/TextCheck.h"
#include "databuild/TextSource.h"

namespace
{
bool ReadTextSources(CDataSet& data)
{
    for (int language = 0; language < kLanguageCount; ++language)
    {
        const std::string name = std::string("text/") + kLanguageCodes[language] + ".txt";
        std::string content;
        std::map<int, std::string> texts;
        if (!ReadSource(name, content) || !ParseTextSource(name, content, texts))
            return false;
        for (const auto& [id, text] : texts)
            if (!data.AddText(language, id, text))
                return false;
    }
    return true;
}

bool WriteLanguageFiles(CDataSet& data)
{
    if (!CheckTextsComplete(data))
        return false;
    for (int language = 0; language < kLanguageCount; ++language)
    {
        Bytes file;
        if (!BuildLanguageFile(kLanguageCodes[language], data.GetTexts(language), file))
            return false;
        const std::string name =
            std::string("text/ce240x320_") + kLanguageCodes[language] + ".lang";
        if (!data.AddFile(name, std::move(file)))
            return false;
    }
    return true;
}
} // namespace

DATABUILD_STEP(100, "text sources", ReadTextSources);
DATABUILD_STEP(800, "language files", WriteLanguageFiles);
