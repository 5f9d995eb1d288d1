// The inner loops of the 2D layer: blends, fills, lines, edge table, line clipping.
#include "graphics/2d/ClipLine.h"
#include "graphics/2d/EdgeTable.h"
#include "graphics/2d/Raster2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
int R5(uint16_t v)
{
    return v >> 11;
}
int G6(uint16_t v)
{
    return (v >> 5) & 0x3F;
}
int B5(uint16_t v)
{
    return v & 0x1F;
}

TEST(Raster2D, ChannelBlendRoundsDown)
{
    uint16_t half = BlendRgb565Alpha(0x0000, 0xFFFF, 128);
    EXPECT_EQ(R5(half), 15);
    EXPECT_EQ(G6(half), 31);
    EXPECT_EQ(B5(half), 15);
    // Opacity 255 does not always reach the source.
    EXPECT_EQ(B5(BlendRgb565Alpha(0x0000, 0x001F, 255)), 30);
    EXPECT_EQ(BlendRgb565Alpha(0x1234, 0xFFFF, 0), 0x1234);
    // Darkening blends move down the same way.
    EXPECT_EQ(R5(BlendRgb565Alpha(0xF800, 0x0000, 128)), 15);
}

TEST(Raster2D, BrightnessExtremesAndSteps)
{
    EXPECT_EQ(ApplyBrightness(0x1234, 16), 0xFFFF);
    EXPECT_EQ(ApplyBrightness(0x1234, -16), 0x0000);
    // R5 = 16 -> R6 32 + (63 - 32) * 8 / 16 = 47 -> R5 23; G6 = 0 -> 31.
    uint16_t c = ApplyBrightness(uint16_t(16 << 11), 8);
    EXPECT_EQ(R5(c), 23);
    EXPECT_EQ(G6(c), 31);
    EXPECT_EQ(B5(c), 15);
    // Truncation toward zero when darkening: G6 = 5 -> 5 + 5 * -3 / 16 = 5.
    EXPECT_EQ(G6(ApplyBrightness(uint16_t(5 << 5), -3)), 5);
}

TEST(Raster2D, Fills)
{
    std::vector<uint16_t> buf(8 * 4, 0x1111);
    FillSolid16(buf.data() + 1, 3, 2, 16, 0xABCD);         // odd start and width: pixel by pixel
    FillSolid16(buf.data() + 2 * 8 + 4, 4, 2, 16, 0x00FF); // aligned pairs
    const std::vector<uint16_t> expected = {
        0x1111, 0xABCD, 0xABCD, 0xABCD, 0x1111, 0x1111, 0x1111, 0x1111, //
        0x1111, 0xABCD, 0xABCD, 0xABCD, 0x1111, 0x1111, 0x1111, 0x1111, //
        0x1111, 0x1111, 0x1111, 0x1111, 0x00FF, 0x00FF, 0x00FF, 0x00FF, //
        0x1111, 0x1111, 0x1111, 0x1111, 0x00FF, 0x00FF, 0x00FF, 0x00FF};
    EXPECT_EQ(buf, expected);

    std::vector<uint16_t> px = {0x1234, 0xFFFF};
    FillBlend16(px.data(), 2, 1, 4, 0x00FFFFFF, 0);
    EXPECT_EQ(px, (std::vector<uint16_t>{0x1234, 0xFFFF}));
    // a = 128 of white over black: R (255 * 128) >> 11 = 15, G 31, B 15.
    px = {0x0000};
    FillBlend16(px.data(), 1, 1, 2, 0xFFFFFFFF, 128);
    EXPECT_EQ(px[0], (15 << 11) | (31 << 5) | 15);
}

TEST(Raster2D, LinePlotsMajorPlusOnePixels)
{
    struct Case
    {
        int x0, y0, dx, dy;
        std::vector<std::pair<int, int>> pixels;
    };
    const Case cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {3, 3, -3, -1, {{3, 3}, {2, 3}, {1, 2}, {0, 2}}},
        {1, 0, 0, 3, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        {0, 3, 2, -3, {{0, 3}, {1, 2}, {1, 1}, {2, 0}}},
        {2, 2, 0, 0, {{2, 2}}},
    };
    for (const Case& c : cases)
    {
        std::vector<uint16_t> buf(4 * 4, 0);
        LineRaster16(buf.data() + c.y0 * 4 + c.x0, c.dx, c.dy, 8, 7);
        std::vector<uint16_t> expected(16, 0);
        for (auto [x, y] : c.pixels)
            expected[y * 4 + x] = 7;
        EXPECT_EQ(buf, expected) << c.dx << "," << c.dy;
    }
}

TEST(Raster2D, OutCodes)
{
    EXPECT_EQ(OutCode(0, 0, 4, 4), 0);
    EXPECT_EQ(OutCode(-1, -1, 4, 4), 1 | 8);
    EXPECT_EQ(OutCode(4, 4, 4, 4), 2 | 4);
}

TEST(EdgeTable, RowRangeLimits)
{
    EdgeTable t;
    EXPECT_FALSE(EdgeTableInit(t, 10, 10, 0, 320));
    EXPECT_TRUE(EdgeTableInit(t, 0, 319, 0, 320));
    EXPECT_FALSE(EdgeTableInit(t, 0, 320, 0, 320));
    EXPECT_TRUE(EdgeTableInit(t, -50, 400, 5, 20));
    EXPECT_EQ(t.nFirstRow, 5);
    EXPECT_EQ(t.nEndRow, 20);
    EXPECT_EQ(t.anMin[0], 0x7FFF);
    EXPECT_EQ(t.anMax[14], -32768);
}

TEST(EdgeTable, EdgesTakeTheCeilingOfTheirX)
{
    EdgeTable t;
    ASSERT_TRUE(EdgeTableInit(t, 0, 4, 0, 100));
    EdgeTableAddEdge(t, {0, 0}, {3, 4});  // x = ceil(3y/4): 0 1 2 3
    EdgeTableAddEdge(t, {0, 4}, {-5, 0}); // from the lower end; x = -5 + ceil(5y/4)
    const int mins[4] = {-5, -3, -2, -1};
    const int maxs[4] = {0, 1, 2, 3};
    for (int y = 0; y < 4; ++y)
    {
        EXPECT_EQ(t.anMin[y], mins[y]) << y;
        EXPECT_EQ(t.anMax[y], maxs[y]) << y;
    }
    // Clipped rows start part way down an edge.
    ASSERT_TRUE(EdgeTableInit(t, 0, 7, 3, 100));
    EdgeTableAddEdge(t, {10, 0}, {-4, 7}); // x = 10 - floor(2y): rows 3..6 -> 4 2 0 -2
    EXPECT_EQ(t.anMin[0], 4);
    EXPECT_EQ(t.anMin[3], -2);
}

TEST(ClipLine, CutsAtEveryEdge)
{
    const ClipRect r = {10, 20, 100, 50}; // x 10..109, y 20..69
    struct Case
    {
        LineSegment in;
        bool bInside;
        LineSegment out;
    };
    const Case cases[] = {
        {{20, 30, 40, 50}, true, {20, 30, 40, 50}},           // inside
        {{0, 30, 200, 30}, true, {10, 30, 109, 30}},          // left and right
        {{50, 0, 50, 100}, true, {50, 20, 50, 69}},           // above and below
        {{0, 0, 5, 100}, false, {}},                          // left of it
        {{200, 25, 300, 60}, false, {}},                      // right of it
        {{0, 20, 40, 60}, true, {10, 30, 40, 60}},            // diagonal through the left edge
        {{60, 10, 60, 20}, true, {60, 20, 60, 20}},           // touches the top row
        {{-100000, 45, 100000, 45}, true, {10, 45, 109, 45}}, // far ends do not overflow
    };
    for (const Case& c : cases)
    {
        LineSegment l = c.in;
        ASSERT_EQ(ClipLine(r, l), c.bInside) << c.in.x1 << "," << c.in.y1;
        if (c.bInside)
        {
            EXPECT_EQ(l.x1, c.out.x1);
            EXPECT_EQ(l.y1, c.out.y1);
            EXPECT_EQ(l.x2, c.out.x2);
            EXPECT_EQ(l.y2, c.out.y2);
        }
    }
}
} // namespace
