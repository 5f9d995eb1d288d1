// The readable touch-layout source turns into the 117 records of "touch_240_320.db"; faulty
// lines are refused with their line number.
#include "databuild/TouchLayoutSource.h"

#include "app/ByteOrder.h"

#include <gtest/gtest.h>

#include <string>

TEST(TouchLayoutSource, ZonesGoToTheirRecordsInOrderAndEveryRecordIsWritten)
{
    Bytes file;
    ASSERT_TRUE(BuildTouchLayoutFile("# comment\n\n"
                                     " 0 0  20 68 150 24  0 0   # item\n"
                                     "38 2   1  2   3  4  9 255\n"
                                     " 0 0   5  6   7  8  5 255\n",
                                     "test", file));
    ASSERT_EQ(file.size(), 117u * 4 + 3u * 12);
    EXPECT_EQ(LoadU32LE(file.data()), 2u); // record 0: two zones
    EXPECT_EQ(LoadU16LE(file.data() + 4), 20);
    EXPECT_EQ(LoadU16LE(file.data() + 4 + 12 + 8), 5); // the second zone's action
    for (int record = 1; record < 116; ++record)
        EXPECT_EQ(LoadU32LE(file.data() + 4 + 24 + 4 * (record - 1)), 0u) << record;
    const uint8_t* last = file.data() + file.size() - 16;
    EXPECT_EQ(LoadU32LE(last), 1u); // record 116: layout 38, variant 2
    EXPECT_EQ(LoadU16LE(last + 4 + 10), 255);
}

TEST(TouchLayoutSource, FaultyLinesAreRefusedWithTheirLineNumber)
{
    std::string full;
    for (int i = 0; i < 81; ++i)
        full += "3 1 0 0 10 10 0 0\n";
    const struct
    {
        std::string source;
        const char* where;
    } cases[] = {
        {"0 0 1 2 3 4 5\n", "test:1:"},                           // a field missing
        {"\n0 0 1 2 3 4 5 6 7\n", "test:2:"},                     // one too many
        {"39 0 1 2 3 4 0 0\n", "test:1:"},                        // no layout 39
        {"0 3 1 2 3 4 0 0\n", "test:1:"},                         // no variant 3
        {"0 0 1 2 3 4 10 0\n", "test:1:"},                        // no action 10
        {"0 0 1 2 0 4 0 0\n", "test:1:"},                         // an empty rectangle
        {"0 0 1 2 x 4 0 0\n", "test:1:"},     {full, "test:81:"}, // 81 zones in one record
    };
    for (const auto& c : cases)
    {
        Bytes file;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(BuildTouchLayoutFile(c.source, "test", file)) << c.source;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.where), std::string::npos)
            << c.source;
    }
}
