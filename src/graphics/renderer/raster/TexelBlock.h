// Eight DepthPixels at a time: PutTexel on a run of pixels as vector operations, with the
// tests turned into lane masks, so the loop neither branches per pixel nor leaves the
// vector unit. The pixels are the same as PutTexel's one by one.
#pragma once
#include "graphics/renderer/raster/SpanPixel.h"
#include <cstring>

using U16x8 = uint16_t __attribute__((vector_size(16)));
using I16x8 = int16_t __attribute__((vector_size(16)));
using U32x4 = uint32_t __attribute__((vector_size(16)));
using I32x4 = int32_t __attribute__((vector_size(16)));

constexpr int kTexelBlock = 8;

// Whether a filler puts its texels eight at a time: the opaque and alpha-blended DepthPixel
// fillers; a colour-keyed texel's tests cost less as branches, which on runs of passing pixels
// are well predicted.
template <typename Pixel, TexOp Op>
inline constexpr bool kPutsTexelBlocks = sizeof(Pixel) == 4 &&
                                         (Op == TexOp::ALPHA || Op == TexOp::OPAQUE);

// BlendRgb565 lane by lane: a * s + (16 - a) * d per channel, shifted right by 4. The
// channels of BlendRgb565's spread word never carry into each other, so each channel alone
// gives the same bits; no channel's sum passes 16 bits.
inline U16x8 BlendRgb565x8(U16x8 s, U16x8 d, U16x8 a)
{
    const U16x8 b = 16 - a;
    auto channel = [&](int shift, uint16_t mask) __attribute__((always_inline))
    {
        const U16x8 sum = ((s >> shift) & mask) * a + ((d >> shift) & mask) * b;
        return U16x8((sum >> 4) << shift);
    };
    return channel(11, 31) | channel(5, 63) | channel(0, 31);
}

// Eight pixels' colours side by side in block order: pixels 0, 4, 1, 5, 2, 6, 3, 7, as the
// colour halves of the two runs of four pixels, each shifted into its own half of a 32-bit
// lane, lie in sixteen-bit lanes.
inline U16x8 BlockColours(U32x4 low, U32x4 high)
{
    return U16x8((low & 0xFFFF) | (high << 16));
}

// The four pixels of the low or high run from a vector in block order: values zero-extended,
// masks sign-extended.
inline U32x4 LowRun(U16x8 v)
{
    return U32x4(v) & 0xFFFF;
}

inline U32x4 HighRun(U16x8 v)
{
    return U32x4(v) >> 16;
}

inline I32x4 LowRun(I16x8 m)
{
    return (I32x4(m) << 16) >> 16;
}

inline I32x4 HighRun(I16x8 m)
{
    return I32x4(m) >> 16;
}

// Four pixels of a block: the colours and the lanes to write (before the depth test) are
// made; the depth test, the depth and the merge with the old pixels are done here.
template <ZMode Z>
[[gnu::always_inline]] inline void PutColours4(DepthPixel* p, U32x4 old, U32x4 colour, I32x4 write,
                                               U32x4 depth)
{
    if constexpr (ZTests(Z))
    {
        // old >= depth unsigned: not depth > old, signed, both biased by 2^31 (SSE2 has no
        // unsigned comparison).
        write &= ~(I32x4(depth ^ 0x80000000u) > I32x4(old ^ 0x80000000u));
    }
    const U32x4 high = ZWrites(Z) ? depth : old;
    const U32x4 pixel = (high & 0xFFFF0000) | colour;
    const U32x4 mask = U32x4(write);
    const U32x4 out = (pixel & mask) | (old & ~mask);
    std::memcpy(p, &out, sizeof out);
}

// PutTexel<DepthPixel, Z, Op> on p[0..7] with the texels in block order (GatherTexels8) and
// depths z + i * dz.
template <ZMode Z, TexOp Op>
[[gnu::always_inline]] inline void PutTexels8(DepthPixel* p, U16x8 texel, uint32_t z, uint32_t dz)
{
    static_assert(Op != TexOp::ADD, "the additive fillers keep their own loop");
    U32x4 low, high;
    std::memcpy(&low, p, sizeof low);
    std::memcpy(&high, p + 4, sizeof high);
    I16x8 write = ~I16x8{};
    U16x8 colour = texel;
    if constexpr (Op == TexOp::KEYED)
    {
        write = texel != 0;
    }
    else if constexpr (Op == TexOp::ALPHA)
    {
        const U16x8 alpha = texel & 0xF;
        write = alpha != 0;
        const U16x8 rgb = (texel & 0xF000) | ((texel & 0x0F00) >> 1) | ((texel & 0x00F0) >> 3);
        colour = BlendRgb565x8(rgb, BlockColours(low, high), alpha);
    }
    const U32x4 depth = z + U32x4{0, dz, 2 * dz, 3 * dz};
    PutColours4<Z>(p, low, LowRun(colour), LowRun(write), depth);
    PutColours4<Z>(p + 4, high, HighRun(colour), HighRun(write), depth + 4 * dz);
}

// Eight texels from texel(), taken in pixel order, as one vector in block order. Each is put
// into its lane in a register: eight narrow stores read back as one vector would stall the
// load, and pairing them in scalar registers first costs more.
template <typename Texel> [[gnu::always_inline]] inline U16x8 GatherTexels8(Texel& texel)
{
    U16x8 block{};
    block[0] = texel();
    block[2] = texel();
    block[4] = texel();
    block[6] = texel();
    block[1] = texel();
    block[3] = texel();
    block[5] = texel();
    block[7] = texel();
    return block;
}
