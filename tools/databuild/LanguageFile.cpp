/*
 * Writes the texts in id order by walking the sorted map beside an id counter, leaving an empty
 * text for each id the map skips. Each text is normalised before it is stored. On failure `out`
 * holds a partial result.
 */
#include "databuild/LanguageFile.h"

#include "app/Log.h"
#include "databuild/PutBytes.h"
#include "databuild/Utf8.h"

bool NormaliseLatin1Utf8(const std::string& utf8, std::string& out, size_t* pBadOffset)
{
    out.clear();
    for (size_t i = 0; i < utf8.size();)
    {
        uint32_t cp = 0;
        const size_t len = DecodeUtf8(utf8, i, cp);
        // A NUL character is refused too, since it would end the stored text early.
        if (len == 0 || cp > 0xFF || cp == 0)
        {
            if (pBadOffset)
                *pBadOffset = i;
            return false;
        }
        if (cp < 0x80)
            out += char(cp);
        else
        {
            // U+00E9 becomes C3 A9, U+00A3 becomes C2 A3.
            out += char(cp < 0xC0 ? 0xC2 : 0xC3);
            out += char(cp < 0xC0 ? cp : cp - 0x40);
        }
        i += len;
    }
    return true;
}

bool BuildLanguageFile(const char* szLanguage, const std::map<int, std::string>& texts, Bytes& out)
{
    out.clear();
    PutU32(out, kLanguageTextCount);
    auto next = texts.begin();
    for (int id = 0; id < kLanguageTextCount; ++id)
    {
        std::string stored;
        // Only negative ids are caught here; those too high are left over after the loop.
        if (next != texts.end() && next->first < id)
        {
            LogError("databuild: language %s: text id %d is out of range", szLanguage, next->first);
            return false;
        }
        if (next != texts.end() && next->first == id)
        {
            size_t bad = 0;
            if (!NormaliseLatin1Utf8(next->second, stored, &bad))
            {
                LogError("databuild: language %s, text %d: character at byte %zu is not "
                         "Latin-1: \"%s\"",
                         szLanguage, id, bad, next->second.c_str());
                return false;
            }
            ++next;
        }
        out.insert(out.end(), stored.begin(), stored.end());
        // The NUL, then padding up to the first multiple of 4 after it.
        const size_t nul = out.size();
        // At least one zero is always added: length 11 grows to 12, length 12 to 16.
        out.resize((nul & ~size_t(3)) + 4, 0);
    }
    if (next != texts.end())
    {
        LogError("databuild: language %s: text id %d is out of range", szLanguage, next->first);
        return false;
    }
    return true;
}
