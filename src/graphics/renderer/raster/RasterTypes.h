// Types shared by the triangle and line rasterisers and the render context: the record an
// edge walker hands to a span filler, the routine pointer types, and the pixel operations.
#pragma once
#include <array>
#include <cstdint>

class CRenderContext;
struct RenderVertex;

// Back-buffer pixel in depth-buffer mode: RGB565 in bits 0-15, depth in bits 16-31.
using DepthPixel = uint32_t;
// Flat colour: RGB565 in bits 0-15, alpha >> 4 in bits 16-19.
using PackedColor = uint32_t;

// One scan line of a triangle, filled by an edge walker and read by a span filler.
// The first twelve words keep their meaning per walker family:
//   affine, flat and Gouraud walkers: values at the left and right edges;
//   perspective walkers: values at pixel xLeft and their per-pixel steps.
// Gouraud walkers carry red in u, green in v and blue in the colour words (0..255 in 16.16).
struct SpanRecord
{
    int32_t xLeft;       // 16.16 screen x of the left edge
    int32_t xRight;      // 16.16 screen x of the right edge
    uint32_t depthLeft;  // perspective: depth at pixel xLeft
    uint32_t depthRight; // perspective: depth step per pixel
    int32_t alphaLeft;   // Gouraud alpha; perspective: q at pixel xLeft
    int32_t alphaRight;  // perspective: q step per pixel
    int32_t uLeft;       // Gouraud: red; perspective: u * q at pixel xLeft
    int32_t uRight;      // perspective: u * q step per pixel
    int32_t vLeft;       // Gouraud: green; perspective: v * q at pixel xLeft
    int32_t vRight;      // perspective: v * q step per pixel
    uint32_t colorLeft;  // flat PackedColor; Gouraud: blue at the left edge
    int32_t colorRight;  // Gouraud: blue at the right edge
    // Copied from the context once per triangle: the texture, and the row length that
    // spans are clamped to.
    const uint16_t* pTexels;
    uint32_t uTexHeightClass; // 0..3
    int32_t surfaceWidth;
};

// Draws pixels [xLeft >> 16, xRight >> 16) of one row, clamped to [0, surfaceWidth). row points at
// pixel 0 of the scan line: DepthPixel in depth-buffer mode, RGB565 in colour-only mode.
using SpanFn = void (*)(void* row, const SpanRecord& span);

// Draws a triangle whose vertices are sorted by screen y, calling ctx.m_pfnSpan per row.
using EdgeWalkFn = void (*)(CRenderContext& ctx, const RenderVertex* top,
                            const RenderVertex* middle, const RenderVertex* bottom);

// Draws a whole line between two projected vertices.
using LineFn = void (*)(CRenderContext& ctx, const RenderVertex* first, const RenderVertex* second);

// Span tables indexed [widthClass * 3 + texelMode] and [widthClass].
constexpr int kSpanTableModes = 12;
constexpr int kSpanTableWidths = 4;
using SpanTableModes = SpanFn[kSpanTableModes];
using SpanTableWidths = SpanFn[kSpanTableWidths];

constexpr std::array<int32_t, 512> MakeSpanRecipTable()
{
    std::array<int32_t, 512> table{};
    for (int32_t n = 1; n < 512; ++n)
    {
        table[n] = (65536 + n / 2) / n; // 65536 / n is never exactly halfway
    }
    return table;
}

// round(65536 / n) for n = 1..511; entry 0 is 0.
inline constexpr std::array<int32_t, 512> SpanRecipTable = MakeSpanRecipTable();

// SpanRecipTable[n], or the same rounding computed for n beyond the table (set-up of
// primitives that reach far outside the surface).
inline int32_t SpanRecip(int32_t n)
{
    if (static_cast<uint32_t>(n) < 512)
    {
        return SpanRecipTable[n];
    }
    return n > 0 ? (65536 + n / 2) / n : 0;
}

// (a * s + (16 - a) * d) >> 4 per channel, a = 0..15.
inline uint32_t BlendRgb565(uint32_t s, uint32_t d, uint32_t a)
{
    const uint32_t ss = (s & 0xF81F) | ((s & 0x07E0) << 16);
    const uint32_t ds = (d & 0xF81F) | ((d & 0x07E0) << 16);
    const uint32_t r = (ss - ds) * a + (ds << 4);
    return ((r >> 4) & 0xF81F) | ((r >> 20) & 0x07E0);
}

// d + s per channel; an overflowing channel keeps its wrapped sum with its top four bits set.
inline uint32_t AddSatRgb565(uint32_t d, uint32_t s)
{
    uint32_t sum = d + s;
    const uint32_t cb = (d ^ s ^ sum) & 0x0020;
    sum -= cb;
    const uint32_t cg = (d ^ s ^ sum) & 0x0800;
    sum -= cg;
    const uint32_t cr = sum & 0x10000;
    const uint32_t k = cr | cg | cb;
    return (sum | (k - (k >> 4))) & 0xFFFF;
}
