// Vertex pipeline of the render context: transform, clip flags, rejection, culling,
// projection and queuing into depth buckets; the flush in depth order.
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/Fix16Math.h"
#include "graphics/renderer/PackedColor.h"
#include "graphics/renderer/PrimitiveClipper.h"
#include "graphics/renderer/RenderEnums.h"
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr uint32_t kLastBucket = CRenderContext::kBucketCount - 1;

// Mat34TransformPoint16 in the vertex loop (the same wrapping 32-bit sums), inline.
inline void TransformPoint(const Mat34x16& m, const Fix16* p, Vec3& out)
{
    // X, Y, Z and T are columns: each output axis takes one component from all four. Products are
    // cut to 32 bits and summed unsigned, because unsigned overflow wraps by definition while
    // signed overflow is undefined.
    auto axis = [p](int32_t a, int32_t b, int32_t c, int32_t t)
    {
        return int32_t(uint32_t(Fix16Mul64(a, p[0])) + uint32_t(Fix16Mul64(b, p[1])) +
                       uint32_t(Fix16Mul64(c, p[2])) + uint32_t(t));
    };
    out.x = axis(m.X.x, m.Y.x, m.Z.x, m.T.x);
    out.y = axis(m.X.y, m.Y.y, m.Z.y, m.T.y);
    out.z = axis(m.X.z, m.Y.z, m.Z.z, m.T.z);
}

// Keeps the index valid for m_buckets; whatever lies outside the depth range shares the first or
// last bucket.
inline uint32_t ClampBucket(int64_t b)
{
    return b < 0 ? 0 : (b > kLastBucket ? kLastBucket : uint32_t(b));
}

// Saturates, so a far-off point stays on its own side of the screen: 40000 becomes 32767, where a
// plain cast would make it negative.
inline int16_t ClampPixel(int64_t v)
{
    return int16_t(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

// The stride counts extra bytes after the four colour bytes. memcpy reads them without needing an
// aligned address.
inline uint32_t ReadColor(const uint8_t* colors, int32_t stride, int32_t i)
{
    uint32_t c;
    std::memcpy(&c, colors + size_t(i) * size_t(4 + stride), sizeof(c));
    return c;
}

// Sign of a . (b x c), exactly: for a triangle crossing a plane this is its facing.
int Facing(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c)
{
    using Wide = __int128;
    // Each product of two 32-bit coordinates fits 64 bits, but the cross product times a third
    // coordinate doesn't, hence the 128-bit type. Working in eye space gives a facing even when a
    // vertex lies behind the eye and has no usable screen position.
    const Wide nx = Wide(int64_t(b.eyeY) * c.eyeZ) - Wide(int64_t(b.eyeZ) * c.eyeY);
    const Wide ny = Wide(int64_t(b.eyeZ) * c.eyeX) - Wide(int64_t(b.eyeX) * c.eyeZ);
    const Wide nz = Wide(int64_t(b.eyeX) * c.eyeY) - Wide(int64_t(b.eyeY) * c.eyeX);
    const Wide s = nx * a.eyeX + ny * a.eyeY + nz * a.eyeZ;
    return s < 0 ? -1 : (s > 0 ? 1 : 0);
}

// Negative s is counter-clockwise as seen on screen. Culling back faces keeps s <= 0 and culling
// front faces keeps s >= 0, so a zero area passes both; any other mode keeps nothing.
inline bool KeepFacing(uint32_t cullMode, int64_t s)
{
    return (cullMode == kGlBack && s <= 0) || (cullMode == kGlFront && s >= 0);
}

// The bodies of CRenderContext::TransformVertex and ProjectVertex, inline in the vertex loops.
[[gnu::always_inline]] inline void TransformVertexOf(const CRenderContext& c, RenderVertex& v,
                                                     int32_t index)
{
    const Fix16* p =
        reinterpret_cast<const Fix16*>(reinterpret_cast<const uint8_t*>(c.m_pVertexArray) +
                                       size_t(index) * size_t(12 + c.m_vertexStride));
    Vec3 eye;
    TransformPoint(*c.m_pMatrixTop, p, eye);
    v.eyeX = eye.x;
    v.eyeY = eye.y;
    v.eyeZ = eye.z;
    // Zero marks the vertex as not yet projected; the draw loops project it on first need. If
    // projection itself yields 0, the vertex is merely projected again with the same result.
    v.depth = 0;
    v.clipFlags = 0;
    // Without flags, each primitive goes straight to projection, even with vertices behind the
    // eye.
    if (!c.m_bFrustumClip)
        return;
    // The eye looks along negative z. The side tests are skipped because CLIP_FAR on one vertex is
    // enough for the draw loops to drop the whole primitive.
    if (int64_t(eye.z) <= -int64_t(c.m_far))
    {
        v.clipFlags = CLIP_FAR;
        return;
    }
    uint16_t flags = int64_t(eye.z) > -int64_t(c.m_near) ? CLIP_NEAR : 0;
    const Vec3* pl = c.m_clipPlanes;
    // The side planes pass through the eye and their normals point outwards, so a sum of zero or
    // more is outside. With a right-plane normal of about (0.71, 0, 0.71), the point (2, 0, -1)
    // gives 0.71 and is flagged, while (0.5, 0, -1) gives -0.35 and is inside.
    if (Fix16Mul64(pl[0].y, eye.y) + Fix16Mul64(pl[0].z, eye.z) >= 0)
        flags |= CLIP_BOTTOM;
    if (Fix16Mul64(pl[1].y, eye.y) + Fix16Mul64(pl[1].z, eye.z) >= 0)
        flags |= CLIP_TOP;
    if (Fix16Mul64(pl[2].x, eye.x) + Fix16Mul64(pl[2].z, eye.z) >= 0)
        flags |= CLIP_LEFT;
    if (Fix16Mul64(pl[3].x, eye.x) + Fix16Mul64(pl[3].z, eye.z) >= 0)
        flags |= CLIP_RIGHT;
    v.clipFlags = flags;
}

[[gnu::always_inline]] inline void ProjectVertexOf(const CRenderContext& c, RenderVertex& v)
{
    // A vertex at or behind the eye (possible without frustum clipping) is projected as
    // if it lay just in front of it.
    int64_t d = -int64_t(v.eyeZ);
    if (d < 1)
        d = 1;
    const int64_t inv = Fix16Reciprocal(d);
    int64_t depth = d;
    if (c.m_bPolygonOffsetFill)
    {
        // The offset changes only the depth used for sorting and testing; the screen position
        // still comes from the true distance. The near limit keeps the offset depth inside the
        // bucket range.
        depth += c.m_polygonOffset;
        if (depth < c.m_near)
            depth = c.m_near;
    }
    if (c.m_bDepthBuffer)
    {
        int64_t rel = depth - c.m_near;
        if (rel < 0)
            rel = 0;
        // Scales the distance from the near plane so that its top 12 bits are the bucket number
        // and the low 20 bits hold finer depth. For a range of 100.0 (6553600), m_depthShift is
        // 11, so the shift is 9: the far end becomes 3355443200, and shifting that right by 20
        // gives bucket 3200.
        const int shift = 20 - c.m_depthShift;
        rel = shift >= 32 ? 0 : (shift >= 0 ? rel << shift : rel >> -shift);
        depth = rel > 0xFFFFFFFF ? 0xFFFFFFFF : rel;
    }
    else if (depth > 0xFFFFFFFF)
        depth = 0xFFFFFFFF;
    v.depth = uint32_t(depth);
    // Pixels per eye unit at this distance, in 16.16. With a focal length of 160 pixels and a
    // vertex 2.0 away, k is about 80.0, so an eyeX of 1.0 lands 80 pixels right of the centre. The
    // cap lets k fit the 32-bit q.
    int64_t k = int64_t(c.m_focalPixels) * inv;
    if (k > 0x7FFFFFFF)
        k = 0x7FFFFFFF;
    v.q = int32_t(k);
    v.x = ClampPixel(((int64_t(v.eyeX) * k >> 16) + c.m_viewport[6]) >> 16);
    // Y is negated because eye y points up and screen rows count downwards.
    v.y = ClampPixel(((-int64_t(v.eyeY) * k >> 16) + c.m_viewport[7]) >> 16);
}
} // namespace

void CRenderContext::SetProjection(Fix16 xs, Fix16 ys, Fix16 zNear, Fix16 zFar)
{
    m_far = zFar;
    int64_t range = int64_t(zFar) - zNear;
    m_depthShift = 0;
    // Finds the smallest shift that brings the near-to-far range below 4096, the number of
    // buckets, so that a shifted distance is a bucket number.
    while (range >= 4096)
    {
        range >>= 1;
        ++m_depthShift;
    }
    m_near = zNear;

    // xs and ys are the half width and half height of the view at distance 1. Normalised, (1, xs)
    // gives the left and right planes: a point is outside the right one when x >= xs * -z. Unit
    // normals make the plane sums true distances, which the margin in IsBoxOutsideView counts on.
    Vec3 lr = {0x10000, xs, 0};
    Vec3NormalizeFix16(lr);
    m_clipPlanes[2] = {-lr.x, 0, lr.y};
    m_clipPlanes[3] = {lr.x, 0, lr.y};
    Vec3 bt = {0x10000, ys, 0};
    Vec3NormalizeFix16(bt);
    m_clipPlanes[0] = {0, -bt.x, bt.y};
    m_clipPlanes[1] = {0, bt.x, bt.y};

    // Pixels per eye unit at distance 1; a scale at or below zero has none.
    const int64_t focal = xs > 0 ? Fix16Reciprocal(xs) * m_viewport[4] >> 16 : 0;
    // Taken from the viewport's half width at this moment, so a later Viewport call needs a new
    // SetProjection. The same focal length serves both axes; ys affects only the clip planes.
    m_focalPixels = int32_t(focal > 0x7FFFFFFF ? 0x7FFFFFFF : focal);
}

// The view is taken as symmetric: left and bottom are ignored, and right and top are used as the
// scales at distance 1.
void CRenderContext::Frustum(Fix16, Fix16 right, Fix16, Fix16 top, Fix16 zNear, Fix16 zFar)
{
    SetProjection(right, top, zNear, zFar);
}

void CRenderContext::TransformVertex(RenderVertex& v, int32_t index) const
{
    TransformVertexOf(*this, v, index);
}

bool CRenderContext::IsBoxOutsideView(const Vec3& lo, const Vec3& hi) const
{
    // With clipping off the draw calls reject nothing by position, so no box may be reported as
    // outside.
    if (!m_bFrustumClip)
        return false;
    // The transform and the plane values of a vertex inside the box are those of the
    // corners mixed, up to a few units of rounding each: a corner counts as outside only
    // this far beyond a plane. Coordinates this large might wrap.
    constexpr int64_t kMargin = 64;
    constexpr int64_t kLargest = int64_t{1} << 30;
    const Vec3* pl = m_clipPlanes;
    // Starts with every plane and keeps those that all corners so far lie beyond. The loop ends
    // early once none is left.
    uint32_t beyondAll = CLIP_FAR | CLIP_NEAR | CLIP_BOTTOM | CLIP_TOP | CLIP_LEFT | CLIP_RIGHT;
    for (int i = 0; i < 8 && beyondAll; ++i)
    {
        // The low three bits of i pick the corner: i = 5 is hi.x, lo.y, hi.z.
        const Fix16 corner[3] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        Vec3 eye;
        TransformPoint(*m_pMatrixTop, corner, eye);
        // False is the cautious answer, since the caller then draws as usual. Widening before abs
        // also covers the most negative 32-bit value.
        if (std::abs(int64_t(eye.x)) > kLargest || std::abs(int64_t(eye.y)) > kLargest ||
            std::abs(int64_t(eye.z)) > kLargest)
            return false;
        uint32_t beyond = 0;
        if (int64_t(eye.z) <= -int64_t(m_far) - kMargin)
            beyond |= CLIP_FAR;
        if (int64_t(eye.z) > -int64_t(m_near) + kMargin)
            beyond |= CLIP_NEAR;
        if (Fix16Mul64(pl[0].y, eye.y) + Fix16Mul64(pl[0].z, eye.z) >= kMargin)
            beyond |= CLIP_BOTTOM;
        if (Fix16Mul64(pl[1].y, eye.y) + Fix16Mul64(pl[1].z, eye.z) >= kMargin)
            beyond |= CLIP_TOP;
        if (Fix16Mul64(pl[2].x, eye.x) + Fix16Mul64(pl[2].z, eye.z) >= kMargin)
            beyond |= CLIP_LEFT;
        if (Fix16Mul64(pl[3].x, eye.x) + Fix16Mul64(pl[3].z, eye.z) >= kMargin)
            beyond |= CLIP_RIGHT;
        beyondAll &= beyond;
    }
    // Only a plane shared by all eight corners counts. A box that lies outside but past different
    // planes is reported as possibly visible.
    return beyondAll != 0;
}

void CRenderContext::ProjectVertex(RenderVertex& v) const
{
    ProjectVertexOf(*this, v);
}

// Modes other than lines and triangles draw nothing. The type is ignored because indices are
// always 16-bit.
void CRenderContext::DrawElements(uint32_t mode, int32_t count, uint32_t, const uint16_t* indices)
{
    if (mode == kGlLines)
        DrawIndexedLines(count, indices);
    else if (mode == kGlTriangles)
        DrawIndexedTriangles(count, indices);
}

void CRenderContext::QueuePrimitive(RenderPrimitive* prim, uint32_t bucket)
{
    // Pushing at the head means that within one bucket the last primitive queued is drawn first.
    prim->pNext = m_buckets[bucket];
    m_buckets[bucket] = prim;
    // The low and high marks bound the buckets in use, so the flush and the reset needn't walk all
    // 4096.
    if (bucket < m_bucketLow)
        m_bucketLow = bucket;
    if (bucket > m_bucketHigh)
        m_bucketHigh = bucket;
}

namespace
{
// Advances the draw stamp. When it wraps, every cache entry's stamp is cleared and 0 is
// skipped, so an entry left from long ago never passes for one transformed in this call.
void NextStamp(CRenderContext& c)
{
    if (++c.m_drawStamp == 0)
    {
        for (RenderVertex& v : c.m_vertexCache)
            v.stamp = 0;
        c.m_drawStamp = 1;
    }
}

// Bucket of a primitive queued for clipping: its farthest eye depth.
uint32_t ClipBucket(const CRenderContext& c, int64_t maxDepth)
{
    // Applies the offset, near limit and shift in the same way as projection does, so clipped and
    // unclipped primitives share one depth order.
    if (c.m_bPolygonOffsetFill)
        maxDepth += c.m_polygonOffset;
    if (maxDepth < c.m_near)
        maxDepth = c.m_near;
    return ClampBucket((maxDepth - c.m_near) >> c.m_depthShift);
}

// Bucket of a projected primitive: its first vertex.
uint32_t ProjectedBucket(const CRenderContext& c, const RenderVertex& v)
{
    // The stored depth is already scaled, and its top 12 bits are at most 4095, so no clamp is
    // needed. Without a depth buffer the depth is a plain eye distance and is scaled here.
    if (c.m_bDepthBuffer)
        return v.depth >> 20;
    return ClampBucket((int64_t(v.depth) - c.m_near) >> c.m_depthShift);
}

// The cache entry of vertex i; the first time a draw call meets it, its attributes are
// set by setAttributes(entry, i) and its position transformed.
template <class SetAttributes>
inline RenderVertex* FetchVertex(const CRenderContext& c, RenderVertex* base, int32_t i,
                                 const SetAttributes& setAttributes)
{
    RenderVertex& rv = base[i];
    if (rv.stamp != c.m_drawStamp)
    {
        // Marked at once, so later primitives of the same call that share this vertex reuse the
        // entry.
        rv.stamp = c.m_drawStamp;
        setAttributes(rv, i);
        TransformVertexOf(c, rv, i);
    }
    return &rv;
}

// Accepts a primitive whose largest index is hi when that vertex lies in the client
// arrays and in the cache room left; otherwise counts the drop.
inline bool IndexFits(CRenderContext& c, int32_t hi, int32_t cacheRoom, int32_t& largest)
{
    if (hi >= c.m_vertexArrayCount)
    {
        ++c.m_drops.badIndices;
        return false;
    }
    // An index is used directly as an offset into the cache, so a call that names only vertex 5000
    // still needs room for 5001 entries.
    if (hi >= cacheRoom)
    {
        ++c.m_drops.vertexCacheFull;
        return false;
    }
    // Grows only for accepted indices, so the room claimed at the end of the call never exceeds
    // the cache.
    if (hi > largest)
        largest = hi;
    return true;
}

// The next free primitive with its vertices, clip flags and attribute mode set; null, with
// the drop counted, when the list is full. v2 is null for a line.
inline RenderPrimitive* NewPrimitive(CRenderContext& c, RenderVertex* v0, RenderVertex* v1,
                                     RenderVertex* v2, uint32_t orFlags, uint16_t attrMode)
{
    if (c.m_primitiveCount >= CRenderContext::kPrimitiveCapacity)
    {
        ++c.m_drops.primitivesFull;
        return nullptr;
    }
    RenderPrimitive* prim = &c.m_primitives[c.m_primitiveCount++];
    prim->pV[0] = v0;
    prim->pV[1] = v1;
    prim->pV[2] = v2;
    prim->clipFlags = uint16_t(orFlags);
    prim->attrMode = attrMode;
    return prim;
}
} // namespace

void CRenderContext::DrawIndexedTriangles(int32_t count, const uint16_t* indices)
{
    SelectTriangleRoutine();
    // A new stamp for each call makes entries left in the same slots by earlier calls stale; the
    // matrix, arrays or colour may have changed since.
    NextStamp(*this);
    if (!m_bVertexArray || !m_pVertexArray || !indices || count < 3)
        return;

    // If any part of texturing is missing, the triangle falls back to vertex colours or the
    // current colour.
    const bool textured =
        m_bTexCoordArray && m_pTexCoordArray && m_bTexture2D && m_pBoundTexture && m_pTexels;
    const bool colors = m_bColorArray && m_pColorArray;
    const bool gouraud = !textured && colors && m_uShadeModel == kGlSmooth;
    const uint16_t attrMode = textured ? ATTRIB_TEX_COORDS : (gouraud ? ATTRIB_COLORS : 0);
    const PackedColor flat = PackColor(m_color[0], m_color[1], m_color[2], m_color[3]);
    const int32_t cacheRoom = kVertexCacheSize - m_vertexCacheUsed;
    // Each call writes behind the entries of earlier calls, because primitives already queued
    // still point at those until Finish.
    RenderVertex* const base = m_vertexCache + m_vertexCacheUsed;
    int32_t largest = -1;
    // attr0 and attr1 hold the texture coordinates, or attr0 alone holds a colour: raw bytes when
    // it is to be interpolated, packed otherwise. Attributes are copied now, so the client arrays
    // and current colour may change once the call returns.
    auto attributes = [&](RenderVertex& rv, int32_t i)
    {
        if (textured)
        {
            const Fix16* uv =
                reinterpret_cast<const Fix16*>(reinterpret_cast<const uint8_t*>(m_pTexCoordArray) +
                                               size_t(i) * size_t(8 + m_texCoordStride));
            rv.attr0 = uint32_t(uv[0]);
            rv.attr1 = uint32_t(uv[1]);
        }
        else if (gouraud)
            rv.attr0 = ReadColor(m_pColorArray, m_colorStride, i);
        else if (colors)
            rv.attr0 = PackColorBytes(ReadColor(m_pColorArray, m_colorStride, i));
        else
            rv.attr0 = flat;
    };

    // One or two leftover indices at the end are ignored.
    for (int32_t k = 0; k + 3 <= count; k += 3)
    {
        const int32_t idx[3] = {indices[k], indices[k + 1], indices[k + 2]};
        int32_t hi = idx[0] > idx[1] ? idx[0] : idx[1];
        hi = hi > idx[2] ? hi : idx[2];
        if (!IndexFits(*this, hi, cacheRoom, largest))
            continue;
        // Scalar pointers: an array here is copied through the stack with a stall.
        RenderVertex* const v0 = FetchVertex(*this, base, idx[0], attributes);
        RenderVertex* const v1 = FetchVertex(*this, base, idx[1], attributes);
        RenderVertex* const v2 = FetchVertex(*this, base, idx[2], attributes);
        const uint32_t orFlags = v0->clipFlags | v1->clipFlags | v2->clipFlags;
        const uint32_t andFlags = v0->clipFlags & v1->clipFlags & v2->clipFlags;
        // A flag common to all three vertices puts the triangle wholly beyond one plane. One
        // vertex past the far plane also drops it, so triangles are never cut at the far plane.
        if ((orFlags & CLIP_FAR) || andFlags)
            continue;

        uint32_t bucket;
        if (orFlags)
        {
            if (m_bCullFace && !KeepFacing(m_uCullFaceMode, Facing(*v0, *v1, *v2)))
                continue;
            // Z is negative in front of the eye, so the smallest z is the farthest vertex and its
            // negation the greatest distance.
            const int32_t nearestZ = std::min(v0->eyeZ, std::min(v1->eyeZ, v2->eyeZ));
            bucket = ClipBucket(*this, -int64_t(nearestZ));
        }
        else
        {
            for (RenderVertex* p : {v0, v1, v2})
            {
                // Shared vertices are projected once, when the first unclipped primitive needs
                // them.
                if (p->depth == 0)
                    ProjectVertexOf(*this, *p);
            }
            if (m_bCullFace)
            {
                // Twice the signed area on screen. With y pointing down, its sign agrees with
                // Facing: (0,0), (1,0), (0,-1) gives -1, a front face. Coordinate differences
                // reach 65535, so the product needs 64 bits.
                const int64_t w = int64_t(v0->x - v1->x) * (v0->y - v2->y) -
                                  int64_t(v0->x - v2->x) * (v0->y - v1->y);
                if (!KeepFacing(m_uCullFaceMode, w))
                    continue;
            }
            bucket = ProjectedBucket(*this, *v0);
        }

        RenderPrimitive* prim = NewPrimitive(*this, v0, v1, v2, orFlags, attrMode);
        if (!prim)
            continue;
        // Routines and texels are stored with the primitive because drawing waits for the flush,
        // by which time the context may have another texture or mode selected.
        prim->pfnWalker = m_pfnEdgeWalker;
        prim->pfnLine = nullptr;
        prim->pfnSpan = m_pfnSpan;
        prim->pTexels = m_pTexels;
        prim->uTexHeightClass = m_uTexHeightClass;
        QueuePrimitive(prim, bucket);
    }
    // Claims the entries up to the largest accepted index. If nothing was accepted, largest is
    // still -1 and nothing is claimed.
    m_vertexCacheUsed += largest + 1;
}

void CRenderContext::DrawIndexedLines(int32_t count, const uint16_t* indices)
{
    SelectLineRoutine();
    NextStamp(*this);
    if (!m_bVertexArray || !m_pVertexArray || !indices || count < 2)
        return;

    const bool colors = m_bColorArray && m_pColorArray;
    const uint16_t attrMode = colors ? ATTRIB_COLORS : 0;
    const PackedColor flat = PackColor(m_color[0], m_color[1], m_color[2], m_color[3]);
    const int32_t cacheRoom = kVertexCacheSize - m_vertexCacheUsed;
    RenderVertex* const base = m_vertexCache + m_vertexCacheUsed;
    int32_t largest = -1;
    // Vertex colours stay as raw bytes for interpolation; without a colour array both ends get the
    // packed current colour.
    auto attributes = [&](RenderVertex& rv, int32_t i)
    { rv.attr0 = colors ? ReadColor(m_pColorArray, m_colorStride, i) : flat; };

    for (int32_t k = 0; k + 2 <= count; k += 2)
    {
        const int32_t idx[2] = {indices[k], indices[k + 1]};
        const int32_t hi = idx[0] > idx[1] ? idx[0] : idx[1];
        if (!IndexFits(*this, hi, cacheRoom, largest))
            continue;
        RenderVertex* const v0 = FetchVertex(*this, base, idx[0], attributes);
        RenderVertex* const v1 = FetchVertex(*this, base, idx[1], attributes);
        const uint32_t orFlags = v0->clipFlags | v1->clipFlags;
        if ((orFlags & CLIP_FAR) || (v0->clipFlags & v1->clipFlags))
            continue;
        uint32_t bucket;
        if (orFlags)
        {
            // Widened before negation, since the most negative 32-bit value has no positive
            // counterpart. As with triangles, the farther end decides the bucket.
            const int64_t d0 = -int64_t(v0->eyeZ), d1 = -int64_t(v1->eyeZ);
            bucket = ClipBucket(*this, d0 > d1 ? d0 : d1);
        }
        else
        {
            for (RenderVertex* p : {v0, v1})
            {
                if (p->depth == 0)
                    ProjectVertexOf(*this, *p);
            }
            bucket = ProjectedBucket(*this, *v0);
        }

        RenderPrimitive* prim = NewPrimitive(*this, v0, v1, nullptr, orFlags, attrMode);
        if (!prim)
            continue;
        prim->pfnWalker = nullptr;
        prim->pfnLine = m_pfnLine;
        prim->pfnSpan = nullptr;
        prim->pTexels = nullptr;
        prim->uTexHeightClass = 0;
        QueuePrimitive(prim, bucket);
    }
    m_vertexCacheUsed += largest + 1;
}

namespace
{
void DrawPrimitive(CRenderContext& c, RenderPrimitive& p)
{
    // A null third vertex marks a line.
    if (p.pV[2])
    {
        if (!p.pfnWalker)
            return;
        // The triangle path takes its routines and texels from the context, so they are installed
        // before each triangle; a line calls its stored routine directly when it needs no
        // clipping.
        c.m_pfnEdgeWalker = p.pfnWalker;
        c.m_pfnSpan = p.pfnSpan;
        c.m_pTexels = p.pTexels;
        c.m_uTexHeightClass = p.uTexHeightClass;
        if (p.clipFlags)
            ClipTrianglePrimitive(c, p);
        else
            c.DrawSortedTriangle(p.pV[0], p.pV[1], p.pV[2]);
    }
    else if (p.pfnLine)
    {
        if (p.clipFlags)
            ClipLinePrimitive(c, p);
        else
            p.pfnLine(c, p.pV[0], p.pV[1]);
    }
}
} // namespace

void CRenderContext::FlushBuckets()
{
    if (m_bucketLow == kBucketsEmpty)
        return;
    const auto start = std::chrono::steady_clock::now();
    // The primitives' routines and texels are installed one by one; the caller's own
    // selection and binding are put back afterwards.
    const EdgeWalkFn walker = m_pfnEdgeWalker;
    const SpanFn span = m_pfnSpan;
    const uint16_t* texels = m_pTexels;
    const uint32_t heightClass = m_uTexHeightClass;
    // With depth testing, near buckets go first, so hidden pixels behind them can fail the test
    // instead of being painted over. Otherwise the far buckets go first and nearer primitives
    // cover them.
    if (m_bDepthBuffer && m_bDepthTest)
    {
        for (uint32_t b = m_bucketLow; b <= m_bucketHigh; ++b)
            for (RenderPrimitive* p = m_buckets[b]; p; p = p->pNext)
                DrawPrimitive(*this, *p);
    }
    else
    {
        // Counts down without letting the unsigned index pass below zero: low 2 and high 4 visit
        // 4, 3, 2, and low 0 still ends after bucket 0.
        for (uint32_t b = m_bucketHigh + 1; b-- > m_bucketLow;)
            for (RenderPrimitive* p = m_buckets[b]; p; p = p->pNext)
                DrawPrimitive(*this, *p);
    }
    m_pfnEdgeWalker = walker;
    m_pfnSpan = span;
    m_pTexels = texels;
    m_uTexHeightClass = heightClass;
    m_uFlushNanoseconds += uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
}

void CRenderContext::Finish()
{
    // The flush leaves the lists in place, so a second flush would draw them again. They are
    // emptied here, after drawing, together with the primitives and vertices they point to.
    FlushBuckets();
    m_primitiveCount = 0;
    m_vertexCacheUsed = 0;
    m_clipVertexCount = 0;
    if (m_bucketLow != kBucketsEmpty)
    {
        // Only the marked range can hold pointers, so the marks must be reset after this loop.
        for (uint32_t b = m_bucketLow; b <= m_bucketHigh; ++b)
            m_buckets[b] = nullptr;
    }
    m_bucketLow = kBucketsEmpty;
    m_bucketHigh = 0;
}
