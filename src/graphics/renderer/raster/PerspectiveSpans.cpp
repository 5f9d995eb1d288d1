// Perspective-correct textured span fillers: one division per 16 pixels, linear stepping in
// 4.28 between the division points.
#include "graphics/renderer/raster/SpanFillers.h"
#include "graphics/renderer/raster/SpanPixel.h"

uint8_t DebugSpanColour = 0;

namespace
{
// Bits 16-47 of 2^48 / q, that is floor(2^32 / q) cut to 32 bits: the 16.16 reciprocal of q.
// A double division corrected by one integer step gives the exact quotient faster than a
// 64-bit integer division. q must be positive; a q at or below 0 (a point at or behind the
// eye) gives 0 rather than a division fault.
inline int32_t Recip48(int32_t q)
{
    if (q <= 0)
    {
        return 0;
    }
    constexpr int64_t kTwo32 = int64_t{1} << 32;
    int64_t n = static_cast<int64_t>(4294967296.0 / q);
    const int64_t rem = kTwo32 - n * q;
    if (rem < 0)
    {
        --n;
    }
    else if (rem >= q)
    {
        ++n;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(n));
}

// Bits 16-47 of the signed 64-bit product.
inline int32_t MulHi16(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint64_t>((static_cast<int64_t>(a) * b) >> 16));
}

inline int32_t Wrap(uint32_t x)
{
    return static_cast<int32_t>(x);
}

// The interpolated quantities of a perspective span at the current pixel.
struct PerspState
{
    uint32_t q, uq, vq, z;
};

// H: the height class, a constant of each loop (the dispatcher below reads it per span).
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
void SpanPerspHeight(void* rowPixels, const SpanRecord& s)
{
    SpanRange range;
    if (!SpanClip(s, range))
    {
        return;
    }
    constexpr int32_t kWidth = 32 << S;
    constexpr uint32_t h = H;
    constexpr uint32_t vShift = 23 - h;
    constexpr uint32_t vMask = (32u << h) - 1;
    const int32_t dq = s.alphaRight;
    const int32_t duq = s.uRight;
    const int32_t dvq = s.vRight;
    const int32_t dz = static_cast<int32_t>(s.depthRight);
    PerspState st{static_cast<uint32_t>(s.alphaLeft), static_cast<uint32_t>(s.uLeft),
                  static_cast<uint32_t>(s.vLeft), s.depthLeft};
    if (range.skip > 0)
    {
        st.q += SkipSteps(dq, range.skip);
        st.uq += SkipSteps(duq, range.skip);
        st.vq += SkipSteps(dvq, range.skip);
        st.z += SkipSteps(dz, range.skip);
    }
    const uint16_t* texels = s.pTexels;
    Pixel* p = static_cast<Pixel*>(rowPixels) + range.x0 + range.skip;

    // Draws count pixels from p stepping U, V (4.28) and the depth; returns the depth after
    // them. The depth is a local of its own: stores through p could otherwise alias it.
    auto drawRun = [texels, dz](Pixel* p, int32_t count, uint32_t uu, uint32_t vv, int32_t du,
                                int32_t dv, uint32_t z)
    {
        for (Pixel* const end = p + count; p != end; ++p)
        {
            const uint32_t column = static_cast<uint32_t>(Wrap(uu) >> (23 - S)) & (kWidth - 1);
            const uint32_t row = static_cast<uint32_t>(Wrap(vv) >> vShift) & vMask;
            PutTexel<Pixel, Z, Op>(p, texels[(row << (5 + S)) | column], z);
            uu += static_cast<uint32_t>(du);
            vv += static_cast<uint32_t>(dv);
            if constexpr (Z != ZMode::None)
            {
                z += static_cast<uint32_t>(dz);
            }
        }
        return z;
    };

    const int32_t n = range.count;
    // The reciprocal of q at the current pixel: at the span start, then at each block end,
    // which is where the tail starts.
    int32_t w = Recip48(Wrap(st.q));
    for (int32_t block = n >> 4; block > 0; --block)
    {
        const int32_t uBegin = MulHi16(Wrap(st.uq), w);
        const int32_t vBegin = MulHi16(Wrap(st.vq), w);
        st.q += SkipSteps(dq, 16);
        st.uq += SkipSteps(duq, 16);
        st.vq += SkipSteps(dvq, 16);
        const int32_t wEnd = Recip48(Wrap(st.q));
        const uint32_t u = static_cast<uint32_t>(uBegin) << 12;
        const uint32_t v = static_cast<uint32_t>(vBegin) << 12;
        const uint32_t uEnd = static_cast<uint32_t>(MulHi16(Wrap(st.uq), wEnd)) << 12;
        const uint32_t vEnd = static_cast<uint32_t>(MulHi16(Wrap(st.vq), wEnd)) << 12;
        st.z = drawRun(p, 16, u, v, Wrap(uEnd - u) >> 4, Wrap(vEnd - v) >> 4, st.z);
        p += 16;
        w = wEnd;
    }

    const int32_t tail = n & 15;
    if (tail == 1)
    {
        const int32_t u = MulHi16(Wrap(st.uq), w);
        const int32_t v = MulHi16(Wrap(st.vq), w);
        const uint32_t column = static_cast<uint32_t>(u >> (11 - S)) & (kWidth - 1);
        const uint32_t row = static_cast<uint32_t>(v >> (11 - h)) & vMask;
        PutTexel<Pixel, Z, Op>(p, texels[(row << (5 + S)) | column], st.z);
    }
    else if (tail >= 2)
    {
        const int32_t us = MulHi16(Wrap(st.uq), w);
        const int32_t vs = MulHi16(Wrap(st.vq), w);
        const int32_t we = Recip48(Wrap(st.q + SkipSteps(dq, tail)));
        const int32_t ue = MulHi16(Wrap(st.uq + SkipSteps(duq, tail)), we);
        const int32_t ve = MulHi16(Wrap(st.vq + SkipSteps(dvq, tail)), we);
        const int32_t k = SpanRecipTable[tail] >> 4;
        drawRun(p, tail, static_cast<uint32_t>(us) << 12, static_cast<uint32_t>(vs) << 12,
                Wrap(static_cast<uint32_t>(ue - us) * static_cast<uint32_t>(k)),
                Wrap(static_cast<uint32_t>(ve - vs) * static_cast<uint32_t>(k)), st.z);
    }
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
    default:
        return SpanPerspHeight<Pixel, Z, Op, S, 3>(rowPixels, s);
    }
}

// Constant-depth span of the colour-only target: one reciprocal for the whole span, opaque
// texels, the texture addressed as W x W.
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
    const int32_t q =
        Wrap(static_cast<uint32_t>(s.alphaLeft) + SkipSteps(s.alphaRight, range.skip));
    const int32_t uq = Wrap(static_cast<uint32_t>(s.uLeft) + SkipSteps(duq, range.skip));
    const int32_t vq = Wrap(static_cast<uint32_t>(s.vLeft) + SkipSteps(dvq, range.skip));
    const __int128 w = q > 0 ? ((int64_t{1} << 48) / q) >> 16 : 0;
    uint32_t u = static_cast<uint32_t>((uq * w) >> 4);
    uint32_t v = static_cast<uint32_t>((vq * w) >> 4);
    const uint32_t du = static_cast<uint32_t>(((int64_t{uq} + duq) * w) >> 4) - u;
    const uint32_t dv = static_cast<uint32_t>(((int64_t{vq} + dvq) * w) >> 4) - v;
    const uint16_t* texels = s.pTexels;
    uint16_t* p = static_cast<uint16_t*>(rowPixels) + range.x0 + range.skip;
    uint16_t* const end = p + range.count;
    auto column = [](uint32_t x) { return (Wrap(x) >> (23 - S)) & (kWidth - 1); };
    if (dvq > -256 && dvq < 256)
    {
        const uint16_t* texRow = texels + (column(v) << (5 + S));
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
            *p = texColumn[column(v) << (5 + S)];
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
        for (; p != end; ++p, u += du, v += dv)
        {
            *p = texels[(column(v) << (5 + S)) | column(u)];
        }
    }
}

template <typename Pixel, ZMode Z, int S> constexpr void SetModes(SpanModeTable& table)
{
    table[S * 3 + 0] = &SpanPersp<Pixel, Z, TexOp::Opaque, S>;
    table[S * 3 + 1] = &SpanPersp<Pixel, Z, TexOp::Keyed, S>;
    table[S * 3 + 2] = &SpanPersp<Pixel, Z, TexOp::Alpha, S>;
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

constexpr SpanModeTable kSpanTexPersp16 = ModeTable<uint16_t, ZMode::None>();
constexpr SpanModeTable kSpanTexPerspFlatZ16 = FlatZTable();
constexpr SpanModeTable kSpanTexPersp32 = ModeTable<DepthPixel, ZMode::None>();
constexpr SpanModeTable kSpanTexPerspZTest = ModeTable<DepthPixel, ZMode::Test>();
constexpr SpanModeTable kSpanTexPerspZWrite = ModeTable<DepthPixel, ZMode::Write>();
constexpr SpanModeTable kSpanTexPerspZTestWrite = ModeTable<DepthPixel, ZMode::TestWrite>();
