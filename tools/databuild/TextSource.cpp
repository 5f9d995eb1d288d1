/*
 * Turns one language source into a map from id to text. ParseTextSource cuts the content into
 * lines and skips blanks and comments, ParseLine reads the id, and Unescape decodes what follows
 * the tab. The two helpers only return false, and ParseTextSource adds the source name and line.
 * The first fault ends the parse, with the entries added before it left in the map.
 */
#include "databuild/TextSource.h"

#include "app/Log.h"
#include "databuild/LanguageFile.h"

namespace
{
bool Unescape(const std::string& in, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < in.size(); ++i)
    {
        if (in[i] != '\\')
        {
            out += in[i];
            continue;
        }
        // Steps onto the escaped character; a backslash that ends the line has none and is
        // refused.
        if (++i == in.size())
            return false;
        switch (in[i])
        {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        default:
            return false;
        }
    }
    return true;
}

bool ParseLine(const std::string& line, int& id, std::string& text)
{
    const size_t tab = line.find('\t');
    // One to four digits keep the id at 9999 or less, so the sum below cannot overflow.
    if (tab == std::string::npos || tab == 0 || tab > 4)
        return false;
    id = 0;
    for (size_t i = 0; i < tab; ++i)
    {
        if (line[i] < '0' || line[i] > '9')
            return false;
        id = id * 10 + (line[i] - '0');
    }
    return Unescape(line.substr(tab + 1), text);
}
} // namespace

bool ParseTextSource(const std::string& sourceName, const std::string& content,
                     std::map<int, std::string>& texts)
{
    int lineNo = 0;
    for (size_t pos = 0; pos < content.size();)
    {
        size_t end = content.find('\n', pos);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(pos, end - pos);
        // After a last line without a newline this is size + 1, which still ends the loop.
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        int id = 0;
        std::string text;
        const auto fail = [&](const char* why)
        {
            LogError("databuild: %s:%d: %s", sourceName.c_str(), lineNo, why);
            return false;
        };
        if (!ParseLine(line, id, text))
            return fail("expected <id><TAB><text> with escapes \\\\, \\t or \\n only");
        if (id >= kLanguageTextCount)
            return fail("text id out of range 0..1075");
        if (id >= kFirstTeamNameText && id <= kLastTeamNameText)
            return fail("ids 426..841 are team names from the database");
        // The map is not cleared on entry, so an id already in it also counts as given twice.
        if (!texts.emplace(id, text).second)
            return fail("text id given twice");
    }
    return true;
}
