/*
 * Drives the render context from vertex arrays to the triangles and lines handed over for drawing.
 * A draw call transforms its vertices into cache entries, rejects, culls or flags each primitive,
 * and links the survivors into depth buckets; Finish then walks the buckets and resets the
 * counters. Tests therefore look at the queue before Finish, and a recorder has to be installed
 * before Finish to see what is handed over. Primitives point into the vertex cache, so entries
 * must stay untouched until the flush.
 */
#include "PipelineFixture.h"
#include "app/FixedMath.h"
#include "graphics/renderer/PackedColor.h"
#include <random>

namespace
{
using RendererPipeline = PipelineFixture;

TEST_F(RendererPipeline, BucketsFlushFrontToBackWithTheDepthTestElseBackToFront)
{
    // Indices 0, 1, 2 lie at distances 20, 10, 40, so near to far is 1, 0, 2 and far to near is 2,
    // 0, 1.
    const double depths[] = {20.0, 10.0, 40.0};
    for (int depthTest = 1; depthTest >= 0; --depthTest)
    {
        RenderRecorder rec(*m_ctx);
        BeginWith({});
        for (int i = 0; i < 3; ++i)
            FacingTriangle(depths[i], PaintColor(i));
        // The switch is set after queueing, which shows that the order is chosen at flush time.
        // Near first lets hidden pixels fail the depth test; without that test, nearer triangles
        // must be painted over farther ones.
        depthTest ? m_ctx->Enable(kGlDepthTest) : m_ctx->Disable(kGlDepthTest);
        rec.Install();
        m_ctx->Finish();
        ASSERT_EQ(rec.m_calls.size(), 3u);
        const int nearFirst[] = {1, 0, 2}, farFirst[] = {2, 0, 1};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rec.m_calls[i].v[0].attr0, PaintColor(depthTest ? nearFirst[i] : farFirst[i]))
                << depthTest << i;
    }
}

TEST_F(RendererPipeline, InsideABucketTheLastQueuedComesFirst)
{
    RenderRecorder rec(*m_ctx);
    BeginWith({});
    // Equal depths put all three triangles into one bucket, where each new one is linked in at the
    // head.
    for (int i = 0; i < 3; ++i)
        FacingTriangle(10.0, PaintColor(i));
    const auto order = rec.QueueOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &m_ctx->m_primitives[2]);
    EXPECT_EQ(order[2], &m_ctx->m_primitives[0]);
    rec.Install();
    m_ctx->Finish();
    ASSERT_EQ(rec.m_calls.size(), 3u);
    EXPECT_EQ(rec.m_calls[0].v[0].attr0, PaintColor(2));
    EXPECT_EQ(rec.m_calls[2].v[0].attr0, PaintColor(0));
}

TEST_F(RendererPipeline, QueuedTrianglesCarryProjectionBucketAndFlatColour)
{
    RenderRecorder rec(*m_ctx);
    BeginWith({0, 0, -10 * kFixOne, kFixOne, 0, -10 * kFixOne, 0, kFixOne, -10 * kFixOne});
    m_ctx->Color(kFixOne, kFixOne / 2, 0, kFixOne);
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 1);
    const RenderPrimitive& p = m_ctx->m_primitives[0];
    EXPECT_EQ(p.clipFlags, 0);
    EXPECT_EQ(p.attrMode, 0);
    // The bucket is the top 12 bits of the depth: 0x11000000 >> 20 is 0x110.
    EXPECT_EQ(m_ctx->m_bucketLow, 0x110u);
    EXPECT_EQ(m_ctx->m_buckets[0x110], &p);
    // The view's axis lands on pixel (120, 160). One unit at distance 10 is about 42 pixels,
    // giving x = 162 to the right and y = 118 upwards, since screen y grows downwards.
    EXPECT_EQ(p.pV[0]->x, 120);
    EXPECT_EQ(p.pV[0]->y, 160);
    EXPECT_EQ(p.pV[0]->depth, 0x11000000u);
    EXPECT_EQ(p.pV[1]->x, 162);
    EXPECT_EQ(p.pV[2]->y, 118);
    // Half intensity is 127.5 on the 0 to 255 scale and is cut to 127.
    EXPECT_EQ(p.pV[0]->attr0, PackColor(255, 127, 0, 255));
    EXPECT_NE(p.pfnWalker, nullptr);
    EXPECT_NE(p.pfnSpan, nullptr);
    rec.Install();
    m_ctx->Finish();
    ASSERT_EQ(rec.m_calls.size(), 1u);
    EXPECT_FALSE(rec.m_calls[0].clipped);
    // The third queued vertex has the smallest y and so becomes the first one handed over.
    EXPECT_EQ(rec.m_calls[0].v[0].y, 118) << "handed over sorted by screen y";
    // Finish has to leave the counters, the bucket range and the bucket heads empty, or the next
    // frame would link to old primitives.
    EXPECT_EQ(m_ctx->m_primitiveCount, 0);
    EXPECT_EQ(m_ctx->m_vertexCacheUsed, 0);
    EXPECT_EQ(m_ctx->m_bucketLow, CRenderContext::kBucketsEmpty);
    EXPECT_EQ(m_ctx->m_buckets[0x110], nullptr);
}

TEST_F(RendererPipeline, RejectedTriangles)
{
    // A single vertex beyond the far plane drops the whole triangle instead of clipping it. For
    // the side planes it takes all three vertices outside the same plane.
    const struct
    {
        const char* what;
        std::vector<Fix16> xyz;
    } cases[] = {
        {"one vertex beyond far",
         {0, 0, -10 * kFixOne, kFixOne, 0, -10 * kFixOne, 0, kFixOne, -200 * kFixOne}},
        {"all nearer than near",
         {0, 0, -kFixOne, kFixOne / 4, 0, -kFixOne, 0, kFixOne / 4, -kFixOne}},
        {"all left of the view",
         {-50 * kFixOne, 0, -10 * kFixOne, -49 * kFixOne, 0, -10 * kFixOne, -50 * kFixOne, kFixOne,
          -10 * kFixOne}},
    };
    for (const auto& c : cases)
    {
        BeginWith(c.xyz);
        Triangles({0, 1, 2});
        EXPECT_EQ(m_ctx->m_primitiveCount, 0) << c.what;
        // Starts the next case with a primitive count of zero.
        m_ctx->Finish();
    }
}

TEST_F(RendererPipeline, CullingByWindingForProjectedAndClippedTriangles)
{
    // Counter-clockwise as seen from the eye; the second set crosses the left plane.
    const std::vector<Fix16> inside = {0, 0,       -10 * kFixOne, kFixOne, 0, -10 * kFixOne,
                                       0, kFixOne, -10 * kFixOne};
    // With about 42 pixels per unit and 120 pixels from the axis to the left edge, that edge lies
    // near x = -2.8 at distance 10, so the vertex at -9 is outside and the other two are inside.
    const std::vector<Fix16> crossing = {-9 * kFixOne,  0, -10 * kFixOne, kFixOne,      0,
                                         -10 * kFixOne, 0, kFixOne,       -10 * kFixOne};
    const struct
    {
        uint8_t cull;
        uint32_t mode;
        // Primitives expected from each winding. The mode has no effect while culling is off, as
        // in the first row, and mode 0x0408 drops both windings.
        int ccw, cw;
    } cases[] = {{0, kGlBack, 1, 1}, {1, kGlBack, 1, 0}, {1, kGlFront, 0, 1}, {1, 0x0408, 0, 0}};
    for (const auto* xyz : {&inside, &crossing})
    {
        for (const auto& c : cases)
        {
            BeginWith(*xyz);
            c.cull ? m_ctx->Enable(kGlCullFace) : m_ctx->Disable(kGlCullFace);
            m_ctx->CullFace(c.mode);
            Triangles({0, 1, 2});
            EXPECT_EQ(m_ctx->m_primitiveCount, c.ccw) << c.mode << (xyz == &crossing);
            Triangles({0, 2, 1});
            // Nothing is flushed between the two draws, so the clockwise count comes on top of the
            // counter-clockwise one.
            EXPECT_EQ(m_ctx->m_primitiveCount, c.ccw + c.cw) << c.mode << (xyz == &crossing);
            if (xyz == &crossing && m_ctx->m_primitiveCount > 0)
            {
                EXPECT_EQ(m_ctx->m_primitives[0].clipFlags, CLIP_LEFT);
            }
            m_ctx->Finish();
        }
    }
}

TEST_F(RendererPipeline, CullingHugeClippedTrianglesDoesNotOverflow)
{
    // Edges of 60000 units do not fit 16.16 differences in 32 bits.
    const Fix16 big = 30000 * kFixOne, z = -100 * kFixOne;
    // 30000.0 is stored as 1,966,080,000 and still fits, but the bottom edge is twice as long:
    // 3,932,160,000 is more than 2,147,483,647. A wrapped difference could turn the sign of the
    // winding.
    BeginWith({-big, -big, z, big, -big, z, 0, big, z});
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 1) << "counter-clockwise: kept";
    // The flags are the union over the vertices: left and bottom, right and bottom, and top. No
    // single plane has all three vertices outside, so the triangle is not rejected.
    EXPECT_EQ(m_ctx->m_primitives[0].clipFlags, CLIP_LEFT | CLIP_RIGHT | CLIP_TOP | CLIP_BOTTOM);
    Triangles({0, 2, 1});
    EXPECT_EQ(m_ctx->m_primitiveCount, 1) << "clockwise: culled";
}

TEST_F(RendererPipeline, ClippedTrianglesGoIntoTheBucketOfTheirFarthestVertex)
{
    // The first vertex lies far left of the view and forces clipping. The distances are 10, 30 and
    // 20, so the second vertex decides the bucket.
    BeginWith(
        {-20 * kFixOne, 0, -10 * kFixOne, kFixOne, 0, -30 * kFixOne, 0, kFixOne, -20 * kFixOne});
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 1);
    const uint32_t expected = uint32_t((30 * kFixOne - m_ctx->m_near) >> m_ctx->m_depthShift);
    EXPECT_EQ(m_ctx->m_bucketLow, expected);
    EXPECT_EQ(m_ctx->m_primitives[0].pV[0]->depth, 0u) << "projected only at flush time";
}

TEST_F(RendererPipeline, EachDrawCallUsesItsOwnCacheEntries)
{
    BeginWith({0, 0, -10 * kFixOne, kFixOne, 0, -10 * kFixOne, 0, kFixOne, -10 * kFixOne});
    Triangles({0, 1, 2});
    m_ctx->Translate(0, 0, -kFixOne);
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 2);
    EXPECT_EQ(m_ctx->m_primitives[0].pV[0], &m_ctx->m_vertexCache[0]);
    // The second call starts at entry 3, after the three entries of the first. Reusing entries 0
    // to 2 would move the triangle already queued, because it holds pointers to them.
    EXPECT_EQ(m_ctx->m_primitives[1].pV[0], &m_ctx->m_vertexCache[3]);
    EXPECT_EQ(m_ctx->m_vertexCache[3].eyeZ, -11 * kFixOne);
    EXPECT_EQ(m_ctx->m_vertexCacheUsed, 6);
    // A vertex shared by two triangles of one call is transformed once.
    Triangles({0, 1, 2, 1, 2, 0});
    // Vertex 0 comes first in one triangle and last in the other, and both must point to the same
    // entry.
    EXPECT_EQ(m_ctx->m_primitives[2].pV[0], m_ctx->m_primitives[3].pV[2]);
}

TEST_F(RendererPipeline, FinishOnEmptyBucketsOnlyResetsCounters)
{
    // All vertices are beyond the far plane, so nothing is queued, yet the three transformed
    // vertices still occupy the cache. Finish must release them although there is nothing to draw.
    BeginWith({0, 0, -200 * kFixOne, kFixOne, 0, -200 * kFixOne, 0, kFixOne, -200 * kFixOne});
    Triangles({0, 1, 2});
    EXPECT_EQ(m_ctx->m_vertexCacheUsed, 3);
    m_ctx->Finish();
    EXPECT_EQ(m_ctx->m_vertexCacheUsed, 0);
    EXPECT_EQ(m_ctx->m_bucketLow, CRenderContext::kBucketsEmpty);
    EXPECT_EQ(m_ctx->m_bucketHigh, 0u);
}

TEST_F(RendererPipeline, CapacitiesDropAndCountTheExcess)
{
    // 8192 vertices in one call fill the cache; the next call's triangles do not fit.
    std::vector<Fix16> xyz;
    for (int i = 0; i < 8192; ++i)
        xyz.insert(xyz.end(), {(i % 3) * kFixOne / 8, (i % 5) * kFixOne / 8, -20 * kFixOne});
    BeginWith(xyz);
    // Just six vertices are used, but the call takes up all 8192 entries, which leaves no room for
    // the next one.
    Triangles({0, 1, 2, 8189, 8190, 8191});
    EXPECT_EQ(m_ctx->m_vertexCacheUsed, 8192);
    Triangles({0, 1, 2});
    EXPECT_EQ(m_ctx->m_drops.vertexCacheFull, 1u);
    EXPECT_EQ(m_ctx->m_vertexCacheUsed, 8192);
    m_ctx->Finish();

    // 4096 primitive records; a 4097th triangle is dropped.
    m_ctx->Disable(kGlCullFace);
    std::vector<uint16_t> many;
    // Vertices 0, 1 and 3 are (0, 0), (1/8, 1/8) and (0, 3/8), a triangle with an area; 0, 1 and 2
    // would lie on one line.
    for (int i = 0; i < 4097; ++i)
        many.insert(many.end(), {0, 1, 3});
    Triangles(many);
    EXPECT_EQ(m_ctx->m_primitiveCount, 4096);
    EXPECT_EQ(m_ctx->m_drops.primitivesFull, 1u);
    m_ctx->Finish();

    // Indices at or beyond the stated vertex count.
    m_ctx->VertexArrayCount(4);
    // Valid indices are 0 to 3, so just the middle triangle with its index 4 is dropped and those
    // around it are queued.
    Triangles({0, 1, 3, 0, 1, 4, 2, 3, 1});
    EXPECT_EQ(m_ctx->m_primitiveCount, 2);
    EXPECT_EQ(m_ctx->m_drops.badIndices, 1u);
    // The line to vertex 9 is dropped and the line from 1 to 2 is queued, which raises both counts
    // by one.
    Lines({0, 9, 1, 2});
    EXPECT_EQ(m_ctx->m_primitiveCount, 3);
    EXPECT_EQ(m_ctx->m_drops.badIndices, 2u);
    m_ctx->Finish();
}

TEST_F(RendererPipeline, AWrappedDrawStampNeverReusesAStaleEntry)
{
    BeginWith({0, 0, -10 * kFixOne, kFixOne, 0, -10 * kFixOne, 0, kFixOne, -10 * kFixOne});
    Triangles({0, 1, 2});
    m_ctx->Finish();
    // The draw after this loop comes 65536 calls after the first one, exactly where a 16-bit stamp
    // advanced once per call has its old value again.
    for (int i = 0; i < 65535; ++i)
        Triangles({});
    // Changes z of vertex 0 in place. A cache entry wrongly taken as current would still show -10.
    m_vertices[2] = -20 * kFixOne;
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 1);
    EXPECT_EQ(m_ctx->m_primitives[0].pV[0]->eyeZ, -20 * kFixOne);
}

TEST_F(RendererPipeline, TexturedAndUntexturedAttributes)
{
    uint32_t name = 0;
    m_ctx->GenTextures(1, &name);
    const std::vector<Fix16> uv = {0, 0, kFixOne, 0, 0, kFixOne / 2};
    m_ctx->TexCoordPointer(2, 0, 0, uv.data());
    m_ctx->EnableClientState(kGlTexCoordArray);
    BeginWith({0, 0, -10 * kFixOne, kFixOne, 0, -10 * kFixOne, 0, kFixOne, -10 * kFixOne});
    m_ctx->Color(0, kFixOne, 0, kFixOne);
    Triangles({0, 1, 2}); // nothing bound: flat in the current colour
    std::vector<uint16_t> texels(32 * 32, 0xFFFF);
    m_ctx->BindTexture(0, name);
    m_ctx->TexImage2D(0, 0, 0, 32, 32, 0, 0, kGlUnsignedShort565, texels.data());
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 2);
    const RenderPrimitive& flat = m_ctx->m_primitives[0];
    const RenderPrimitive& tex = m_ctx->m_primitives[1];
    EXPECT_EQ(flat.attrMode, 0);
    EXPECT_EQ(flat.pV[1]->attr0, PackColor(0, 255, 0, 255));
    EXPECT_EQ(tex.attrMode, ATTRIB_TEX_COORDS);
    // With a texture, attr0 and attr1 carry u and v as 16.16 values not scaled by the texture
    // size; without one, attr0 is the packed colour.
    EXPECT_EQ(tex.pV[1]->attr0, uint32_t(kFixOne));
    EXPECT_EQ(tex.pV[2]->attr1, uint32_t(kFixOne / 2));
    EXPECT_EQ(tex.pTexels, m_ctx->m_textures[name].pTexels);

    // Deleting the texture takes its queued triangles out of the buckets.
    RenderRecorder rec(*m_ctx);
    rec.Install();
    // The queued triangle keeps its own pointer to the texels, so it has to leave the buckets
    // before the flush could read through that pointer. Just the flat triangle is handed over.
    m_ctx->DeleteTexture(1, &name);
    m_ctx->Finish();
    ASSERT_EQ(rec.m_calls.size(), 1u);
    EXPECT_EQ(rec.m_calls[0].v[0].attr0, PackColor(0, 255, 0, 255));
}

TEST_F(RendererPipeline, FlushPutsTheCallersBindingBack)
{
    uint32_t names[2] = {0, 0};
    m_ctx->GenTextures(1, &names[0]);
    m_ctx->GenTextures(1, &names[1]);
    std::vector<uint16_t> texels(32 * 64, 0x1234);
    const std::vector<Fix16> uv = {0, 0, kFixOne, 0, 0, kFixOne};
    m_ctx->TexCoordPointer(2, 0, 0, uv.data());
    m_ctx->EnableClientState(kGlTexCoordArray);
    BeginWith({0, 0, -10 * kFixOne, kFixOne, 0, -10 * kFixOne, 0, kFixOne, -10 * kFixOne});
    m_ctx->BindTexture(0, names[1]);
    m_ctx->TexImage2D(0, 0, 0, 32, 64, 0, 0, kGlUnsignedShort565, texels.data());
    Triangles({0, 1, 2});
    m_ctx->BindTexture(0, names[0]);
    m_ctx->TexImage2D(0, 0, 0, 32, 32, 0, 0, kGlUnsignedShort565, texels.data());
    // The queued triangle uses the 32 by 64 texture, while the 32 by 32 one is bound now. Flushing
    // has to switch to the first and then restore both the texel pointer and the height class of
    // the second.
    const uint16_t* bound = m_ctx->m_pTexels;
    m_ctx->FlushBuckets();
    EXPECT_EQ(m_ctx->m_pTexels, bound);
    EXPECT_EQ(m_ctx->m_uTexHeightClass, 0u);
}

TEST_F(RendererPipeline, LinesQueueByFirstOrFarthestVertex)
{
    const std::vector<uint8_t> colors = {255, 0, 0, 255, 0, 0, 255, 255, 10, 20, 30, 40};
    BeginWith({0, 0, -10 * kFixOne, kFixOne, 0, -20 * kFixOne, -30 * kFixOne, 0, -40 * kFixOne});
    m_ctx->ColorPointer(4, 0, 0, colors.data());
    m_ctx->EnableClientState(kGlColorArray);
    // The first line runs from vertex 1 to vertex 0 inside the view; the second ends at vertex 2,
    // which is left of it.
    Lines({1, 0, 0, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 2);
    const RenderPrimitive& plain = m_ctx->m_primitives[0];
    const RenderPrimitive& clipped = m_ctx->m_primitives[1];
    // A null third vertex is what a line has in place of a triangle's last corner.
    EXPECT_EQ(plain.pV[2], nullptr);
    EXPECT_EQ(plain.clipFlags, 0);
    EXPECT_EQ(plain.attrMode, ATTRIB_COLORS);
    // Vertex 1 has the bytes 0, 0, 255, 255, so the packed word holds alpha, blue, green and red
    // from the top byte down.
    EXPECT_EQ(plain.pV[0]->attr0, 0xFFFF0000u);
    // An unclipped line is filed by its first vertex alone, here the one at distance 20. The
    // clipped line goes by its farthest, at distance 40.
    EXPECT_EQ(m_ctx->m_buckets[plain.pV[0]->depth >> 20], &plain);
    EXPECT_EQ(clipped.clipFlags, CLIP_LEFT);
    const uint32_t farBucket = uint32_t((40 * kFixOne - m_ctx->m_near) >> m_ctx->m_depthShift);
    EXPECT_EQ(m_ctx->m_buckets[farBucket], &clipped);
    Lines({0, 2}); // no culling for lines: either direction is queued
    Lines({2, 0});
    EXPECT_EQ(m_ctx->m_primitiveCount, 4);
}

TEST_F(RendererPipeline, WithoutFrustumClippingEverythingIsProjected)
{
    RenderRecorder rec(*m_ctx);
    // One vertex is behind the eye, one level with it and one at distance 500, so the projection
    // must cope with zero and negative distances.
    BeginWith({0, 0, 5 * kFixOne, kFixOne, 0, 0, 0, kFixOne, -500 * kFixOne});
    m_ctx->Disable(kCapFrustumClip);
    m_ctx->Disable(kGlCullFace);
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 1);
    EXPECT_EQ(m_ctx->m_primitives[0].clipFlags, 0);
    rec.Install();
    m_ctx->Finish();
    EXPECT_EQ(rec.m_calls.size(), 1u);
}

TEST_F(RendererPipeline, TransformMatchesTheSharedMatrixArithmetic)
{
    // Large entries make the 32-bit sums wrap; the pipeline must wrap the same way.
    const Mat34x16 m = {{0x7FFF0000, -0x12345, 0x30000},
                        {0x4000, 0x6FFF1234, -0x7FFFFFFF},
                        {-0x10000, 0x2345, 0x10000},
                        {0x7FFFFFFF, -5, 0x123456}};
    BeginWith({0x7FFFFFFF, -0x40000000, 0x12345, -3, 0x10000, 0x7FFF});
    m_ctx->LoadMatrix(m);
    m_ctx->Disable(kCapFrustumClip);
    for (int i = 0; i < 2; ++i)
    {
        RenderVertex v = {};
        m_ctx->TransformVertex(v, i);
        Vec3 out;
        // The comparison is exact, because a wider sum or another rounding in either path would
        // give different bits for these inputs.
        Mat34TransformPoint16(m, {m_vertices[i * 3], m_vertices[i * 3 + 1], m_vertices[i * 3 + 2]},
                              out);
        EXPECT_EQ(v.eyeX, out.x) << i;
        EXPECT_EQ(v.eyeY, out.y) << i;
        EXPECT_EQ(v.eyeZ, out.z) << i;
    }
}

TEST_F(RendererPipeline, ColourOnlyBucketsUseTheEyeDistance)
{
    m_ctx->m_bDepthBuffer = 0;
    BeginWith({0, 0, -10 * kFixOne, kFixOne, 0, -10 * kFixOne, 0, kFixOne, -10 * kFixOne});
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 1);
    // Without a depth buffer the field holds the plain 16.16 eye distance, 10.0, instead of the
    // scaled depth 0x11000000 that the same triangle gets with one.
    EXPECT_EQ(m_ctx->m_primitives[0].pV[0]->depth, uint32_t(10 * kFixOne));
    EXPECT_EQ(m_ctx->m_bucketLow, uint32_t((10 * kFixOne - m_ctx->m_near) >> m_ctx->m_depthShift));
    m_ctx->m_bDepthBuffer = 1;
}
} // namespace

// A box is out of view only when nothing drawn from points inside it would be queued: boxes
// about the planes of the view volume under turned and moved matrices, each filled with
// triangles between its corners and points inside it.
TEST_F(RendererPipeline, ABoxOutOfViewQueuesNothingOfWhatLiesInIt)
{
    // The fixed seed repeats the same trials on each run with a given standard library.
    std::mt19937 random(11);
    auto uniform = [&](double lo, double hi)
    { return std::uniform_real_distribution<double>(lo, hi)(random); };
    int outside = 0, inside = 0;
    for (int trial = 0; trial < 3000; ++trial)
    {
        std::vector<Fix16> xyz;
        // These are the low corner of the box, not its middle. The sizes are never negative, so lo
        // stays at or below hi on each axis, which the random points below rely on.
        const double cx = uniform(-25, 25), cy = uniform(-25, 25), cz = uniform(-135, 10);
        const double sx = uniform(0, 8), sy = uniform(0, 8), sz = uniform(0, 8);
        const Vec3 lo = {ToFix(cx), ToFix(cy), ToFix(cz)};
        const Vec3 hi = {ToFix(cx + sx), ToFix(cy + sy), ToFix(cz + sz)};
        // Bits 0, 1 and 2 of i choose the high side for x, y and z: corner 5 is (hi.x, lo.y,
        // hi.z).
        for (int i = 0; i < 8; ++i)
            for (const Fix16 c : {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z})
                xyz.push_back(c);
        for (int i = 0; i < 24; ++i)
            for (int axis = 0; axis < 3; ++axis)
            {
                const Fix16 a = (&lo.x)[axis], b = (&hi.x)[axis];
                // Adding one to the range includes both faces of the box and keeps the modulus at
                // least 1 when the box is flat on this axis.
                xyz.push_back(Fix16(a + int64_t(random() % (uint64_t(b - a) + 1))));
            }
        BeginWith(xyz);
        // Culled triangles would hide a wrong answer, since a back-facing triangle inside the view
        // would not be counted.
        m_ctx->Disable(kGlCullFace);
        // The y part of the axis is fixed at 1.0, so the axis can never be zero.
        m_ctx->Rotate(ToFix(uniform(0, 360)), ToFix(uniform(-1, 1)), kFixOne,
                      ToFix(uniform(-1, 1)));
        m_ctx->Translate(ToFix(uniform(-5, 5)), ToFix(uniform(-5, 5)), ToFix(uniform(-5, 5)));
        std::vector<uint16_t> indices;
        // The 8 corners and 24 inner points make 32 vertices, and 96 indices make 32 triangles.
        for (int i = 0; i < 96; ++i)
            indices.push_back(uint16_t(random() % 32));
        // The box is tested under the same matrix that the triangles are then drawn with; the
        // answer holds for that matrix alone.
        const bool out = m_ctx->IsBoxOutsideView(lo, hi);
        Triangles(indices);
        if (out)
        {
            // The check runs one way: a box reported outside must queue nothing. A box not
            // reported outside may also queue nothing, and such a trial adds to neither count.
            ++outside;
            EXPECT_EQ(m_ctx->m_primitiveCount, 0) << "trial " << trial;
        }
        else if (m_ctx->m_primitiveCount > 0)
            ++inside;
        m_ctx->Finish();
        m_device.End3D();
    }
    // Both kinds are met often enough for the check to mean something.
    EXPECT_GT(outside, 200);
    EXPECT_GT(inside, 200);

    // In front of the eye, around the view's axis: in view; without frustum clipping nothing
    // counts as out of view.
    BeginWith({});
    const Vec3 ahead = {-kFixOne, -kFixOne, -12 * kFixOne},
               aheadHigh = {kFixOne, kFixOne, -10 * kFixOne};
    EXPECT_FALSE(m_ctx->IsBoxOutsideView(ahead, aheadHigh));
    // The eye looks along -Z, so z from 2 to 4 lies wholly behind it.
    const Vec3 behind = {-kFixOne, -kFixOne, 2 * kFixOne},
               behindHigh = {kFixOne, kFixOne, 4 * kFixOne};
    EXPECT_TRUE(m_ctx->IsBoxOutsideView(behind, behindHigh));
    m_ctx->Disable(kCapFrustumClip);
    EXPECT_FALSE(m_ctx->IsBoxOutsideView(behind, behindHigh));
    m_device.End3D();
}
