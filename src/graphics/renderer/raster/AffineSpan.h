// The affine span: u, v and depth stepped linearly from the left edge to the right. Shared by
// the span fillers and the walker that draws its rows inline.
#pragma once
#include "graphics/renderer/raster/SpanPixel.h"
#include "graphics/renderer/raster/TexelBlock.h"

// Draws the pixels of range on the row between the record's edges. H: the height class the
// rows are addressed by, a constant of the loop for 0..3; -1 for any other, given as h.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
[[gnu::always_inline]] inline void AffineSpanPixels(void* rowPixels, const SpanRecord& s,
                                                    const SpanRange& range, uint32_t h)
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
