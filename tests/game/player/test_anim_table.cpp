// The animation table the states read: minimum frame counts, validation and loading
// from the built data set.
#include "game/player/CAnimTable.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
void FillValid(uint8_t counts[kAnimCount])
{
    for (int id = 0; id < kAnimCount; ++id)
        counts[id] = static_cast<uint8_t>(CAnimTable::GetMinFrames(id));
}
} // namespace

TEST(AnimTable, MinimumsCoverTheStatesScriptedFrames)
{
    struct Case
    {
        int id, minimum;
    };
    // The keeper's clips: the rush-out's smother ticks, the save handlers' last frames,
    // the catch's contact window, the stance a dive waits in, the get-up's turn, the
    // throw's release.
    // The tackles' contact frames, the skill moves' scripted ticks (the flip-flap's 16, the
    // roulette's 8).
    const Case cases[] = {{48, 21}, {49, 21}, {47, 17}, {58, 21}, {65, 28}, {67, 39},
                          {68, 27}, {76, 13}, {0, 3},   {23, 14}, {24, 17}, {35, 17},
                          {30, 6},  {42, 14}, {64, 19}, {73, 13}, {72, 12}, {74, 11},
                          {66, 14}, {63, 9},  {75, 27}, {61, 18}, {62, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(CAnimTable::GetMinFrames(c.id), c.minimum) << CAnimTable::GetClipName(c.id);
    EXPECT_STREQ(CAnimTable::GetMinFramesState(61), "SPECIALDRIBBLE");
    EXPECT_STREQ(CAnimTable::GetMinFramesState(47), "TACKLE");
    EXPECT_STREQ(CAnimTable::GetMinFramesState(48), "SLIDETACKLE");
    for (int id = 0; id < kAnimCount; ++id)
    {
        EXPECT_GE(CAnimTable::GetMinFrames(id), 3) << id;
        EXPECT_LE(CAnimTable::GetMinFrames(id), kAnimMaxFrames) << id;
    }
    EXPECT_EQ(std::string(CAnimTable::GetClipName(87)), "Angry_Turn");
    EXPECT_EQ(CAnimTable::GetClipName(88), nullptr);
}

TEST(AnimTable, FrameCountGivesTheLength)
{
    CAnimTable table;
    uint8_t counts[kAnimCount];
    FillValid(counts);
    counts[10] = 16;
    ASSERT_TRUE(table.SetFrameCounts(counts, kAnimCount, "test"));
    EXPECT_EQ(table.GetFrameCount(10), 16);
    EXPECT_EQ(table.Get(10).m_uLength, 15 * 1024);
    EXPECT_EQ(table.GetFrameCount(-5), table.GetFrameCount(0));
}

TEST(AnimTable, AClipUnderItsMinimumIsAnErrorNamingIt)
{
    struct Case
    {
        int id, frames;
        const char* name;
    };
    const Case cases[] = {
        {48, 20, "SLIDETACKLE"}, {76, 11, "GET_UP"}, {3, 2, "STEPSIDE_LEFT"}, {0, 64, "WAIT"}};
    for (const Case& c : cases)
    {
        CAnimTable table;
        uint8_t counts[kAnimCount];
        FillValid(counts);
        ASSERT_TRUE(table.SetFrameCounts(counts, kAnimCount, "first"));
        counts[c.id] = static_cast<uint8_t>(c.frames);
        counts[5] = 30;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(table.SetFrameCounts(counts, kAnimCount, "anim_frames.bin"));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.name), std::string::npos) << log;
        EXPECT_NE(log.find("anim_frames.bin"), std::string::npos) << log;
        // Nothing changes when one count is bad.
        EXPECT_EQ(table.GetFrameCount(5), CAnimTable::GetMinFrames(5));
    }
}

TEST(AnimTable, ATableOfTheWrongSizeIsRefused)
{
    CAnimTable table;
    uint8_t counts[kAnimCount + 1] = {};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(table.SetFrameCounts(counts, kAnimCount - 1, "short.bin"));
    EXPECT_FALSE(table.SetFrameCounts(nullptr, kAnimCount, "null.bin"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("short.bin"), std::string::npos);
}

// A clip shorter than its states need is held for the minimum frames, with a line naming
// the file; the still stand-in of a clip that did not read is held silently (its loader
// named the file).
TEST(AnimTable, AShortClipIsHeldForItsMinimumFrames)
{
    CAnimTable table;
    testing::internal::CaptureStderr();
    for (int id = 0; id < kAnimCount; ++id)
    {
        table.SetStandIn(id, nullptr);
        EXPECT_EQ(table.GetFrameCount(id), CAnimTable::GetMinFrames(id)) << id;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    table.SetClip(ANIM_KICK_FAST, nullptr, 2 * 1024, "Act\\KICK_FAST.anim");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(table.GetFrameCount(ANIM_KICK_FAST), CAnimTable::GetMinFrames(ANIM_KICK_FAST));
    EXPECT_NE(log.find("Act\\KICK_FAST.anim: 3 frames, fewer than the 6 that"), std::string::npos)
        << log;
    table.SetClip(ANIM_WAIT, nullptr, 2 * 1024, "Act\\WAIT.anim");
    EXPECT_EQ(table.GetFrameCount(ANIM_WAIT), 3) << "long enough: its own length";

    EXPECT_EQ(CAnimTable::GetClipPath(ANIM_WALK), "Act\\walk.anim");
    EXPECT_EQ(CAnimTable::GetClipPath(kAnimCount), "");
}
