/*
 * Tests how queued triangles and lines are cut against the view planes before drawing. A test
 * opens a frame with BeginWith, queues primitives, checks their clip flags, then installs a
 * recorder and flushes, so the pieces that would reach the rasteriser can be examined as vertices.
 * The new vertices and pieces live in scratch arrays of the render context, whose counts are read
 * after FlushBuckets and before Finish. One test calls the single-plane step directly, and the
 * last draws real pixels.
 */
#include "PipelineFixture.h"
#include "graphics/renderer/PrimitiveClipper.h"
#include <cmath>

namespace
{
using RendererClip = PipelineFixture;

// Half the absolute cross product of two edges, so the winding of a piece does not matter and the
// areas of several pieces can be summed.
double ScreenArea(const RenderVertex* v)
{
    return 0.5 * std::fabs(double(v[1].x - v[0].x) * (v[2].y - v[0].y) -
                           double(v[2].x - v[0].x) * (v[1].y - v[0].y));
}

// Compares eye positions only; attributes and projected values may differ unnoticed.
bool SameVertex(const RenderVertex& a, const RenderVertex& b)
{
    return a.eyeX == b.eyeX && a.eyeY == b.eyeY && a.eyeZ == b.eyeZ;
}

TEST_F(RendererClip, LeftPlaneWithTwoVerticesInsideGivesTwoTriangles)
{
    RenderRecorder rec(*m_ctx);
    // Vertex 0 far to the left; 1 and 2 on screen.
    BeginWith({-8 * kFixOne, 0, -10 * kFixOne, 2 * kFixOne, -kFixOne, -10 * kFixOne, 2 * kFixOne,
               kFixOne, -10 * kFixOne});
    Triangles({0, 1, 2});
    // Exactly one flag is set, so the piece and vertex counts below come from a single plane.
    ASSERT_EQ(m_ctx->m_primitives[0].clipFlags, CLIP_LEFT);
    rec.Install();
    m_ctx->FlushBuckets();
    ASSERT_EQ(rec.m_calls.size(), 2u);
    int fresh = 0;
    double area = 0;
    for (const RecordedPrimitive& p : rec.m_calls)
    {
        EXPECT_TRUE(p.clipped);
        area += ScreenArea(p.v);
        for (int j = 0; j < 3; ++j)
        {
            EXPECT_GE(p.v[j].x, 0);
            // Both original inside vertices have eye x = 2, so any other x marks a vertex made by
            // the clipper.
            if (p.v[j].eyeX != 2 * kFixOne)
            {
                ++fresh;
                EXPECT_LE(p.v[j].x, 1) << "new vertices lie on the left edge";
            }
        }
    }
    EXPECT_EQ(fresh, 3) << "two new vertices, one of them shared by both pieces";
    // The visible part: the whole triangle's screen area less the part left of x = 0,
    // computed in floating point from the projected corners.
    const double f = 418.0 / 10.0;
    const double x0 = 120.5 - 8 * f, x1 = 120.5 + 2 * f, yTop = 160.5 - f, yBot = 160.5 + f;
    const double whole = 0.5 * (x1 - x0) * (yBot - yTop);
    // The cut-off part is a smaller copy of the triangle with the same corner at vertex 0, so its
    // area goes with the square of its width: x0 = -213.9 over a width of 418 gives 0.512, squared
    // 0.262, and about 74% stays visible.
    const double cutWidth = 0 - x0, cut = whole * (cutWidth / (x1 - x0)) * (cutWidth / (x1 - x0));
    EXPECT_NEAR(area, whole - cut, 0.02 * whole);
    EXPECT_EQ(m_ctx->m_clipVertexCount, 2);
    m_ctx->Finish();
}

TEST_F(RendererClip, NewVerticesInterpolateTextureCoordinatesAndColoursAlongTheirEdge)
{
    // Vertex 0 left of the view; 1 and 2 inside. Each new vertex lies on edge 0-1 (below
    // the axis) or 2-0 (above it) at t = its share of the way from the inside end.
    const std::vector<Fix16> xyz = {-8 * kFixOne, 0,        -10 * kFixOne,
                                    2 * kFixOne,  -kFixOne, -10 * kFixOne,
                                    2 * kFixOne,  kFixOne,  -10 * kFixOne};
    // With the left edge at about x = -2.87, t is (-2.87 - 2) / (-8 - 2) = 0.487 on both edges. On
    // edge 0-1 that makes u about 0.487 and red about 97; on edge 2-0, u is 0.25 + 0.75 * 0.487 =
    // 0.615.
    const double u[3] = {1.0, 0.0, 0.25}, v[3] = {0.5, 0.0, 1.0};
    const uint8_t rgba[3][4] = {{200, 100, 50, 250}, {0, 0, 0, 0}, {100, 90, 80, 70}};
    // attr0 and attr1 hold u and v for a textured triangle, while an untextured one packs its four
    // colour channels into attr0 with red in the lowest byte. Each kind therefore needs its own
    // pass.
    for (bool textured : {true, false})
    {
        RenderRecorder rec(*m_ctx);
        uint32_t name = 0;
        std::vector<Fix16> uv;
        std::vector<uint8_t> colours;
        std::vector<uint16_t> texels(32 * 32, 0x1234);
        for (int i = 0; i < 3; ++i)
        {
            uv.push_back(Fix16(u[i] * kFixOne));
            uv.push_back(Fix16(v[i] * kFixOne));
            colours.insert(colours.end(), rgba[i], rgba[i] + 4);
        }
        if (textured)
        {
            m_ctx->GenTextures(1, &name);
            m_ctx->TexCoordPointer(2, 0, 0, uv.data());
            m_ctx->EnableClientState(kGlTexCoordArray);
        }
        else
        {
            m_ctx->ColorPointer(4, 0, 0, colours.data());
            m_ctx->EnableClientState(kGlColorArray);
        }
        BeginWith(xyz);
        if (textured)
        {
            m_ctx->BindTexture(0, name);
            m_ctx->TexImage2D(0, 0, 0, 32, 32, 0, 0, kGlUnsignedShort565, texels.data());
        }
        Triangles({0, 1, 2});
        rec.Install();
        m_ctx->FlushBuckets();
        ASSERT_EQ(rec.m_calls.size(), 2u);
        int fresh = 0;
        for (const RecordedPrimitive& p : rec.m_calls)
            for (const RenderVertex& n : p.v)
            {
                if (n.eyeX == 2 * kFixOne)
                    continue;
                ++fresh;
                // Vertex 0 lies on the axis, so the sign of y tells which edge a new vertex came
                // from: vertex 1 is below and vertex 2 above.
                const int r = n.eyeY < 0 ? 1 : 2; // the inside end of the edge
                const double t = double(n.eyeX - xyz[3 * r]) / double(xyz[0] - xyz[3 * r]);
                ASSERT_GT(t, 0.0);
                ASSERT_LT(t, 1.0);
                if (textured)
                {
                    EXPECT_NEAR(n.attr0 / 65536.0, u[r] + (u[0] - u[r]) * t, 2.0 / 65536) << r;
                    EXPECT_NEAR(n.attr1 / 65536.0, v[r] + (v[0] - v[r]) * t, 2.0 / 65536) << r;
                }
                else
                    for (int c = 0; c < 4; ++c)
                        EXPECT_NEAR(double(n.attr0 >> (8 * c) & 0xFF),
                                    rgba[r][c] + (rgba[0][c] - rgba[r][c]) * t, 1.0)
                            << r << " channel " << c;
            }
        EXPECT_EQ(fresh, 3) << textured;
        // The array switches outlast the frame, so without this the colour pass would still have
        // texture coordinates enabled.
        m_ctx->DisableClientState(kGlTexCoordArray);
        m_ctx->DisableClientState(kGlColorArray);
        if (textured)
            m_ctx->DeleteTexture(1, &name);
        m_ctx->Finish();
    }
}

TEST_F(RendererClip, NearPlaneWithOneVertexInFrontGivesOneSmallerTriangle)
{
    RenderRecorder rec(*m_ctx);
    // The near plane is 1.5 ahead; vertices 0 and 1 are only 1 ahead and vertex 2 is 10 ahead.
    BeginWith({0, 0, -kFixOne, kFixOne / 8, 0, -kFixOne, 0, kFixOne, -10 * kFixOne});
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 1);
    // Only the near bit is compared, so side flags may be set as well.
    ASSERT_EQ(m_ctx->m_primitives[0].clipFlags & CLIP_NEAR, CLIP_NEAR);
    rec.Install();
    m_ctx->Finish();
    ASSERT_EQ(rec.m_calls.size(), 1u);
    int onNear = 0;
    for (const RenderVertex& v : rec.m_calls[0].v)
    {
        // One fixed-point unit of slack allows for rounding in the interpolated z.
        EXPECT_LE(v.eyeZ, -m_ctx->m_near + 1);
        if (std::abs(v.eyeZ + m_ctx->m_near) <= 1)
            ++onNear;
    }
    EXPECT_EQ(onNear, 2);
}

TEST_F(RendererClip, LineBehindTheNearPlaneIsShortenedWithItsColourInterpolated)
{
    RenderRecorder rec(*m_ctx);
    const std::vector<uint8_t> colors = {0, 0, 0, 0, 200, 100, 50, 250};
    // The line runs from the eye to 3 ahead, so the near plane at 1.5 cuts it exactly halfway and
    // the expected channels need no tolerance.
    BeginWith({0, 0, 0, 0, 0, -3 * kFixOne});
    m_ctx->ColorPointer(4, 0, 0, colors.data());
    m_ctx->EnableClientState(kGlColorArray);
    Lines({0, 1});
    ASSERT_EQ(m_ctx->m_primitiveCount, 1);
    rec.Install();
    m_ctx->Finish();
    ASSERT_EQ(rec.m_calls.size(), 1u);
    const RenderVertex& a = rec.m_calls[0].v[0];
    const RenderVertex& b = rec.m_calls[0].v[1];
    EXPECT_EQ(a.eyeZ, -m_ctx->m_near) << "the first end moved onto the near plane";
    EXPECT_EQ(b.eyeZ, -3 * kFixOne);
    // Halfway: each channel at half of the far end's.
    EXPECT_EQ(a.attr0 & 0xFF, 100u);
    EXPECT_EQ(a.attr0 >> 8 & 0xFF, 50u);
    EXPECT_EQ(a.attr0 >> 16 & 0xFF, 25u);
    EXPECT_EQ(a.attr0 >> 24, 125u);
    EXPECT_EQ(a.depth, 0u) << "on the near plane: the nearest depth";
    // The moved end must be projected anew: it started at eye distance 0, where no meaningful q or
    // pixel exists.
    EXPECT_NE(a.q, 0);
    EXPECT_EQ(a.x, 120);
}

TEST_F(RendererClip, PlaneStepsByVertexSide)
{
    BeginWith({});
    RenderVertex v[3] = {};
    for (int i = 0; i < 3; ++i)
        v[i].eyeX = i * kFixOne;
    const struct
    {
        // Signed distances to the plane, one per vertex: zero or less is inside, more than zero
        // outside. They are passed in directly, so they need not match the vertex positions.
        int64_t d[3];
        int pieces, newVertices;
    } cases[] = {
        {{0, 0, 0}, 1, 0},                     // on the plane counts as inside
        {{-1, -1, -1}, 1, 0},                  // all inside, flagged for nothing crossing
        {{1, 1, 1}, 0, 0},                     // all outside
        {{-kFixOne, kFixOne, kFixOne}, 1, 2},  // one inside
        {{kFixOne, -kFixOne, -kFixOne}, 2, 2}, // two inside
        {{0, kFixOne, kFixOne}, 1, 2},
    };
    for (const auto& c : cases)
    {
        // The scratch counts are reset for each case because new vertices and the second piece are
        // appended to them.
        m_ctx->m_clipVertexCount = 0;
        m_ctx->m_clipTriangles[0] = {{&v[0], &v[1], &v[2]}};
        m_ctx->m_clipTriangleCount = 1;
        ClipTriangleAgainstPlane(*m_ctx, m_ctx->m_clipTriangles[0], c.d, false, false);
        int pieces = 0;
        for (int e = 0; e < m_ctx->m_clipTriangleCount; ++e)
            pieces += m_ctx->m_clipTriangles[e].pV[0] != nullptr;
        EXPECT_EQ(pieces, c.pieces) << c.d[0] << "," << c.d[1] << "," << c.d[2];
        EXPECT_EQ(m_ctx->m_clipVertexCount, c.newVertices) << c.d[0] << "," << c.d[1];
    }
    // One inside at t = 1/2 along both edges.
    m_ctx->m_clipVertexCount = 0;
    ClipTriangle piece = {{&v[0], &v[1], &v[2]}};
    // Edge 0-1 crosses at 1 / (1 + 1) of its one-unit length and edge 0-2 at 1 / (1 + 3) of its
    // two units, so both new vertices land at x = 0.5.
    const int64_t d[3] = {-kFixOne, kFixOne, 3 * kFixOne};
    ClipTriangleAgainstPlane(*m_ctx, piece, d, false, false);
    // The piece is trimmed in place: the inside vertex keeps its slot and the two outside ones are
    // replaced.
    EXPECT_EQ(piece.pV[0], &v[0]);
    EXPECT_EQ(piece.pV[1]->eyeX, kFixOne / 2);
    EXPECT_EQ(piece.pV[2]->eyeX, kFixOne / 2) << "a quarter of the way from 0 to 2";
}

TEST_F(RendererClip, FlaggedTriangleThatCrossesNothingIsDrawnUnchanged)
{
    RenderRecorder rec(*m_ctx);
    BeginWith({0, 0, -10 * kFixOne, kFixOne, 0, -10 * kFixOne, 0, kFixOne, -10 * kFixOne});
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 1);
    RenderPrimitive& p = m_ctx->m_primitives[0];
    // The flags are forced by hand on a triangle fully in view. They only ask for a plane test, so
    // the vertices must come through uncut and not be reported as clipped.
    p.clipFlags = CLIP_LEFT | CLIP_TOP;
    for (RenderVertex* v : p.pV)
        v->depth = 0;
    rec.Install();
    m_ctx->Finish();
    ASSERT_EQ(rec.m_calls.size(), 1u);
    EXPECT_FALSE(rec.m_calls[0].clipped);
    // Row 118 belongs to the vertex at y = 1, since 160.5 - 41.8 = 118.7 is floored; it was
    // submitted third but is recorded first.
    EXPECT_EQ(rec.m_calls[0].v[0].y, 118);
}

TEST_F(RendererClip, AcrossEveryPlaneStaysWithinTheScratchCapacities)
{
    RenderRecorder rec(*m_ctx);
    // A huge triangle through the eye's neighbourhood: it crosses the near plane and all four
    // side planes.
    BeginWith({-400 * kFixOne, -300 * kFixOne, -20 * kFixOne, 400 * kFixOne, -300 * kFixOne,
               -20 * kFixOne, 0, 500 * kFixOne, kFixOne / 2});
    // With culling off, the facing of a triangle that reaches behind the eye cannot drop it before
    // clipping.
    m_ctx->Disable(kGlCullFace);
    Triangles({0, 1, 2});
    ASSERT_EQ(m_ctx->m_primitiveCount, 1);
    // 31 sets all five low bits: the near plane and the four sides.
    EXPECT_EQ(m_ctx->m_primitives[0].clipFlags, 31);
    rec.Install();
    m_ctx->FlushBuckets();
    EXPECT_LE(m_ctx->m_clipTriangleCount, CRenderContext::kClipTriangleCapacity);
    EXPECT_LE(m_ctx->m_clipVertexCount, CRenderContext::kClipVertexCapacity);
    ASSERT_GE(rec.m_calls.size(), 1u);
    for (const RecordedPrimitive& p : rec.m_calls)
    {
        for (int j = 0; j < 3; ++j)
        {
            // One pixel of slack around the 240 x 320 view allows for rounding of vertices placed
            // on a plane.
            EXPECT_GE(p.v[j].x, -1);
            EXPECT_LE(p.v[j].x, 241);
            EXPECT_GE(p.v[j].y, -1);
            EXPECT_LE(p.v[j].y, 321);
        }
    }
    // A second flush of the same buckets clips again to the same pieces.
    const size_t first = rec.m_calls.size();
    // Flushing leaves the buckets filled, and the clipper must not have altered the queued
    // vertices or flags, or this second pass would give other pieces.
    m_ctx->FlushBuckets();
    ASSERT_EQ(rec.m_calls.size(), 2 * first);
    for (size_t i = 0; i < first; ++i)
        EXPECT_TRUE(SameVertex(rec.m_calls[i].v[0], rec.m_calls[first + i].v[0]));
    m_ctx->Finish();
}

TEST_F(RendererClip, AClippedFullScreenQuadCoversEveryPixel)
{
    // Drawn by the real rasteriser: a quad far larger than the view, crossing the side planes.
    BeginWith({-100 * kFixOne, -100 * kFixOne, -10 * kFixOne, 100 * kFixOne, -100 * kFixOne,
               -10 * kFixOne, 100 * kFixOne, 100 * kFixOne, -10 * kFixOne, -100 * kFixOne,
               100 * kFixOne, -10 * kFixOne});
    m_ctx->ClearColor(0, 0, 0, 0);
    m_ctx->Clear(0);
    m_ctx->Color(kFixOne, 0, 0, kFixOne);
    // The two triangles share the diagonal 0-2, which runs through the view. A gap there, or
    // between clipped pieces, would leave a black pixel and lower the count.
    Triangles({0, 1, 2, 0, 2, 3});
    m_device.End3D();
    // The target is counted only after the frame has ended and been swapped.
    m_ctx->SwapBuffers(0, 1);
    size_t red = 0;
    for (RGB565 p : m_target)
        red += p == 0xF800;
    EXPECT_EQ(red, m_target.size());
}
} // namespace
