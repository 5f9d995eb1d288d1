// Eight DepthPixels at a time: PutTexel on a run of pixels as vector operations, with the
// tests turned into lane masks, so the loop neither branches per pixel nor leaves the
// vector unit. The pixels are the same as PutTexel's one by one.
#pragma once
#include "graphics/renderer/raster/SpanPixel.h"
#include <cstring>

using U16x8 = uint16_t __attribute__((vector_size(16)));
using I16x8 = int16_t __attribute__((vector_size(16)));
using U32x8 = uint32_t __attribute__((vector_size(32)));
using I32x8 = int32_t __attribute__((vector_size(32)));

constexpr int kTexelBlock = 8;
inline constexpr U32x8 kTexelBlockLanes = {0, 1, 2, 3, 4, 5, 6, 7};

// BlendRgb565 lane by lane: a * s + (16 - a) * d per channel, shifted right by 4. The
// channels of BlendRgb565's spread word never carry into each other, so each channel alone
// gives the same bits.
inline U16x8 BlendRgb565x8(U16x8 s, U16x8 d, U16x8 a)
{
    const U16x8 b = 16 - a;
    const U16x8 red = (((s >> 11) * a + (d >> 11) * b) >> 4) << 11;
    const U16x8 green = ((((s >> 5) & 63) * a + ((d >> 5) & 63) * b) >> 4) << 5;
    const U16x8 blue = ((s & 31) * a + (d & 31) * b) >> 4;
    return red | green | blue;
}

// PutTexel<DepthPixel, Z, Op> on p[0..7] with texels t[0..7] and depths z + i * dz.
template <ZMode Z, TexOp Op>
[[gnu::always_inline]] inline void PutTexels8(DepthPixel* p, const uint16_t* t, uint32_t z,
                                              uint32_t dz)
{
    static_assert(Op != TexOp::ADD, "the additive fillers keep their own loop");
    U16x8 texel;
    U32x8 old;
    std::memcpy(&texel, t, sizeof texel);
    std::memcpy(&old, p, sizeof old);
    I32x8 write = ~I32x8{};
    U16x8 colour = texel;
    if constexpr (Op == TexOp::KEYED)
    {
        write = __builtin_convertvector(I16x8(texel != 0), I32x8);
    }
    else if constexpr (Op == TexOp::ALPHA)
    {
        const U16x8 alpha = texel & 0xF;
        write = __builtin_convertvector(I16x8(alpha != 0), I32x8);
        const U16x8 rgb = (texel & 0xF000) | ((texel & 0x0F00) >> 1) | ((texel & 0x00F0) >> 3);
        colour = BlendRgb565x8(rgb, __builtin_convertvector(old, U16x8), alpha);
    }
    const U32x8 depth = z + dz * kTexelBlockLanes;
    if constexpr (ZTests(Z))
    {
        write &= I32x8(old >= depth);
    }
    const U32x8 high = ZWrites(Z) ? depth : old;
    const U32x8 pixel = (high & 0xFFFF0000) | __builtin_convertvector(colour, U32x8);
    const U32x8 mask = U32x8(write);
    const U32x8 out = (pixel & mask) | (old & ~mask);
    std::memcpy(p, &out, sizeof out);
}
