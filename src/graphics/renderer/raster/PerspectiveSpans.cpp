// Perspective-correct textured span fillers: the span of PerspectiveSpan.h read from the
// walker's record, and the constant-depth spans of the colour-only target.
#include "graphics/renderer/raster/PerspectiveSpan.h"
#include "graphics/renderer/raster/SpanFillers.h"

// Fills perspective-correct textured rows and builds the tables through which a filler is picked
// by width class and texel mode. A general filler turns the height class into a template constant,
// unpacks the SpanRecord and passes it to PerspSpan, which divides again along the row. The
// constant-depth filler divides once and steps u and v linearly. The tables are built at compile
// time, while this flag is read at run time by the constant-depth filler alone.
uint8_t DebugSpanColour = 0;

namespace
{
// Sums are made unsigned, where overflow wraps by definition, and then read back as signed:
// 0xFFFFFFFF becomes -1.
inline int32_t Wrap(uint32_t x)
{
    return static_cast<int32_t>(x);
}

// H: the height class, a constant of each loop (the dispatcher below reads it per span).
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
void SpanPerspHeight(void* rowPixels, const SpanRecord& s)
{
    // In a perspective record the Right fields hold per-pixel steps, not right-edge values. The
    // order must follow PerspSteps: q, u * q, v * q, depth.
    const PerspSteps steps{static_cast<uint32_t>(s.alphaRight), static_cast<uint32_t>(s.uRight),
                           static_cast<uint32_t>(s.vRight), s.depthRight};
    // x0 is both the start and the origin, since the record's values belong to pixel xLeft. With
    // x0 = -5 the span starts at pixel 0 and the values advance five steps.
    const int32_t x0 = SpanPixelX(s.xLeft);
    PerspSpan<Pixel, Z, Op, S, H>(static_cast<Pixel*>(rowPixels), x0, SpanPixelX(s.xRight),
                                  s.surfaceWidth, x0, static_cast<uint32_t>(s.alphaLeft),
                                  static_cast<uint32_t>(s.uLeft), static_cast<uint32_t>(s.vLeft),
                                  s.depthLeft, steps, s.pTexels);
}

template <typename Pixel, ZMode Z, TexOp Op, int S>
void SpanPersp(void* rowPixels, const SpanRecord& s)
{
    switch (s.uTexHeightClass)
    {
    case 0:
        return SpanPerspHeight<Pixel, Z, Op, S, 0>(rowPixels, s);
    case 1:
        return SpanPerspHeight<Pixel, Z, Op, S, 1>(rowPixels, s);
    case 2:
        return SpanPerspHeight<Pixel, Z, Op, S, 2>(rowPixels, s);
    // Class 3 and anything above it land here.
    default:
        return SpanPerspHeight<Pixel, Z, Op, S, 3>(rowPixels, s);
    }
}

// Constant-depth span of the colour-only target: one reciprocal for the whole span, opaque
// texels, the texture addressed as W x W when it is at least as tall as wide and by its own
// height when it is shorter, so that no row past its texels is read.
template <int S> void SpanPerspFlatZ(void* rowPixels, const SpanRecord& s)
{
    SpanRange range;
    if (!SpanClip(s, range))
    {
        return;
    }
    constexpr int32_t kWidth = 32 << S;
    const int32_t duq = s.uRight;
    const int32_t dvq = s.vRight;
    // Moves q, and below it u * q and v * q, from pixel xLeft to the first pixel drawn.
    const int32_t q =
        Wrap(static_cast<uint32_t>(s.alphaLeft) + SkipSteps(s.alphaRight, range.skip));
    const int32_t uq = Wrap(static_cast<uint32_t>(s.uLeft) + SkipSteps(duq, range.skip));
    const int32_t vq = Wrap(static_cast<uint32_t>(s.vLeft) + SkipSteps(dvq, range.skip));
    // For q = 1 the reciprocal is 2^32, which needs more than 32 bits, so the products below are
    // formed in 128 bits. A q at or below 0 gives 0 instead of a division fault.
    const __int128 w = q > 0 ? ((int64_t{1} << 48) / q) >> 16 : 0;
    // u and v become 4.28. With q = 65536, w is 65536, and uq = 32768 gives 2^27, half a texture:
    // column 16 of 32 when S is 0.
    uint32_t u = static_cast<uint32_t>((uq * w) >> 4);
    uint32_t v = static_cast<uint32_t>((vq * w) >> 4);
    // With q held constant u is linear, so the step is its value one pixel on minus its value
    // here. Widening to 64 bits keeps uq + duq from overflowing.
    const uint32_t du = static_cast<uint32_t>(((int64_t{uq} + duq) * w) >> 4) - u;
    const uint32_t dv = static_cast<uint32_t>(((int64_t{vq} + dvq) * w) >> 4) - v;
    const uint16_t* texels = s.pTexels;
    uint16_t* p = static_cast<uint16_t*>(rowPixels) + range.x0 + range.skip;
    uint16_t* const end = p + range.count;
    // The mask repeats the texture, also for negative coordinates: at S = 0, -1 shifts to -1 and
    // masks to column 31.
    auto column = [](uint32_t x) { return (Wrap(x) >> (23 - S)) & (kWidth - 1); };
    // For S = 1, class 3 is cut to h = 1 and 64 rows, while class 0 keeps h = 0 and 32 rows.
    const uint32_t h = s.uTexHeightClass >= S ? S : s.uTexHeightClass;
    auto row = [h](uint32_t y) { return (Wrap(y) >> (23 - h)) & ((32 << h) - 1); };
    // A v * q step this small counts as none, so the row is looked up once and only u advances.
    if (dvq > -256 && dvq < 256)
    {
        const uint16_t* texRow = texels + (row(v) << (5 + S));
        for (; p != end; ++p, u += du)
        {
            *p = texRow[column(u)];
        }
    }
    else if (duq > -256 && duq < 256)
    {
        const uint16_t* texColumn = texels + column(u);
        for (; p != end; ++p, v += dv)
        {
            *p = texColumn[row(v) << (5 + S)];
        }
    }
    else if (DebugSpanColour != 0)
    {
        for (; p != end; ++p)
        {
            *p = 0xF000;
        }
    }
    else
    {
        // OR can replace addition because the row offset has its low 5 + S bits clear and the
        // column fits within them.
        for (; p != end; ++p, u += du, v += dv)
        {
            *p = texels[(row(v) << (5 + S)) | column(u)];
        }
    }
}

// Callers' texel mode numbers must follow this order: opaque 0, keyed 1, alpha 2. Width class 2
// fills entries 6 to 8.
template <typename Pixel, ZMode Z, int S> constexpr void SetModes(SpanModeTable& table)
{
    table[S * 3 + 0] = &SpanPersp<Pixel, Z, TexOp::OPAQUE, S>;
    table[S * 3 + 1] = &SpanPersp<Pixel, Z, TexOp::KEYED, S>;
    table[S * 3 + 2] = &SpanPersp<Pixel, Z, TexOp::ALPHA, S>;
}

template <typename Pixel, ZMode Z> constexpr SpanModeTable ModeTable()
{
    SpanModeTable table{};
    SetModes<Pixel, Z, 0>(table);
    SetModes<Pixel, Z, 1>(table);
    SetModes<Pixel, Z, 2>(table);
    SetModes<Pixel, Z, 3>(table);
    return table;
}

// Only mode 0 of each width class is set, so entry 6 is class 2. The other slots must not be
// called.
constexpr SpanModeTable FlatZTable()
{
    SpanModeTable table{};
    table[0] = &SpanPerspFlatZ<0>;
    table[3] = &SpanPerspFlatZ<1>;
    table[6] = &SpanPerspFlatZ<2>;
    table[9] = &SpanPerspFlatZ<3>;
    return table;
}
} // namespace

// The extern declarations in SpanFillers.h give these tables external linkage, which constexpr
// alone would not.
constexpr SpanModeTable kSpanTexPersp16 = ModeTable<uint16_t, ZMode::NONE>();
constexpr SpanModeTable kSpanTexPerspFlatZ16 = FlatZTable();
constexpr SpanModeTable kSpanTexPersp32 = ModeTable<DepthPixel, ZMode::NONE>();
constexpr SpanModeTable kSpanTexPerspZTest = ModeTable<DepthPixel, ZMode::TEST>();
constexpr SpanModeTable kSpanTexPerspZWrite = ModeTable<DepthPixel, ZMode::WRITE>();
constexpr SpanModeTable kSpanTexPerspZTestWrite = ModeTable<DepthPixel, ZMode::TEST_WRITE>();
