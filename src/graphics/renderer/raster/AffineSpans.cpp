// Affine textured span fillers, one per target, depth mode, texel mode and width class.
#include "graphics/renderer/raster/AffineSpan.h"
#include "graphics/renderer/raster/SpanFillers.h"

namespace
{
// Square: the texture is addressed as W x W (the opaque colour-only fillers), when it is at
// least as tall as wide; a shorter one is addressed by its own height, so that no row past
// its texels is read.
template <typename Pixel, ZMode Z, TexOp Op, int S, bool Square>
void SpanAffine(void* rowPixels, const SpanRecord& s)
{
    SpanRange range;
    if (!SpanClip(s, range))
    {
        return;
    }
    // The height class as a constant of the pixel loop for 0..3.
    const uint32_t h = Square && s.uTexHeightClass >= S ? S : s.uTexHeightClass;
    switch (h)
    {
    case 0:
        return AffineSpanPixels<Pixel, Z, Op, S, 0>(rowPixels, s, range, h);
    case 1:
        return AffineSpanPixels<Pixel, Z, Op, S, 1>(rowPixels, s, range, h);
    case 2:
        return AffineSpanPixels<Pixel, Z, Op, S, 2>(rowPixels, s, range, h);
    case 3:
        return AffineSpanPixels<Pixel, Z, Op, S, 3>(rowPixels, s, range, h);
    default:
        return AffineSpanPixels<Pixel, Z, Op, S, -1>(rowPixels, s, range, h);
    }
}

template <typename Pixel, ZMode Z, bool SquareOpaque, int S>
constexpr void SetModes(SpanModeTable& table)
{
    table[S * 3 + 0] = &SpanAffine<Pixel, Z, TexOp::OPAQUE, S, SquareOpaque>;
    table[S * 3 + 1] = &SpanAffine<Pixel, Z, TexOp::KEYED, S, false>;
    table[S * 3 + 2] = &SpanAffine<Pixel, Z, TexOp::ALPHA, S, false>;
}

template <typename Pixel, ZMode Z, bool SquareOpaque = false> constexpr SpanModeTable ModeTable()
{
    SpanModeTable table{};
    SetModes<Pixel, Z, SquareOpaque, 0>(table);
    SetModes<Pixel, Z, SquareOpaque, 1>(table);
    SetModes<Pixel, Z, SquareOpaque, 2>(table);
    SetModes<Pixel, Z, SquareOpaque, 3>(table);
    return table;
}

template <typename Pixel, ZMode Z> constexpr SpanWidthTable AddTable()
{
    return {
        &SpanAffine<Pixel, Z, TexOp::ADD, 0, false>, &SpanAffine<Pixel, Z, TexOp::ADD, 1, false>,
        &SpanAffine<Pixel, Z, TexOp::ADD, 2, false>, &SpanAffine<Pixel, Z, TexOp::ADD, 3, false>};
}
} // namespace

constexpr SpanModeTable kSpanTex16 = ModeTable<uint16_t, ZMode::NONE, true>();
constexpr SpanWidthTable kSpanTexAdd16 = AddTable<uint16_t, ZMode::NONE>();
constexpr SpanModeTable kSpanTex32 = ModeTable<DepthPixel, ZMode::NONE>();
constexpr SpanModeTable kSpanTexZTest = ModeTable<DepthPixel, ZMode::TEST>();
constexpr SpanModeTable kSpanTexZWrite = ModeTable<DepthPixel, ZMode::WRITE>();
constexpr SpanModeTable kSpanTexZTestWrite = ModeTable<DepthPixel, ZMode::TEST_WRITE>();
constexpr SpanWidthTable kSpanTexAdd32 = AddTable<DepthPixel, ZMode::TEST>();
