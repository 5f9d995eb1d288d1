// Keyed pictures: the key takes index 0, up to 255 colours are kept exactly, more are cut to
// 255 representatives that stay close to every colour.
#include "databuild/KeyedPalette.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
int Distance(uint16_t a, uint16_t b)
{
    return std::abs((a >> 11) - (b >> 11)) + std::abs(((a >> 5) & 63) - ((b >> 5) & 63)) / 2 +
           std::abs((a & 31) - (b & 31));
}
} // namespace

TEST(KeyedPalette, FewColoursAreKeptExactlyAndTheKeyIsIndexZero)
{
    const std::vector<uint16_t> pixels = {0x1234, 0xFFFF, 0x1234, 0x0000, 0x0001};
    const std::vector<uint8_t> keyed = {0, 0, 0, 1, 0};
    const GtxPalette palette = ChooseKeyedPalette(pixels, keyed);
    ASSERT_EQ(palette.size(), 4u); // the key and three colours
    EXPECT_EQ(palette[0], 0xF81F);
    EXPECT_EQ(palette[1], 0x1234); // the commonest first
    for (uint16_t p : {0x1234, 0xFFFF, 0x0001})
        EXPECT_EQ(palette[NearestEntry(palette, p)], p);
}

TEST(KeyedPalette, ManyColoursAreCutToTwoHundredFiftyFiveCloseOnes)
{
    std::vector<uint16_t> pixels;
    for (int r = 0; r < 32; r += 2)
        for (int g = 0; g < 64; g += 4)
            for (int b = 0; b < 32; b += 4)
                pixels.push_back(uint16_t(r << 11 | g << 5 | b));
    const std::vector<uint8_t> keyed(pixels.size(), 0);
    const GtxPalette palette = ChooseKeyedPalette(pixels, keyed);
    ASSERT_EQ(palette.size(), 256u);
    int worst = 0;
    for (uint16_t p : pixels)
        worst = std::max(worst, Distance(palette[NearestEntry(palette, p)], p));
    EXPECT_LE(worst, 6);
}
