/*
 * Loads one language file into a single buffer, splits it in place and serves the texts by id.
 * Load empties the old table first and takes over the new buffer only after a successful parse, so
 * after a failure the count stays 0 and lookups give "". Pointers into the buffer that GetText
 * handed out end with the next Load or Free.
 */
#include "app/StringInGame.h"

#include "app/ByteOrder.h"
#include "app/CMemoryStream.h"
#include "app/CResourcePackList.h"
#include "app/Log.h"

#include <cstring>
#include <memory>

namespace
{
// Indexed by language number: 0 is "en", 6 is "br".
const char* const kLanguageCodes[StringInGame::kLanguageCount] = {"en", "fr", "de", "it",
                                                                  "sp", "pt", "br"};

// The table of the current language; the texts point into the buffer.
std::unique_ptr<char[]> g_pTextBuffer;
// Entries from g_nTextCount on may be stale, also after a failed parse, so reads must check the
// count first.
char* g_apTexts[StringInGame::kMaxTexts];
int g_nTextCount = 0;

int32_t ReadS32LE(const char* p)
{
    return int32_t(LoadU32LE(reinterpret_cast<const uint8_t*>(p)));
}

// The version text reads "1.0.3" at characters 0, 2 and 4 (as far as the text reaches).
void StampVersion()
{
    if (g_nTextCount <= StringInGame::kVersionText)
        return;
    char* szVersion = g_apTexts[StringInGame::kVersionText];
    const size_t len = std::strlen(szVersion);
    const char digits[3] = {'1', '0', '3'};
    for (size_t k = 0; k < 3; ++k)
        if (2 * k < len)
            szVersion[2 * k] = digits[k];
}
} // namespace

void StringInGame::ToLatin1(char* szText)
{
    auto* src = reinterpret_cast<uint8_t*>(szText);
    auto* dst = src;
    while (*src)
    {
        const uint8_t b = src[0];
        if (b < 0x80)
        {
            *dst++ = b;
            ++src;
            continue;
        }
        if (src[1] == 0) // a lead byte at the end of the text: nothing follows to drop
            break;
        // After 0xC2 the second byte is already the Latin-1 code; after 0xC3 it lies 0x40 lower:
        // C3 A9 becomes E9. Output never overtakes input, so one buffer is enough.
        if (b == 0xC2)
            *dst++ = src[1];
        else if (b == 0xC3)
            *dst++ = uint8_t(src[1] + 0x40);
        src += 2;
    }
    *dst = 0;
}

bool StringInGame::Parse(char* pBuffer, int32_t nSize, char** apTable, int& nCount)
{
    nCount = 0;
    if (nSize < 4)
        return false;
    const int32_t announced = ReadS32LE(pBuffer);
    // A count of zero is a valid empty table; a negative one is an error.
    if (announced <= 0)
        return announced == 0;
    const int wanted = announced < kMaxTexts ? announced : kMaxTexts;
    int32_t pos = 4;
    while (nCount < wanted && pos < nSize)
    {
        char* szText = pBuffer + pos;
        apTable[nCount++] = szText;
        const void* pNul = std::memchr(szText, 0, size_t(nSize - pos));
        if (!pNul)
        {
            ToLatin1(szText); // ends at the sentinel after the data
            return false;
        }
        const int32_t nul = int32_t(static_cast<const char*>(pNul) - pBuffer);
        // The original NUL is located first, because conversion can shorten the text and end it
        // earlier.
        ToLatin1(szText);
        // Texts start at multiples of four: a NUL at 9 or 11 leads to 12, one at 12 leads to 16.
        pos = (nul & ~3) + 4;
    }
    return nCount == wanted;
}

void StringInGame::Free()
{
    g_pTextBuffer.reset();
    g_nTextCount = 0;
}

int StringInGame::GetCount()
{
    return g_nTextCount;
}

const char* StringInGame::GetText(int id)
{
    if (id < 0)
    {
        DebugPrint("StringInGame::GetText Error");
        id = 0;
    }
    return id < g_nTextCount ? g_apTexts[id] : "";
}

std::string StringInGame::GetFileName(int language)
{
    if (language < 0 || language >= kLanguageCount)
        return std::string();
    return std::string("text/ce240x320_") + kLanguageCodes[language] + ".lang";
}

bool StringInGame::Load(int language)
{
    // Comes before the language check, so a bad number also empties the table.
    Free();
    if (language < 0 || language >= kLanguageCount)
    {
        LogError("No language %d: texts not loaded", language);
        return false;
    }
    const std::string name = GetFileName(language);
    CMemoryStream stream(name.c_str());
    const int32_t size = stream.GetSize();
    if (stream.IsEmpty())
    {
        LogMissingResource("%s: missing, no texts loaded", name.c_str());
        return false;
    }
    // The extra byte holds the closing NUL that Parse relies on when the last text has none.
    std::unique_ptr<char[]> pBuffer(new char[size_t(size) + 1]);
    stream.Read(pBuffer.get(), size);
    stream.Close();
    pBuffer[size] = 0;
    int count = 0;
    if (!Parse(pBuffer.get(), size, g_apTexts, count))
    {
        LogError("%s: truncated or corrupt, no texts loaded", name.c_str());
        return false;
    }
    // The announced count is still intact, since splitting starts at byte 4.
    if (ReadS32LE(pBuffer.get()) > kMaxTexts)
        LogError("%s: more than %d texts, the rest ignored", name.c_str(), kMaxTexts);
    // Moving the owner leaves the array at its address, so the pointers in g_apTexts stay valid.
    g_pTextBuffer = std::move(pBuffer);
    g_nTextCount = count;
    // Needs the new count, which tells it whether text 314 exists.
    StampVersion();
    return true;
}
