// Named millisecond timers on the headless clock (it moves only when slept).
#include "app/CProfiler.h"
#include "platform/Platform.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Runs CProfiler on a clock that moves only through PlatformSleep, so elapsed times can be
// compared exactly. The clock is shared by the process, hence the reset on both sides of a test.
// Entries are numbered in the order their names were first started.
class Profiler : public ::testing::Test
{
protected:
    void SetUp() override { HeadlessReset(); }
    void TearDown() override { HeadlessReset(); }

    uint32_t Elapsed(int index) const
    {
        const ProfilerEntry& e = m_profiler.GetEntry(index);
        // Unsigned subtraction stays right across the tick wrap. A start at 0xFFFFFFF0 plus 40 ms
        // ends at 0x18, and 0x18 - 0xFFFFFFF0 is again 40.
        return e.uEndTick - e.uStartTick;
    }
    CProfiler m_profiler;
};
} // namespace

TEST_F(Profiler, TimesSectionsAndKeepsOneEntryPerName)
{
    m_profiler.Start("AI Totoal:");
    m_profiler.Stop("AI Totoal:");
    EXPECT_EQ(Elapsed(0), 0u); // same millisecond

    m_profiler.Start("Render Total:");
    PlatformSleep(7);
    m_profiler.Start("Render Total:"); // restarts, no new entry
    PlatformSleep(5);
    m_profiler.Stop("Render Total:");
    ASSERT_EQ(m_profiler.GetCount(), 2);
    EXPECT_STREQ(m_profiler.GetEntry(1).name, "Render Total:");
    // The second Start moved the start tick from 0 to 7, so 5 is measured and not 12.
    EXPECT_EQ(Elapsed(1), 5u);
}

TEST_F(Profiler, StoppingAnUnknownNameChangesNothing)
{
    m_profiler.Start("Stadium");
    PlatformSleep(3);
    m_profiler.Stop("Stadium");
    // A copy, not a reference, so that a later change to the entry would show in the comparison.
    const ProfilerEntry before = m_profiler.GetEntry(0);
    // Moves the clock so that a stray write of the end tick would give a different value.
    PlatformSleep(4);
    m_profiler.Stop("Never started");
    EXPECT_EQ(m_profiler.GetCount(), 1);
    EXPECT_EQ(m_profiler.GetEntry(0).uEndTick, before.uEndTick);
}

TEST_F(Profiler, ElapsedTimeSurvivesTheTickWrap)
{
    HeadlessSetStartTick(0xFFFFFFF0u);
    m_profiler.Start("Swap Buffer:");
    PlatformSleep(40);
    m_profiler.Stop("Swap Buffer:");
    EXPECT_EQ(Elapsed(0), 40u);
}

TEST_F(Profiler, NamesBeyondTheTableAreIgnored)
{
    for (int i = 0; i < CProfiler::kMaxEntries; ++i)
        m_profiler.Start(("timer " + std::to_string(i)).c_str());
    m_profiler.Start("one too many");
    // Must find no entry and leave the full table as it is.
    m_profiler.Stop("one too many");
    EXPECT_EQ(m_profiler.GetCount(), CProfiler::kMaxEntries);
    for (int i = 0; i < CProfiler::kMaxEntries; ++i)
        EXPECT_STRNE(m_profiler.GetEntry(i).name, "one too many");

    PlatformSleep(2); // the table still works for the names it holds
    m_profiler.Stop("timer 255");
    EXPECT_EQ(Elapsed(255), 2u);

    m_profiler.Clear();
    EXPECT_EQ(m_profiler.GetCount(), 0);
    // The name refused by the full table is accepted after Clear, which shows that the slots are
    // free again.
    m_profiler.Start("one too many");
    EXPECT_EQ(m_profiler.GetCount(), 1);
}

TEST_F(Profiler, LongNamesAreCutAndStillMatch)
{
    const std::string longName(400, 'x');
    m_profiler.Start(longName.c_str());
    // 255 characters are kept. Lookups must cut the name they are given in the same way, or the
    // second Start would add an entry and Stop would find none.
    EXPECT_EQ(std::string(m_profiler.GetEntry(0).name), std::string(255, 'x'));
    m_profiler.Start(longName.c_str());
    PlatformSleep(1);
    m_profiler.Stop(longName.c_str());
    EXPECT_EQ(m_profiler.GetCount(), 1);
    EXPECT_EQ(Elapsed(0), 1u);
}
