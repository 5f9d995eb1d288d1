// The text table: parsing language files, the Latin-1 conversion and loading by language.
#include "TempDataFolder.h"
#include "app/StringInGame.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using Bytes = std::vector<uint8_t>;

// Stores v low byte first. The shift works on the unsigned value, so a negative count keeps its
// bit pattern: -7 becomes F9 FF FF FF.
void Put32(Bytes& b, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        b.push_back(uint8_t(uint32_t(v) >> (8 * k)));
}

// A file of the given count and texts, each NUL-terminated and padded as stored.
Bytes MakeLang(int32_t count, const std::vector<std::string>& texts)
{
    Bytes b;
    Put32(b, count);
    for (const std::string& t : texts)
    {
        b.insert(b.end(), t.begin(), t.end());
        // Rounds up to the next multiple of four strictly above the size, so at least one NUL
        // follows each text. Size 7 grows to 8 with one NUL, and size 12 grows to 16 with four.
        b.resize((b.size() & ~size_t(3)) + 4, 0);
    }
    return b;
}

// The table's pointers lead into buffer, so the two must stay together; ParseBytes therefore fills
// a caller's object. nCount starts at -1 to show whether Parse set it.
struct ParseResult
{
    std::vector<char> buffer;
    char* apTable[StringInGame::kMaxTexts] = {};
    int nCount = -1;
    bool bComplete = false;
};

void ParseBytes(const Bytes& data, ParseResult& r)
{
    r.buffer.assign(data.begin(), data.end());
    // One byte beyond the size given to Parse, so a text that runs up to the end of the data can
    // still be terminated inside the buffer.
    r.buffer.push_back(0);
    r.bComplete = StringInGame::Parse(r.buffer.data(), int32_t(data.size()), r.apTable, r.nCount);
}

std::string Latin1(std::string s)
{
    // The conversion works in place and may shorten the text while the string keeps its old size,
    // so the result is cut at the first NUL.
    StringInGame::ToLatin1(s.data());
    return std::string(s.c_str());
}
} // namespace

TEST(StringInGame, ToLatin1)
{
    EXPECT_EQ(Latin1("caf\xC3\xA9"), "caf\xE9");
    EXPECT_EQ(Latin1("\xC2\xBF"), "\xBF");
    // A three-byte character has no Latin-1 form. It is consumed in pairs, so the plain letter
    // after it is lost too; in the next case the b after that letter survives.
    EXPECT_EQ(Latin1("\xE2\x82\xAC"
                     "x"),
              ""); // E2 dropped with 82, AC with x
    EXPECT_EQ(Latin1("a\xE2\x82\xAC"
                     "xb"),
              "ab");
    EXPECT_EQ(Latin1("plain |^1 text"), "plain |^1 text");
    EXPECT_EQ(Latin1("ab\xC3"), "ab"); // a lead byte at the end never skips the NUL
}

TEST(StringInGame, NextTextStartsAtTheMultipleOfFourAfterTheNul)
{
    ParseResult r;
    ParseBytes(MakeLang(3, {"abc", "abcd", "z"}), r);
    ASSERT_TRUE(r.bComplete);
    ASSERT_EQ(r.nCount, 3);
    // The first text follows the four bytes of the count.
    EXPECT_EQ(r.apTable[0] - r.buffer.data(), 4);
    EXPECT_EQ(r.apTable[1] - r.buffer.data(), 8);  // "abc": NUL at 7
    EXPECT_EQ(r.apTable[2] - r.buffer.data(), 16); // "abcd" at 8: NUL at 12
    EXPECT_STREQ(r.apTable[2], "z");
}

TEST(StringInGame, BadFilesAreClampedToTheirData)
{
    Bytes noNul;
    Put32(noNul, 2);
    // The explicit length keeps the two NULs inside the literal; without it the string would stop
    // after "ok".
    for (char c : std::string("ok\0\0tail", 8))
        noNul.push_back(uint8_t(c));
    std::vector<std::string> full(StringInGame::kMaxTexts + 5, "t");

    // bComplete says whether the data held the texts it promised. A count above the table size is
    // cut to kMaxTexts and still passes, while a missing text or a missing last NUL does not,
    // though the texts found are kept.
    const struct
    {
        const char* szName;
        Bytes data;
        bool bComplete;
        int nCount;
        const char* szLast; // the last text found
    } cases[] = {
        {"empty", {}, false, 0, nullptr},
        {"short header", {1, 0}, false, 0, nullptr},
        {"count zero", MakeLang(0, {}), true, 0, nullptr},
        {"negative count", MakeLang(-7, {"a"}), false, 0, nullptr},
        {"fewer texts than counted", MakeLang(3, {"a"}), false, 1, "a"},
        {"huge count", MakeLang(0x7FFFFFFF, {"a", "b"}), false, 2, "b"},
        {"more than the table", MakeLang(StringInGame::kMaxTexts + 5, full), true,
         StringInGame::kMaxTexts, "t"},
        {"last text without NUL", noNul, false, 2, "tail"},
    };
    for (const auto& c : cases)
    {
        ParseResult r;
        ParseBytes(c.data, r);
        EXPECT_EQ(r.bComplete, c.bComplete) << c.szName;
        // Fatal, because the count is used as an index just below.
        ASSERT_EQ(r.nCount, c.nCount) << c.szName;
        if (c.szLast)
        {
            EXPECT_STREQ(r.apTable[c.nCount - 1], c.szLast) << c.szName;
        }
    }
}

// The text table is static and shared by all tests, so TearDown frees it to keep one test's texts
// out of the next.
class StringInGameLoad : public ::testing::Test
{
protected:
    void TearDown() override { StringInGame::Free(); }
    void WriteLanguage(int language, const Bytes& data)
    {
        m_folder.Write(StringInGame::GetFileName(language), data);
    }
    TempDataFolder m_folder;
};

TEST_F(StringInGameLoad, LoadsTheLanguageAndStampsTheVersion)
{
    std::vector<std::string> texts(400, "");
    texts[0] = "zero";
    // The literal is split because a hex escape takes every hex digit that follows, and the a of
    // "ais" is one.
    texts[7] = "Fran\xC3\xA7"
               "ais";
    // The stamp replaces the first five characters and leaves the rest, so " build" has to
    // survive.
    texts[StringInGame::kVersionText] = "9.9.9 build";
    WriteLanguage(1, MakeLang(int32_t(texts.size()), texts));

    ASSERT_TRUE(StringInGame::Load(1));
    EXPECT_EQ(StringInGame::GetCount(), 400);
    EXPECT_STREQ(StringInGame::GetText(7), "Fran\xE7"
                                           "ais");
    EXPECT_STREQ(StringInGame::GetText(StringInGame::kVersionText), "1.0.3 build");
    // A negative index falls back to text 0, while an index at or above the count gives an empty
    // text.
    EXPECT_STREQ(StringInGame::GetText(-3), "zero");
    EXPECT_STREQ(StringInGame::GetText(400), "");
    EXPECT_STREQ(StringInGame::GetText(5000), "");
}

TEST_F(StringInGameLoad, ShortVersionTextIsStampedOnlyWithinItself)
{
    std::vector<std::string> texts(StringInGame::kVersionText + 2, "");
    // "v" and its padding fill four bytes, so a five-character stamp would run into "next". Only
    // as many characters as the text has are replaced, which leaves "1".
    texts[StringInGame::kVersionText] = "v";
    texts[StringInGame::kVersionText + 1] = "next";
    WriteLanguage(0, MakeLang(int32_t(texts.size()), texts));

    ASSERT_TRUE(StringInGame::Load(0));
    EXPECT_STREQ(StringInGame::GetText(StringInGame::kVersionText), "1");
    EXPECT_STREQ(StringInGame::GetText(StringInGame::kVersionText + 1), "next");
}

TEST_F(StringInGameLoad, MissingTruncatedOrUnknownGivesAnEmptyTable)
{
    // A good table is loaded first, so the failing loads below must also discard what was there.
    WriteLanguage(0, MakeLang(1, {"old"}));
    ASSERT_TRUE(StringInGame::Load(0));

    // Parse would keep the two texts it finds, but Load rejects the file as a whole.
    WriteLanguage(2, MakeLang(10, {"a", "b"})); // truncated
    const struct
    {
        int language;
    } cases[] = {{2}, {3} /* missing */, {-1}, {7}};
    for (const auto& c : cases)
    {
        EXPECT_FALSE(StringInGame::Load(c.language)) << c.language;
        EXPECT_EQ(StringInGame::GetCount(), 0) << c.language;
        EXPECT_STREQ(StringInGame::GetText(0), "") << c.language;
        // With an empty table there is no text 0 to fall back to, so a negative index must give an
        // empty text as well.
        EXPECT_STREQ(StringInGame::GetText(-1), "") << c.language;
    }
}

TEST(StringInGame, FileNamesByLanguage)
{
    EXPECT_EQ(StringInGame::GetFileName(0), "text/ce240x320_en.lang");
    EXPECT_EQ(StringInGame::GetFileName(4), "text/ce240x320_sp.lang");
    EXPECT_EQ(StringInGame::GetFileName(6), "text/ce240x320_br.lang");
    // 7 is the first number without a language file; its empty name is what makes Load(7) fail.
    EXPECT_EQ(StringInGame::GetFileName(7), "");
}
