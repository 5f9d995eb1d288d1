/*
 * Clips triangles and lines in eye space against the near plane and four side planes, then
 * projects and draws what is left. A triangle starts as one piece in the context's list; each
 * plane its flags name trims, splits or removes pieces, and new corners come from the context's
 * vertex pool. A line keeps two end pointers and moves the outside one. Both pools are restarted
 * for each primitive that uses them, so a clipped vertex is valid only until the next primitive is
 * clipped.
 */
#include "graphics/renderer/PrimitiveClipper.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/Fix16Math.h"

namespace
{
// With the near plane first, the side planes work on pieces already cut to eyeZ <= -m_near.
constexpr uint16_t kPlaneOrder[5] = {CLIP_NEAR, CLIP_BOTTOM, CLIP_TOP, CLIP_LEFT, CLIP_RIGHT};

// Signed distance to a plane; zero or less is inside. With m_near 100, an eyeZ of -300 gives -200,
// inside. The side planes pass through the eye, so two products suffice and no constant is added.
// The 64-bit result avoids wrapping.
int64_t Distance(const CRenderContext& c, uint16_t plane, const RenderVertex& v)
{
    switch (plane)
    {
    case CLIP_NEAR:
        return int64_t(c.m_near) + v.eyeZ;
    case CLIP_BOTTOM:
        return Fix16Mul64(c.m_clipPlanes[0].y, v.eyeY) + Fix16Mul64(c.m_clipPlanes[0].z, v.eyeZ);
    case CLIP_TOP:
        return Fix16Mul64(c.m_clipPlanes[1].y, v.eyeY) + Fix16Mul64(c.m_clipPlanes[1].z, v.eyeZ);
    case CLIP_LEFT:
        return Fix16Mul64(c.m_clipPlanes[2].x, v.eyeX) + Fix16Mul64(c.m_clipPlanes[2].z, v.eyeZ);
    default:
        return Fix16Mul64(c.m_clipPlanes[3].x, v.eyeX) + Fix16Mul64(c.m_clipPlanes[3].z, v.eyeZ);
    }
}

// The difference is taken in 64 bits, since two int32_t values can lie further apart than 32 bits
// hold.
inline int32_t Lerp(int32_t a, int32_t b, int64_t t)
{
    return int32_t(a + ((int64_t(b) - a) * t >> 16));
}

// Each byte is blended separately so that no channel carries into its neighbour: 0x00 to 0xFF at t
// = 0x8000 gives 0x7F.
uint32_t LerpBytes(uint32_t a, uint32_t b, int64_t t)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const int32_t ca = int32_t(a >> shift & 0xFF), cb = int32_t(b >> shift & 0xFF);
        out |= uint32_t(Lerp(ca, cb, t) & 0xFF) << shift;
    }
    return out;
}

// New vertex where the edge from the inside end r to the outside end s meets the plane;
// null when the pool is full.
RenderVertex* Intersect(CRenderContext& c, const RenderVertex& r, int64_t dr, const RenderVertex& s,
                        int64_t ds, bool textured, bool colored)
{
    if (c.m_clipVertexCount >= CRenderContext::kClipVertexCapacity)
        return nullptr;
    // Callers pass dr <= 0 < ds, so the divisor ds - dr is positive. With dr = -100 and ds = 300,
    // t is 0x4000, a quarter of the way from r to s.
    RenderVertex& n = c.m_clipVertices[c.m_clipVertexCount++];
    // 0 <= t < 1.0 in 16.16; 128 bits keep the shifted distance exact.
    const int64_t t = int64_t((__int128(-dr) << 32) / (ds - dr) >> 16);
    // The copy supplies the fields that are not interpolated. Depth is then zeroed because the
    // copied projection belongs to r, and ProjectIfNeeded takes 0 to mean not yet projected.
    n = r;
    n.eyeX = Lerp(r.eyeX, s.eyeX, t);
    n.eyeY = Lerp(r.eyeY, s.eyeY, t);
    n.eyeZ = Lerp(r.eyeZ, s.eyeZ, t);
    n.depth = 0;
    n.clipFlags = 0;
    // Texture coordinates use attr0 and attr1 as signed numbers, while colours are packed bytes in
    // attr0. Textured wins if both flags are set.
    if (textured)
    {
        n.attr0 = uint32_t(Lerp(int32_t(r.attr0), int32_t(s.attr0), t));
        n.attr1 = uint32_t(Lerp(int32_t(r.attr1), int32_t(s.attr1), t));
    }
    else if (colored)
        n.attr0 = LerpBytes(r.attr0, s.attr0, t);
    return &n;
}

// New vertex on the edge a-b of a piece whose ends lie on different sides.
RenderVertex* EdgePoint(CRenderContext& c, RenderVertex* const v[3], const int64_t d[3], int a,
                        int b, bool textured, bool colored)
{
    // Interpolation runs from the inside end whichever way the edge is listed, so triangles
    // sharing an edge in opposite directions round to the same point and no gap opens.
    if (d[a] <= 0)
        return Intersect(c, *v[a], d[a], *v[b], d[b], textured, colored);
    return Intersect(c, *v[b], d[b], *v[a], d[a], textured, colored);
}

void SetPiece(ClipTriangle& t, RenderVertex* a, RenderVertex* b, RenderVertex* c)
{
    if (!a || !b || !c)
        a = nullptr; // the pool ran out: the piece is dropped
    t.pV[0] = a;
    t.pV[1] = b;
    t.pV[2] = c;
}

void ProjectIfNeeded(const CRenderContext& c, RenderVertex* v)
{
    if (v->depth == 0)
        c.ProjectVertex(*v);
}
} // namespace

void ClipTriangleAgainstPlane(CRenderContext& ctx, ClipTriangle& piece, const int64_t d[3],
                              bool textured, bool colored)
{
    // The corners are copied first, because SetPiece overwrites piece while the old corners are
    // still needed.
    RenderVertex* const v[3] = {piece.pV[0], piece.pV[1], piece.pV[2]};
    // One bit per inside corner: distances -5, 3, -1 give 1 | 4 = 5, meaning only corner 1 is
    // outside. A corner on the plane counts as inside.
    const int inside = (d[0] <= 0 ? 1 : 0) | (d[1] <= 0 ? 2 : 0) | (d[2] <= 0 ? 4 : 0);
    switch (inside)
    {
    case 7: // no crossing edge, all inside
        return;
    case 0:
        piece.pV[0] = nullptr;
        return;
    // With one corner inside, the piece shrinks to that corner and the two crossing points, listed
    // in the original winding.
    case 1:
        SetPiece(piece, v[0], EdgePoint(ctx, v, d, 0, 1, textured, colored),
                 EdgePoint(ctx, v, d, 2, 0, textured, colored));
        return;
    case 2:
    {
        RenderVertex* p01 = EdgePoint(ctx, v, d, 0, 1, textured, colored);
        SetPiece(piece, p01, v[1], EdgePoint(ctx, v, d, 1, 2, textured, colored));
        return;
    }
    case 4:
    {
        RenderVertex* p20 = EdgePoint(ctx, v, d, 2, 0, textured, colored);
        SetPiece(piece, p20, EdgePoint(ctx, v, d, 1, 2, textured, colored), v[2]);
        return;
    }
    default:
        break;
    }
    // Two inside: the piece becomes two; the second goes to the end of the list.
    ClipTriangle* extra = ctx.m_clipTriangleCount < CRenderContext::kClipTriangleCapacity
                              ? &ctx.m_clipTriangles[ctx.m_clipTriangleCount++]
                              : nullptr;
    // With the list full, the second half is written here and lost, while the first is still
    // drawn.
    ClipTriangle dropped;
    ClipTriangle& second = extra ? *extra : dropped;
    if (inside == 6) // 0 outside
    {
        // The remaining quad is p01, v1, v2, p20, cut along p01-v2. Each crossing point is made
        // once and shared by both halves where needed, so a split takes two pool vertices.
        RenderVertex* p01 = EdgePoint(ctx, v, d, 0, 1, textured, colored);
        RenderVertex* p20 = EdgePoint(ctx, v, d, 2, 0, textured, colored);
        SetPiece(piece, p01, v[1], v[2]);
        SetPiece(second, p01, v[2], p20);
    }
    else if (inside == 5) // 1 outside
    {
        RenderVertex* p01 = EdgePoint(ctx, v, d, 0, 1, textured, colored);
        RenderVertex* p12 = EdgePoint(ctx, v, d, 1, 2, textured, colored);
        SetPiece(piece, v[0], p01, p12);
        SetPiece(second, v[0], p12, v[2]);
    }
    else // 2 outside
    {
        RenderVertex* p12 = EdgePoint(ctx, v, d, 1, 2, textured, colored);
        RenderVertex* p20 = EdgePoint(ctx, v, d, 2, 0, textured, colored);
        SetPiece(piece, v[0], v[1], p12);
        SetPiece(second, v[0], p12, p20);
    }
}

bool ClipLineAgainstPlane(CRenderContext& ctx, RenderVertex* ends[2], const int64_t d[2],
                          bool colored)
{
    const bool in0 = d[0] <= 0, in1 = d[1] <= 0;
    if (in0 && in1)
        return true;
    if (!in0 && !in1)
        return false;
    // r is the inside end and s the outside one. Only the pointer in ends is replaced; the
    // original vertex stays unchanged.
    const int r = in0 ? 0 : 1, s = 1 - r;
    RenderVertex* n = Intersect(ctx, *ends[r], d[r], *ends[s], d[s], false, colored);
    // A full pool drops the whole line, as the outside end cannot be replaced.
    if (!n)
        return false;
    ends[s] = n;
    return true;
}

void ClipTrianglePrimitive(CRenderContext& ctx, const RenderPrimitive& prim)
{
    const bool textured = prim.attrMode & ATTRIB_TEX_COORDS;
    const bool colored = prim.attrMode & ATTRIB_COLORS;
    // Restarting the count reuses the pool from its beginning.
    ctx.m_clipVertexCount = 0;
    ctx.m_clipTriangles[0] = {{prim.pV[0], prim.pV[1], prim.pV[2]}};
    ctx.m_clipTriangleCount = 1;
    for (uint16_t plane : kPlaneOrder)
    {
        // The primitive's flags name the planes that need testing; the others are skipped.
        if (!(prim.clipFlags & plane))
            continue;
        // The count is taken before the loop because pieces appended during this plane already lie
        // on its inside. They are visited from the next plane on.
        const int32_t n = ctx.m_clipTriangleCount;
        for (int32_t e = 0; e < n; ++e)
        {
            ClipTriangle& piece = ctx.m_clipTriangles[e];
            if (!piece.pV[0])
                continue;
            const int64_t d[3] = {Distance(ctx, plane, *piece.pV[0]),
                                  Distance(ctx, plane, *piece.pV[1]),
                                  Distance(ctx, plane, *piece.pV[2])};
            ClipTriangleAgainstPlane(ctx, piece, d, textured, colored);
        }
    }
    // Projection waits until all planes are done, so discarded pieces cost none. Vertices with a
    // nonzero depth keep the projection they have.
    for (int32_t e = 0; e < ctx.m_clipTriangleCount; ++e)
    {
        RenderVertex* const* v = ctx.m_clipTriangles[e].pV;
        if (!v[0])
            continue;
        ProjectIfNeeded(ctx, v[0]);
        ProjectIfNeeded(ctx, v[1]);
        ProjectIfNeeded(ctx, v[2]);
        ctx.DrawSortedTriangle(v[0], v[1], v[2]);
    }
}

void ClipLinePrimitive(CRenderContext& ctx, const RenderPrimitive& prim)
{
    const bool colored = prim.attrMode & ATTRIB_COLORS;
    ctx.m_clipVertexCount = 0;
    // The local pointer pair lets clipping swap ends without altering the primitive.
    RenderVertex* ends[2] = {prim.pV[0], prim.pV[1]};
    for (uint16_t plane : kPlaneOrder)
    {
        if (!(prim.clipFlags & plane))
            continue;
        const int64_t d[2] = {Distance(ctx, plane, *ends[0]), Distance(ctx, plane, *ends[1])};
        // False means the line is wholly outside or the pool ran out, and nothing is drawn.
        if (!ClipLineAgainstPlane(ctx, ends, d, colored))
            return;
    }
    ProjectIfNeeded(ctx, ends[0]);
    ProjectIfNeeded(ctx, ends[1]);
    prim.pfnLine(ctx, ends[0], ends[1]);
}
