// The perspective-correct span: one division per 16 pixels, linear stepping in 4.28 between
// the division points. Shared by the span fillers and the walkers that draw their rows inline.
#pragma once
#include "graphics/renderer/raster/SpanPixel.h"
#include "graphics/renderer/raster/TexelBlock.h"
#include <array>

// Bits 16-47 of 2^48 / q, that is floor(2^32 / q) cut to 32 bits: the 16.16 reciprocal of q.
// The double quotient is correctly rounded and 2^32 / q < 2^33, so truncating it gives the
// floor or, when it rounds up to the next integer, one more; a negative remainder takes that
// one back. q must be positive; a q at or below 0 (a point at or behind the eye) gives 0
// rather than a division fault.
inline int32_t Recip48(int32_t q)
{
    if (q <= 0)
    {
        return 0;
    }
    constexpr int64_t kTwo32 = int64_t{1} << 32;
    const int64_t n = static_cast<int64_t>(4294967296.0 / q);
    const int64_t rem = kTwo32 - n * q;
    return static_cast<int32_t>(static_cast<uint32_t>(n + (rem >> 63)));
}

// Bits 16-47 of the signed 64-bit product.
inline int32_t MulHi16(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint64_t>((static_cast<int64_t>(a) * b) >> 16));
}

// The steps per pixel of a perspective span's q, u * q, v * q and depth, wrapping in 32 bits.
struct PerspSteps
{
    uint32_t dq, duq, dvq, dz;
};

// Draws count pixels from p. u and v are the texture coordinates in 4.28 shifted left by 4,
// so that the texel column and row are their top bits; du, dv their steps, shifted alike.
// Returns the depth after the run.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
[[gnu::always_inline]] inline uint32_t PerspRun(Pixel* p, int32_t count, const uint16_t* texels,
                                                uint32_t u, uint32_t v, uint32_t du, uint32_t dv,
                                                uint32_t z, uint32_t dz)
{
    auto draw = [&](auto texel) __attribute__((always_inline))
    {
        Pixel* q = p;
        int32_t left = count;
        if constexpr (kPutsTexelBlocks<Pixel, Op>)
        {
            for (; left >= kTexelBlock; left -= kTexelBlock, q += kTexelBlock)
            {
                auto next = [&]() __attribute__((always_inline))
                {
                    const uint16_t t = texel(u, v);
                    u += du;
                    v += dv;
                    return t;
                };
                PutTexels8<Z, Op>(q, GatherTexels8(next), z, dz);
                z += dz * kTexelBlock;
            }
        }
        for (; left > 0; --left, ++q)
        {
            PutTexel<Pixel, Z, Op>(q, texel(u, v), z);
            u += du;
            v += dv;
            if constexpr (Z != ZMode::NONE)
            {
                z += dz;
            }
        }
    };
    if (dv == 0)
    {
        // The whole run reads one texel row (a span along a line of constant v).
        const uint16_t* const texelRow = texels + ((v >> (27 - H)) << (5 + S));
        draw([texelRow](uint32_t uu, uint32_t) { return texelRow[uu >> (27 - S)]; });
    }
    else
    {
        draw([texels](uint32_t uu, uint32_t vv)
             { return texels[((vv >> (27 - H)) << (5 + S)) | (uu >> (27 - S))]; });
    }
    return z;
}

// (round(65536 / n) >> 4) << 4 for n < 16: the factor that turns the difference of two 16.16
// coordinates n pixels apart into the step of the shifted 4.28 coordinate.
inline constexpr std::array<uint32_t, 16> kPerspTailFactor = []
{
    std::array<uint32_t, 16> f{};
    for (int n = 1; n < 16; ++n)
    {
        f[n] = static_cast<uint32_t>(SpanRecipTable[n] >> 4) << 4;
    }
    return f;
}();

// The last n pixels of a span, 0 < n < 16, from p: q, uq, vq and z are the values at p, w the
// reciprocal of q.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
[[gnu::always_inline]] inline void PerspTail(Pixel* p, int32_t n, int32_t w, uint32_t q,
                                             uint32_t uq, uint32_t vq, uint32_t z,
                                             const PerspSteps& d, const uint16_t* texels)
{
    auto wrap = [](uint32_t x) { return static_cast<int32_t>(x); };
    const uint32_t us = static_cast<uint32_t>(MulHi16(wrap(uq), w));
    const uint32_t vs = static_cast<uint32_t>(MulHi16(wrap(vq), w));
    uint32_t du = 0, dv = 0;
    if (n >= 2)
    {
        const uint32_t t = static_cast<uint32_t>(n);
        // q is constant along the row when its step is 0 (a plane whose depth changes only
        // with y): the end has the same reciprocal.
        const int32_t we = d.dq == 0 ? w : Recip48(wrap(q + d.dq * t));
        // With q constant, a coordinate that does not step ends where it starts.
        const uint32_t ue =
            d.dq == 0 && d.duq == 0 ? us : static_cast<uint32_t>(MulHi16(wrap(uq + d.duq * t), we));
        const uint32_t ve =
            d.dq == 0 && d.dvq == 0 ? vs : static_cast<uint32_t>(MulHi16(wrap(vq + d.dvq * t), we));
        du = (ue - us) * kPerspTailFactor[n];
        dv = (ve - vs) * kPerspTailFactor[n];
    }
    PerspRun<Pixel, Z, Op, S, H>(p, n, texels, us << 16, vs << 16, du, dv, z, d.dz);
}

// A span of n >= 16 pixels from p: blocks of 16 pixels with a division at each end, then the
// tail. w is the reciprocal of q.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
[[gnu::always_inline]] inline void PerspBlocks(Pixel* p, int32_t n, uint32_t q, uint32_t uq,
                                               uint32_t vq, uint32_t z, const PerspSteps& d,
                                               const uint16_t* texels, int32_t w)
{
    auto wrap = [](uint32_t x) { return static_cast<int32_t>(x); };
    // w stays the reciprocal of q at the current pixel: at each block end, which is where the
    // tail starts.
    for (int32_t block = n >> 4; block > 0; --block)
    {
        const uint32_t u = static_cast<uint32_t>(MulHi16(wrap(uq), w)) << 12;
        const uint32_t v = static_cast<uint32_t>(MulHi16(wrap(vq), w)) << 12;
        q += d.dq * 16;
        uq += d.duq * 16;
        vq += d.dvq * 16;
        if (d.dq != 0) // else q, and so its reciprocal, stays the same along the row
            w = Recip48(wrap(q));
        const uint32_t uEnd = static_cast<uint32_t>(MulHi16(wrap(uq), w)) << 12;
        const uint32_t vEnd = static_cast<uint32_t>(MulHi16(wrap(vq), w)) << 12;
        const uint32_t du = static_cast<uint32_t>(wrap(uEnd - u) >> 4);
        const uint32_t dv = static_cast<uint32_t>(wrap(vEnd - v) >> 4);
        z = PerspRun<Pixel, Z, Op, S, H>(p, 16, texels, u << 4, v << 4, du << 4, dv << 4, z, d.dz);
        p += 16;
    }
    if ((n & 15) != 0)
    {
        PerspTail<Pixel, Z, Op, S, H>(p, n & 15, w, q, uq, vq, z, d, texels);
    }
}

// PerspBlocks on a row of a flat plane, where q, v * q and depth are the same at every pixel:
// the steps of all but u * q written as constants, so that the row keeps one texel row and
// one depth. w is the reciprocal of q.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
[[gnu::noinline]] void PerspFlatBlocks(Pixel* p, int32_t n, uint32_t q, uint32_t uq, uint32_t duq,
                                       uint32_t vq, uint32_t z, const uint16_t* texels, int32_t w)
{
    PerspBlocks<Pixel, Z, Op, S, H>(p, n, q, uq, vq, z, PerspSteps{0, duq, 0, 0}, texels, w);
}

// The first pixel and the length of the span [x0, x1) clamped to [0, width); false when
// nothing of it is left (an empty span clamps to at most its own length).
inline bool PerspClamp(int32_t x0, int32_t x1, int32_t width, int32_t& xs, int32_t& n)
{
    xs = x0 < 0 ? 0 : x0;
    n = (x1 > width ? width : x1) - xs;
    return n > 0;
}

// Pixels [x0, x1) of a row, clamped to [0, width), when they are fewer than 16; q, uq, vq and z
// are the values at pixel origin. S is the texture's width class, H its height class. With
// ConstQ, q is the same at every pixel and wq is its reciprocal. False, with nothing drawn, for
// a longer span. Always inline: the walkers that draw rows inline keep the values in registers.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H, bool ConstQ = false>
[[gnu::always_inline]] inline bool PerspSpanShort(Pixel* row, int32_t x0, int32_t x1, int32_t width,
                                                  int32_t origin, uint32_t q, uint32_t uq,
                                                  uint32_t vq, uint32_t z, const PerspSteps& d,
                                                  const uint16_t* texels, int32_t wq = 0)
{
    int32_t xs = 0, n = 0;
    if (!PerspClamp(x0, x1, width, xs, n))
    {
        return true;
    }
    if (n >= 16)
    {
        return false;
    }
    const uint32_t k = static_cast<uint32_t>(xs - origin);
    q += d.dq * k;
    const int32_t w = ConstQ ? wq : Recip48(static_cast<int32_t>(q));
    PerspTail<Pixel, Z, Op, S, H>(row + xs, n, w, q, uq + d.duq * k, vq + d.dvq * k, z + d.dz * k,
                                  d, texels);
    return true;
}

// The same span of 16 pixels or more, out of line.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H, bool ConstQ = false>
[[gnu::noinline]] void PerspSpanLong(Pixel* row, int32_t x0, int32_t x1, int32_t width,
                                     int32_t origin, uint32_t q, uint32_t uq, uint32_t vq,
                                     uint32_t z, const PerspSteps& d, const uint16_t* texels,
                                     int32_t wq = 0)
{
    int32_t xs = 0, n = 0;
    if (!PerspClamp(x0, x1, width, xs, n))
    {
        return;
    }
    const uint32_t k = static_cast<uint32_t>(xs - origin);
    q += d.dq * k;
    const int32_t w = ConstQ ? wq : Recip48(static_cast<int32_t>(q));
    PerspBlocks<Pixel, Z, Op, S, H>(row + xs, n, q, uq + d.duq * k, vq + d.dvq * k, z + d.dz * k, d,
                                    texels, w);
}

// Pixels [x0, x1) of a row, clamped to [0, width); q, uq, vq and z are the values at pixel
// origin.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
inline void PerspSpan(Pixel* row, int32_t x0, int32_t x1, int32_t width, int32_t origin, uint32_t q,
                      uint32_t uq, uint32_t vq, uint32_t z, const PerspSteps& d,
                      const uint16_t* texels)
{
    if (!PerspSpanShort<Pixel, Z, Op, S, H>(row, x0, x1, width, origin, q, uq, vq, z, d, texels))
    {
        PerspSpanLong<Pixel, Z, Op, S, H>(row, x0, x1, width, origin, q, uq, vq, z, d, texels);
    }
}
