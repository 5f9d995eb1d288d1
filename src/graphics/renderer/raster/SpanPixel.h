// Pixel operations and span set-up shared by the span fillers. Every choice is a template
// parameter, so the pixel loops of the generated fillers test no render state.
#pragma once
#include "graphics/renderer/raster/RasterTypes.h"

// Depth handling of a filler on a DepthPixel target (16-bit targets use only None).
enum class ZMode
{
    NONE,      // depth neither read nor written; colour half only
    TEST,      // test, colour half only
    WRITE,     // no test, colour and depth written
    TEST_WRITE // test, colour and depth written
};

// What a filler does with a texel (or its flat colour).
enum class TexOp
{
    OPAQUE, // RGB565 written as it is
    KEYED,  // RGB565, 0x0000 transparent
    ALPHA,  // RGBA4444 blended by its 4-bit alpha
    ADD     // RGB565 added with saturation, 0x0000 skipped
};

constexpr bool ZTests(ZMode z)
{
    return z == ZMode::TEST || z == ZMode::TEST_WRITE;
}

constexpr bool ZWrites(ZMode z)
{
    return z == ZMode::WRITE || z == ZMode::TEST_WRITE;
}

// Integer part of a 16.16 edge, read as a signed 16-bit number.
inline int32_t SpanPixelX(int32_t x)
{
    return static_cast<int16_t>(static_cast<uint32_t>(x) >> 16);
}

// ((right - left) * r) >> 16 from the signed 64-bit product, wrapped to 32 bits.
inline int32_t SpanStep(int64_t right, int64_t left, int32_t r)
{
    return static_cast<int32_t>(static_cast<uint64_t>(((right - left) * r) >> 16));
}

// The pixels [x0, x1) of a span and the part of them inside [0, width).
struct SpanRange
{
    int32_t x0;    // first pixel of the span
    int32_t n;     // its length
    int32_t skip;  // pixels left of the surface
    int32_t count; // pixels to draw from x0 + skip
};

// False when the span is empty or wholly outside the surface.
[[gnu::always_inline]] inline bool SpanClip(const SpanRecord& s, SpanRange& range)
{
    const int32_t x0 = SpanPixelX(s.xLeft);
    int32_t x1 = SpanPixelX(s.xRight);
    range.x0 = x0;
    range.n = x1 - x0;
    if (range.n < 1)
    {
        return false;
    }
    range.skip = x0 < 0 ? -x0 : 0;
    if (x1 > s.surfaceWidth)
    {
        x1 = s.surfaceWidth;
    }
    range.count = x1 - x0 - range.skip;
    return range.count > 0;
}

// Advance of a stepped quantity over skipped pixels, wrapping in 32 bits.
inline uint32_t SkipSteps(int32_t step, int32_t skip)
{
    return static_cast<uint32_t>(step) * static_cast<uint32_t>(skip);
}

// RGBA4444 to RGB565, each channel at the top of its field.
inline uint32_t Rgba4444ToRgb565(uint32_t t)
{
    return (t & 0xF000) | ((t & 0x0F00) >> 1) | ((t & 0x00F0) >> 3);
}

// Applies one texel (or flat colour) t to the pixel p with the 32-bit depth value depth.
template <typename Pixel, ZMode Z, TexOp Op>
inline void PutTexel(Pixel* p, uint32_t t, uint32_t depth)
{
    uint32_t alpha = 0;
    if constexpr (Op == TexOp::KEYED || Op == TexOp::ADD)
    {
        if (t == 0)
        {
            return;
        }
    }
    if constexpr (Op == TexOp::ALPHA)
    {
        alpha = t & 0xF;
        if (alpha == 0)
        {
            return;
        }
    }
    if constexpr (ZTests(Z))
    {
        if (*p < depth)
        {
            return;
        }
    }
    uint32_t colour = t;
    if constexpr (Op == TexOp::ALPHA)
    {
        colour = BlendRgb565(Rgba4444ToRgb565(t), *p & 0xFFFF, alpha);
    }
    else if constexpr (Op == TexOp::ADD)
    {
        colour = AddSatRgb565(*p & 0xFFFF, t);
    }
    if constexpr (sizeof(Pixel) == 2)
    {
        *p = static_cast<Pixel>(colour);
    }
    else if constexpr (ZWrites(Z))
    {
        *p = (depth & 0xFFFF0000) | colour;
    }
    else
    {
        *p = (*p & 0xFFFF0000) | colour;
    }
}

// What a flat or Gouraud colour does to the pixel.
enum class Shade
{
    PLAIN, // the colour written
    BLEND, // BlendRgb565 by the colour's 4-bit alpha
    ADD    // AddSatRgb565
};

// Applies an untextured colour with its 4-bit alpha to the pixel p.
template <typename Pixel, ZMode Z, Shade Op>
inline void PutColour(Pixel* p, uint32_t colour, uint32_t alpha, uint32_t depth)
{
    if constexpr (ZTests(Z))
    {
        if (*p < depth)
        {
            return;
        }
    }
    if constexpr (Op == Shade::BLEND)
    {
        colour = BlendRgb565(colour, *p & 0xFFFF, alpha);
    }
    else if constexpr (Op == Shade::ADD)
    {
        colour = AddSatRgb565(*p & 0xFFFF, colour);
    }
    if constexpr (sizeof(Pixel) == 2)
    {
        *p = static_cast<Pixel>(colour);
    }
    else if constexpr (ZWrites(Z))
    {
        *p = (depth & 0xFFFF0000) | colour;
    }
    else
    {
        *p = (*p & 0xFFFF0000) | colour;
    }
}
