// Triangle set-up, edge walkers, routine selection and line routines on a render context
// whose back buffer is a small array of the test's own.
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderEnums.h"
#include "graphics/renderer/raster/RasterRoutines.h"
#include "graphics/renderer/raster/SpanFillers.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// Counts how often each pixel is covered (clamped like every filler).
void CountSpan(void* row, const SpanRecord& s)
{
    // Columns are 16.16 fixed point. The shift is done unsigned and the cast to int16_t restores
    // the sign, so 0xFFFF8000 (-0.5) becomes column -1 and is clamped to 0.
    const int32_t x0 = std::max<int32_t>(int16_t(uint32_t(s.xLeft) >> 16), 0);
    // The end is exclusive: the column in the top half of xRight is left to the neighbour on the
    // right, so two triangles sharing an edge do not both count it.
    const int32_t x1 = std::min<int32_t>(int16_t(uint32_t(s.xRight) >> 16), s.surfaceWidth);
    for (int32_t x = x0; x < x1; ++x)
    {
        // Adding instead of storing lets a test tell a gap (0) from a pixel drawn twice (2).
        ++static_cast<DepthPixel*>(row)[x];
    }
}

// q is the same for each vertex made here, so a test that needs varying perspective has to
// overwrite q itself, as the gradient tests do.
RenderVertex Vertex(int x, int y, uint32_t depth = 0x10000000, uint32_t attr0 = 0)
{
    // Value initialisation zeroes the fields not set below, among them attr1, which some tests
    // fill in later.
    RenderVertex v{};
    // Coordinates are narrowed to 16 bits, so callers must keep them within -32768..32767; the
    // largest used here are 30000 either way.
    v.x = int16_t(x);
    v.y = int16_t(y);
    v.depth = depth;
    v.q = 0x10000;
    v.attr0 = attr0;
    return v;
}

// The numbers of the pixel comparisons: a linear congruential sequence, its top 24 bits.
struct PixelRand
{
    uint32_t seed;
    uint32_t operator()()
    {
        // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. Seed 11 becomes
        // 3548745448, and the call returns that shifted right by 8, 13862286.
        seed = seed * 1103515245u + 12345u;
        // The lowest bits of such a sequence repeat after very few steps, so they are dropped.
        // Results stay below 2^24.
        return seed >> 8;
    }
};

// The generator is taken by reference and moves on by one step per texel, so whatever the caller
// draws from it afterwards depends on count and on the order of the calls.
std::vector<uint16_t> RandomTexels(size_t count, PixelRand& next)
{
    std::vector<uint16_t> texels(count);
    for (uint16_t& t : texels)
        t = uint16_t(next());
    return texels;
}

// A context drawing into a DepthPixel buffer with guard rows above and below the surface.
class RasterSetup : public ::testing::Test
{
protected:
    // Guard rows in front and behind, each as wide as the surface, catch writes up to two rows
    // outside it.
    static constexpr int kGuardRows = 2;
    static constexpr uint32_t kGuard = 0xDEADBEEF;

    // Starts a fresh surface of zeros between guard rows and points the context at it. Routines,
    // texels and the other render state are left alone, so tests set those separately. Pointers
    // into the previous surface are no longer valid afterwards.
    void MakeSurface(int width, int height, bool depthBuffer = true)
    {
        // The size must be stored before Begin() is used below, because Begin() skips the leading
        // guard rows by m_width.
        m_width = width;
        m_height = height;
        // A 20 by 16 surface takes 20 * (16 + 4) = 400 entries, with the surface itself starting
        // at entry 40.
        m_pixels.assign(size_t(width) * (height + 2 * kGuardRows), kGuard);
        std::fill(Begin(), Begin() + width * height, depthBuffer ? 0u : 0u);
        // Set on every call because assign may have moved the vector's storage. The vector keeps
        // ownership and the context only gets the address.
        m_ctx->m_pColorBuffer = Begin();
        m_ctx->m_surfaceWidth = width;
        m_ctx->m_surfaceHeight = height;
        m_ctx->m_bDepthBuffer = depthBuffer;
    }

    // m_pixels is declared after m_ctx and is therefore destroyed first. Clearing the pointer here
    // keeps the context from holding a freed buffer while it is destroyed.
    void TearDown() override { m_ctx->m_pColorBuffer = nullptr; }

    DepthPixel* Begin() { return m_pixels.data() + m_width * kGuardRows; }
    // There is no range check: x and y must lie on the surface, since a y of -1 would read a guard
    // row.
    DepthPixel At(int x, int y) { return Begin()[y * m_width + x]; }
    bool GuardsIntact() const
    {
        // Entries in one guard block. The first block is compared from the front of the vector,
        // the second from its end, so the surface between them is not looked at.
        const size_t guard = size_t(m_width) * kGuardRows;
        return std::all_of(m_pixels.begin(), m_pixels.begin() + guard,
                           [](uint32_t p) { return p == kGuard; }) &&
               std::all_of(m_pixels.end() - guard, m_pixels.end(),
                           [](uint32_t p) { return p == kGuard; });
    }

    // Hands the vertices over in the caller's order without sorting them, which
    // VertexOrderDoesNotChangeThePixels depends on to try all six orders.
    void Triangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c)
    {
        m_ctx->DrawSortedTriangle(&a, &b, &c);
    }

    // Draws the triangles of tris, three vertices each, and returns the surface's pixels.
    std::vector<DepthPixel> DrawTriangles(const std::vector<RenderVertex>& tris)
    {
        // Writing the condition as i + 3 <= size avoids an unsigned underflow on an empty list and
        // leaves out an incomplete triangle at the end.
        for (size_t i = 0; i + 3 <= tris.size(); i += 3)
            Triangle(tris[i], tris[i + 1], tris[i + 2]);
        EXPECT_TRUE(GuardsIntact());
        // The pixels are returned as a copy, so the caller can call MakeSurface for a second run
        // and still compare both results.
        return {Begin(), Begin() + m_width * m_height};
    }

    std::unique_ptr<CRenderContext> m_ctx = std::make_unique<CRenderContext>();
    std::vector<DepthPixel> m_pixels;
    int m_width = 0, m_height = 0;
};

// A jittered grid of points from edge to edge, two triangles per cell.
std::vector<RenderVertex> MeshTriangles(int width, int height, int cells, uint32_t seed)
{
    // Points are stored row by row, cells + 1 to a row, which the index arithmetic of the second
    // loop relies on.
    std::vector<RenderVertex> points;
    for (int j = 0; j <= cells; ++j)
    {
        for (int i = 0; i <= cells; ++i)
        {
            // Multiplying before dividing makes the last point land exactly on width or height.
            // With width 48 and 6 cells the columns are 0, 8, 16 up to 48, one past the last
            // pixel, as right and bottom ends are exclusive.
            int x = i * width / cells, y = j * height / cells;
            // Only inner points are moved. The border stays straight, so the mesh fills the
            // rectangle exactly and a coverage test can expect every pixel.
            if (i > 0 && i < cells && j > 0 && j < cells)
            {
                seed = seed * 1103515245u + 12345u;
                // seed >> 16 is at most 65535 and so never negative as an int; the remainder less
                // 3 gives an offset from -3 to 3.
                x += int(seed >> 16) % 7 - 3;
                seed = seed * 1103515245u + 12345u;
                y += int(seed >> 16) % 7 - 3;
            }
            points.push_back(Vertex(x, y));
        }
    }
    std::vector<RenderVertex> tris;
    for (int j = 0; j < cells; ++j)
    {
        for (int i = 0; i < cells; ++i)
        {
            // Index of the cell's top left point. With 6 cells, i = 2 and j = 1 give p = 9; its
            // right neighbour is 10 and the two points below are 16 and 17.
            const int p = j * (cells + 1) + i;
            const RenderVertex &a = points[p], &b = points[p + 1];
            const RenderVertex &c = points[p + cells + 1], &d = points[p + cells + 2];
            // Neighbouring cells are split along opposite diagonals, a to d or b to c, so that
            // shared edges of both slopes occur.
            const bool flip = ((i + j) & 1) != 0;
            const RenderVertex cell[6] = {a, b, d, a, d, c};
            const RenderVertex flipped[6] = {a, b, c, b, d, c};
            // Vertices are copied, so a shared point appears once for each triangle that uses it.
            // Tests that later give every entry random attributes thus get different values at the
            // same position, while positions still match.
            tris.insert(tris.end(), flip ? flipped : cell, (flip ? flipped : cell) + 6);
        }
    }
    return tris;
}
} // namespace

TEST_F(RasterSetup, SharedEdgesAreDrawnExactlyOnce)
{
    // A mesh from edge to edge of the surface, and one reaching past its four sides: the rows
    // above, below and beside it are clamped away, every row of it drawn.
    for (const int overhang : {0, 9})
        for (EdgeWalkFn walker : {&EdgeWalkFlat32, &EdgeWalkTexZ, &EdgeWalkPerspZ})
        {
            // With an overhang of 9 the mesh measures 66 by 58. After the shift below it runs from
            // -9 to 57 across and from -9 to 49 down, past all four sides of the 48 by 40 surface.
            std::vector<RenderVertex> tris =
                MeshTriangles(48 + 2 * overhang, 40 + 2 * overhang, 6, 7);
            for (RenderVertex& v : tris)
            {
                v.x = int16_t(v.x - overhang);
                v.y = int16_t(v.y - overhang);
            }
            MakeSurface(48, 40);
            m_ctx->m_pfnEdgeWalker = walker;
            // Counting in place of drawing checks only the rows and span ends that each walker
            // produces, so one test serves walkers with different interpolated values.
            m_ctx->m_pfnSpan = &CountSpan;
            for (size_t i = 0; i < tris.size(); i += 3)
            {
                Triangle(tris[i], tris[i + 1], tris[i + 2]);
            }
            for (int y = 0; y < 40; ++y)
            {
                for (int x = 0; x < 48; ++x)
                {
                    // The count must be exactly one: 0 is a gap between triangles and 2 an edge
                    // that both neighbours drew.
                    ASSERT_EQ(At(x, y), 1u)
                        << "overhang " << overhang << " pixel " << x << "," << y;
                }
            }
        }
}

TEST_F(RasterSetup, VertexOrderDoesNotChangeThePixels)
{
    const RenderVertex v[3] = {Vertex(3, 1), Vertex(17, 6), Vertex(7, 14)};
    const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    std::vector<DepthPixel> first;
    for (const auto& o : orders)
    {
        // Each order needs an empty surface, because CountSpan adds to what is already there.
        MakeSurface(20, 16);
        m_ctx->m_pfnEdgeWalker = &EdgeWalkFlat32;
        m_ctx->m_pfnSpan = &CountSpan;
        Triangle(v[o[0]], v[o[1]], v[o[2]]);
        if (first.empty())
        {
            // The first order becomes the reference for the other five. The whole vector is kept,
            // so the comparison covers the guard rows as well.
            first = m_pixels;
        }
        EXPECT_EQ(m_pixels, first) << o[0] << o[1] << o[2];
    }
}

TEST_F(RasterSetup, FlatTopTakesTheLeftmostEndAndSkipsTheBottomRow)
{
    MakeSurface(16, 12);
    m_ctx->m_pfnEdgeWalker = &EdgeWalkFlat32;
    m_ctx->m_pfnSpan = &CountSpan;
    Triangle(Vertex(10, 2), Vertex(4, 2), Vertex(7, 8)); // middle left of top
    for (int x = 0; x < 16; ++x)
    {
        // The top row runs from the smaller x to the larger although the vertices come in the
        // other order; column 10 is the exclusive end.
        EXPECT_EQ(At(x, 2), x >= 4 && x < 10 ? 1u : 0u) << x;
    }
    for (int x = 0; x < 16; ++x)
    {
        EXPECT_EQ(At(x, 8), 0u);
    }
    // Row 7 is 5/6 of the way down: the left edge is at 4 + 3 * 5/6 = 6.5 and the right one at 10
    // - 3 * 5/6 = 7.5. Their integer parts are 6 and 7, so only column 6 is covered.
    EXPECT_EQ(At(6, 7), 1u); // edges at 6.5 and 7.5
    EXPECT_EQ(At(7, 7), 0u);
}

TEST_F(RasterSetup, DegenerateTrianglesDrawNothing)
{
    // A horizontal, a diagonal and a vertical line, each of zero area. Zero has no reciprocal, so
    // a walker that derives gradients from the area has to cope with this before dividing.
    const RenderVertex cases[][3] = {{Vertex(1, 3), Vertex(9, 3), Vertex(5, 3)},
                                     {Vertex(1, 1), Vertex(5, 5), Vertex(9, 9)},
                                     {Vertex(4, 2), Vertex(4, 9), Vertex(4, 6)}};
    for (EdgeWalkFn walker : {&EdgeWalkFlat32, &EdgeWalkPerspZ})
    {
        for (const auto& t : cases)
        {
            MakeSurface(12, 12);
            m_ctx->m_pfnEdgeWalker = walker;
            m_ctx->m_pfnSpan = &CountSpan;
            Triangle(t[0], t[1], t[2]);
            EXPECT_TRUE(std::all_of(Begin(), Begin() + 144, [](uint32_t p) { return p == 0; }));
        }
    }
}

TEST_F(RasterSetup, RowsAndSpansStayInsideTheSurface)
{
    // Vertices a little and far outside the surface, as rounding at the clip planes or
    // unclipped drawing leave them.
    const RenderVertex cases[][3] = {{Vertex(-1, -1), Vertex(17, 4), Vertex(3, 13)},
                                     {Vertex(-3000, -40), Vertex(30000, 9), Vertex(5, 900)},
                                     {Vertex(8, -600), Vertex(-700, 11), Vertex(16, 12)}};
    struct Routine
    {
        EdgeWalkFn walker;
        SpanFn span;
    } routines[] = {{&EdgeWalkFlatZ, &SpanFlatZTestWrite},
                    {&EdgeWalkTexZ, kSpanTexZTestWrite[0]},
                    {&EdgeWalkPerspZ, kSpanTexPerspZTestWrite[0]}};
    // One non-zero texel value throughout, so the texel address does not influence the outcome.
    std::vector<uint16_t> tex(32 * 32, 0x1234);
    for (const Routine& r : routines)
    {
        for (const auto& t : cases)
        {
            MakeSurface(16, 12);
            // The upper half of a pixel is its depth and smaller means nearer. 0xFFFF is the
            // farthest value, so the vertices' depth of 0x1000 passes the test.
            std::fill(Begin(), Begin() + 16 * 12, 0xFFFF0000u);
            m_ctx->m_pfnEdgeWalker = r.walker;
            m_ctx->m_pfnSpan = r.span;
            m_ctx->m_pTexels = tex.data();
            Triangle(t[0], t[1], t[2]);
            EXPECT_TRUE(GuardsIntact());
            // Pixel (8, 5) lies inside each of the triangles. Without this check a walker that
            // rejected them completely would also leave the guards intact.
            EXPECT_NE(At(8, 5), 0xFFFF0000u);
        }
    }
}

TEST_F(RasterSetup, AffineWalkInterpolatesDepthAndTexture)
{
    // u runs from 0 at x = 0 to 1.0 at x = 32 on every row; depth follows y.
    MakeSurface(32, 8);
    std::fill(Begin(), Begin() + 32 * 8, 0xFFFF0000u);
    std::vector<uint16_t> tex(32 * 32);
    for (int i = 0; i < 32 * 32; ++i)
    {
        // Each texture row holds 1 to 32, so the value read back reveals the column that was
        // sampled, whatever the row, and is never 0.
        tex[i] = uint16_t(i % 32 + 1);
    }
    // Depth grows by 0x08000000 over 8 rows, or 0x01000000 per row. In the upper half of the pixel
    // that is 0x100 per row, so row 3 must read 0x1300.
    RenderVertex a = Vertex(0, 0, 0x10000000, 0), b = Vertex(32, 0, 0x10000000, 0x10000);
    RenderVertex c = Vertex(0, 8, 0x18000000, 0), d = Vertex(32, 8, 0x18000000, 0x10000);
    m_ctx->m_pfnEdgeWalker = &EdgeWalkTexZ;
    m_ctx->m_pfnSpan = kSpanTexZTestWrite[0];
    m_ctx->m_pTexels = tex.data();
    // Both triangles share the diagonal from a to d, so the values must also agree across that
    // edge.
    Triangle(a, b, d);
    Triangle(a, d, c);
    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 32; ++x)
        {
            // u advances by one texel per column here, and the sampled column may be off by one
            // through rounding. Depth is constant along a row and is compared exactly.
            EXPECT_NEAR(int(At(x, y) & 0xFFFF), x + 1, 1) << x << "," << y;
            EXPECT_EQ(At(x, y) >> 16, 0x1000u + uint32_t(y) * 0x100u) << x << "," << y;
        }
    }
}

namespace
{
// One set of render state for the selector. Tables with texel modes are indexed by widthClass * 3
// + texelMode, where the cases use mode 0 for opaque, 1 for keyed and 2 for alpha textures.
struct Selection
{
    const char* name;
    bool depthBuffer, textured, depthTest, depthMask, blend, perspective, flatDepthSpans;
    uint32_t blendSrc, blendDst;
    int widthClass, texelMode;
    bool smoothColours;
};
} // namespace

class RasterSelection : public RasterSetup
{
protected:
    // Writes all the state listed in Selection and then runs the selector. m_uDepthFunc is not
    // touched, so a test can set it beforehand and have it survive the call.
    void Apply(const Selection& s)
    {
        // The selection tests draw nothing; the texels only supply a non-null pointer. The vector
        // is filled before data() is taken below because assign may reallocate.
        m_texels.assign(256 * 256, 0);
        CRenderContext& c = *m_ctx;
        c.m_bDepthBuffer = s.depthBuffer;
        c.m_bTexCoordArray = s.textured;
        c.m_bTexture2D = s.textured;
        c.m_pTexCoordArray = s.textured ? m_arrays : nullptr;
        c.m_pColorArray = s.smoothColours ? reinterpret_cast<const uint8_t*>(m_arrays) : nullptr;
        // Width is 32 << widthClass, so classes 0 to 3 stand for 32, 64, 128 and 256 texels, and
        // class 4 for 512.
        m_object = TextureObject{1, s.texelMode, 32 << s.widthClass, 32, s.widthClass, 0, nullptr};
        c.m_pBoundTexture = s.textured ? &m_object : nullptr;
        c.m_pTexels = s.textured ? m_texels.data() : nullptr;
        c.m_uTexHeightClass = 0;
        c.m_bDepthTest = s.depthTest;
        c.m_bDepthMask = s.depthMask;
        c.m_bBlend = s.blend;
        c.m_uBlendSrc = s.blendSrc;
        c.m_uBlendDst = s.blendDst;
        c.m_bPerspective = s.perspective;
        c.m_bFlatDepthSpans = s.flatDepthSpans;
        c.m_bColorArray = s.smoothColours;
        // The shade model stays smooth in all cases, so it is the colour array that decides
        // between Gouraud and flat routines.
        c.m_uShadeModel = kGlSmooth;
        // Both pointers are cleared so that a routine left by the preceding case cannot satisfy
        // the checks, and a branch that sets nothing shows up as null.
        c.m_pfnEdgeWalker = nullptr;
        c.m_pfnSpan = nullptr;
        c.SelectTriangleRoutine();
    }
    TextureObject m_object{};
    std::vector<uint16_t> m_texels;
    // Only the address is used, as a non-null array pointer for texture coordinates and colours.
    Fix16 m_arrays[4] = {};
};

TEST_F(RasterSelection, TriangleRoutines)
{
    constexpr uint32_t kSa = kGlSrcAlpha, kIsa = kGlOneMinusSrcAlpha;
    CRenderContext& c = *m_ctx;
    // Expected entries follow widthClass * 3 + texelMode: class 2 with mode 1 gives entry 7. The
    // additive tables have one entry per width class, so class 3 with mode 2 gives entry 3.
    // Additive cases expect an affine walker even when perspective is on.
    struct Expect
    {
        Selection s;
        EdgeWalkFn walker;
        SpanFn span;
    } cases[] = {
        {{"z tex test+write", true, true, true, true, false, false, false, 1, 0, 1, 0, false},
         &EdgeWalkTexZ,
         c.SpanTexZTestWrite[3]},
        {{"z tex write", true, true, false, true, false, false, false, 1, 0, 2, 1, false},
         &EdgeWalkTexZ,
         c.SpanTexZWrite[7]},
        {{"z tex test", true, true, true, false, false, false, false, 1, 0, 3, 2, false},
         &EdgeWalkTexZ,
         c.SpanTexZTest[11]},
        {{"z tex neither", true, true, false, false, false, false, false, 1, 0, 0, 0, false},
         &EdgeWalkTex32,
         c.SpanTex32[0]},
        {{"z persp", true, true, true, true, false, true, false, 1, 0, 1, 2, false},
         &EdgeWalkPerspZ,
         c.SpanTexPerspZTestWrite[5]},
        {{"z persp neither", true, true, false, false, false, true, false, 1, 0, 1, 1, false},
         &EdgeWalkPersp32,
         c.SpanTexPersp32[4]},
        {{"z additive", true, true, true, true, true, true, false, 1, 1, 2, 0, false},
         &EdgeWalkTexZ,
         c.SpanTexAdd32[2]},
        {{"z alpha texture blended", true, true, true, true, true, false, false, kSa, kIsa, 0, 2,
          false},
         &EdgeWalkTexZ,
         c.SpanTexZTestWrite[2]},
        // Blending an opaque texture with a pair other than ONE, ONE: drawn unblended.
        {{"z opaque blended", true, true, true, true, true, false, false, kSa, kIsa, 1, 0, false},
         &EdgeWalkTexZ,
         c.SpanTexZTestWrite[3]},
        {{"z opaque blended persp", true, true, true, false, true, true, false, kSa, kIsa, 1, 0,
          false},
         &EdgeWalkPerspZ,
         c.SpanTexPerspZTest[3]},
        {{"z flat", true, false, true, true, false, false, false, 1, 0, 0, 0, false},
         &EdgeWalkFlatZ,
         &SpanFlatZTestWrite},
        {{"z flat blend write", true, false, false, true, true, false, false, kSa, kIsa, 0, 0,
          false},
         &EdgeWalkFlatZ,
         &SpanFlatBlendZWrite},
        {{"z flat neither", true, false, false, false, false, false, false, 1, 0, 0, 0, false},
         &EdgeWalkFlat32,
         &SpanFlat32},
        {{"z flat blend neither", true, false, false, false, true, false, false, kSa, kIsa, 0, 0,
          false},
         &EdgeWalkFlat32,
         &SpanFlatBlend32},
        {{"16 tex", false, true, true, true, false, false, false, 1, 0, 2, 1, false},
         &EdgeWalkTex16,
         c.SpanTex16[7]},
        {{"16 tex alpha blend", false, true, false, false, true, false, false, kSa, kIsa, 0, 2,
          false},
         &EdgeWalkTex16,
         c.SpanTex16[2]},
        {{"16 additive", false, true, false, false, true, true, false, 1, 1, 3, 2, false},
         &EdgeWalkTex16,
         c.SpanTexAdd16[3]},
        {{"16 persp", false, true, false, false, false, true, false, 1, 0, 1, 1, false},
         &EdgeWalkPersp16,
         c.SpanTexPersp16[4]},
        {{"16 flat-z persp", false, true, false, false, false, true, true, 1, 0, 1, 0, false},
         EdgeWalkPerspFlatZ16,
         c.SpanTexPerspFlatZ16[3]},
        // No constant-depth filler for keyed textures: the perspective filler draws them.
        {{"16 flat-z keyed", false, true, false, false, false, true, true, 1, 0, 1, 1, false},
         &EdgeWalkPersp16,
         c.SpanTexPersp16[4]},
        // A blend pair the colour-only fillers do not know draws unblended.
        {{"16 tex odd blend", false, true, false, false, true, false, false, 1, kIsa, 0, 0, false},
         &EdgeWalkTex16,
         c.SpanTex16[0]},
        {{"16 flat", false, false, false, false, false, false, false, 1, 0, 0, 0, false},
         &EdgeWalkFlat16,
         &SpanFlat16},
        {{"16 flat add", false, false, false, false, true, false, false, 1, 1, 0, 0, false},
         &EdgeWalkFlat16,
         &SpanFlatAdd16},
        {{"16 flat blend", false, false, false, false, true, false, false, kSa, kIsa, 0, 0, false},
         &EdgeWalkFlat16,
         &SpanFlatBlend16},
        {{"16 gouraud", false, false, false, false, false, false, false, 1, 0, 0, 0, true},
         &EdgeWalkGouraud16,
         &SpanGouraud16},
        {{"16 gouraud blend", false, false, false, false, true, false, false, kSa, kIsa, 0, 0,
          true},
         &EdgeWalkGouraud16,
         &SpanGouraudBlend16},
        {{"16 gouraud add", false, false, false, false, true, false, false, 1, 1, 0, 0, true},
         &EdgeWalkGouraud16,
         &SpanGouraudAdd16},
        {{"16 gouraud odd blend", false, false, false, false, true, false, false, 1, 0, 0, 0, true},
         &EdgeWalkGouraud16,
         &SpanGouraud16},
        // A texture of a size no filler serves is walked but draws nothing.
        {{"z tex class 4", true, true, true, true, false, false, false, 1, 0, 4, 0, false},
         &EdgeWalkFlat32,
         &SpanNone},
    };
    for (const Expect& e : cases)
    {
        Apply(e.s);
        EXPECT_EQ(c.m_pfnEdgeWalker, e.walker) << e.s.name;
        EXPECT_EQ(c.m_pfnSpan, e.span) << e.s.name;
        // Needed beside the comparison above: if a table entry were itself null, the selected and
        // expected pointers would be equal and the case would pass.
        EXPECT_NE(c.m_pfnSpan, nullptr) << e.s.name;
    }
    // Depth function GL_ALWAYS means no test.
    Selection always = cases[0].s;
    // Has to be set before Apply, which runs the selector. The first case is class 1, mode 0 with
    // depth writes on, so dropping the test leads to entry 3 of the table that only writes.
    c.m_uDepthFunc = kGlAlways;
    Apply(always);
    EXPECT_EQ(c.m_pfnSpan, c.SpanTexZWrite[3]);
}

TEST_F(RasterSelection, EveryStateGetsARoutine)
{
    // Every combination of the state the selector reads leaves a walker and a filler.
    const uint32_t pairs[][2] = {{1, 0}, {1, 1}, {kGlSrcAlpha, kGlOneMinusSrcAlpha}, {0, 1}};
    // Seven flags give 128 combinations; with four blend pairs and three modes that makes 1536
    // selections.
    for (int bits = 0; bits < 128; ++bits)
    {
        for (const auto& pair : pairs)
        {
            for (int mode = 0; mode < 3; ++mode)
            {
                // Each bit feeds one flag in declaration order, so a reported value of 5 means
                // depth buffer and depth test. Mode serves as width class and texel mode together,
                // and the colour array is on exactly when texturing is off.
                Selection s{"any",
                            (bits & 1) != 0,
                            (bits & 2) != 0,
                            (bits & 4) != 0,
                            (bits & 8) != 0,
                            (bits & 16) != 0,
                            (bits & 32) != 0,
                            (bits & 64) != 0,
                            pair[0],
                            pair[1],
                            mode,
                            mode,
                            (bits & 2) == 0};
                Apply(s);
                ASSERT_NE(m_ctx->m_pfnEdgeWalker, nullptr) << bits << " " << mode;
                ASSERT_NE(m_ctx->m_pfnSpan, nullptr) << bits << " " << mode;
            }
        }
    }
}

TEST_F(RasterSelection, LineRoutines)
{
    CRenderContext& c = *m_ctx;
    // The sixteen cases with a depth buffer cover every combination of the other four flags.
    // Without one, test and write must have no influence, which the last four cases check by
    // varying them.
    struct Case
    {
        bool depthBuffer, gouraud, test, write, blend;
        LineFn expected;
    } cases[] = {
        {true, true, true, true, true, &LineGouraudZTestWriteBlend},
        {true, true, true, true, false, &LineGouraudZTestWrite},
        {true, true, false, true, true, &LineGouraudZWriteBlend},
        {true, true, false, true, false, &LineGouraudZWrite},
        {true, true, true, false, true, &LineGouraudZTestBlend},
        {true, true, true, false, false, &LineGouraudZTest},
        {true, true, false, false, true, &LineGouraud32Blend},
        {true, true, false, false, false, &LineGouraud32},
        {true, false, true, true, true, &LineFlatZTestWriteBlend},
        {true, false, true, true, false, &LineFlatZTestWrite},
        {true, false, false, true, true, &LineFlatZWriteBlend},
        {true, false, false, true, false, &LineFlatZWrite},
        {true, false, true, false, true, &LineFlatZTestBlend},
        {true, false, true, false, false, &LineFlatZTest},
        {true, false, false, false, true, &LineFlat32Blend},
        {true, false, false, false, false, &LineFlat32},
        {false, true, true, true, true, &LineGouraud16Blend},
        {false, true, false, false, false, &LineGouraud16},
        {false, false, true, false, true, &LineFlat16Blend},
        {false, false, false, true, false, &LineFlat16},
    };
    for (const Case& k : cases)
    {
        c.m_bDepthBuffer = k.depthBuffer;
        c.m_uShadeModel = kGlSmooth;
        c.m_bColorArray = k.gouraud;
        // Any non-null address will do. It stays set for flat cases too, so the choice there must
        // come from m_bColorArray.
        c.m_pColorArray = reinterpret_cast<const uint8_t*>(&k);
        c.m_bDepthTest = k.test;
        c.m_bDepthMask = k.write;
        c.m_bBlend = k.blend;
        c.SelectLineRoutine();
        // No two cases expect the same routine, so a pointer left over from the preceding case
        // would fail here although m_pfnLine is not cleared.
        EXPECT_EQ(c.m_pfnLine, k.expected);
    }
}

namespace
{
// Takes a non-zero pixel as drawn, so it needs a surface of zeros and a line colour other than 0.
std::vector<int> CoveredColumns(const std::vector<DepthPixel>& row)
{
    std::vector<int> xs;
    for (size_t x = 0; x < row.size(); ++x)
    {
        if (row[x] != 0)
        {
            xs.push_back(int(x));
        }
    }
    return xs;
}
} // namespace

TEST_F(RasterSetup, LinesDrawOneEndAndTheSameRunInBothDirections)
{
    MakeSurface(20, 12);
    // Record the order of the pixels through a blended line over a marked row.
    RenderVertex a = Vertex(10, 5, 0x10000000, 0xFFFF), b = Vertex(13, 5, 0x10000000, 0xFFFF);
    // Line routines are called directly, without the selector, so the render flags do not decide
    // which one runs.
    LineFlat32(*m_ctx, &a, &b);
    std::vector<DepthPixel> row(Begin() + 5 * 20, Begin() + 6 * 20);
    EXPECT_EQ(CoveredColumns(row), (std::vector<int>{10, 11, 12}));

    // Reverse: depth interpolated from the first vertex shows the order 12, 11, 10.
    MakeSurface(20, 12);
    std::fill(Begin(), Begin() + 240, 0xFFFF0000u);
    // Depth rises by 0x30000000 over three steps. The first vertex's depth belongs to the first
    // pixel drawn, column 12, and not to column 13.
    RenderVertex c = Vertex(13, 5, 0x10000000, 0xFFFF), d = Vertex(10, 5, 0x40000000, 0xFFFF);
    LineFlatZTestWrite(*m_ctx, &c, &d);
    EXPECT_EQ(At(12, 5), 0x1000FFFFu);
    EXPECT_EQ(At(11, 5), 0x1FFFFFFFu); // steps are truncated
    EXPECT_EQ(At(10, 5), 0x2FFFFFFFu);
    // Column 13 is left out in this direction as well: the larger x is the excluded end whichever
    // vertex comes first.
    EXPECT_EQ(At(13, 5), 0xFFFF0000u);

    // Steep lines both ways cover the same rows.
    for (const auto& ends : {std::pair{Vertex(3, 2), Vertex(6, 9)}, {Vertex(6, 9), Vertex(3, 2)}})
    {
        MakeSurface(20, 12);
        RenderVertex p = ends.first, q = ends.second;
        // The low 16 bits are the colour. It must not be 0, or the drawn pixels could not be told
        // from the background.
        p.attr0 = q.attr0 = 0x001F;
        LineFlat32(*m_ctx, &p, &q);
        int rows = 0;
        for (int y = 0; y < 12; ++y)
        {
            const bool any = std::any_of(Begin() + y * 20, Begin() + (y + 1) * 20,
                                         [](uint32_t px) { return px != 0; });
            rows += any;
            // The lower end, row 9, is the excluded one in both directions, which leaves rows 2 to
            // 8, seven in all.
            EXPECT_EQ(any, y >= 2 && y < 9) << y;
        }
        EXPECT_EQ(rows, 7);
    }
}

TEST_F(RasterSetup, LinePixelOperations)
{
    MakeSurface(8, 4);
    // A single point draws nothing.
    RenderVertex p = Vertex(3, 1, 0x10000000, 0xFFFF);
    // With both ends equal the run with one excluded end is empty.
    LineFlat32(*m_ctx, &p, &p);
    EXPECT_TRUE(std::all_of(Begin(), Begin() + 32, [](uint32_t px) { return px == 0; }));

    // Black with alpha nibble 8 over white: mid grey.
    std::fill(Begin(), Begin() + 32, 0xFFFFFFFFu);
    RenderVertex a = Vertex(0, 1, 0x10000000, 0x00080000), b = Vertex(4, 1, 0x10000000, 0x80000);
    LineFlat32Blend(*m_ctx, &a, &b);
    // Each channel of white is halved: 31, 63, 31 become 15, 31, 15, which packs to 0x7BEF. The
    // upper half stays 0xFFFF because this routine writes no depth.
    EXPECT_EQ(At(0, 1), 0xFFFF7BEFu);
    LineFlatZTestWriteBlend(*m_ctx, &a, &b);
    // The same blend over the result of the first line halves 15, 31, 15 again to 7, 15, 7, or
    // 0x39E7, and this routine stores the depth 0x1000 too.
    EXPECT_EQ(At(1, 1), 0x100039E7u);

    // Behind already drawn geometry: untouched.
    std::fill(Begin(), Begin() + 32, 0x08001234u);
    // Depth 0x2000 is farther than the stored 0x0800, so every pixel must fail. The low byte of
    // the colour is red, the next one green.
    RenderVertex g0 = Vertex(0, 2, 0x20000000, 0xFF0000FF),
                 g1 = Vertex(8, 2, 0x20000000, 0xFF00FF00);
    LineGouraudZTestWrite(*m_ctx, &g0, &g1);
    EXPECT_TRUE(std::all_of(Begin(), Begin() + 32, [](uint32_t px) { return px == 0x08001234; }));

    // Gouraud channels: red at the first end, blending toward green.
    std::fill(Begin(), Begin() + 32, 0xFFFF0000u);
    LineGouraudZTestWrite(*m_ctx, &g0, &g1);
    EXPECT_EQ(At(0, 2), 0x2000F800u);
    // Column 4 is halfway along the 8 steps: red has fallen and green risen to 127. Packed to five
    // and six bits these are 15 and 31, with no blue.
    EXPECT_EQ(At(4, 2) & 0xFFFF, (uint32_t(127 >> 3) << 11) | (uint32_t(127 >> 2) << 5));
}

TEST_F(RasterSetup, LinesStayInsideTheSurface)
{
    MakeSurface(10, 6);
    // The pairs leave the surface on the left and right, at top and bottom, and diagonally. The
    // last one spans 60000 columns, more than a signed 16-bit difference can hold.
    const RenderVertex ends[][2] = {{Vertex(-5, 2), Vertex(14, 3)},
                                    {Vertex(4, -7), Vertex(5, 12)},
                                    {Vertex(12, 8), Vertex(-3, -2)},
                                    {Vertex(-30000, 1), Vertex(30000, 4)}};
    for (const auto& e : ends)
    {
        RenderVertex a = e[0], b = e[1];
        a.attr0 = b.attr0 = 0xFFFF;
        LineFlat32(*m_ctx, &a, &b);
        LineGouraudZWriteBlend(*m_ctx, &a, &b);
        EXPECT_TRUE(GuardsIntact());
    }
}

namespace
{
// The record is copied because it arrives by reference and is examined only after the triangle is
// done. The row pointer is kept to work out y later.
struct KeptSpan
{
    const void* row;
    SpanRecord span;
};
// Span routines are plain functions without a user argument, so the records are collected in a
// global. Each case must clear it before drawing.
std::vector<KeptSpan> g_spans;
void KeepSpan(void* row, const SpanRecord& s)
{
    g_spans.push_back({row, s});
}
} // namespace

TEST_F(RasterSetup, PerspectiveGradientsOfTinyTriangles)
{
    // Areas of 1 and 2 pixels need more than 32 bits for the reciprocal of the area. q is a
    // plane: 1.0 per pixel in x, 0.5 per row in y; each span's values belong to its first
    // pixel plus one x step.
    const RenderVertex cases[][3] = {{Vertex(0, 0), Vertex(1, 0), Vertex(0, 1)},
                                     {Vertex(3, 2), Vertex(5, 2), Vertex(3, 3)},
                                     {Vertex(5, 0), Vertex(3, 2), Vertex(9, 4)}};
    // The base of 0x100000 keeps q well above zero. The point (3, 2) gets 0x100000 + 0x30000 +
    // 0x10000 = 0x140000.
    auto plane = [](int x, int y) { return 0x100000 + x * 0x10000 + y * 0x8000; };
    for (const auto& c : cases)
    {
        RenderVertex v[3] = {c[0], c[1], c[2]};
        for (RenderVertex& p : v)
        {
            p.q = plane(p.x, p.y);
        }
        MakeSurface(12, 8);
        m_ctx->m_pfnEdgeWalker = &EdgeWalkPerspZ;
        m_ctx->m_pfnSpan = &KeepSpan;
        g_spans.clear();
        Triangle(v[0], v[1], v[2]);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(g_spans.empty());
        for (const KeptSpan& k : g_spans)
        {
            // The distance from the surface start, counted in pixels and divided by the width of
            // 12, gives the row.
            const int y = int((static_cast<const DepthPixel*>(k.row) - Begin()) / 12);
            const int x0 = int16_t(uint32_t(k.span.xLeft) >> 16);
            EXPECT_EQ(k.span.alphaRight, 0x10000);
            // For this walker alphaLeft carries q and alphaRight its step per column. For the
            // triangle at (3, 2) the first span starts at column 3, so its value is that of (4,
            // 2), 0x150000.
            EXPECT_EQ(k.span.alphaLeft, plane(x0 + 1, y)) << x0 << "," << y;
        }
    }
}

namespace
{
// A depth-tested perspective filler through a pointer of its own, so that the walker hands it
// a record per row instead of drawing the rows inline.
template <int Mode> void PerspectiveByRecord(void* row, const SpanRecord& s)
{
    // Row 1 of the table is the class for textures 64 texels wide, the same entry the inline run
    // selects.
    kSpanTexPerspZTestWrite[1 * 3 + Mode](row, s);
}
} // namespace

TEST_F(RasterSetup, InlinePerspectiveRowsMatchTheSpanFiller)
{
    // The walker that draws opaque and alpha-blended depth-tested rows inline against the same
    // filler called per row, on jittered meshes with texels, depths and stored depths at random: q
    // varying, q the same at every vertex (rows of one reciprocal), and q and depth the same with v
    // following y only (rows of one texel row), over short and long spans, inside the surface
    // and reaching past its four sides.
    constexpr int kWidth = 96, kHeight = 40;
    // A fixed seed makes each run repeat the same numbers, so a reported pixel can be reproduced.
    PixelRand next{11};
    const std::vector<uint16_t> texels = RandomTexels(64 * 64, next);
    enum Plane
    {
        VARYING_Q,
        CONSTANT_Q,
        SCREEN_ROWS
    };
    for (const auto& [mode, byRecordFiller] :
         {std::pair{TEXEL_OPAQUE, &PerspectiveByRecord<TEXEL_OPAQUE>},
          std::pair{TEXEL_RGBA4444, &PerspectiveByRecord<TEXEL_RGBA4444>}})
        for (const Plane plane : {VARYING_Q, CONSTANT_Q, SCREEN_ROWS})
        {
            const bool constantQ = plane != VARYING_Q;
            // Two cells across give spans of about half the surface, seven give short ones; an
            // overhang of 13 pushes the outer edges past all sides.
            for (const auto& [cells, overhang] : {std::pair{2, 0}, {7, 0}, {2, 13}, {7, 13}})
            {
                std::vector<RenderVertex> tris =
                    MeshTriangles(kWidth + 2 * overhang, kHeight + 2 * overhang, cells, 5 + cells);
                const uint32_t depth = 0x20000000 + next() % 0x40000000;
                for (RenderVertex& v : tris)
                {
                    v.x = int16_t(v.x - overhang);
                    v.y = int16_t(v.y - overhang);
                    // q stays between 0x3000 and 0x22FFF, always positive, so the perspective
                    // division is defined.
                    v.q = constantQ ? 0x5400 : int32_t(0x3000 + next() % 0x20000);
                    v.depth = plane == SCREEN_ROWS ? depth : 0x20000000 + next() % 0x40000000;
                    // 0x10000 is one texture width, so values up to six widths make the texture
                    // repeat within a triangle.
                    v.attr0 = next() % (6 << 16);
                    // A negative y wraps to the two's complement of the product, so v remains a
                    // straight line across the upper border.
                    v.attr1 = plane == SCREEN_ROWS ? uint32_t(v.y) * 0x2345 : next() % (5 << 16);
                }
                std::vector<DepthPixel> start(kWidth * kHeight);
                // The shift fills the upper bits, so stored depths cover the whole 16-bit range
                // and the depth test can turn out either way from pixel to pixel.
                for (DepthPixel& p : start)
                    p = next() << 8;
                std::vector<DepthPixel> drawn[2];
                // Run 0 uses the table entry, for which the walker draws inline; run 1 uses the
                // wrapper. All else must be equal, so the surface is restored from start both
                // times.
                for (int byRecord = 0; byRecord < 2; ++byRecord)
                {
                    MakeSurface(kWidth, kHeight);
                    std::copy(start.begin(), start.end(), Begin());
                    m_ctx->m_pTexels = texels.data();
                    m_ctx->m_uTexHeightClass = 1;
                    m_ctx->m_pfnEdgeWalker = &EdgeWalkPerspZ;
                    m_ctx->m_pfnSpan =
                        byRecord ? byRecordFiller : kSpanTexPerspZTestWrite[1 * 3 + mode];
                    drawn[byRecord] = DrawTriangles(tris);
                }
                // Two runs that drew nothing would also match, so at least one pixel has to differ
                // from the start.
                EXPECT_NE(drawn[0], start);
                for (int i = 0; i < kWidth * kHeight; ++i)
                    ASSERT_EQ(drawn[0][i], drawn[1][i])
                        << "mode " << mode << " plane " << plane << " cells " << cells
                        << " overhang " << overhang << " pixel " << i % kWidth << "," << i / kWidth;
            }
        }
}

TEST_F(RasterSetup, FlatRowsClampEdgesLeavingTheSurfaceOnTheirLastRow)
{
    // Screen-parallel triangles whose left or right edge lies outside the surface only on the
    // last or the first row drawn, and one whose depth follows y alone: the inline rows
    // against the filler called per row.
    constexpr int kWidth = 24, kHeight = 8;
    std::vector<uint16_t> texels(64 * 64);
    // The multiplier is odd, so all 4096 texels differ and a row that samples the wrong address
    // shows up as a different colour.
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = uint16_t(i * 40503u + 7);
    // Both attributes are linear in the position. One column is 0x9000, or 36 of 64 texels, so
    // being off by a pixel changes the texel. At x = -1, u wraps to 0xFFFF7000, which is -0x9000.
    auto vertex = [](int x, int y, uint32_t depth)
    {
        RenderVertex v = Vertex(x, y, depth);
        v.attr0 = uint32_t(x) * 0x9000;
        v.attr1 = uint32_t(y) * 0x4000;
        return v;
    };
    // In the first triangle the left edge falls by 0.75 per row from 2: row 2 is at 0.5 and only
    // row 3, at -0.25, is outside. In the second the right edge reaches 25.75 on row 3, past the
    // width of 24. The third starts at -1 and is back inside one row later.
    const RenderVertex tris[][3] = {
        {vertex(2, 0, 0x20000000), vertex(20, 0, 0x20000000), vertex(-1, 4, 0x20000000)},
        {vertex(3, 0, 0x20000000), vertex(22, 0, 0x20000000), vertex(27, 4, 0x20000000)},
        {vertex(-1, 4, 0x20000000), vertex(12, 4, 0x20000000), vertex(5, 8, 0x20000000)},
        {vertex(1, 2, 0x20000000), vertex(21, 2, 0x20000000), vertex(9, 8, 0x26000000)}};
    std::vector<DepthPixel> drawn[2];
    for (int byRecord = 0; byRecord < 2; ++byRecord)
    {
        MakeSurface(kWidth, kHeight);
        // Depth 0x2300 lets the flat triangles at 0x2000 pass and cuts through the last one, whose
        // depth rises by 0x100 per row from 0x2000 on row 2.
        std::fill(Begin(), Begin() + kWidth * kHeight, 0x23000000u);
        m_ctx->m_pTexels = texels.data();
        m_ctx->m_uTexHeightClass = 1;
        m_ctx->m_pfnEdgeWalker = &EdgeWalkPerspZ;
        m_ctx->m_pfnSpan = byRecord ? &PerspectiveByRecord<TEXEL_OPAQUE>
                                    : kSpanTexPerspZTestWrite[1 * 3 + TEXEL_OPAQUE];
        for (const auto& t : tris)
            Triangle(t[0], t[1], t[2]);
        EXPECT_TRUE(GuardsIntact());
        drawn[byRecord].assign(Begin(), Begin() + kWidth * kHeight);
    }
    for (int i = 0; i < kWidth * kHeight; ++i)
        ASSERT_EQ(drawn[0][i], drawn[1][i]) << "pixel " << i % kWidth << "," << i / kWidth;
}

namespace
{
// An affine filler through a pointer of its own, so that the walker hands it a record per
// row instead of drawing the rows inline.
const SpanFn* g_byRecordFiller = nullptr;
// Forwards to whichever table entry is under test. The entry changes at run time, so it comes
// through the global pointer, which must be set before anything is drawn.
void AffineByRecord(void* row, const SpanRecord& s)
{
    (*g_byRecordFiller)(row, s);
}
} // namespace

TEST_F(RasterSetup, InlineAffineRowsMatchTheSpanFiller)
{
    // The walker that draws opaque rows with depth written (tested or not) inline against the
    // same filler called per row, for every width and height class: a jittered mesh with
    // texels, depths and stored depths at random, and triangles reaching past every side of
    // the surface.
    constexpr int kWidth = 72, kHeight = 40;
    // Height class 4 (past the constant classes) addresses 512 rows.
    PixelRand next{5};
    // Large enough for the widest class, 256 texels, with the 512 rows of the tallest; smaller
    // classes read only the front part.
    const std::vector<uint16_t> texels = RandomTexels(256 * 512, next);
    std::vector<RenderVertex> tris = MeshTriangles(kWidth, kHeight, 5, 3);
    // Each row holds the x and y of three vertices in turn, unpacked in the loop below.
    const int outside[][6] = {
        {-30, -20, 100, 5, 20, 70}, {40, -50, 130, 30, -9, 45}, {-60, 10, 35, 25, 10, 90}};
    for (const auto& t : outside)
        for (int k = 0; k < 3; ++k)
            tris.push_back(Vertex(t[2 * k], t[2 * k + 1]));
    for (RenderVertex& v : tris)
    {
        v.depth = 0x20000000 + next() % 0x40000000;
        // Subtracting two texture widths lets u start below zero: 0x10000 less 0x20000 wraps to
        // 0xFFFF0000, which is -1.0. This exercises wrapping on the left side too.
        v.attr0 = next() % (9 << 16) - (2 << 16);
        v.attr1 = next() % (7 << 16);
    }
    std::vector<DepthPixel> start(kWidth * kHeight);
    for (DepthPixel& p : start)
        p = next() << 8;
    // With four width classes and five height classes this makes 40 combinations, each drawn twice
    // from the same start pixels.
    for (const SpanModeTable* table : {&kSpanTexZTestWrite, &kSpanTexZWrite})
    {
        for (int w = 0; w < 4; ++w)
        {
            for (uint32_t h = 0; h < 5; ++h)
            {
                std::vector<DepthPixel> drawn[2];
                for (int byRecord = 0; byRecord < 2; ++byRecord)
                {
                    MakeSurface(kWidth, kHeight);
                    std::copy(start.begin(), start.end(), Begin());
                    m_ctx->m_pTexels = texels.data();
                    m_ctx->m_uTexHeightClass = h;
                    m_ctx->m_pfnEdgeWalker = &EdgeWalkTexZ;
                    // Set before DrawTriangles because the wrapper reads it for each row. It
                    // points into a table that outlives the test, so the address stays valid.
                    g_byRecordFiller = &(*table)[w * 3 + TEXEL_OPAQUE];
                    m_ctx->m_pfnSpan = byRecord ? &AffineByRecord : *g_byRecordFiller;
                    drawn[byRecord] = DrawTriangles(tris);
                }
                EXPECT_NE(drawn[0], start);
                for (int i = 0; i < kWidth * kHeight; ++i)
                    ASSERT_EQ(drawn[0][i], drawn[1][i])
                        << "test " << (table == &kSpanTexZTestWrite) << " width class " << w
                        << " height class " << h << " pixel " << i % kWidth << "," << i / kWidth;
            }
        }
    }
}
