// The back buffers and the present of the one the orientation uses (headless backend).
#include "app/CDisplay.h"
#include "graphics/2d/CSurfaceImage.h"
#include "platform/PngFile.h"
#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
// Resets the headless backend before and after each test, so that the trace and frame numbers of
// one test do not leak into the next.
class Display : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HeadlessReset();
        ASSERT_TRUE(m_display.Create());
    }
    void TearDown() override { HeadlessReset(); }

    // Searches the trace from its newest line back and returns the text after the last space, such
    // as "240x320". With no present in the trace it returns an empty string, which matches none of
    // the expected sizes.
    std::string LastPresentSize() const
    {
        for (auto it = HeadlessTraceLines().rbegin(); it != HeadlessTraceLines().rend(); ++it)
            if (it->find(" present ") != std::string::npos)
                return it->substr(it->rfind(' ') + 1);
        return "";
    }
    CDisplay m_display;
};
} // namespace

TEST_F(Display, BuffersHaveTheirSizesAndPitches)
{
    // The pitch is in bytes at two bytes a pixel: 240 x 2 = 480 and 320 x 2 = 640.
    const struct
    {
        int index, width, height, pitch;
    } cases[] = {{CDisplay::kPortrait, 240, 320, 480}, {CDisplay::kLandscape, 320, 240, 640}};
    for (const auto& c : cases)
    {
        const CSurfaceImage* pImage = m_display.GetImage(c.index);
        ASSERT_NE(pImage, nullptr);
        EXPECT_EQ(pImage->m_uWidth, c.width);
        EXPECT_EQ(pImage->m_uHeight, c.height);
        EXPECT_EQ(pImage->m_nPitch, c.pitch);
        EXPECT_EQ(CDisplay::GetPitch(c.index), c.pitch);
        // The image must look at the display's own pixels, not at a copy, or drawing through it
        // would not be shown.
        EXPECT_EQ(pImage->GetPixels16(), m_display.GetPixels(c.index));
    }
}

TEST_F(Display, PresentsTheBufferOfTheOrientation)
{
    EXPECT_EQ(m_display.GetOrientation(), CDisplay::kOrientationPortrait);
    // Codes 1 and 4 show the portrait buffer; 2, 8 and also 0 show the landscape one.
    const struct
    {
        int code;
        bool bLandscape;
        const char* szSize;
    } cases[] = {{1, false, "240x320"},
                 {2, true, "320x240"},
                 {4, false, "240x320"},
                 {8, true, "320x240"},
                 {0, true, "320x240"}};
    for (const auto& c : cases)
    {
        m_display.SetOrientation(c.code);
        EXPECT_EQ(m_display.IsLandscape(), c.bLandscape) << c.code;
        m_display.Present();
        EXPECT_EQ(m_display.GetShownIndex(),
                  c.bLandscape ? CDisplay::kLandscape : CDisplay::kPortrait)
            << c.code;
        EXPECT_EQ(LastPresentSize(), c.szSize) << c.code;
    }
}

TEST_F(Display, TopLeftPixelOfThePortraitBufferIsShownTopLeft)
{
    const std::string folder = std::string(STK_TEST_OUTPUT_DIR) + "/display";
    std::filesystem::create_directories(folder);
    // Asked for before Present, as the first frame presented is the one to be captured.
    HeadlessCapturePng(folder, {1});
    m_display.GetPixels(CDisplay::kPortrait)[0] = 0xF800;
    // Index 240 x 319 + 239 = 76799 is the last pixel of the buffer. Red in one corner and blue in
    // the opposite one would reveal a flipped picture or swapped colour channels.
    m_display.GetPixels(CDisplay::kPortrait)[240 * 319 + 239] = 0x001F;
    m_display.Present();

    std::vector<uint16_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(ReadPngRgb565(folder + "/frame_000001.png", pixels, width, height));
    ASSERT_EQ(width, 240);
    ASSERT_EQ(height, 320);
    EXPECT_EQ(pixels[0], 0xF800);
    EXPECT_EQ(pixels[1], 0x0000);
    EXPECT_EQ(pixels.back(), 0x001F);
}
