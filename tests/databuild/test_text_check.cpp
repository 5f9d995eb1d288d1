// The data builder's text check: every text the game reads in all seven languages.
#include "databuild/LanguageFile.h"
#include "databuild/TextCheck.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kAllLanguages = kLanguageCount;

// Every id the game reads written in every language but the skipped one (in one or all
// languages); the optional ones left empty.
void WriteAllRead(CDataSet& data, int skipLanguage = -1, int skipId = -1)
{
    for (int language = 0; language < kLanguageCount; ++language)
        for (int id = 0; id < kLanguageTextCount; ++id)
            if (!IsOptionalText(id) &&
                !((language == skipLanguage || skipLanguage == kAllLanguages) && id == skipId))
            {
                ASSERT_TRUE(data.AddText(language, id, "Text"));
            }
}
} // namespace

TEST(TextCheck, PassesWhenEveryReadTextIsWrittenInEveryLanguage)
{
    CDataSet data("unused");
    WriteAllRead(data);
    EXPECT_TRUE(CheckTextsComplete(data));
    // An optional text written in all seven languages is fine too.
    for (int language = 0; language < kLanguageCount; ++language)
        ASSERT_TRUE(data.AddText(language, 0, "-"));
    EXPECT_TRUE(CheckTextsComplete(data));
}

TEST(TextCheck, FailsOnATextEmptyOrMissingInOneLanguage)
{
    const struct
    {
        int nLanguage;
        int nId;
    } cases[] = {{0, 1}, {6, 3}, {3, 426}, {1, 1075}, {5, 900}};
    for (const auto& c : cases)
    {
        ASSERT_FALSE(IsOptionalText(c.nId)) << c.nId;
        CDataSet missing("unused");
        WriteAllRead(missing, c.nLanguage, c.nId);
        EXPECT_FALSE(CheckTextsComplete(missing)) << c.nLanguage << " " << c.nId;
        CDataSet empty("unused");
        WriteAllRead(empty, c.nLanguage, c.nId);
        ASSERT_TRUE(empty.AddText(c.nLanguage, c.nId, ""));
        EXPECT_FALSE(CheckTextsComplete(empty)) << c.nLanguage << " " << c.nId;
    }
}

TEST(TextCheck, FailsOnAReadTextEmptyInAllLanguagesAndAnOptionalOneInSome)
{
    CDataSet none("unused");
    WriteAllRead(none, kAllLanguages, 1);
    EXPECT_FALSE(CheckTextsComplete(none));

    // A credits row written in English only: the roll differs between languages.
    ASSERT_TRUE(IsOptionalText(315));
    CDataSet some("unused");
    WriteAllRead(some);
    ASSERT_TRUE(some.AddText(0, 315, "Thanks"));
    EXPECT_FALSE(CheckTextsComplete(some));
}
