/*
 * Checks the rules for a formation record and the repair of a table read from bytes. MakeFormation
 * builds records that are valid unless an argument breaks them, FileOf lays them end to end as a
 * file, and a CMemoryStream feeds those bytes to ReadFormationTable. The reader returns true for a
 * sound file; otherwise it still fills the table with valid formations and writes a message to
 * stderr, which the tests capture around the call.
 */
#include "app/CMemoryStream.h"
#include "game/data/FormationTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
FormationRecord MakeFormation(const char* name, int8_t attack, int8_t defence, int8_t column)
{
    FormationRecord f = {};
    // Four bytes are copied with no terminator, so a name with zeros inside arrives whole, and
    // code that prints it has to give the length.
    std::memcpy(f.m_acName, name, 4);
    for (auto& z : f.m_aanZones)
    {
        const int8_t zone[6] = {column, 0, 2, 3, 2, 2};
        std::memcpy(z, zone, 6);
    }
    f.m_nAttackLevel = attack;
    f.m_nDefenceLevel = defence;
    return f;
}

std::vector<uint8_t> FileOf(const std::vector<FormationRecord>& records)
{
    std::vector<uint8_t> b(records.size() * sizeof(FormationRecord));
    std::memcpy(b.data(), records.data(), b.size());
    return b;
}

TEST(FormationTable, Validity)
{
    struct Case
    {
        FormationRecord f;
        bool bValid;
    };
    // The first three digits must add up to 10: 4 + 4 + 2 passes, while 4411 fails although its
    // four digits do make 10. Levels of 15 and -15 pass where 16 and -16 fail, and column 16 still
    // fits where 17 does not.
    const Case cases[] = {
        {MakeFormation("442A", 5, -5, 0), true},
        {MakeFormation("3520", 15, -15, 16), true},
        {MakeFormation("4411", 0, 0, 0), false}, // 4 + 4 + 1 is 9
        {MakeFormation("4A42", 0, 0, 0), false},
        {MakeFormation("442A", 16, 0, 0), false},
        {MakeFormation("442A", 0, -16, 0), false},
        {MakeFormation("442A", 0, 0, 17), false},
        {MakeFormation("\xff\x00\x00A", 0, 0, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidFormation(c.f), c.bValid) << std::string(c.f.m_acName, 4);
    FormationRecord f = MakeFormation("442A", 0, 0, 0);
    f.m_aanZones[9][1] = 11; // off the grid
    EXPECT_FALSE(IsValidFormation(f));
    f.m_aanZones[9][1] = 10;
    f.m_aanZones[3][4] = -1; // negative extent
    EXPECT_FALSE(IsValidFormation(f));
}

TEST(FormationTable, ReadsAGoodFileWhole)
{
    std::vector<FormationRecord> recs;
    for (int i = 0; i < kFormationCount; ++i)
        recs.push_back(
            MakeFormation(i % 2 ? "433A" : "541B", int8_t(i - 12), int8_t(-i / 2), int8_t(i - 8)));
    const auto file = FileOf(recs);
    ASSERT_EQ(file.size(), 1608u);
    CMemoryStream s(file.data(), int32_t(file.size()));
    FormationRecord out[kFormationCount];
    EXPECT_TRUE(ReadFormationTable(s, "form.bin", out));
    EXPECT_EQ(std::memcmp(out, recs.data(), file.size()), 0);
}

TEST(FormationTable, BadRecordsAndShortFilesAreReplacedAndReported)
{
    std::vector<FormationRecord> recs(kFormationCount, MakeFormation("442A", 4, -4, -2));
    recs[0] = MakeFormation("9991", 0, 0, 0);
    recs[1] = MakeFormation("352A", 3, -3, 1);
    recs[7] = MakeFormation("442A", 0, 100, 0);
    auto file = FileOf(recs);
    // These 1370 bytes hold 20 whole records and 30 bytes of record 20; records 21 to 23 are
    // absent.
    file.resize(67 * 20 + 30); // the last four records cut
    CMemoryStream s(file.data(), int32_t(file.size()));
    FormationRecord out[kFormationCount];
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadFormationTable(s, "form.bin", out));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("form.bin"), std::string::npos);
    EXPECT_NE(err.find("short"), std::string::npos);
    // Record 1 is the first valid one and stands in for the bad ones, even for record 0 before it,
    // so the reader has to look ahead for its replacement.
    for (int i : {0, 7, 20, 21, 22, 23})
        EXPECT_EQ(std::memcmp(&out[i], &recs[1], sizeof(FormationRecord)), 0) << i;
    EXPECT_EQ(std::memcmp(&out[2], &recs[2], sizeof(FormationRecord)), 0);
    for (const FormationRecord& f : out)
        EXPECT_TRUE(IsValidFormation(f));
}

TEST(FormationTable, MissingFileGetsAPlainFormation)
{
    // An empty stream offers no valid record to copy, so the replacement has to come from the code
    // itself.
    CMemoryStream s(nullptr, 0);
    FormationRecord out[kFormationCount];
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadFormationTable(s, "form.bin", out));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("form.bin"), std::string::npos);
    for (const FormationRecord& f : out)
    {
        EXPECT_TRUE(IsValidFormation(f));
        EXPECT_EQ(std::string(f.m_acName, 3), "442");
    }
}
} // namespace
