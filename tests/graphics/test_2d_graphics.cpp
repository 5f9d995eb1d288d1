// The 2D graphics context on a small RGB565 target: transforms, clipping, the blit
// routine table, shapes.
#include "Gtx2dBytes.h"
#include "app/CMemoryStream.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/2d/Raster2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Draws images and shapes onto a 12 x 10 RGB565 buffer owned by the test and compares the
// resulting pixels with hand-worked values. The fixture wraps the buffer in a surface image and
// makes it the target of a CGraphics, so each drawing call can be read back at once through At and
// CountNot. Source images come from plain 16-bit pixels or from paletted files built in memory.
// Tests that draw several times clear the buffer or use separate rows, since earlier output stays
// in it.
constexpr int kW = 12, kH = 10;

class Graphics2D : public ::testing::Test
{
protected:
    void SetUp() override { g.SetTarget(&target); }

    uint16_t At(int x, int y) const { return pixels[y * kW + x]; }
    // Counts the pixels that differ from v; with the background as v, this gives the number of
    // pixels touched and exposes stray writes.
    int CountNot(uint16_t v) const
    {
        return int(std::count_if(pixels.begin(), pixels.end(), [v](uint16_t p) { return p != v; }));
    }

    // Must be declared before target, which takes the address of this buffer when it is
    // constructed.
    std::vector<uint16_t> pixels = std::vector<uint16_t>(kW * kH, 0);
    CSurfaceImage target{kW, kH, kW * 2, pixels.data()};
    CGraphics g;
};

// A 16-bit source image over test-owned pixels.
struct Source16
{
    Source16(int w, int h, std::vector<uint16_t> v)
        : px(std::move(v)), image(w, h, w * 2, px.data())
    {
    }
    // Declared before image, because members are initialised in this order and image points into
    // this vector.
    std::vector<uint16_t> px;
    CSurfaceImage image;
};

std::unique_ptr<CPalettedImage> Paletted(int w, int h, int paletteCount,
                                         const std::vector<uint16_t>& palettes,
                                         const std::vector<uint8_t>& indices)
{
    // These bytes and the stream end with this function, so the returned image must not depend on
    // them.
    auto bytes = GtxBytes(0x8B97, w, h, paletteCount, palettes, indices);
    CMemoryStream s(bytes.data(), int32_t(bytes.size()));
    return std::make_unique<CPalettedImage>(s, "test.gtx");
}

// Where transform t puts source pixel (sx, sy) of a w x h region drawn at (x, y).
void Place(int t, int w, int h, int sx, int sy, int& dx, int& dy)
{
    // Transforms 0 to 3 keep the axes and flip rows, columns or both; 4 to 7 swap the axes, so the
    // result is h wide and w high. With w 5, h 3 and transform 5, source pixel (1, 0) lands at (2,
    // 1).
    const int table[8][2] = {
        {sx, sy}, {sx, h - 1 - sy}, {w - 1 - sx, sy}, {w - 1 - sx, h - 1 - sy},
        {sy, sx}, {h - 1 - sy, sx}, {sy, w - 1 - sx}, {h - 1 - sy, w - 1 - sx}};
    dx = table[t][0];
    dy = table[t][1];
}

TEST_F(Graphics2D, EightTransformsOfAnAsymmetricImage)
{
    Source16 src(3, 2, {1, 2, 3, 4, 5, 6});
    // Each list reads the result row by row: three values a row for the first four transforms, two
    // for the rest.
    const std::vector<std::vector<uint16_t>> expected = {
        {1, 2, 3, 4, 5, 6}, {4, 5, 6, 1, 2, 3}, {3, 2, 1, 6, 5, 4}, {6, 5, 4, 3, 2, 1},
        {1, 4, 2, 5, 3, 6}, {4, 1, 5, 2, 6, 3}, {3, 6, 2, 5, 1, 4}, {6, 3, 5, 2, 4, 1}};
    for (int t = 0; t < 8; ++t)
    {
        std::fill(pixels.begin(), pixels.end(), 0);
        g.DrawRegion(src.image, 0, 0, 3, 2, t, 1, 1, 0);
        const int w = t < 4 ? 3 : 2, h = t < 4 ? 2 : 3;
        std::vector<uint16_t> got;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                got.push_back(At(1 + x, 1 + y));
        EXPECT_EQ(got, expected[t]) << "transform " << t;
        // Six changed pixels in the whole buffer prove that nothing landed outside the region.
        EXPECT_EQ(CountNot(0), 6) << "transform " << t;
    }
}

// Every transform, drawn at positions that cross each edge of the clip rectangle,
// draws exactly the pixels of the transformed region that fall inside it.
TEST_F(Graphics2D, ClippingAtEveryEdgeInEveryTransform)
{
    std::vector<uint16_t> values(7 * 4);
    // Values 100 to 127 are distinct and nonzero, so a misplaced pixel cannot pass for another one
    // or for the background.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = uint16_t(100 + i);
    Source16 src(7, 4, values);
    const int sx = 1, sy = 1, w = 5, h = 3; // a sub-region, so source offsets matter
    g.SetClip(2, 1, 6, 7);                  // x 2..7, y 1..7
    for (int t = 0; t < 8; ++t)
        for (int y = -4; y <= 8; ++y)
            for (int x = -5; x <= 9; ++x)
            {
                std::fill(pixels.begin(), pixels.end(), 0);
                g.DrawRegion(src.image, sx, sy, w, h, t, x, y, 0);
                // The expected picture is built pixel by pixel, without any clipping of source
                // rectangles, and compared over the whole buffer.
                std::vector<uint16_t> expected(kW * kH, 0);
                for (int py = 0; py < h; ++py)
                    for (int px = 0; px < w; ++px)
                    {
                        int dx, dy;
                        Place(t, w, h, px, py, dx, dy);
                        dx += x;
                        dy += y;
                        if (dx >= 2 && dx < 8 && dy >= 1 && dy < 8)
                            expected[dy * kW + dx] = values[(sy + py) * 7 + sx + px];
                    }
                ASSERT_EQ(pixels, expected) << "transform " << t << " at " << x << "," << y;
            }
}

TEST_F(Graphics2D, OriginMovesDrawingAndClip)
{
    Source16 src(1, 1, {9});
    g.m_nOriginX = 3;
    g.m_nOriginY = 2;
    // The origin is added to the position: (1 + 3, 1 + 2) is (4, 3).
    g.DrawImage(src.image, 1, 1);
    EXPECT_EQ(At(4, 3), 9);
    g.SetClip(-5, 0, 20, 10); // x0 = -2 -> 0, x1 = -2 + 20 = 18 -> 12
    EXPECT_EQ(g.m_nClipX0, 0);
    EXPECT_EQ(g.m_nClipX1, 12);
    EXPECT_EQ(g.m_nClipY0, 2);
    // The lower edge would be 2 + 10 = 12 and is cut to the target's height.
    EXPECT_EQ(g.m_nClipY1, 10);
    g.m_nOriginX = g.m_nOriginY = 0;
    g.SetClip(-5, 0, 20, 10);
    EXPECT_EQ(g.m_nClipX0, 0);
    EXPECT_EQ(g.m_nClipX1, 12); // 15, limited to the target
}

TEST_F(Graphics2D, ClipFieldsBeyondTheTargetAreCutToIt)
{
    // Writing the fields directly goes around SetClip, so the drawing itself has to limit them to
    // the target.
    g.m_nClipX0 = -10;
    g.m_nClipY0 = -10;
    g.m_nClipX1 = 1000;
    g.m_nClipY1 = 1000;
    g.m_uColor = 0xFFFFFFFF;
    g.FillRect(-50, -50, 500, 500);
    EXPECT_EQ(CountNot(0xFFFF), 0);
}

TEST_F(Graphics2D, BlitRoutineTable)
{
    Source16 src(2, 1, {0xF81F, 0x1234});
    g.DrawImage(src.image, 0, 0); // opaque copy: both pixels
    EXPECT_EQ(At(0, 0), 0xF81F);
    EXPECT_EQ(At(1, 0), 0x1234);

    src.image.SetColorKey(0xF81F);
    g.DrawImage(src.image, 0, 1); // keyed: only the second
    EXPECT_EQ(At(0, 1), 0);
    EXPECT_EQ(At(1, 1), 0x1234);

    Source16 white(1, 1, {0xFFFF});
    g.m_uColor = 0x80000000; // translucent 16-bit blend with alpha 128
    g.DrawImage(white.image, 0, 2);
    // Half of white over black rounds down: 31 becomes 15 and 63 becomes 31.
    EXPECT_EQ(At(0, 2), (15 << 11) | (31 << 5) | 15);
    g.DrawImage(src.image, 0, 3); // translucent keyed: key skipped, the other blended
    EXPECT_EQ(At(0, 3), 0);
    EXPECT_EQ(At(1, 3), BlendRgb565Alpha(0x0000, 0x1234, 128));
}

TEST_F(Graphics2D, PalettedImagesUseTheChosenPaletteKeyAndBrightness)
{
    // Two palettes: entry 0 the key, entry 1 red (palette 0) or green (palette 1).
    std::vector<uint16_t> palettes(512, 0);
    // Palettes are 256 entries each, so index 256 is entry 0 of the second one.
    palettes[0] = palettes[256] = 0xF81F;
    palettes[1] = 0xF800;
    palettes[257] = 0x07E0;
    palettes[2] = palettes[258] = 0x4208;
    auto img = Paletted(3, 1, 2, palettes, {0, 1, 2});
    ASSERT_FALSE(img->IsEmpty());

    g.DrawRegion(*img, 0, 0, 3, 1, 0, 0, 0, 1); // opaque, palette 1: the key is drawn too
    EXPECT_EQ(At(0, 0), 0xF81F);
    EXPECT_EQ(At(1, 0), 0x07E0);
    g.DrawRegion(*img, 0, 0, 3, 1, 0, 0, 1, 7); // no palette 7: the first palette
    EXPECT_EQ(At(1, 1), 0xF800);

    img->SetColorKey(0xF81F);
    // The strongest brightening turns red and grey alike to white, yet the key pixel is still
    // skipped, so the key is matched before brightness counts.
    g.m_nBrightness = 16;
    g.DrawImage(*img, 0, 2);
    EXPECT_EQ(At(0, 2), 0);
    EXPECT_EQ(At(1, 2), 0xFFFF);
    EXPECT_EQ(At(2, 2), 0xFFFF);
    g.m_nBrightness = -16;
    g.DrawImage(*img, 0, 3);
    EXPECT_EQ(At(1, 3), 0x0000);
    // Reset so that the blend below works on the plain palette colours.
    g.m_nBrightness = 0;

    g.m_uColor = 0x80FFFFFF; // translucent keyed palette blend
    std::fill(pixels.begin(), pixels.end(), 0xFFFF);
    g.DrawImage(*img, 0, 4);
    EXPECT_EQ(At(0, 4), 0xFFFF);
    // Half red over white keeps red at 31, while green falls from 63 to 31 and blue from 31 to 15.
    EXPECT_EQ(At(1, 4), (31 << 11) | (31 << 5) | 15);
}

TEST_F(Graphics2D, AlphaMapBlendsEachPixelByItsMaskByte)
{
    std::vector<uint16_t> palette(256, 0);
    palette[1] = 0xFFFF;
    auto img = Paletted(3, 1, 1, palette, {1, 1, 1});
    // The mask's palette blocks are zero-filled here, and the pixel bytes after them serve
    // directly as alpha.
    auto mask = GtxBytes(0x8B97, 3, 1, 2, {}, {0, 128, 255}); // two palettes, skipped
    CMemoryStream s(mask.data(), int32_t(mask.size()));
    ASSERT_TRUE(img->LoadAlphaMap(s, "test_mask.gtx"));
    img->SetColorKey(0xF81F);
    g.m_uColor = 0x10000000; // neither the colour alpha nor the key apply
    g.DrawImage(*img, 2, 0);
    EXPECT_EQ(At(2, 0), 0);
    EXPECT_EQ(At(3, 0), (15 << 11) | (31 << 5) | 15);
    // Mask 255 falls just short of opaque: 31 * 255 / 256 gives 30 and 63 * 255 / 256 gives 62.
    EXPECT_EQ(At(4, 0), (30 << 11) | (62 << 5) | 30);
}

TEST_F(Graphics2D, FillRectOpaqueAndTranslucent)
{
    std::fill(pixels.begin(), pixels.end(), 0x1234);
    // Alpha zero leaves the background as it was.
    g.m_uColor = 0x00000000;
    g.FillRect(0, 0, kW, kH);
    EXPECT_EQ(CountNot(0x1234), 0);
    g.m_uColor = 0xFF000000;
    g.FillRect(2, 3, 4, 2);
    // The 4 x 2 rectangle covers x 2 to 5 and y 3 to 4, which makes eight pixels.
    EXPECT_EQ(CountNot(0x1234), 8);
    EXPECT_EQ(At(2, 3), 0);
    EXPECT_EQ(At(5, 4), 0);
    g.FillRect(5, 5, -3, 2); // negative sizes draw nothing
    EXPECT_EQ(CountNot(0x1234), 8);
}

TEST_F(Graphics2D, LinesAreOpaqueOnlyAndClipped)
{
    g.m_uColor = 0x80FFFFFF;
    g.DrawLine(0, 0, 5, 5);
    EXPECT_EQ(CountNot(0), 0);
    g.m_uColor = 0xFFFFFFFF;
    g.DrawLine(-10, 2, 100, 2);
    // The line runs past both sides, so exactly one full row remains after clipping.
    EXPECT_EQ(CountNot(0), kW);
    EXPECT_EQ(At(0, 2), 0xFFFF);
    EXPECT_EQ(At(kW - 1, 2), 0xFFFF);

    std::fill(pixels.begin(), pixels.end(), 0);
    // DrawRect reaches one pixel beyond its width and height, so a size of zero still marks one
    // pixel.
    g.DrawRect(0, 0, 0, 0);
    EXPECT_EQ(CountNot(0), 1);
    EXPECT_EQ(At(0, 0), 0xFFFF);
    std::fill(pixels.begin(), pixels.end(), 0);
    g.DrawRect(1, 1, 3, 2); // covers 4 x 3 pixels, outline only
    // Of the 4 x 3 pixels, the two inner ones stay empty.
    EXPECT_EQ(CountNot(0), 10);
    EXPECT_EQ(At(4, 3), 0xFFFF);
    EXPECT_EQ(At(2, 2), 0);
}

TEST_F(Graphics2D, FillTriangle)
{
    g.m_uColor = 0xFFFFFFFF;
    g.FillTriangle(0, 0, 8, 0, 0, 8);
    EXPECT_EQ(At(0, 0), 0xFFFF);
    // The slanted side follows x + y = 8, so (3, 3) is inside and (6, 6) outside.
    EXPECT_EQ(At(3, 3), 0xFFFF);
    EXPECT_EQ(At(0, 8), 0xFFFF); // outline
    EXPECT_EQ(At(6, 6), 0);

    std::fill(pixels.begin(), pixels.end(), 0);
    {
        // A target of full screen height is needed to reach the height limit; the small one would
        // clip the shape long before.
        std::vector<uint16_t> screen(240 * 320, 0);
        CSurfaceImage image(240, 320, 480, screen.data());
        CGraphics full;
        full.SetTarget(&image);
        full.m_uColor = 0xFFFFFFFF;
        full.FillTriangle(0, -10, 8, 0, 0, 330); // 320 rows: nothing, not even the outline
        EXPECT_EQ(std::count(screen.begin(), screen.end(), 0), 240 * 320);
        full.FillTriangle(0, 0, 8, 0, 0, 319);
        // A triangle from row 0 to 319 is still drawn, down to row 318 at least.
        EXPECT_EQ(screen[318 * 240], 0xFFFF);
    }

    g.m_uColor = 0x80FFFFFF; // translucent: rows blended, no outline
    g.FillTriangle(0, 0, 8, 0, 0, 8);
    EXPECT_EQ(At(1, 1), (15 << 11) | (31 << 5) | 15);
    EXPECT_EQ(At(0, 8), 0);
    EXPECT_EQ(At(8, 0), 0);

    std::fill(pixels.begin(), pixels.end(), 0);
    g.m_uColor = 0xFFFFFFFF;
    g.FillTriangle(-30000, -5, 30000, 5, 0, 9); // huge and thin: clipped, no overflow
    EXPECT_GT(CountNot(0), 0);
}

TEST_F(Graphics2D, CirclesAndEllipses)
{
    g.m_uColor = 0xFFFFFFFF;
    g.DrawCircle(5, 5, 0);
    EXPECT_EQ(CountNot(0), 1);
    std::fill(pixels.begin(), pixels.end(), 0);
    g.DrawCircle(5, 5, 3);
    // The four outermost points lie exactly one radius from the centre.
    for (auto [x, y] : {std::pair{5, 2}, {5, 8}, {2, 5}, {8, 5}})
        EXPECT_EQ(At(x, y), 0xFFFF) << x << "," << y;
    EXPECT_EQ(At(5, 5), 0);
    std::vector<uint16_t> circle = pixels;
    std::fill(pixels.begin(), pixels.end(), 0);
    g.DrawEllipse(5, 5, 3, 3); // equal radii: the circle
    EXPECT_EQ(pixels, circle);

    std::fill(pixels.begin(), pixels.end(), 0);
    g.FillCircle(5, 5, 3);
    EXPECT_EQ(At(5, 5), 0xFFFF);
    EXPECT_EQ(At(5, 2), 0xFFFF);
    EXPECT_EQ(At(2, 2), 0);
    g.DrawCircle(0, 0, 40); // entirely outside: nothing written out of bounds
    // Radius 40 covers the whole target, whose farthest corner is under 8 pixels from (6, 5), so
    // every pixel must turn white.
    g.FillCircle(6, 5, 40);
    EXPECT_EQ(CountNot(0xFFFF), 0);
}

TEST_F(Graphics2D, RegionsOutsideTheirImageAreNotDrawn)
{
    Source16 src(2, 2, {1, 2, 3, 4});
    // Columns 1 and 2 are asked of an image two wide; the region is dropped whole instead of being
    // cut to the valid column.
    g.DrawRegion(src.image, 1, 0, 2, 2, 0, 0, 0, 0);
    g.DrawRegion(src.image, -1, 0, 2, 2, 0, 0, 0, 0);
    g.DrawRegion(src.image, 0, 0, 2, 2, 8, 0, 0, 0); // no transform 8
    EXPECT_EQ(CountNot(0), 0);
    CGraphics none; // no target
    // There is nothing to compare here: without a target, both calls just have to return.
    none.DrawImage(src.image, 0, 0);
    none.FillRect(0, 0, 5, 5);
}

TEST(SurfaceImage, FreesItsPixelsOnlyWhenItOwnsThem)
{
    std::vector<uint16_t> borrowed(4, 0x1234);
    {
        CSurfaceImage image(2, 2, 4, borrowed.data());
        EXPECT_EQ(image.m_bOwnsPixels, 0);
    }
    EXPECT_EQ(borrowed[3], 0x1234) << "the caller's pixels stay";
    // Owned pixels go with the image (the leak checker of the sanitizer build sees it).
    CSurfaceImage* owner = new CSurfaceImage(2, 2, 4, new uint8_t[8]);
    // The constructor leaves ownership off, so it is switched on by hand for the allocated buffer.
    owner->m_bOwnsPixels = 1;
    // The child is deleted along with its parent but merely borrows its pixels, which must
    // survive.
    owner->m_pChild = std::make_unique<CSurfaceImage>(1, 1, 2, borrowed.data());
    delete owner;
}

TEST(Sprite, CopyBytesFromAnOffset)
{
    const uint8_t source[] = {1, 2, 3, 4, 5, 6};
    uint8_t dst[4] = {9, 9, 9, 9};
    // Three bytes are copied from offset 2 to the start of dst; the 77 has no effect on where they
    // go, and the fourth byte keeps its 9.
    CSprite::CopyBytes(source, 2, dst, 77, 3);
    EXPECT_EQ(dst[0], 3);
    EXPECT_EQ(dst[2], 5);
    EXPECT_EQ(dst[3], 9);
    // A count of zero writes nothing, so the 3 from the first copy remains.
    CSprite::CopyBytes(source, 0, dst, 0, 0);
    EXPECT_EQ(dst[0], 3);
}

TEST_F(Graphics2D, ColourConversions)
{
    // The low bits are dropped: 255 >> 3 is 31, 128 >> 2 is 32 and 64 >> 3 is 8.
    EXPECT_EQ(g.ToRGB565(0xFFFF8040), (31 << 11) | (32 << 5) | 8);
    // Going back shifts the channels up without filling the low bits, so white returns as F8 FC F8
    // with a zero alpha byte.
    EXPECT_EQ(g.FromRGB565(0xFFFF), 0x00F8FCF8u);
    EXPECT_EQ(g.FromRGB565(uint16_t(1 << 11 | 1 << 5 | 1)), 0x00080408u);
}
} // namespace
