// Language files from the data builder read back through the game's text table parser.
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "app/StringInGame.h"
#include "databuild/LanguageFile.h"
#include "databuild/TextSource.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Builds language files in memory and parses them with StringInGame, checks which texts and source
// lines are refused, and at the end loads the built languages from the resource pack. Parsed keeps
// the file bytes beside the table because the table's pointers point into that buffer: it has to
// outlive them, and a copy would still point into the original.
struct Parsed
{
    std::vector<char> buffer;
    char* apTable[StringInGame::kMaxTexts] = {};
    int nCount = 0;
    bool bComplete = false;
};

void ParseBytes(const Bytes& file, Parsed& out)
{
    out.buffer.assign(file.begin(), file.end());
    // One zero byte is added behind the data but left out of the size given to the parser.
    out.buffer.push_back(0);
    out.bComplete =
        StringInGame::Parse(out.buffer.data(), int32_t(file.size()), out.apTable, out.nCount);
}
} // namespace

TEST(LanguageFile, RoundTripThroughTheGameParser)
{
    const std::map<int, std::string> texts = {{0, "Play"},
                                              {1, "abc"},
                                              {2, "abcd"},
                                              {5, "Caf\xC3\xA9 \xC2\xBFQu\xC3\xA9?|^1x"},
                                              {1075, "last"}};
    Bytes file;
    ASSERT_TRUE(BuildLanguageFile("en", texts, file));
    Parsed parsed;
    ParseBytes(file, parsed);
    ASSERT_TRUE(parsed.bComplete);
    // Five texts go in, yet the table has its full count; ids without a text, such as 3, read as
    // empty strings.
    ASSERT_EQ(parsed.nCount, kLanguageTextCount);
    EXPECT_STREQ(parsed.apTable[0], "Play");
    EXPECT_STREQ(parsed.apTable[1], "abc");
    EXPECT_STREQ(parsed.apTable[2], "abcd");
    EXPECT_STREQ(parsed.apTable[3], "");
    // The parser turns each two-byte UTF-8 sequence into one Latin-1 byte.
    EXPECT_STREQ(parsed.apTable[5], "Caf\xE9 \xBFQu\xE9?|^1x");
    EXPECT_STREQ(parsed.apTable[1075], "last");
    // Text 0 at 4 (NUL at 8) -> text 1 at 12 (NUL at 15) -> text 2 at 16 (NUL at 20) -> 24.
    EXPECT_EQ(parsed.apTable[1] - parsed.buffer.data(), 12);
    EXPECT_EQ(parsed.apTable[2] - parsed.buffer.data(), 16);
    EXPECT_EQ(parsed.apTable[3] - parsed.buffer.data(), 24);
}

TEST(LanguageFile, NonCanonicalLatin1IsStoredAsTwoByteUtf8)
{
    std::string out;
    ASSERT_TRUE(NormaliseLatin1Utf8("\xC3\xBF\xC2\x80z", out, nullptr));
    EXPECT_EQ(out, "\xC3\xBF\xC2\x80z");
}

TEST(LanguageFile, RejectsWhatLatin1CannotHold)
{
    // badOffset is where the offending sequence starts, counted in bytes: "price " takes 6.
    const struct
    {
        const char* szText;
        size_t badOffset;
    } cases[] = {
        {"price \xE2\x82\xAC", 6}, // euro sign U+20AC
        {"ok\xC5\x93", 2},         // U+0153
        {"\xF0\x9F\x98\x80", 0},   // emoji
        {"bad\xC3", 3},            // truncated sequence
        {"\xC0\xA9", 0},           // overlong form
        {"x\x80y", 1},             // stray continuation byte
    };
    for (const auto& c : cases)
    {
        std::string out;
        // No case expects 99, so an offset that was not set is noticed.
        size_t bad = 99;
        EXPECT_FALSE(NormaliseLatin1Utf8(c.szText, out, &bad)) << c.szText;
        EXPECT_EQ(bad, c.badOffset) << c.szText;
        Bytes file;
        EXPECT_FALSE(BuildLanguageFile("fr", {{7, c.szText}}, file));
    }
}

TEST(LanguageFile, RejectsIdsOutsideTheTable)
{
    Bytes file;
    EXPECT_FALSE(BuildLanguageFile("en", {{-1, "x"}}, file));
    EXPECT_FALSE(BuildLanguageFile("en", {{kLanguageTextCount, "x"}}, file));
}

TEST(TextSource, ReadsIdsTextsAndEscapes)
{
    std::map<int, std::string> texts;
    // Ids may come in any order, a line may end in CR LF or lack its newline, and a tab with
    // nothing behind it gives an empty text.
    ASSERT_TRUE(ParseTextSource("t.txt",
                                "# comment\n\n3\tone\\ttab\\nline\\\\\r\n"
                                "0\tfirst\n12\t\n1075\tlast",
                                texts));
    const std::map<int, std::string> expected = {
        {0, "first"}, {3, "one\ttab\nline\\"}, {12, ""}, {1075, "last"}};
    EXPECT_EQ(texts, expected);
}

TEST(TextSource, RejectsBadLines)
{
    // 1076 is one past the last id. 426 and 841 are inside the range and still refused, as are a
    // repeated id, an unknown escape and a backslash at the end of a line.
    const char* const cases[] = {
        "12 no tab\n",  "x1\ttext\n",   "\ttext\n",    "1076\ttoo big\n", "426\tteam name\n",
        "841\tshort\n", "5\ta\n5\tb\n", "5\tbad\\q\n", "5\tend\\\n",
    };
    for (const char* szCase : cases)
    {
        std::map<int, std::string> texts;
        EXPECT_FALSE(ParseTextSource("t.txt", szCase, texts)) << szCase;
    }
}

TEST(LanguageFile, EveryBuiltLanguageLoadsFromThePack)
{
    CResourcePack pack;
    ASSERT_TRUE(pack.OpenPath(STK_DATA_DIR "/res.pak"));
    CResourcePackList list;
    list.Add(&pack);
    // Load finds the pack through the current list, so the list must be set first. It is a local
    // object, hence the reset to null at the end.
    CResourcePackList::SetCurrent(&list);
    for (int language = 0; language < StringInGame::kLanguageCount; ++language)
    {
        ASSERT_TRUE(StringInGame::Load(language)) << language;
        EXPECT_EQ(StringInGame::GetCount(), kLanguageTextCount) << language;
        EXPECT_STREQ(StringInGame::GetText(StringInGame::kVersionText), "1.0.3") << language;
        // The literal is split because 'a' is a hex digit and would otherwise be read as part of
        // the \xE7 escape.
        EXPECT_STREQ(StringInGame::GetText(272), "Fran\xE7"
                                                 "ais")
            << language;
    }
    StringInGame::Free();
    CResourcePackList::SetCurrent(nullptr);
}
