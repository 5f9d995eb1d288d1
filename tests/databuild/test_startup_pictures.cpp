// The start-up scenes' pictures load through the game's readers.
#include "app/CMemoryStream.h"
#include "databuild/DataSet.h"
#include "graphics/2d/CImage16.h"
#include "graphics/2d/CPalettedImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Runs just the build step with the matching name, so no other step's output is present. If no
// step has that name the set stays empty and the at() lookups in the test throw, which fails it.
CDataSet BuildPictures()
{
    CDataSet data("unused");
    for (const BuildStep& step : BuildSteps())
    {
        if (std::string(step.szName) == "start-up pictures")
        {
            EXPECT_TRUE(step.fn(data));
        }
    }
    return data;
}
} // namespace

TEST(StartupPictures, LogosAreKeyedAndTheSplashFillsTheScreen)
{
    const CDataSet data = BuildPictures();
    for (const char* name : {"logo.gtx", "ZEP.gtx"})
    {
        const Bytes& bytes = data.GetFiles().at(name).bytes;
        CMemoryStream stream(bytes.data(), int32_t(bytes.size()));
        CPalettedImage image(stream, name);
        ASSERT_FALSE(image.IsEmpty()) << name;
        // Full red and blue with no green in RGB565, so magenta is palette entry 0.
        EXPECT_EQ(image.GetPalette(0)[0], 0xF81F) << name; // the key round the picture
        const uint8_t* pixels = image.m_pPixels;
        const size_t count = size_t(image.m_uWidth) * image.m_uHeight;
        // The top left corner must use the key entry; more than an eighth of the pixels must not,
        // which rules out a blank picture.
        EXPECT_EQ(pixels[0], 0) << name;
        EXPECT_GT(std::count_if(pixels, pixels + count, [](uint8_t p) { return p != 0; }),
                  long(count / 8))
            << name;
    }
    const Bytes& splash = data.GetFiles().at("splash_240x320.gtx").bytes;
    CMemoryStream stream(splash.data(), int32_t(splash.size()));
    CImage16 image(stream, "splash_240x320.gtx");
    EXPECT_EQ(image.m_uWidth, 240);
    EXPECT_EQ(image.m_uHeight, 320);
}
