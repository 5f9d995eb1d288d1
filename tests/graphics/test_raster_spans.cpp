// Span fillers and the pixel operations they share, driven directly on one row.
#include "graphics/renderer/raster/SpanFillers.h"
#include "graphics/renderer/raster/TexelBlock.h"
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace
{
constexpr int32_t kFix = 65536;

// A row of pixels with guard pixels on both sides that no filler may touch.
template <typename Pixel> struct Row
{
    static constexpr int kGuard = 4;
    static constexpr Pixel kGuardValue = Pixel(0xA5A5A5A5u);
    explicit Row(int width, Pixel fill) : pixels(width + 2 * kGuard, kGuardValue), width(width)
    {
        for (int x = 0; x < width; ++x)
        {
            pixels[kGuard + x] = fill;
        }
    }
    Pixel* Data() { return pixels.data() + kGuard; }
    Pixel operator[](int x) const { return pixels[kGuard + x]; }
    bool GuardsIntact() const
    {
        for (int i = 0; i < kGuard; ++i)
        {
            if (pixels[i] != kGuardValue || pixels[kGuard + width + i] != kGuardValue)
            {
                return false;
            }
        }
        return true;
    }
    std::vector<Pixel> pixels;
    int width;
};

SpanRecord Span(int x0, int x1, int width)
{
    SpanRecord s{};
    s.xLeft = x0 * kFix;
    s.xRight = x1 * kFix;
    s.surfaceWidth = width;
    return s;
}

// A w x h texture whose texel at (column, row) is row * 256 + column + 1 (never 0).
std::vector<uint16_t> IndexTexture(int w, int h)
{
    std::vector<uint16_t> t(w * h);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            t[y * w + x] = uint16_t(y * 256 + x + 1);
        }
    }
    return t;
}
} // namespace

TEST(RasterPixelOps, RecipTable)
{
    EXPECT_EQ(SpanRecipTable[0], 0);
    const int32_t first[] = {65536, 32768, 21845, 16384, 13107, 10923};
    for (int n = 1; n <= 6; ++n)
    {
        EXPECT_EQ(SpanRecipTable[n], first[n - 1]) << n;
    }
    EXPECT_EQ(SpanRecipTable[511], 128);
    for (int n = 1; n < 512; ++n)
    {
        const double exact = 65536.0 / n;
        EXPECT_LE(std::abs(SpanRecipTable[n] - exact), 0.5) << n;
    }
    EXPECT_EQ(SpanRecip(1024), 64);
    EXPECT_EQ(SpanRecip(-3), 0);
}

TEST(RasterPixelOps, BlendAndAdd)
{
    EXPECT_EQ(BlendRgb565(0xFFFF, 0x0000, 8), 0x7BEFu);
    EXPECT_EQ(BlendRgb565(0xFFFF, 0x0000, 15), 0xEF7Du); // 15/16, never the source itself
    EXPECT_EQ(BlendRgb565(0x1234, 0xBEEF, 0), 0xBEEFu);
    struct Case
    {
        uint32_t d, s, expected;
    } cases[] = {{0xFFFF, 0x0821, 0xF79E},
                 {0xFFFF, 0x0001, 0xFFFE},
                 {0x8000, 0x8000, 0xF000},
                 {0x1234, 0x0000, 0x1234},
                 {0x0841, 0x0841, 0x1082}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(AddSatRgb565(c.d, c.s), c.expected) << std::hex << c.d << " + " << c.s;
    }
}

TEST(RasterAffineSpans, EmptyAndOnePixelSpans)
{
    const std::vector<uint16_t> tex = IndexTexture(32, 32);
    Row<DepthPixel> row(16, 0xFFFF0000);
    SpanRecord s = Span(5, 5, 16);
    s.pTexels = tex.data();
    kSpanTexZTestWrite[0](row.Data(), s);
    s.xLeft = 6 * kFix;
    kSpanTexZTestWrite[0](row.Data(), s); // x1 below x0
    for (int x = 0; x < 16; ++x)
    {
        EXPECT_EQ(row[x], 0xFFFF0000u);
    }
    // One pixel takes the texel at (uLeft, vLeft) whatever the right edge holds.
    s = Span(3, 4, 16);
    s.pTexels = tex.data();
    s.uLeft = 5 * kFix / 32;
    s.vLeft = 7 * kFix / 32;
    s.uRight = 30 * kFix;
    s.vRight = -9 * kFix;
    s.depthLeft = 0x12340000;
    s.depthRight = 0x99990000;
    kSpanTexZTestWrite[0](row.Data(), s);
    EXPECT_EQ(row[3], 0x12340000u | (7 * 256 + 5 + 1));
    EXPECT_EQ(row[2], 0xFFFF0000u);
    EXPECT_EQ(row[4], 0xFFFF0000u);
}

TEST(RasterAffineSpans, CoordinatesWrap)
{
    const std::vector<uint16_t> tex = IndexTexture(32, 32);
    struct Case
    {
        int32_t u, v;
        int column, row;
    } cases[] = {{kFix, kFix, 0, 0}, {-kFix / 32, -kFix / 32, 31, 31}, {3 * kFix / 2, 0, 16, 0}};
    for (const Case& c : cases)
    {
        Row<DepthPixel> row(4, 0xFFFF0000);
        SpanRecord s = Span(0, 1, 4);
        s.pTexels = tex.data();
        s.uLeft = c.u;
        s.vLeft = c.v;
        kSpanTex32[0](row.Data(), s);
        EXPECT_EQ(row[0] & 0xFFFF, uint32_t(c.row * 256 + c.column + 1)) << c.u << "," << c.v;
    }
}

TEST(RasterAffineSpans, WideTextureWithLowHeightClass)
{
    // 64 x 32: width class 1, height class 0; rows are 64 texels long.
    const std::vector<uint16_t> tex = IndexTexture(64, 32);
    Row<DepthPixel> row(8, 0xFFFF0000);
    SpanRecord s = Span(0, 8, 8);
    s.pTexels = tex.data();
    s.uTexHeightClass = 0;
    s.uLeft = 0;
    s.uRight = 8 * kFix / 64;
    s.vLeft = s.vRight = 31 * kFix / 32 + 1; // the last row
    kSpanTexZTestWrite[1 * 3 + 0](row.Data(), s);
    for (int x = 0; x < 8; ++x)
    {
        EXPECT_EQ(row[x] & 0xFFFF, uint32_t(31 * 256 + x + 1)) << x;
    }
}

TEST(RasterSquareSpans, ColourOnlyOpaqueFillersReadNoRowPastTheTexture)
{
    // Square addressing (rows counted in widths) where the texture is at least as tall as
    // wide; a shorter texture is addressed by its own height. The textures are exactly
    // their size, so a read past them shows under the address sanitizer too.
    struct Case
    {
        int widthClass, heightClass;
        int32_t v;
        int row;
    } cases[] = {
        {1, 1, 40 * kFix / 64, 40},       // 64 x 64
        {0, 1, 40 * kFix / 64, 20},       // 32 x 64: square, 32 rows
        {1, 0, 57 * kFix / 64, 28},       // 64 x 32: 32 rows
        {3, 0, kFix - 1, 31},             // 256 x 32
        {2, 1, 127 * kFix / 128 + 1, 63}, // 128 x 64
    };
    for (const Case& c : cases)
    {
        const int w = 32 << c.widthClass, h = 32 << c.heightClass;
        const std::vector<uint16_t> tex = IndexTexture(w, h);
        for (const SpanFn filler :
             {kSpanTex16[c.widthClass * 3], kSpanTexPerspFlatZ16[c.widthClass * 3]})
        {
            Row<uint16_t> row(4, 0);
            SpanRecord s = Span(0, 4, 4);
            s.pTexels = tex.data();
            s.uTexHeightClass = uint32_t(c.heightClass);
            s.alphaLeft = kFix; // q of the constant-depth filler
            s.vLeft = c.v;
            s.vRight = filler == kSpanTex16[c.widthClass * 3] ? c.v : 0;
            filler(row.Data(), s);
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(row[x], uint16_t(c.row * 256 + 1)) << w << "x" << h << " pixel " << x;
            EXPECT_TRUE(row.GuardsIntact());
        }
    }
}

TEST(RasterAffineSpans, TexelModesOnDepthPixels)
{
    // Texels: 0 (transparent when keyed), 0xFFFF (RGBA4444 white, alpha 15), 0x1230 (alpha 0).
    std::vector<uint16_t> tex(32 * 32, 0);
    tex[1] = 0xFFFF;
    tex[2] = 0x1230;
    struct Case
    {
        int mode;
        int column;
        uint32_t expected;
    } cases[] = {
        {1, 0, 0x56780000}, // keyed transparent: nothing changes, not even depth
        {1, 1, 0x1000FFFF}, // keyed opaque: colour and depth written
        {2, 1, 0x1000E71C}, // RGBA4444 white over black
        {2, 2, 0x56780000}, // alpha 0: unchanged
        {0, 0, 0x10000000}, // opaque black is written
    };
    for (const Case& c : cases)
    {
        Row<DepthPixel> row(1, 0x56780000);
        SpanRecord s = Span(0, 1, 1);
        s.pTexels = tex.data();
        s.uLeft = c.column * kFix / 32;
        s.depthLeft = 0x10000000;
        kSpanTexZTestWrite[c.mode](row.Data(), s);
        EXPECT_EQ(row[0], c.expected) << c.mode << " " << c.column;
    }
}

TEST(RasterAffineSpans, DepthTableSemantics)
{
    std::vector<uint16_t> tex(32 * 32, 0x07E0);
    struct Case
    {
        const SpanModeTable* table;
        uint32_t stored, depth, expected;
    } cases[] = {
        {&kSpanTexZTest, 0xFFFF1234, 0x20000000, 0xFFFF07E0},      // pass, colour half only
        {&kSpanTexZTest, 0x10001234, 0x20000000, 0x10001234},      // fail
        {&kSpanTexZTest, 0x20001234, 0x20001234, 0x200007E0},      // equal word passes
        {&kSpanTexZTest, 0x20001233, 0x20001234, 0x20001233},      // low half decides
        {&kSpanTexZWrite, 0x10001234, 0x2000ABCD, 0x200007E0},     // no test, depth written
        {&kSpanTexZTestWrite, 0xFFFF0000, 0x2000ABCD, 0x200007E0}, // cleared pixel passes
        {&kSpanTex32, 0x10001234, 0x20000000, 0x100007E0},         // depth ignored
    };
    for (const Case& c : cases)
    {
        Row<DepthPixel> row(1, c.stored);
        SpanRecord s = Span(0, 1, 1);
        s.pTexels = tex.data();
        s.depthLeft = s.depthRight = c.depth;
        (*c.table)[0](row.Data(), s);
        EXPECT_EQ(row[0], c.expected) << std::hex << c.stored << " " << c.depth;
    }
}

TEST(RasterAffineSpans, AdditiveSkipsZeroTexelsInPlace)
{
    std::vector<uint16_t> tex(32 * 32, 0x0821);
    tex[1] = 0x0000;
    Row<uint16_t> row16(3, 0xFFFF);
    SpanRecord s = Span(0, 3, 3);
    s.pTexels = tex.data();
    s.uLeft = kFix / 64; // texel centres: the steps are truncated
    s.uRight = s.uLeft + 3 * kFix / 32;
    kSpanTexAdd16[0](row16.Data(), s);
    EXPECT_EQ(row16[0], 0xF79E);
    EXPECT_EQ(row16[1], 0xFFFF);
    EXPECT_EQ(row16[2], 0xF79E);

    // The 32-bit additive filler tests depth and never writes it.
    Row<DepthPixel> row32(2, 0x30000000);
    s = Span(0, 2, 2);
    s.pTexels = tex.data();
    s.uLeft = 0;
    s.uRight = 0;
    s.depthLeft = s.depthRight = 0x20000000;
    row32.pixels[Row<DepthPixel>::kGuard + 1] = 0x10000000; // nearer: fails
    kSpanTexAdd32[0](row32.Data(), s);
    EXPECT_EQ(row32[0], 0x30000821u);
    EXPECT_EQ(row32[1], 0x10000000u);
}

TEST(RasterAffineSpans, SpansAreClampedToTheSurface)
{
    const std::vector<uint16_t> tex = IndexTexture(32, 32);
    for (const SpanModeTable* table : {&kSpanTex32, &kSpanTexZTestWrite, &kSpanTexPerspZTestWrite})
    {
        Row<DepthPixel> row(8, 0xFFFF0000);
        SpanRecord s = Span(-3, 11, 8);
        s.pTexels = tex.data();
        const bool perspective = table == &kSpanTexPerspZTestWrite;
        // Texel centres: u = (x + 3.5) / 32. The perspective span has q = 4 and u * q steps.
        s.uLeft = perspective ? kFix / 16 : kFix / 64;
        s.uRight = perspective ? 4 * kFix / 32 : kFix / 64 + 14 * kFix / 32;
        s.alphaLeft = 4 * kFix;
        (*table)[0](row.Data(), s);
        EXPECT_TRUE(row.GuardsIntact());
        // The visible pixels keep the texels they have in the unclamped span.
        for (int x = 0; x < 8; ++x)
        {
            EXPECT_EQ(row[x] & 0xFFFF, uint32_t(x + 3 + 1)) << x;
        }
    }
}

TEST(RasterPerspectiveSpans, ConstantQStepsLinearlyAcrossBlocksAndTails)
{
    // q constant: u = uq / q steps by exactly one texel per pixel for every span length.
    const std::vector<uint16_t> tex = IndexTexture(64, 64);
    for (int n : {1, 2, 15, 16, 17, 33})
    {
        Row<DepthPixel> row(40, 0xFFFF0000);
        SpanRecord s = Span(2, 2 + n, 40);
        s.pTexels = tex.data();
        s.uTexHeightClass = 1;
        const int32_t q = 3 * kFix;
        s.alphaLeft = q;
        s.uLeft = int32_t((int64_t(kFix / 128) * q) >> 16); // texel centres
        s.uRight = int32_t((int64_t(kFix / 64) * q) >> 16); // one texel of u * q per pixel
        s.vLeft = int32_t((int64_t(11 * kFix / 128) * q) >> 16);
        s.depthLeft = 0x10000000;
        s.depthRight = 0x00010000;
        kSpanTexPerspZTestWrite[1 * 3 + 0](row.Data(), s);
        for (int i = 0; i < n; ++i)
        {
            EXPECT_EQ(row[2 + i], uint32_t(0x10000000 + i * 0x10000) | uint32_t(5 * 256 + i + 1))
                << "n " << n << " pixel " << i;
        }
        EXPECT_EQ(row[1], 0xFFFF0000u);
        EXPECT_EQ(row[2 + n], 0xFFFF0000u);
    }
}

TEST(RasterPerspectiveSpans, TailStepsWithTheTruncatedReciprocal)
{
    // A 3-pixel tail steps U by (ue - us) x (SpanRecipTable[3] >> 4) = 3 du x 1365, one
    // 4.28 unit short of du x 4096 for each unit of du. With u moving 64 whole widths a
    // pixel (no change at all in exact arithmetic) the shortfall alone walks the
    // columns: half a column a pixel from the centre of column 5.
    const std::vector<uint16_t> tex = IndexTexture(32, 32);
    Row<uint16_t> row(3, 0);
    SpanRecord s = Span(0, 3, 3);
    s.pTexels = tex.data();
    s.alphaLeft = kFix; // q = 1.0 throughout
    s.uLeft = 11 * kFix / 64;
    s.uRight = 64 * kFix;
    kSpanTexPersp16[0](row.Data(), s);
    EXPECT_EQ(row[0], 5 + 1);
    EXPECT_EQ(row[1], 5 + 1);
    EXPECT_EQ(row[2], 4 + 1);
    EXPECT_TRUE(row.GuardsIntact());
}

TEST(RasterPerspectiveSpans, FailingAndTransparentPixelsStillStep)
{
    std::vector<uint16_t> tex = IndexTexture(32, 32);
    tex[2] = 0; // keyed hole at column 2
    Row<DepthPixel> row(20, 0xFFFF0000);
    row.pixels[Row<DepthPixel>::kGuard + 5] = 0x00000000; // nearest: the test fails there
    SpanRecord s = Span(0, 20, 20);
    s.pTexels = tex.data();
    s.alphaLeft = kFix;
    s.uRight = kFix / 32;
    s.depthLeft = 0x10000000;
    s.depthRight = 0x00010000;
    kSpanTexPerspZTestWrite[1](row.Data(), s);
    EXPECT_EQ(row[2], 0xFFFF0000u);
    EXPECT_EQ(row[5], 0x00000000u);
    EXPECT_EQ(row[6], 0x10060000u | 7);
    EXPECT_EQ(row[19], 0x10130000u | 20);
}

TEST(RasterPerspectiveSpans, PerspectiveDivisionFollowsQ)
{
    // q halves across the span: u = uq / q runs over two textures' worth, bent.
    const std::vector<uint16_t> tex = IndexTexture(32, 32);
    Row<uint16_t> row(32, 0);
    SpanRecord s = Span(0, 32, 32);
    s.pTexels = tex.data();
    s.alphaLeft = 2 * kFix;
    s.alphaRight = -kFix / 32; // q from 2.0 down to 1.0
    s.uLeft = 0;
    s.uRight = kFix / 32 / 2; // u * q from 0 up to 0.5
    kSpanTexPersp16[0](row.Data(), s);
    EXPECT_EQ(row[0], 1);
    // Pixel 16: q = 1.5, uq = 0.25, u = 1/6 of the width: column 5.
    EXPECT_EQ(row[16], 5 + 1);
    EXPECT_TRUE(row.GuardsIntact());
}

TEST(RasterPerspectiveSpans, ConstantDepthSpansLockARowOrColumn)
{
    const std::vector<uint16_t> tex = IndexTexture(32, 32);
    struct Case
    {
        int32_t duq, dvq;
        bool rowLocked, columnLocked;
    } cases[] = {{kFix / 32, 255, true, false},
                 {kFix / 32, -255, true, false},
                 {255, kFix / 32, false, true},
                 {kFix / 32, 256, false, false},
                 {kFix / 32, -256, false, false}};
    for (const Case& c : cases)
    {
        Row<uint16_t> row(32, 0);
        SpanRecord s = Span(0, 32, 32);
        s.pTexels = tex.data();
        s.alphaLeft = kFix;
        s.uLeft = kFix / 64;
        s.vLeft = kFix / 64;
        s.uRight = c.duq;
        s.vRight = c.dvq;
        kSpanTexPerspFlatZ16[0](row.Data(), s);
        bool sameRow = true, sameColumn = true;
        for (int x = 1; x < 32; ++x)
        {
            sameRow = sameRow && (row[x] >> 8) == (row[0] >> 8);
            sameColumn = sameColumn && (row[x] & 0xFF) == (row[0] & 0xFF);
        }
        EXPECT_EQ(sameRow, c.rowLocked) << c.duq << " " << c.dvq;
        EXPECT_EQ(sameColumn, c.columnLocked) << c.duq << " " << c.dvq;
    }
    EXPECT_EQ(kSpanTexPerspFlatZ16[1], nullptr);
    EXPECT_EQ(kSpanTexPerspFlatZ16[2], nullptr);
}

TEST(RasterUntexturedSpans, FlatFillersOnDepthPixels)
{
    struct Case
    {
        SpanFn fn;
        uint32_t stored, colour, depth, expected;
    } cases[] = {
        {&SpanFlatZTestWrite, 0xFFFF0000, 0x000FF800, 0x1234ABCD, 0x1234F800},
        {&SpanFlatZTestWrite, 0x10000000, 0x000FF800, 0x1234ABCD, 0x10000000},
        {&SpanFlatZWrite, 0x10000000, 0x000FF800, 0x1234ABCD, 0x1000F800}, // keeps depth
        {&SpanFlatZTest, 0x20001111, 0x000007E0, 0x10000000, 0x200007E0},
        {&SpanFlat32, 0x10001111, 0x0000001F, 0x20000000, 0x1000001F},
        {&SpanFlatBlend32, 0x1000FFFF, 0x00080000, 0x20000000, 0x10007BEF},
        {&SpanFlatBlendZWrite, 0x10001234, 0x00001234, 0x30000000, 0x30001234}, // alpha 0
        {&SpanFlatBlendZTest, 0x10001234, 0x000FFFFF, 0x30000000, 0x10001234},  // fails
        {&SpanFlatBlendZTestWrite, 0xFFFF0000, 0x0008FFFF, 0x30000000, 0x30007BEF},
    };
    for (const Case& c : cases)
    {
        Row<DepthPixel> row(1, c.stored);
        SpanRecord s = Span(0, 1, 1);
        s.colorLeft = c.colour;
        s.depthLeft = s.depthRight = c.depth;
        c.fn(row.Data(), s);
        EXPECT_EQ(row[0], c.expected) << std::hex << c.stored << " " << c.colour;
    }
}

TEST(RasterUntexturedSpans, ColourOnlyFillers)
{
    struct Case
    {
        SpanFn fn;
        uint16_t stored;
        uint32_t colour;
        uint16_t expected;
    } cases[] = {
        {&SpanFlat16, 0x1234, 0x000F07E0, 0x07E0},
        {&SpanFlatBlend16, 0x0000, 0x0008FFFF, 0x7BEF},
        {&SpanFlatAdd16, 0xFFFF, 0x00000821, 0xF79E},
        {&SpanFlatAdd16, 0x1234, 0x00000000, 0x1234},
    };
    for (const Case& c : cases)
    {
        Row<uint16_t> row(2, c.stored);
        SpanRecord s = Span(0, 2, 2);
        s.colorLeft = c.colour;
        c.fn(row.Data(), s);
        EXPECT_EQ(row[0], c.expected);
        EXPECT_EQ(row[1], c.expected);
        EXPECT_TRUE(row.GuardsIntact());
    }
}

TEST(RasterUntexturedSpans, GouraudChannels)
{
    Row<uint16_t> row(2, 0);
    SpanRecord s = Span(0, 2, 2);
    s.uLeft = 255 * kFix; // red 255.0
    s.uRight = 255 * kFix;
    s.vLeft = s.vRight = 0;
    s.colorLeft = 7 * kFix + kFix * 99 / 100; // blue 7.99
    s.colorRight = int32_t(s.colorLeft);
    SpanGouraud16(row.Data(), s);
    EXPECT_EQ(row[0], 0xF800);

    // Alpha 128 (nibble 8): white over black gives mid grey.
    Row<uint16_t> blended(1, 0);
    s = Span(0, 1, 1);
    s.uLeft = s.vLeft = 255 * kFix;
    s.colorLeft = 255 * kFix;
    s.alphaLeft = 128 * kFix;
    SpanGouraudBlend16(blended.Data(), s);
    EXPECT_EQ(blended[0], 0x7BEF);
}

TEST(RasterPerspectiveSpans, QAtOrBehindTheEyeDoesNotFault)
{
    const std::vector<uint16_t> tex = IndexTexture(32, 32);
    for (int32_t q : {0, -kFix, 1})
    {
        Row<DepthPixel> row(20, 0xFFFF0000);
        SpanRecord s = Span(0, 20, 20);
        s.pTexels = tex.data();
        s.alphaLeft = q;
        s.uRight = kFix / 32;
        kSpanTexPerspZTestWrite[0](row.Data(), s);
        EXPECT_TRUE(row.GuardsIntact());
    }
}

namespace
{
// Eight pixels put as one vector against PutTexel one by one, on random pixels, texels and
// depths: transparent texels, zero alphas and failing depths included.
template <ZMode Z, TexOp Op> void ExpectBlockMatchesPixels()
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 2000; ++trial)
    {
        DepthPixel block[kTexelBlock], single[kTexelBlock];
        uint16_t texels[kTexelBlock];
        for (int i = 0; i < kTexelBlock; ++i)
        {
            block[i] = single[i] = uint32_t(random());
            const uint32_t pick = random() % 8;
            texels[i] = pick == 0 ? 0 : uint16_t(pick == 1 ? random() & 0xFFF0 : random());
        }
        const uint32_t z = uint32_t(random());
        const uint32_t dz = trial % 3 == 0 ? 0 : uint32_t(random());
        int next = 0;
        auto texel = [&] { return texels[next++]; };
        PutTexels8<Z, Op>(block, GatherTexels8(texel), z, dz);
        for (int i = 0; i < kTexelBlock; ++i)
        {
            PutTexel<DepthPixel, Z, Op>(&single[i], texels[i], z + dz * uint32_t(i));
        }
        for (int i = 0; i < kTexelBlock; ++i)
        {
            ASSERT_EQ(block[i], single[i]) << "trial " << trial << " pixel " << i << " z mode "
                                           << int(Z) << " texel op " << int(Op);
        }
    }
}

template <ZMode Z> void ExpectBlocksMatchForEveryTexelOp()
{
    ExpectBlockMatchesPixels<Z, TexOp::OPAQUE>();
    ExpectBlockMatchesPixels<Z, TexOp::KEYED>();
    ExpectBlockMatchesPixels<Z, TexOp::ALPHA>();
}
} // namespace

TEST(RasterPixelOps, EightPixelBlocksMatchThePixelsOneByOne)
{
    ExpectBlocksMatchForEveryTexelOp<ZMode::NONE>();
    ExpectBlocksMatchForEveryTexelOp<ZMode::TEST>();
    ExpectBlocksMatchForEveryTexelOp<ZMode::WRITE>();
    ExpectBlocksMatchForEveryTexelOp<ZMode::TEST_WRITE>();
}
