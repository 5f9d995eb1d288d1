// WalkEdge walkers: step down the two edges of a y-sorted triangle and hand each scan line to a
// span filler. Every walker is one instantiation of these templates.
#pragma once
#include "graphics/renderer/RenderVertex.h"
#include "graphics/renderer/raster/AffineSpan.h"
#include "graphics/renderer/raster/PerspectiveSpan.h"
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
    FLAT,    // none: the top vertex's PackedColor
    TEX,     // u, v
    GOURAUD, // red, green, blue, alpha from the colour bytes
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
    if constexpr (A == WalkAttr::TEX)
    {
        c[0] = static_cast<int32_t>(v.attr0);
        c[1] = static_cast<int32_t>(v.attr1);
    }
    else if constexpr (A == WalkAttr::GOURAUD)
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
    if constexpr (A == WalkAttr::TEX)
    {
        e.dc[0] = WalkRowStep(cb[0], e.c[0], r);
        e.dc[1] = WalkRowStep(cb[1], e.c[1], r);
    }
    else if constexpr (A == WalkAttr::GOURAUD)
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
    constexpr int kCount = A == WalkAttr::TEX ? 2 : A == WalkAttr::GOURAUD ? 4 : 0;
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
    if constexpr (A == WalkAttr::TEX)
    {
        rec.uLeft = l.c[0];
        rec.uRight = r.c[0];
        rec.vLeft = l.c[1];
        rec.vRight = r.c[1];
    }
    else if constexpr (A == WalkAttr::GOURAUD)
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

// Clamps rows y0 .. y1 - 1 of a walk to the surface's height: returns how many rows above the
// surface are skipped (y0 moves down past them) and sets reachesBottom when y1 is cut.
inline uint32_t WalkClampRows(int32_t& y0, int32_t& y1, int32_t height, bool& reachesBottom)
{
    uint32_t skipped = 0;
    if (y0 < 0)
    {
        skipped = static_cast<uint32_t>((y1 < 0 ? y1 : 0) - y0);
        y0 += static_cast<int32_t>(skipped);
    }
    reachesBottom = y1 > height;
    if (reachesBottom)
    {
        y1 = height;
    }
    return skipped;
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
    bool reachesBottom = false;
    if (const uint32_t skipped = WalkClampRows(y0, y1, s.height, reachesBottom))
    {
        WalkStepEdge<Z, A>(left, skipped);
        WalkStepEdge<Z, A>(right, skipped);
        state.Skip(static_cast<int32_t>(skipped));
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
// short edge at the middle vertex, the bottom row never drawn. rows(l, r, y0, y1) draws rows
// y0 .. y1 - 1 between the edges and returns false once the bottom of the surface is reached.
template <bool Z, WalkAttr A, typename Rows>
inline void WalkTriangle(const RenderVertex& top, const RenderVertex& mid, const RenderVertex& bot,
                         Rows rows)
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
        rows(left, right, top.y, bot.y);
        return;
    }
    WalkEdge shortEdge{}, longEdge{};
    WalkStartEdge<Z, A>(shortEdge, top, mid);
    WalkStartEdge<Z, A>(longEdge, top, bot);
    const bool shortLeft = shortEdge.dx < longEdge.dx;
    WalkEdge& l = shortLeft ? shortEdge : longEdge;
    WalkEdge& r = shortLeft ? longEdge : shortEdge;
    if (!rows(l, r, top.y, mid.y) || mid.y == bot.y)
    {
        return;
    }
    WalkStartEdge<Z, A>(shortEdge, mid, bot);
    rows(l, r, mid.y, bot.y);
}

// WalkTriangle with every row handed to the surface's span filler.
template <typename Pixel, bool Z, WalkAttr A, typename RowState>
inline void WalkTriangleSpans(const WalkSurface& s, SpanRecord& rec, const RenderVertex& top,
                              const RenderVertex& mid, const RenderVertex& bot, RowState& state)
{
    WalkTriangle<Z, A>(top, mid, bot,
                       [&](WalkEdge& l, WalkEdge& r, int32_t y0, int32_t y1)
                       { return WalkRows<Pixel, Z, A>(s, rec, l, r, y0, y1, state); });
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
    if constexpr (A == WalkAttr::FLAT)
    {
        rec.colorLeft = top.attr0;
    }
    WalkNoRowState rows;
    WalkTriangleSpans<Pixel, Z, A>(s, rec, top, mid, bot, rows);
}

// WalkRows of the affine walker with depth and texture coordinates, with the span filler
// SpanAffine<Pixel, Z, Op, S> drawn inline on a texture of height class H (0..3). The row's
// record is a local the compiler keeps in registers: the pixel stores could otherwise alias
// the values of a record in memory.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
bool WalkAffineInlineRows(const WalkSurface& s, WalkEdge& l, WalkEdge& r, int32_t y0, int32_t y1)
{
    WalkEdge left = l, right = r;
    bool reachesBottom = false;
    if (const uint32_t skipped = WalkClampRows(y0, y1, s.height, reachesBottom))
    {
        WalkStepEdge<true, WalkAttr::TEX>(left, skipped);
        WalkStepEdge<true, WalkAttr::TEX>(right, skipped);
    }
    const intptr_t width = s.width;
    Pixel* row = static_cast<Pixel*>(s.pBuffer) + y0 * width;
    for (int32_t y = y0; y < y1; ++y, row += width)
    {
        SpanRecord rec;
        rec.surfaceWidth = s.width;
        rec.pTexels = s.pTexels;
        WalkFillRecord<true, WalkAttr::TEX>(rec, left, right);
        SpanRange range;
        if (SpanClip(rec, range))
        {
            AffineSpanPixels<Pixel, Z, Op, S, H>(row, rec, range, H);
        }
        WalkStepEdge<true, WalkAttr::TEX>(left, 1);
        WalkStepEdge<true, WalkAttr::TEX>(right, 1);
    }
    l = left;
    r = right;
    return !reachesBottom;
}

// The affine walker with the span filler SpanAffine<Pixel, Z, Op, S> drawn inline: the same
// pixels as WalkAffine<Pixel, true, WalkAttr::TEX> with that filler, without a call per row.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
void WalkAffineInline(const WalkSurface& s, const RenderVertex& top, const RenderVertex& mid,
                      const RenderVertex& bot)
{
    WalkTriangle<true, WalkAttr::TEX>(
        top, mid, bot,
        [&s](WalkEdge& l, WalkEdge& r, int32_t y0, int32_t y1)
        { return WalkAffineInlineRows<Pixel, Z, Op, S, H>(s, l, r, y0, y1); });
}

// A triangle's screen geometry as the perspective set-up reads it.
struct WalkPerspGeometry
{
    int64_t x0, y0, x1, y1, x2, y2;
    int64_t r; // 2^32 / area
};

// False for a triangle of no area.
inline bool WalkPerspGeometryOf(const RenderVertex& top, const RenderVertex& mid,
                                const RenderVertex& bot, WalkPerspGeometry& g)
{
    g = {top.x, top.y, mid.x, mid.y, bot.x, bot.y, 0};
    const int64_t area = (g.x0 - g.x2) * (g.y1 - g.y2) - (g.x1 - g.x2) * (g.y0 - g.y2);
    if (area == 0)
    {
        return false;
    }
    // Kept in 64 bits (a small area does not fit 32).
    g.r = ((int64_t{1} << 48) / area) >> 16;
    return true;
}

// The steps per pixel and per row of a quantity with values a0, a1, a2 at the top, middle and
// bottom vertices.
struct WalkPerspGradient
{
    uint32_t dx, dy;
};

inline WalkPerspGradient WalkPerspGradientOf(const WalkPerspGeometry& g, int64_t a0, int64_t a1,
                                             int64_t a2)
{
    const int64_t ax = (a0 - a2) * (g.y1 - g.y2) - (a1 - a2) * (g.y0 - g.y2);
    const int64_t ay = (a1 - a2) * (g.x0 - g.x2) - (a0 - a2) * (g.x1 - g.x2);
    // Bits 32-63 of a gradient times r. Only those bits are kept, and they are the same in the
    // wrapping 64-bit product as in the exact one.
    auto scaled = [&g](int64_t a) {
        return static_cast<uint32_t>((static_cast<uint64_t>(a) * static_cast<uint64_t>(g.r)) >> 32);
    };
    return {scaled(ax), scaled(ay)};
}

// The plane gradients of depth, q, u * q and v * q over a triangle, and their values at the
// top vertex's row. False for a triangle of no area.
inline bool WalkPerspSetUp(const RenderVertex& top, const RenderVertex& mid,
                           const RenderVertex& bot, WalkPerspRows& rows)
{
    WalkPerspGeometry g;
    if (!WalkPerspGeometryOf(top, mid, bot, g))
    {
        return false;
    }
    int64_t q0[4], q1[4], q2[4];
    WalkPerspQuantities(top, q0);
    WalkPerspQuantities(mid, q1);
    WalkPerspQuantities(bot, q2);
    for (int i = 0; i < 4; ++i)
    {
        const WalkPerspGradient d = WalkPerspGradientOf(g, q0[i], q1[i], q2[i]);
        rows.dx[i] = d.dx;
        rows.dy[i] = d.dy;
        rows.v[i] = static_cast<uint32_t>(q0[i]) + d.dx;
    }
    rows.xi = top.x;
    return true;
}

// Perspective walker: x walked down the edges, depth, q, u * q and v * q from plane
// gradients set up once per triangle.
template <typename Pixel>
void WalkPerspective(const WalkSurface& s, const RenderVertex& top, const RenderVertex& mid,
                     const RenderVertex& bot)
{
    WalkPerspRows rows{};
    if (!WalkPerspSetUp(top, mid, bot, rows))
    {
        return;
    }
    SpanRecord rec = WalkStartRecord(s);
    // The steps per pixel are the same on every row.
    rec.depthRight = rows.dx[0];
    rec.alphaRight = static_cast<int32_t>(rows.dx[1]);
    rec.uRight = static_cast<int32_t>(rows.dx[2]);
    rec.vRight = static_cast<int32_t>(rows.dx[3]);
    // The edges carry x only; the rows follow the plane.
    WalkTriangleSpans<Pixel, false, WalkAttr::FLAT>(s, rec, top, mid, bot, rows);
}

// The plane of a perspective triangle as the inline walker keeps it: each quantity's value at
// pixel 0 of the current row, which wrapping in 32 bits steps to the same values at each pixel
// as WalkPerspRows gives, then its steps per pixel and per row. Grouped by quantity, so that
// the four values are never moved as one vector after being stored one by one.
struct WalkPerspPlane
{
    uint32_t q, dq, yq;
    uint32_t uq, duq, yuq;
    uint32_t vq, dvq, yvq;
    uint32_t z, dz, yz;
};

// WalkPerspSetUp for the inline walker. False for a triangle of no area.
inline bool WalkPerspPlaneSetUp(const RenderVertex& top, const RenderVertex& mid,
                                const RenderVertex& bot, WalkPerspPlane& p)
{
    WalkPerspGeometry g;
    if (!WalkPerspGeometryOf(top, mid, bot, g))
    {
        return false;
    }
    const uint32_t xi = static_cast<uint32_t>(top.x);
    auto quantity =
        [&g, xi](int64_t a0, int64_t a1, int64_t a2, uint32_t& at0, uint32_t& dx, uint32_t& dy)
    {
        // A quantity equal at the three vertices has no gradient (a plane parallel to the
        // screen: depth and q).
        const WalkPerspGradient d =
            a0 == a1 && a1 == a2 ? WalkPerspGradient{0, 0} : WalkPerspGradientOf(g, a0, a1, a2);
        at0 = static_cast<uint32_t>(a0) + d.dx - d.dx * xi;
        dx = d.dx;
        dy = d.dy;
    };
    auto scaledByQ = [](uint32_t attr, const RenderVertex& v) {
        return static_cast<int32_t>((static_cast<int64_t>(static_cast<int32_t>(attr)) * v.q) >> 16);
    };
    quantity(top.depth, mid.depth, bot.depth, p.z, p.dz, p.yz);
    quantity(top.q, mid.q, bot.q, p.q, p.dq, p.yq);
    quantity(scaledByQ(top.attr0, top), scaledByQ(mid.attr0, mid), scaledByQ(bot.attr0, bot), p.uq,
             p.duq, p.yuq);
    quantity(scaledByQ(top.attr1, top), scaledByQ(mid.attr1, mid), scaledByQ(bot.attr1, bot), p.vq,
             p.dvq, p.yvq);
    return true;
}

// WalkRows of the perspective walker with the span filler PerspSpan<Pixel, Z, Op, S, H> drawn
// inline. ConstQ: q steps neither along x nor along y (a plane parallel to the screen), so one
// reciprocal serves every row. Every value is a local: the pixel stores could otherwise alias
// them.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H, bool ConstQ>
bool WalkPerspInlineRows(const WalkSurface& s, WalkPerspPlane& plane, WalkEdge& l, WalkEdge& r,
                         int32_t y0, int32_t y1)
{
    uint32_t xl = static_cast<uint32_t>(l.x), xr = static_cast<uint32_t>(r.x);
    const uint32_t dxl = static_cast<uint32_t>(l.dx), dxr = static_cast<uint32_t>(r.dx);
    uint32_t q = plane.q, uq = plane.uq, vq = plane.vq, z = plane.z;
    // With ConstQ the steps of q are 0: written as constants, so that q drops out of the loop.
    const PerspSteps d{ConstQ ? 0u : plane.dq, plane.duq, plane.dvq, plane.dz};
    const uint32_t yq = ConstQ ? 0u : plane.yq, yuq = plane.yuq, yvq = plane.yvq, yz = plane.yz;
    bool reachesBottom = false;
    if (const uint32_t skipped = WalkClampRows(y0, y1, s.height, reachesBottom))
    {
        xl += dxl * skipped;
        xr += dxr * skipped;
        q += yq * skipped;
        uq += yuq * skipped;
        vq += yvq * skipped;
        z += yz * skipped;
    }
    const int32_t width = s.width;
    const uint16_t* const texels = s.pTexels;
    Pixel* row = static_cast<Pixel*>(s.pBuffer) + y0 * intptr_t{width};
    const int32_t wq = ConstQ ? Recip48(static_cast<int32_t>(q)) : 0;
    auto nextRow = [&]()
    {
        row += width;
        xl += dxl;
        xr += dxr;
        q += yq;
        uq += yuq;
        vq += yvq;
        z += yz;
    };
    // The short spans in a loop without calls, which keeps the row values in registers; a
    // long span leaves it for one call.
    for (int32_t y = y0; y < y1; ++y, nextRow())
    {
        const int32_t x0 = static_cast<int16_t>(xl >> 16);
        const int32_t x1 = static_cast<int16_t>(xr >> 16);
        if (!PerspSpanShort<Pixel, Z, Op, S, H, ConstQ>(row, x0, x1, width, 0, q, uq, vq, z, d,
                                                        texels, wq))
        {
            PerspSpanLong<Pixel, Z, Op, S, H, ConstQ>(row, x0, x1, width, 0, q, uq, vq, z, d,
                                                      texels, wq);
        }
    }
    l.x = static_cast<int32_t>(xl);
    r.x = static_cast<int32_t>(xr);
    plane.q = q;
    plane.uq = uq;
    plane.vq = vq;
    plane.z = z;
    return !reachesBottom;
}

// WalkPerspInlineRows for a flat plane: q and depth step neither along x nor along y, and v * q
// not along x (the texture's rows lie along the screen's), so one reciprocal serves every row
// and each row reads one texel row at one depth. The short spans are PerspTail's pixels with
// those steps at 0, in a loop of their own. Every value is a local, as in WalkPerspInlineRows.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
bool WalkPerspFlatRows(const WalkSurface& s, WalkPerspPlane& plane, WalkEdge& l, WalkEdge& r,
                       int32_t y0, int32_t y1)
{
    uint32_t xl = static_cast<uint32_t>(l.x), xr = static_cast<uint32_t>(r.x);
    const uint32_t dxl = static_cast<uint32_t>(l.dx), dxr = static_cast<uint32_t>(r.dx);
    uint32_t uq = plane.uq, vq = plane.vq;
    const uint32_t q = plane.q, z = plane.z, duq = plane.duq, yuq = plane.yuq, yvq = plane.yvq;
    bool reachesBottom = false;
    if (const uint32_t skipped = WalkClampRows(y0, y1, s.height, reachesBottom))
    {
        xl += dxl * skipped;
        xr += dxr * skipped;
        uq += yuq * skipped;
        vq += yvq * skipped;
    }
    const int32_t width = s.width;
    const uint16_t* const texels = s.pTexels;
    const int32_t w = Recip48(static_cast<int32_t>(q));
    Pixel* row = static_cast<Pixel*>(s.pBuffer) + y0 * intptr_t{width};
    Pixel* const end = static_cast<Pixel*>(s.pBuffer) + y1 * intptr_t{width};
    // Unclamped: every span lies in [0, width], so x0 and x1 need no clamp (and are the top
    // bits of the edges).
    auto drawRows = [&](auto unclamped) __attribute__((always_inline))
    {
        for (; row < end; row += width, xl += dxl, xr += dxr, uq += yuq, vq += yvq)
        {
            int32_t x0 = 0, x1 = 0, xs = 0, n = 0;
            if constexpr (decltype(unclamped)::value)
            {
                x0 = static_cast<int32_t>(xl >> 16);
                x1 = static_cast<int32_t>(xr >> 16);
                xs = x0;
                n = x1 - x0;
                if (n <= 0)
                {
                    continue;
                }
            }
            else
            {
                x0 = static_cast<int16_t>(xl >> 16);
                x1 = static_cast<int16_t>(xr >> 16);
                if (!PerspClamp(x0, x1, width, xs, n))
                {
                    continue;
                }
            }
            if (n >= 16)
            {
                PerspFlatBlocks<Pixel, Z, Op, S, H>(
                    row + xs, n, q, uq + duq * static_cast<uint32_t>(xs), duq, vq, z, texels, w);
                continue;
            }
            // A one-pixel span never reads its step.
            const uint32_t uqs = uq + duq * static_cast<uint32_t>(xs);
            const uint32_t us = static_cast<uint32_t>(MulHi16(static_cast<int32_t>(uqs), w));
            const uint32_t ue = static_cast<uint32_t>(
                MulHi16(static_cast<int32_t>(uqs + duq * static_cast<uint32_t>(n)), w));
            const uint32_t du = (ue - us) * kPerspTailFactor[n];
            const uint32_t vs = static_cast<uint32_t>(MulHi16(static_cast<int32_t>(vq), w));
            const uint16_t* const texelRow = texels + (((vs << 16) >> (27 - H)) << (5 + S));
            uint32_t u = us << 16;
            for (Pixel *p = row + xs, *const spanEnd = p + n; p != spanEnd; ++p, u += du)
            {
                PutTexel<Pixel, Z, Op>(p, texelRow[u >> (27 - S)], z);
            }
        }
    };
    // The edges are straight: inside [0, width] at the first and last row, inside on every
    // row between, with no wrap.
    const int64_t last = y1 > y0 ? y1 - y0 - 1 : 0;
    auto inside = [width, last](uint32_t x, uint32_t dx)
    {
        const int64_t first = static_cast<int32_t>(x);
        const int64_t end = first + static_cast<int32_t>(dx) * last;
        const int64_t limit = int64_t{width + 1} << 16;
        return first >= 0 && first < limit && end >= 0 && end < limit;
    };
    if (inside(xl, dxl) && inside(xr, dxr))
    {
        drawRows(std::true_type{});
    }
    else
    {
        drawRows(std::false_type{});
    }
    l.x = static_cast<int32_t>(xl);
    r.x = static_cast<int32_t>(xr);
    plane.uq = uq;
    plane.vq = vq;
    return !reachesBottom;
}

// The perspective walker with the span filler PerspSpan<Pixel, Z, Op, S, H> drawn inline: the
// same pixels as WalkPerspective with that filler, without a call and a record per row.
template <typename Pixel, ZMode Z, TexOp Op, int S, int H>
void WalkPerspectiveInline(const WalkSurface& s, const RenderVertex& top, const RenderVertex& mid,
                           const RenderVertex& bot)
{
    WalkPerspPlane plane;
    if (!WalkPerspPlaneSetUp(top, mid, bot, plane))
    {
        return;
    }
    WalkTriangle<false, WalkAttr::FLAT>(
        top, mid, bot,
        [&s, &plane](WalkEdge& l, WalkEdge& r, int32_t y0, int32_t y1)
        {
            if (plane.dq != 0 || plane.yq != 0)
            {
                return WalkPerspInlineRows<Pixel, Z, Op, S, H, false>(s, plane, l, r, y0, y1);
            }
            if (plane.dz != 0 || plane.yz != 0 || plane.dvq != 0)
            {
                return WalkPerspInlineRows<Pixel, Z, Op, S, H, true>(s, plane, l, r, y0, y1);
            }
            return WalkPerspFlatRows<Pixel, Z, Op, S, H>(s, plane, l, r, y0, y1);
        });
}
