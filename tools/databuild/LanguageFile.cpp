#include "databuild/LanguageFile.h"

#include "databuild/PutBytes.h"

#include <cstdio>

namespace
{
// Decodes one UTF-8 character at i; returns its length or 0 when malformed.
size_t DecodeUtf8(const std::string& s, size_t i, uint32_t& cp)
{
    const auto b = [&](size_t k) { return uint8_t(s[k]); };
    const uint8_t lead = b(i);
    size_t len = 0;
    if (lead < 0x80)
    {
        cp = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        len = 2;
        cp = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        len = 3;
        cp = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        len = 4;
        cp = lead & 0x07;
    }
    else
        return 0;
    if (i + len > s.size())
        return 0;
    for (size_t k = 1; k < len; ++k)
    {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    static const uint32_t kMinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[len] || cp > 0x10FFFF)
        return 0;
    return len;
}
} // namespace

bool NormaliseLatin1Utf8(const std::string& utf8, std::string& out, size_t* pBadOffset)
{
    out.clear();
    for (size_t i = 0; i < utf8.size();)
    {
        uint32_t cp = 0;
        const size_t len = DecodeUtf8(utf8, i, cp);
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
        if (next != texts.end() && next->first < id)
        {
            std::fprintf(stderr, "databuild: language %s: text id %d is out of range\n", szLanguage,
                         next->first);
            return false;
        }
        if (next != texts.end() && next->first == id)
        {
            size_t bad = 0;
            if (!NormaliseLatin1Utf8(next->second, stored, &bad))
            {
                std::fprintf(stderr,
                             "databuild: language %s, text %d: character at byte %zu is not "
                             "Latin-1: \"%s\"\n",
                             szLanguage, id, bad, next->second.c_str());
                return false;
            }
            ++next;
        }
        out.insert(out.end(), stored.begin(), stored.end());
        // The NUL, then padding up to the first multiple of 4 after it.
        const size_t nul = out.size();
        out.resize((nul & ~size_t(3)) + 4, 0);
    }
    if (next != texts.end())
    {
        std::fprintf(stderr, "databuild: language %s: text id %d is out of range\n", szLanguage,
                     next->first);
        return false;
    }
    return true;
}
