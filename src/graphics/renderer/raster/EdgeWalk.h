// WalkEdge walkers: step down the two edges of a y-sorted triangle and hand each scan line to a
// span filler. Every walker is one instantiation of these templates.
#pragma once
#include "graphics/renderer/RenderVertex.h"
#include "graphics/renderer/raster/RasterTypes.h"

// Where a walker draws: the back buffer, its size and the span filler of the triangle.
struct WalkSurface
{
    void* pBuffer; // DepthPixel or RGB565 rows of width pixels
    int32_t width, height;
    SpanFn pfnSpan;
    const uint16_t* pTexels;
    uint32_t uTexHeightClass;
};

// The quantities an affine walker carries besides x.
enum class WalkAttr
{
    Flat,    // none: the top vertex's PackedColor
    Tex,     // u, v
    Gouraud, // red, green, blue, alpha from the colour bytes
};

// One edge: x and up to four quantities in 16.16, with their steps per row.
struct WalkEdge
{
    int32_t x, dx;
    uint32_t z;
    int32_t dz;
    int32_t c[4], dc[4];
};

inline int32_t WalkRowStep(int64_t to, int64_t from, int32_t r)
{
    return static_cast<int32_t>(static_cast<uint64_t>(((to - from) * r) >> 16));
}

template <bool Z, WalkAttr A>
inline void WalkLoadQuantities(const RenderVertex& v, int32_t c[4], uint32_t& z)
{
    if constexpr (Z)
    {
        z = v.depth;
    }
    if constexpr (A == WalkAttr::Tex)
    {
        c[0] = static_cast<int32_t>(v.attr0);
        c[1] = static_cast<int32_t>(v.attr1);
    }
    else if constexpr (A == WalkAttr::Gouraud)
    {
        // Byte 0 red, 1 green, 2 blue, 3 alpha; each channel 0..255 in 16.16.
        for (int i = 0; i < 4; ++i)
        {
            c[i] = static_cast<int32_t>((v.attr0 >> (8 * i)) & 0xFF) << 16;
        }
    }
}

// WalkEdge from a to b over b.y - a.y rows (at least one).
template <bool Z, WalkAttr A>
inline void WalkStartEdge(WalkEdge& e, const RenderVertex& a, const RenderVertex& b)
{
    const int32_t r = SpanRecip(b.y - a.y);
    e.x = a.x * 65536;
    e.dx = static_cast<int32_t>(static_cast<int64_t>(b.x - a.x) * r);
    int32_t cb[4] = {};
    uint32_t zb = 0;
    WalkLoadQuantities<Z, A>(a, e.c, e.z);
    WalkLoadQuantities<Z, A>(b, cb, zb);
    if constexpr (Z)
    {
        e.dz = WalkRowStep(zb, e.z, r);
    }
    if constexpr (A == WalkAttr::Tex)
    {
        e.dc[0] = WalkRowStep(cb[0], e.c[0], r);
        e.dc[1] = WalkRowStep(cb[1], e.c[1], r);
    }
    else if constexpr (A == WalkAttr::Gouraud)
    {
        for (int i = 0; i < 4; ++i)
        {
            e.dc[i] = WalkRowStep(cb[i], e.c[i], r);
        }
    }
}

template <bool Z, WalkAttr A> inline void WalkStepEdge(WalkEdge& e, uint32_t rows)
{
    e.x = static_cast<int32_t>(static_cast<uint32_t>(e.x) + static_cast<uint32_t>(e.dx) * rows);
    if constexpr (Z)
    {
        e.z += static_cast<uint32_t>(e.dz) * rows;
    }
    constexpr int kCount = A == WalkAttr::Tex ? 2 : A == WalkAttr::Gouraud ? 4 : 0;
    for (int i = 0; i < kCount; ++i)
    {
        e.c[i] = static_cast<int32_t>(static_cast<uint32_t>(e.c[i]) +
                                      static_cast<uint32_t>(e.dc[i]) * rows);
    }
}

template <bool Z, WalkAttr A>
inline void WalkFillRecord(SpanRecord& rec, const WalkEdge& l, const WalkEdge& r)
{
    rec.xLeft = l.x;
    rec.xRight = r.x;
    if constexpr (Z)
    {
        rec.depthLeft = l.z;
        rec.depthRight = r.z;
    }
    if constexpr (A == WalkAttr::Tex)
    {
        rec.uLeft = l.c[0];
        rec.uRight = r.c[0];
        rec.vLeft = l.c[1];
        rec.vRight = r.c[1];
    }
    else if constexpr (A == WalkAttr::Gouraud)
    {
        rec.uLeft = l.c[0];
        rec.uRight = r.c[0];
        rec.vLeft = l.c[1];
        rec.vRight = r.c[1];
        rec.colorLeft = static_cast<uint32_t>(l.c[2]);
        rec.colorRight = r.c[2];
        rec.alphaLeft = l.c[3];
        rec.alphaRight = r.c[3];
    }
}

inline SpanRecord WalkStartRecord(const WalkSurface& s)
{
    SpanRecord rec{};
    rec.pTexels = s.pTexels;
    rec.uTexHeightClass = s.uTexHeightClass;
    rec.surfaceWidth = s.width;
    return rec;
}

// Rows y0 .. y1 - 1 between edges l and r, clamped to the surface rows; rowState fills the
// per-row words that the edges do not carry. False once the bottom of the surface is reached.
// The loop works on local copies: the span call could otherwise force every edge value
// through memory.
template <typename Pixel, bool Z, WalkAttr A, typename RowState>
inline bool WalkRows(const WalkSurface& s, SpanRecord& rec, WalkEdge& l, WalkEdge& r, int32_t y0,
                     int32_t y1, RowState& rowState)
{
    WalkEdge left = l, right = r;
    RowState state = rowState;
    if (y0 < 0)
    {
        const int32_t skipped = (y1 < 0 ? y1 : 0) - y0;
        WalkStepEdge<Z, A>(left, static_cast<uint32_t>(skipped));
        WalkStepEdge<Z, A>(right, static_cast<uint32_t>(skipped));
        state.Skip(skipped);
        y0 += skipped;
    }
    const bool reachesBottom = y1 > s.height;
    if (reachesBottom)
    {
        y1 = s.height;
    }
    const intptr_t width = s.width;
    Pixel* row = static_cast<Pixel*>(s.pBuffer) + y0 * width;
    const SpanFn span = s.pfnSpan;
    for (int32_t y = y0; y < y1; ++y, row += width)
    {
        WalkFillRecord<Z, A>(rec, left, right);
        state(rec);
        if (static_cast<int16_t>(static_cast<uint32_t>(right.x) >> 16) >
            static_cast<int16_t>(static_cast<uint32_t>(left.x) >>
                                 16)) // an empty span needs no call
        {
            span(row, rec);
        }
        WalkStepEdge<Z, A>(left, 1);
        WalkStepEdge<Z, A>(right, 1);
    }
    l = left;
    r = right;
    rowState = state;
    return !reachesBottom;
}

// Affine walkers carry nothing per row beyond their edges.
struct WalkNoRowState
{
    void Skip(int32_t) {}
    void operator()(SpanRecord&) {}
};

// The walk shared by every walker: the flat-top and short-edge rules, the restart of the
// short edge at the middle vertex, the bottom row never drawn.
template <typename Pixel, bool Z, WalkAttr A, typename RowState>
inline void WalkTriangle(const WalkSurface& s, SpanRecord& rec, const RenderVertex& top,
                         const RenderVertex& mid, const RenderVertex& bot, RowState& rows)
{
    WalkEdge left{}, right{};
    if (top.y == mid.y)
    {
        if (bot.y == top.y)
        {
            return;
        }
        const bool midLeft = mid.x < top.x;
        WalkStartEdge<Z, A>(left, midLeft ? mid : top, bot);
        WalkStartEdge<Z, A>(right, midLeft ? top : mid, bot);
        WalkRows<Pixel, Z, A>(s, rec, left, right, top.y, bot.y, rows);
        return;
    }
    WalkEdge shortEdge{}, longEdge{};
    WalkStartEdge<Z, A>(shortEdge, top, mid);
    WalkStartEdge<Z, A>(longEdge, top, bot);
    const bool shortLeft = shortEdge.dx < longEdge.dx;
    WalkEdge& l = shortLeft ? shortEdge : longEdge;
    WalkEdge& r = shortLeft ? longEdge : shortEdge;
    if (!WalkRows<Pixel, Z, A>(s, rec, l, r, top.y, mid.y, rows) || mid.y == bot.y)
    {
        return;
    }
    WalkStartEdge<Z, A>(shortEdge, mid, bot);
    WalkRows<Pixel, Z, A>(s, rec, l, r, mid.y, bot.y, rows);
}

// Perspective quantities (depth, q, u * q, v * q): values at the integer left pixel and their
// gradients, all wrapping in 32 bits.
struct WalkPerspRows
{
    uint32_t dx[4]; // per pixel in x
    uint32_t dy[4]; // per row
    uint32_t v[4];  // at pixel (xi, current row)
    int32_t xi;     // integer left pixel the values belong to

    void Skip(int32_t rows)
    {
        for (int i = 0; i < 4; ++i)
        {
            v[i] += dy[i] * static_cast<uint32_t>(rows);
        }
    }

    void operator()(SpanRecord& rec)
    {
        const int32_t x = static_cast<int16_t>(static_cast<uint32_t>(rec.xLeft) >> 16);
        const uint32_t moved = static_cast<uint32_t>(x - xi);
        xi = x;
        const uint32_t z = v[0] + dx[0] * moved, q = v[1] + dx[1] * moved;
        const uint32_t uq = v[2] + dx[2] * moved, vq = v[3] + dx[3] * moved;
        rec.depthLeft = z;
        rec.alphaLeft = static_cast<int32_t>(q);
        rec.uLeft = static_cast<int32_t>(uq);
        rec.vLeft = static_cast<int32_t>(vq);
        // Ready for the next row.
        v[0] = z + dy[0];
        v[1] = q + dy[1];
        v[2] = uq + dy[2];
        v[3] = vq + dy[3];
    }
};

inline void WalkPerspQuantities(const RenderVertex& v, int64_t q[4])
{
    q[0] = v.depth;
    q[1] = v.q;
    q[2] = static_cast<int32_t>((static_cast<int64_t>(static_cast<int32_t>(v.attr0)) * v.q) >> 16);
    q[3] = static_cast<int32_t>((static_cast<int64_t>(static_cast<int32_t>(v.attr1)) * v.q) >> 16);
}

// Affine walker: x and the quantities of A stepped down both edges.
template <typename Pixel, bool Z, WalkAttr A>
void WalkAffine(const WalkSurface& s, const RenderVertex& top, const RenderVertex& mid,
                const RenderVertex& bot)
{
    SpanRecord rec = WalkStartRecord(s);
    if constexpr (A == WalkAttr::Flat)
    {
        rec.colorLeft = top.attr0;
    }
    WalkNoRowState rows;
    WalkTriangle<Pixel, Z, A>(s, rec, top, mid, bot, rows);
}

// Perspective walker: x walked down the edges, depth, q, u * q and v * q from plane
// gradients set up once per triangle.
template <typename Pixel>
void WalkPerspective(const WalkSurface& s, const RenderVertex& top, const RenderVertex& mid,
                     const RenderVertex& bot)
{
    const int64_t x0 = top.x, y0 = top.y, x1 = mid.x, y1 = mid.y, x2 = bot.x, y2 = bot.y;
    const int64_t area = (x0 - x2) * (y1 - y2) - (x1 - x2) * (y0 - y2);
    if (area == 0)
    {
        return;
    }
    // 2^32 / area, kept in 64 bits (a small area does not fit 32).
    const __int128 r = ((int64_t{1} << 48) / area) >> 16;
    int64_t q0[4], q1[4], q2[4];
    WalkPerspQuantities(top, q0);
    WalkPerspQuantities(mid, q1);
    WalkPerspQuantities(bot, q2);
    WalkPerspRows rows{};
    for (int i = 0; i < 4; ++i)
    {
        const __int128 ax = (q0[i] - q2[i]) * (y1 - y2) - (q1[i] - q2[i]) * (y0 - y2);
        const __int128 ay = (q1[i] - q2[i]) * (x0 - x2) - (q0[i] - q2[i]) * (x1 - x2);
        const int64_t dx = static_cast<int64_t>((ax * r) >> 32);
        rows.dx[i] = static_cast<uint32_t>(dx);
        rows.dy[i] = static_cast<uint32_t>(static_cast<int64_t>((ay * r) >> 32));
        rows.v[i] = static_cast<uint32_t>(q0[i] + dx);
    }
    rows.xi = top.x;
    SpanRecord rec = WalkStartRecord(s);
    // The steps per pixel are the same on every row.
    rec.depthRight = rows.dx[0];
    rec.alphaRight = static_cast<int32_t>(rows.dx[1]);
    rec.uRight = static_cast<int32_t>(rows.dx[2]);
    rec.vRight = static_cast<int32_t>(rows.dx[3]);
    // The edges carry x only; the rows follow the plane.
    WalkTriangle<Pixel, false, WalkAttr::Flat>(s, rec, top, mid, bot, rows);
}
