// Silent sound devices on the virtual clock: completion, loops, queueing, pause, reset,
// volume, the refusals, and that blocks change only when synced.
#include "platform/Platform.h"
#include "platform/PlatformSound.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Both ends are needed for a block to repeat; LoopCounts shows that either flag alone plays it
// once.
constexpr uint32_t kLoopFlags = kSoundBlockBeginLoop | kSoundBlockEndLoop;

// Fills in the derived fields so that they agree: 22050 Hz, 16 bits and 2 channels give 4 bytes a
// frame and 88200 bytes a second.
SoundFormat Format(uint32_t rate, uint16_t bits, uint16_t channels)
{
    const uint16_t align = uint16_t(channels * bits / 8);
    return SoundFormat{kSoundFormatPcm, channels, rate, rate * align, align, bits};
}

// Gives each test one open device and one prepared block. The block points into m_aData, so that
// vector must not be resized while the block is in use.
class HeadlessSound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HeadlessReset();
        // 500 frames of 8-bit mono at 1000 Hz: one pass is 500 ms.
        m_aData.assign(500, 128);
        // The fields are data, length in bytes, flags and loop count.
        m_block = SoundBlock{m_aData.data(), uint32_t(m_aData.size()), 0, 0};
        ASSERT_EQ(SoundOpen(&m_device, Format(1000, 8, 1)), SOUND_OK);
        ASSERT_EQ(SoundPrepare(m_device, &m_block), SOUND_OK);
    }
    void TearDown() override { HeadlessReset(); }

    // Sleeps, then syncs as the main loop does; true when the block reads as done.
    bool DoneAfter(uint32_t ms)
    {
        // The sleep moves the virtual clock on, but the block's flags stay as they were until the
        // sync. Successive calls add up, which lets the tests check the last millisecond before an
        // end and then the end itself.
        PlatformSleep(ms);
        SoundSyncBlocks();
        return (m_block.flags & kSoundBlockDone) != 0 && (m_block.flags & kSoundBlockInQueue) == 0;
    }

    std::vector<uint8_t> m_aData;
    SoundBlock m_block{};
    SoundHandle m_device = 0;
};

TEST_F(HeadlessSound, BlockFinishesAfterItsPlayingTime)
{
    EXPECT_EQ(m_block.flags, kSoundBlockPrepared);
    // Time before the write must not count as playing time: 100 ms of waiting and 500 ms of sound
    // end at tick 600.
    PlatformSleep(100);
    ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    EXPECT_EQ(m_block.flags, kSoundBlockPrepared | kSoundBlockInQueue);
    EXPECT_FALSE(DoneAfter(499));
    EXPECT_TRUE(DoneAfter(1));
    EXPECT_EQ(HeadlessTraceLines().back(), "tick 600 sound done dev=1");
}

TEST_F(HeadlessSound, FlagsChangeOnlyWhenSynced)
{
    ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    PlatformSleep(1000);
    // The sound ended at 500 ms, yet the block still reads as queued because nothing has synced
    // since.
    EXPECT_NE(m_block.flags & kSoundBlockInQueue, 0u);
    PlatformEvent event;
    PlatformNextEvent(event); // the event poll syncs
    EXPECT_EQ(m_block.flags & (kSoundBlockInQueue | kSoundBlockDone), kSoundBlockDone);
}

TEST_F(HeadlessSound, LoopCounts)
{
    // The playing time is the number of passes times 500 ms, so 3 loops last 1500 ms. A count of 0
    // still plays once, and the count has no effect unless both loop flags are set.
    const struct
    {
        uint32_t flags;
        uint32_t loops;
        uint32_t playMs; // 0: never ends
    } rows[] = {
        {kLoopFlags, 3, 1500},
        {kLoopFlags, 1, 500},
        {kLoopFlags, 0, 500},
        {kSoundBlockBeginLoop, 3, 500},
        {kSoundBlockEndLoop, 3, 500},
        {0, 3, 500},
        {kLoopFlags, kSoundLoopForever, 0},
    };
    for (const auto& row : rows)
    {
        // Starts each row with a clean backend, a new device and a block without the previous
        // row's flags.
        SetUp();
        // The flags are added, not assigned, since SoundWrite refuses a block that has lost its
        // prepared flag.
        m_block.flags |= row.flags;
        m_block.loops = row.loops;
        ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
        if (row.playMs == 0)
        {
            // A million milliseconds would be 2000 passes of this block.
            EXPECT_FALSE(DoneAfter(1000000)) << row.loops;
            continue;
        }
        EXPECT_FALSE(DoneAfter(row.playMs - 1)) << row.flags << " " << row.loops;
        EXPECT_TRUE(DoneAfter(1)) << row.flags << " " << row.loops;
    }
}

TEST_F(HeadlessSound, LoopsOfOneLongSleepEndAtTheirOwnTick)
{
    m_block.flags |= kLoopFlags;
    m_block.loops = 4;
    ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    // Four passes end at tick 2000, in the middle of the sleep. The trace must carry that tick,
    // not the 5000 at which the sleep ends and the sync runs.
    EXPECT_TRUE(DoneAfter(5000));
    EXPECT_EQ(HeadlessTraceLines().back(), "tick 2000 sound done dev=1");
}

TEST_F(HeadlessSound, FinishesOfOneSleepAreTracedInTickOrder)
{
    // 100 bytes at 1000 bytes a second last 100 ms, so this block ends first although it is
    // written last, on the device opened last.
    SoundBlock shorter{m_aData.data(), 100, 0, 0};
    SoundHandle second = 0;
    ASSERT_EQ(SoundOpen(&second, Format(1000, 8, 1)), SOUND_OK);
    ASSERT_EQ(SoundPrepare(second, &shorter), SOUND_OK);
    ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    ASSERT_EQ(SoundWrite(second, &shorter), SOUND_OK);
    PlatformSleep(3000);
    const std::vector<std::string>& trace = HeadlessTraceLines();
    // The trace also holds the open, prepare and write lines, so only its last two entries are
    // compared. The size check guards the indexing from the end.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2], "tick 100 sound done dev=2");
    EXPECT_EQ(trace[trace.size() - 1], "tick 500 sound done dev=1");
}

TEST_F(HeadlessSound, SecondWriteQueuesBehindTheFirst)
{
    ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    PlatformSleep(200);
    // The same block may be queued twice. The second play starts when the first ends at 500, so it
    // ends at 1000: 200 + 300 + 499 is one short.
    ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    EXPECT_FALSE(DoneAfter(300)); // first play over, the second still queued
    EXPECT_FALSE(DoneAfter(499));
    EXPECT_TRUE(DoneAfter(1));
}

TEST_F(HeadlessSound, PauseHoldsTimeAndRestartGoesOn)
{
    ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    PlatformSleep(200);
    ASSERT_EQ(SoundPause(m_device), SOUND_OK);
    // 200 ms were played before the pause, and the long wait adds nothing, so 300 ms remain after
    // the restart.
    EXPECT_FALSE(DoneAfter(10000));
    ASSERT_EQ(SoundRestart(m_device), SOUND_OK);
    EXPECT_FALSE(DoneAfter(299));
    EXPECT_TRUE(DoneAfter(1));
}

TEST_F(HeadlessSound, ResetMarksQueuedBlocksDoneAtOnce)
{
    SoundBlock other{m_aData.data(), 100, 0, 0};
    ASSERT_EQ(SoundPrepare(m_device, &other), SOUND_OK);
    // Paused first, so that neither block plays and both are still queued at the reset.
    ASSERT_EQ(SoundPause(m_device), SOUND_OK);
    ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    ASSERT_EQ(SoundWrite(m_device, &other), SOUND_OK);
    ASSERT_EQ(SoundReset(m_device), SOUND_OK);
    // No sync comes between the reset and these checks: SoundReset sets the flags itself, unlike a
    // block that plays to its end.
    EXPECT_EQ(m_block.flags, kSoundBlockPrepared | kSoundBlockDone);
    EXPECT_EQ(other.flags, kSoundBlockPrepared | kSoundBlockDone);
    // Still paused after the reset: a new write does not advance.
    ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    EXPECT_FALSE(DoneAfter(1000));
    ASSERT_EQ(SoundRestart(m_device), SOUND_OK);
    EXPECT_TRUE(DoneAfter(500));
}

TEST_F(HeadlessSound, FormatsAndRates)
{
    // 16-bit stereo at 22050 Hz: 4 bytes a frame, so 88200 bytes last one second.
    std::vector<uint8_t> data(88200);
    SoundBlock block{data.data(), uint32_t(data.size()), 0, 0};
    SoundHandle device = 0;
    ASSERT_EQ(SoundOpen(&device, Format(22050, 16, 2)), SOUND_OK);
    // The fixture already holds device 1.
    EXPECT_EQ(device, 2u);
    ASSERT_EQ(SoundPrepare(device, &block), SOUND_OK);
    ASSERT_EQ(SoundWrite(device, &block), SOUND_OK);
    PlatformSleep(999);
    SoundSyncBlocks();
    EXPECT_NE(block.flags & kSoundBlockInQueue, 0u);
    PlatformSleep(1);
    SoundSyncBlocks();
    EXPECT_EQ(block.flags & kSoundBlockInQueue, 0u);

    // In order: an unsupported sample size, too many channels, a rate too low, a rate too high, a
    // format tag that is not PCM, and derived fields that disagree. For the last row 16-bit stereo
    // would need 88200 bytes a second and 4 bytes a frame, not 0 and 2.
    const SoundFormat bad[] = {
        Format(22050, 24, 1),
        Format(22050, 16, 3),
        Format(500, 8, 1),
        Format(200000, 8, 1),
        SoundFormat{2, 1, 22050, 22050, 1, 8},
        SoundFormat{kSoundFormatPcm, 2, 22050, 0, 2, 16},
    };
    for (const SoundFormat& f : bad)
    {
        EXPECT_EQ(SoundOpen(&device, f), SOUND_BAD_FORMAT);
        // A refused open also clears the handle: on the first pass it still held 2 from the device
        // above.
        EXPECT_EQ(device, 0u);
    }
}

TEST_F(HeadlessSound, Refusals)
{
    SoundBlock unprepared{m_aData.data(), 10, 0, 0};
    EXPECT_EQ(SoundWrite(m_device, &unprepared), SOUND_UNPREPARED);
    EXPECT_EQ(SoundWrite(m_device, nullptr), SOUND_BAD_BLOCK);
    // A block without data is already turned away when it is prepared, before any write.
    SoundBlock noData{nullptr, 10, 0, 0};
    EXPECT_EQ(SoundPrepare(m_device, &noData), SOUND_BAD_BLOCK);
    EXPECT_EQ(SoundWrite(0, &m_block), SOUND_BAD_HANDLE);
    EXPECT_EQ(SoundWrite(99, &m_block), SOUND_BAD_HANDLE);
    EXPECT_EQ(SoundSetVolume(0, 0), SOUND_BAD_HANDLE);

    ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    EXPECT_EQ(SoundUnprepare(m_device, &m_block), SOUND_STILL_PLAYING);
    EXPECT_EQ(SoundClose(m_device), SOUND_STILL_PLAYING);
    // Starts at 1 because the write above took the first place. After the loop the queue holds
    // kSoundQueueLimit entries, all of them the same block.
    for (int i = 1; i < kSoundQueueLimit; ++i)
        ASSERT_EQ(SoundWrite(m_device, &m_block), SOUND_OK);
    EXPECT_EQ(SoundWrite(m_device, &m_block), SOUND_QUEUE_FULL);

    // The reset empties the queue, which is what lets the unprepare and the close below succeed.
    ASSERT_EQ(SoundReset(m_device), SOUND_OK);
    EXPECT_EQ(SoundUnprepare(m_device, &m_block), SOUND_OK);
    EXPECT_EQ(m_block.flags & kSoundBlockPrepared, 0u);
    EXPECT_EQ(SoundClose(m_device), SOUND_OK);
    EXPECT_EQ(SoundReset(m_device), SOUND_BAD_HANDLE); // a closed handle stays invalid
}

TEST_F(HeadlessSound, EveryCallIsTraced)
{
    // Clears the lines that SetUp traced and its device, so the list below starts with the open
    // and the new device is number 1.
    HeadlessReset();
    SoundHandle device = 0;
    ASSERT_EQ(SoundOpen(&device, Format(11025, 16, 1)), SOUND_OK);
    SoundBlock block{m_aData.data(), 400, kLoopFlags, 2};
    SoundPrepare(device, &block);
    // 253 * 0xFFFF >> 8 is 0xFCFF, and the factor 0x10001 copies it into both 16-bit halves:
    // 0xFCFFFCFF.
    SoundSetVolume(device, (253u * 0xFFFF >> 8) * 0x10001u);
    SoundWrite(device, &block);
    SoundPause(device);
    SoundRestart(device);
    SoundReset(device);
    SoundUnprepare(device, &block);
    SoundClose(device);
    // The number after the arrow is the call's result. The write shows the flags as they were on
    // entry, the prepared flag and the two loop flags, without the queue flag. The reset drops the
    // block without a "sound done" line.
    const std::vector<std::string> expected = {
        "tick 0 sound open dev=1 rate=11025 bits=16 channels=1 -> 0",
        "tick 0 sound prepare dev=1 len=400 -> 0",
        "tick 0 sound volume dev=1 0xFCFFFCFF -> 0",
        "tick 0 sound write dev=1 len=400 flags=0xe loops=2 -> 0",
        "tick 0 sound pause dev=1 -> 0",
        "tick 0 sound restart dev=1 -> 0",
        "tick 0 sound reset dev=1 -> 0",
        "tick 0 sound unprepare dev=1 len=400 -> 0",
        "tick 0 sound close dev=1 -> 0",
    };
    EXPECT_EQ(HeadlessTraceLines(), expected);
}
} // namespace
