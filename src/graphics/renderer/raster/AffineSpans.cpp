// Affine textured span fillers, one per target, depth mode, texel mode and width class.
#include "graphics/renderer/raster/SpanFillers.h"
#include "graphics/renderer/raster/SpanPixel.h"
#include "graphics/renderer/raster/TexelBlock.h"

namespace
{
// H: the height class the rows are addressed by, a constant of the loop for 0..3 (the
// dispatcher below picks it per span); -1 for any other, read from the record.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
void SpanAffineHeight(void* rowPixels, const SpanRecord& s, const SpanRange& range, uint32_t h)
{
    constexpr int32_t kWidth = 32 << S;
    const int32_t r = SpanRecip(range.n);
    const int32_t du = SpanStep(s.uRight, s.uLeft, r);
    const int32_t dv = SpanStep(s.vRight, s.vLeft, r);
    uint32_t u = static_cast<uint32_t>(s.uLeft) + SkipSteps(du, range.skip);
    uint32_t v = static_cast<uint32_t>(s.vLeft) + SkipSteps(dv, range.skip);
    int32_t dz = 0;
    uint32_t z = 0;
    if constexpr (Z != ZMode::NONE)
    {
        dz = SpanStep(s.depthRight, s.depthLeft, r);
        z = s.depthLeft + SkipSteps(dz, range.skip);
    }
    const uint32_t vShift = 11 - (H < 0 ? h : H);
    const int32_t vMask = (32 << (H < 0 ? h : H)) - 1;
    const uint16_t* texels = s.pTexels;
    auto texel = [&]() __attribute__((always_inline))
    {
        const int32_t column = (static_cast<int32_t>(u) >> (11 - S)) & (kWidth - 1);
        const int32_t row = (static_cast<int32_t>(v) >> vShift) & vMask;
        u += du;
        v += dv;
        return texels[(row << (5 + S)) | column];
    };
    Pixel* p = static_cast<Pixel*>(rowPixels) + range.x0 + range.skip;
    int32_t left = range.count;
    if constexpr (kPutsTexelBlocks<Pixel, Op>)
    {
        for (; left >= kTexelBlock; left -= kTexelBlock, p += kTexelBlock)
        {
            PutTexels8<Z, Op>(p, GatherTexels8(texel), z, static_cast<uint32_t>(dz));
            z += static_cast<uint32_t>(dz) * kTexelBlock;
        }
    }
    for (; left > 0; --left, ++p)
    {
        PutTexel<Pixel, Z, Op>(p, texel(), z);
        if constexpr (Z != ZMode::NONE)
        {
            z += dz;
        }
    }
}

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
    const uint32_t h = Square && s.uTexHeightClass >= S ? S : s.uTexHeightClass;
    switch (h)
    {
    case 0:
        return SpanAffineHeight<Pixel, Z, Op, S, 0>(rowPixels, s, range, h);
    case 1:
        return SpanAffineHeight<Pixel, Z, Op, S, 1>(rowPixels, s, range, h);
    case 2:
        return SpanAffineHeight<Pixel, Z, Op, S, 2>(rowPixels, s, range, h);
    case 3:
        return SpanAffineHeight<Pixel, Z, Op, S, 3>(rowPixels, s, range, h);
    default:
        return SpanAffineHeight<Pixel, Z, Op, S, -1>(rowPixels, s, range, h);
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
