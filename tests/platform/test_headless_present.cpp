// Frame capture of the headless backend: CRC and size in the trace, PNGs of chosen frames.
#include "platform/Platform.h"
#include "platform/PngFile.h"
#include "platform/headless/Headless.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Plain bitwise CRC-32 (reflected, polynomial 0xEDB88320).
uint32_t ReferenceCrc(const std::vector<uint8_t>& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes)
    {
        crc ^= b;
        // The term 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Builds what the trace holds after the tick: frame 1 with CRC 0xAB at 3x2 gives "present 1
// crc=000000ab 3x2".
std::string PresentLine(uint32_t frame, uint32_t crc, int w, int h)
{
    char line[96];
    std::snprintf(line, sizeof line, "present %u crc=%08x %dx%d", frame, crc, w, h);
    return line;
}

// The backend keeps its trace, clock, frame count and capture choice outside the fixture, so each
// test resets them on both sides and its first frame is number 1.
class HeadlessPresent : public ::testing::Test
{
protected:
    void SetUp() override { HeadlessReset(); }
    void TearDown() override { HeadlessReset(); }
};

TEST_F(HeadlessPresent, TracesTheCrcOfTheVisibleRows)
{
    // 3x2 pixels in rows of 4: the padding pixel must not count.
    const uint16_t padded[8] = {0xF800, 0x07E0, 0x001F, 0xAAAA, 0x1234, 0xFFFF, 0x0001, 0x5555};
    const uint16_t tight[6] = {0xF800, 0x07E0, 0x001F, 0x1234, 0xFFFF, 0x0001};
    // The tight pixels as stored in memory, low byte first: 0xF800 becomes 00 F8.
    const std::vector<uint8_t> bytes = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00,
                                        0x34, 0x12, 0xFF, 0xFF, 0x01, 0x00};
    const uint32_t crc = ReferenceCrc(bytes);
    PlatformSleep(7);
    // The last argument is the row pitch in bytes: 4 pixels of 2 bytes make 8 here, 3 pixels make
    // 6 in the next call. The visible pixels are equal, so both frames must give the same CRC.
    PlatformPresent(padded, 3, 2, 8);
    PlatformPresent(tight, 3, 2, 6);
    const std::vector<std::string>& trace = HeadlessTraceLines();
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0], "tick 7 " + PresentLine(1, crc, 3, 2));
    EXPECT_EQ(trace[1], "tick 7 " + PresentLine(2, crc, 3, 2));
    EXPECT_EQ(HeadlessFrameCount(), 2u);
}

TEST_F(HeadlessPresent, FrameSizeFollowsTheBuffer)
{
    std::vector<uint16_t> portrait(240 * 320, 0x07E0), landscape(320 * 240, 0x07E0);
    PlatformPresent(portrait.data(), 240, 320, 480);
    PlatformPresent(landscape.data(), 320, 240, 640);
    const std::vector<std::string>& trace = HeadlessTraceLines();
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_NE(trace[0].find(" 240x320"), std::string::npos);
    EXPECT_NE(trace[1].find(" 320x240"), std::string::npos);
    // Same pixels in another shape: the CRC is the same, the size tells them apart.
    EXPECT_EQ(trace[0].substr(trace[0].find("crc="), 12),
              trace[1].substr(trace[1].find("crc="), 12));
}

TEST_F(HeadlessPresent, SavesOnlyTheChosenFrames)
{
    const std::string folder = std::string(STK_TEST_OUTPUT_DIR) + "/headless_capture";
    // A PNG left by an earlier run would upset the checks for missing files and could stand in for
    // frame 2.
    std::filesystem::remove_all(folder);
    HeadlessCapturePng(folder, {2});
    uint16_t frame[4 * 3] = {};
    for (uint16_t n = 1; n <= 3; ++n)
    {
        // Only frame 2 starts with red, so the first pixel read back shows which frame was saved.
        frame[0] = uint16_t(n == 2 ? 0xF800 : 0x001F);
        PlatformPresent(frame, 4, 3, 8);
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/frame_000001.png"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/frame_000003.png"));
    std::vector<uint16_t> pixels;
    int w = 0, h = 0;
    // Fatal on failure, because pixels[0] below needs a filled vector.
    ASSERT_TRUE(ReadPngRgb565(folder + "/frame_000002.png", pixels, w, h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(pixels[0], 0xF800);
}

TEST_F(HeadlessPresent, WithoutTheTraceFramesAreCountedAndSavedButNotTraced)
{
    const std::string folder = std::string(STK_TEST_OUTPUT_DIR) + "/headless_untraced";
    std::filesystem::remove_all(folder);
    HeadlessKeepTrace(false);
    // With an empty list no frame has to be named: frame 1 is saved below.
    HeadlessCapturePng(folder, {});
    const uint16_t frame[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    PlatformPresent(frame, 2, 2, 4);
    // A line traced directly must be dropped too, not only the present lines.
    HeadlessTrace("beep 1");
    EXPECT_TRUE(HeadlessTraceLines().empty());
    EXPECT_EQ(HeadlessFrameCount(), 1u);
    std::vector<uint16_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPngRgb565(folder + "/frame_000001.png", pixels, w, h));
    EXPECT_EQ(pixels, std::vector<uint16_t>(frame, frame + 4));
    // A reset keeps the trace again.
    HeadlessReset();
    PlatformPresent(frame, 2, 2, 4);
    EXPECT_EQ(HeadlessTraceLines().size(), 1u);
}
} // namespace
