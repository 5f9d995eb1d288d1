// Small scenes drawn through the whole pipeline and compared exactly with reviewed images
// in golden/. A missing golden is written from the current output (review it before
// committing); every run writes its images to the test output folder.
#include "app/ByteOrder.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderEnums.h"
#include "platform/PngFile.h"
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// Renders small scenes into an 80 x 60 RGB565 buffer and demands that each pixel equal a stored
// image. A Scene owns the context, its surface and the arrays handed to it; tests set state, queue
// draws through its helpers, then call Image, which flushes the queue and fills the buffer.
// ExpectGolden saves that buffer and compares it with the golden of the same name. State set on a
// Scene lasts until changed, so the order of Enable, Texture, Color and Draw calls decides what
// each primitive looks like.
constexpr int kWidth = 80;
constexpr int kHeight = 60;

// Converts to 16.16 fixed point, rounding to nearest instead of cutting off: 0.375 gives 24576
// exactly, and 0.8 gives 52429 from 52428.8.
Fix16 ToFix(double v)
{
    return Fix16(std::lround(v * 65536.0));
}

// A render context with its own surface, a camera looking down -z (x scale 0.5, y scale
// 0.375: square pixels at 80 x 60) and helpers that queue client arrays.
class Scene
{
public:
    explicit Scene(bool depthBuffer)
    {
        CRenderContext& c = *m_ctx;
        // Packs the size into one word, width in the low 16 bits and height above them.
        const uint32_t display = kWidth | (kHeight << 16);
        const int32_t attribs[] = {kEglDepthSize, depthBuffer ? 16 : 0, 0};
        int32_t config = 0, count = 0;
        c.Initialize(display, nullptr, nullptr);
        c.ChooseConfig(display, attribs, &config, 1, &count);
        // The surface refers to m_target's memory with a row length in pixels, so the vector must
        // not be resized afterwards.
        c.CreateWindowSurface(display, config, m_target.data(), kWidth);
        c.Viewport(0, 0, kWidth, kHeight);
        // The scales are half the view's extent at depth 1, so a scene can be checked by hand: at
        // depth 4 the view spans x from -2 to 2 and y from -1.5 to 1.5.
        c.SetProjection(ToFix(0.5), ToFix(0.375), ToFix(1.0), ToFix(100.0));
        c.MatrixMode(kGlModelView);
        c.LoadIdentity();
        c.ClearColor(ToFix(0.125), ToFix(0.25), ToFix(0.375), 0);
        c.Clear(kGlColorBufferBit | kGlDepthBufferBit);
        // Positions are used by every scene; the texture coordinate and colour arrays are switched
        // on by their helpers when first supplied.
        c.EnableClientState(kGlVertexArray);
    }

    CRenderContext& Ctx() { return *m_ctx; }

    // Eye-space positions (x, y, z triples).
    void Positions(std::initializer_list<double> xyz)
    {
        m_positions.emplace_back();
        for (double v : xyz)
        {
            m_positions.back().push_back(ToFix(v));
        }
        // The address is taken only after the last push_back, which could have moved the data.
        m_ctx->VertexPointer(3, 0, 0, m_positions.back().data());
    }

    void TexCoords(std::initializer_list<double> uv)
    {
        m_texCoords.emplace_back();
        for (double v : uv)
        {
            m_texCoords.back().push_back(ToFix(v));
        }
        m_ctx->TexCoordPointer(2, 0, 0, m_texCoords.back().data());
        // Stays enabled for later draws, so a scene that goes on to untextured geometry has to
        // disable it itself.
        m_ctx->EnableClientState(kGlTexCoordArray);
    }

    void Colors(std::initializer_list<uint32_t> rgba)
    {
        m_colors.emplace_back(rgba);
        m_ctx->ColorPointer(4, 0, 0, m_colors.back().data());
        m_ctx->EnableClientState(kGlColorArray);
    }

    void Color(int r, int g, int b, int a)
    {
        // Sets the current colour directly; it holds for following draws that use no colour array.
        m_ctx->m_color[0] = r;
        m_ctx->m_color[1] = g;
        m_ctx->m_color[2] = b;
        m_ctx->m_color[3] = a;
    }

    void Draw(uint32_t mode, std::initializer_list<uint16_t> indices)
    {
        m_indices.emplace_back(indices);
        m_ctx->DrawElements(mode, int32_t(indices.size()), 0, m_indices.back().data());
    }

    uint32_t Texture(const std::vector<uint16_t>& texels, int w, int h, uint32_t type)
    {
        uint32_t name = 0;
        m_ctx->GenTextures(1, &name);
        m_ctx->BindTexture(kGlTexture2D, name);
        // Callers pass temporary vectors, so the texels have to be taken over before this call
        // returns. The new texture stays bound for the next draw.
        m_ctx->TexImage2D(kGlTexture2D, 0, 0, w, h, 0, 0, type, texels.data());
        return name;
    }

    // A colour-keyed texture: 8-bit indices into an RGB565 palette whose entry 0 is clear.
    uint32_t KeyedTexture(const std::vector<uint16_t>& palette, const std::vector<uint8_t>& index,
                          int w, int h)
    {
        // The palette takes 256 entries of 2 bytes, hence 512, followed by one index byte per
        // texel; a 32 x 32 texture makes 1536 bytes.
        std::vector<uint8_t> data(512 + index.size());
        // Entries beyond the given palette stay zero, and the limit of 256 keeps a longer one from
        // running into the indices.
        for (size_t i = 0; i < 256 && i < palette.size(); ++i)
            StoreU16LE(data.data() + 2 * i, palette[i]);
        std::copy(index.begin(), index.end(), data.begin() + 512);
        uint32_t name = 0;
        m_ctx->GenTextures(1, &name);
        m_ctx->BindTexture(kGlTexture2D, name);
        m_ctx->CompressedTexImage2D(kGlTexture2D, 0, kGlPalette8Rgb5A1, w, h, 0,
                                    int32_t(data.size()), data.data());
        return name;
    }

    // Flushes what is queued and converts the back buffer.
    const std::vector<RGB565>& Image()
    {
        m_ctx->Finish();
        m_ctx->SwapBuffers(0, 0);
        return m_target;
    }

private:
    // Declared before m_ctx, so the pixels outlive the context that draws into them.
    std::vector<RGB565> m_target = std::vector<RGB565>(kWidth * kHeight);
    std::unique_ptr<CRenderContext> m_ctx = std::make_unique<CRenderContext>();
    // One inner vector per call, because the context is given bare pointers. When the outer vector
    // grows, the inner ones are moved and their data stays at the same address.
    std::vector<std::vector<Fix16>> m_positions, m_texCoords;
    std::vector<std::vector<uint32_t>> m_colors;
    std::vector<std::vector<uint16_t>> m_indices;
};

// 32 x 32 texels: 8-texel checks of two colours with a red row and a green column marking
// the origin.
std::vector<uint16_t> Checker(uint16_t a, uint16_t b)
{
    std::vector<uint16_t> t(32 * 32);
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 32; ++x)
        {
            // Picks a where exactly one of the two check numbers is odd: texel (9, 3) gives 1 ^ 0
            // and takes a, while (9, 9) gives 1 ^ 1 and takes b.
            t[y * 32 + x] = ((x >> 3) ^ (y >> 3)) & 1 ? a : b;
            if (y == 0)
            {
                t[y * 32 + x] = 0xF800;
            }
            // Tested after the row, so the shared corner texel (0, 0) ends up green.
            if (x == 0)
            {
                t[y * 32 + x] = 0x07E0;
            }
        }
    }
    return t;
}

void ExpectGolden(const char* name, const std::vector<RGB565>& image)
{
    const std::string file = std::string("raster_") + name + ".png";
    // The image is saved before any comparison, so it is there to look at when the test fails.
    std::filesystem::create_directories(STK_TEST_OUTPUT_DIR);
    WritePngRgb565(std::string(STK_TEST_OUTPUT_DIR) + "/" + file, image.data(), kWidth, kHeight,
                   kWidth * 2);
    const std::string golden = std::string(STK_TEST_SOURCE_DIR) + "/graphics/golden/" + file;
    std::vector<uint16_t> expected;
    int w = 0, h = 0;
    // Creating a golden still counts as a failure, so a new image cannot pass without being
    // noticed.
    if (!std::filesystem::exists(golden))
    {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        WritePngRgb565(golden, image.data(), kWidth, kHeight, kWidth * 2);
        ADD_FAILURE() << "wrote missing golden " << golden << ": review it";
        return;
    }
    ASSERT_TRUE(ReadPngRgb565(golden, expected, w, h)) << golden;
    // The size must match before the loop, which uses positions in the golden to index the
    // rendered image.
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    int differing = 0;
    for (size_t i = 0; i < expected.size(); ++i)
    {
        // Each mismatch adds 1, giving a single message with a total instead of up to 4800
        // failures.
        differing += expected[i] != image[i];
    }
    EXPECT_EQ(differing, 0) << name << ": pixels differ from " << golden;
}

// A quad receding in depth: left edge near (z -2), right edge far (z -6).
void RecedingQuad(Scene& s, double repeat)
{
    // The near edge meets the left border exactly, since 1.0 / 2 is 0.5, and runs slightly past
    // top and bottom, since 0.8 / 2 is 0.4 against 0.375. The far edge shrinks to 1.6 / 6, about
    // 0.27, to either side of the middle.
    s.Positions({-1.0, -0.8, -2.0, 1.6, -1.6, -6.0, 1.6, 1.6, -6.0, -1.0, 0.8, -2.0});
    // A repeat of 2 runs the coordinates past 1, so the texture has to wrap; v is 0 along the top
    // edge.
    s.TexCoords({0, repeat, repeat, repeat, repeat, 0, 0, 0});
    s.Draw(kGlTriangles, {0, 1, 2, 0, 2, 3});
}

// Three overlapping flat triangles at different depths, queued far to near.
void FlatTriangles(Scene& s)
{
    s.Positions({-2.0, -1.4, -5.0, 1.0, -1.2, -5.0, -0.6, 1.5, -5.0});
    s.Color(255, 0, 0, 255);
    s.Draw(kGlTriangles, {0, 1, 2});
    s.Positions({-0.8, -1.0, -4.0, 1.8, -0.4, -4.0, 0.2, 1.4, -6.0});
    s.Color(0, 255, 0, 255);
    s.Draw(kGlTriangles, {0, 1, 2});
    // The right corner lies at depth 7, behind the whole green triangle, which spans 4 to 6. There
    // the depth-tested image must differ from the one drawn in plain order.
    s.Positions({-1.6, 0.2, -3.0, 1.6, 0.4, -7.0, -0.4, -1.4, -3.0});
    s.Color(255, 255, 0, 255);
    s.Draw(kGlTriangles, {0, 1, 2});
}
} // namespace

TEST(RasterGolden, FlatDepthTested)
{
    Scene s(true);
    s.Ctx().Enable(kGlDepthTest);
    FlatTriangles(s);
    ExpectGolden("flat_depth", s.Image());
}

TEST(RasterGolden, FlatPaintersOrder)
{
    // The surface has a depth buffer as in the test above, but the depth test is not enabled, so
    // whatever is queued last wins.
    Scene s(true);
    FlatTriangles(s);
    ExpectGolden("flat_nodepth", s.Image());
}

TEST(RasterGolden, GouraudColourOnly)
{
    Scene s(false);
    s.Positions({-1.8, -1.3, -4.0, 1.8, -1.0, -4.0, 0.0, 1.4, -4.0, 1.8, 1.4, -4.0});
    s.Colors({0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF});
    // The second triangle runs along the shared edge 1-2 in the opposite direction, which keeps
    // both counter-clockwise.
    s.Draw(kGlTriangles, {0, 1, 2, 2, 1, 3});
    ExpectGolden("gouraud", s.Image());
}

TEST(RasterGolden, AffineAndPerspectiveTexturing)
{
    for (bool perspective : {false, true})
    {
        // A new scene per pass, so neither pixels nor depth values of the first mode reach the
        // second image.
        Scene s(true);
        CRenderContext& c = s.Ctx();
        c.Enable(kGlTexture2D);
        c.Enable(kGlDepthTest);
        // The hint selects how texture coordinates are interpolated; everything else is the same
        // for both images.
        c.Hint(0, perspective ? kGlNicest : kGlFastest);
        s.Texture(Checker(0xFFFF, 0x001F), 32, 32, kGlUnsignedShort565);
        RecedingQuad(s, 2.0);
        ExpectGolden(perspective ? "perspective" : "affine", s.Image());
    }
}

TEST(RasterGolden, ColourKeyAlphaAndAdditive)
{
    // Keyed: a ring of palette colours with a clear centre over a flat triangle.
    {
        Scene s(true);
        CRenderContext& c = s.Ctx();
        c.Enable(kGlDepthTest);
        s.Positions({-2.0, -1.5, -6.0, 2.0, -1.5, -6.0, 0.0, 1.5, -6.0});
        s.Color(255, 128, 0, 255);
        s.Draw(kGlTriangles, {0, 1, 2});
        std::vector<uint8_t> index(32 * 32);
        for (int y = 0; y < 32; ++y)
        {
            for (int x = 0; x < 32; ++x)
            {
                const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
                // Texels less than 8 from the centre get the clear index 0, the others 1 to 3. At
                // (24, 16) d is exactly 64, so it is opaque: 40 >> 3 is 5, 5 % 3 is 2, and the
                // index is 3.
                index[y * 32 + x] = d < 64 ? 0 : uint8_t(1 + ((x + y) >> 3) % 3);
            }
        }
        s.KeyedTexture({0x0000, 0x001F, 0xFFE0, 0x07FF}, index, 32, 32);
        // Enabled only now, so that the triangle behind is drawn in its flat colour.
        c.Enable(kGlTexture2D);
        c.Hint(0, kGlNicest);
        // At depth 4 the quad is in front of the triangle at depth 6, which must show through the
        // clear centre.
        s.Positions({-1.2, -1.2, -4.0, 1.2, -1.2, -4.0, 1.2, 1.2, -4.0, -1.2, 1.2, -4.0});
        s.TexCoords({0, 1, 1, 1, 1, 0, 0, 0});
        s.Draw(kGlTriangles, {0, 1, 2, 0, 2, 3});
        ExpectGolden("keyed", s.Image());
    }
    // Alpha: an RGBA4444 gradient blended over the checker, drawn as a second layer.
    {
        Scene s(true);
        CRenderContext& c = s.Ctx();
        c.Enable(kGlTexture2D);
        c.Enable(kGlDepthTest);
        c.Hint(0, kGlNicest);
        s.Texture(Checker(0xFFFF, 0x001F), 32, 32, kGlUnsignedShort565);
        RecedingQuad(s, 1.0);
        // Called for its effect only: the checker is finished in the buffer before the blended
        // layer is queued.
        s.Image();
        std::vector<uint16_t> alpha(32 * 32);
        for (int y = 0; y < 32; ++y)
        {
            for (int x = 0; x < 32; ++x)
            {
                // Red is full, blue rises with y and alpha with x, each in 16 steps of two texels.
                // Texel (20, 6) becomes 0xF03A: blue 3, alpha 10.
                alpha[y * 32 + x] = uint16_t(0xF000 | ((y >> 1) << 4) | (x >> 1));
            }
        }
        s.Texture(alpha, 32, 32, kGlUnsignedShort4444);
        c.Enable(kGlBlend);
        c.BlendFunc(kGlSrcAlpha, kGlOneMinusSrcAlpha);
        s.Positions({-1.5, -1.1, -3.0, 1.5, -1.1, -3.0, 1.5, 1.1, -3.0, -1.5, 1.1, -3.0});
        s.TexCoords({0, 1, 1, 1, 1, 0, 0, 0});
        s.Draw(kGlTriangles, {0, 1, 2, 0, 2, 3});
        ExpectGolden("alpha", s.Image());
    }
    // Additive: ONE, ONE (set directly; BlendFunc only stores the alpha pair) over a flat
    // triangle in both targets.
    for (bool depthBuffer : {true, false})
    {
        // The depth test stays off in both passes; the only difference is whether the surface has
        // a depth buffer.
        Scene s(depthBuffer);
        CRenderContext& c = s.Ctx();
        s.Positions({-2.0, -1.5, -6.0, 2.0, -1.5, -6.0, 0.0, 1.5, -6.0});
        s.Color(160, 64, 32, 255);
        s.Draw(kGlTriangles, {0, 1, 2});
        s.Image();
        c.Enable(kGlTexture2D);
        c.Enable(kGlBlend);
        c.m_uBlendSrc = kGlOne;
        c.m_uBlendDst = kGlOne;
        s.Texture(Checker(0x4208, 0x8010), 32, 32, kGlUnsignedShort565);
        s.Positions({-1.2, -1.2, -4.0, 1.2, -1.2, -4.0, 1.2, 1.2, -4.0, -1.2, 1.2, -4.0});
        s.TexCoords({0, 1, 1, 1, 1, 0, 0, 0});
        s.Draw(kGlTriangles, {0, 1, 2, 0, 2, 3});
        ExpectGolden(depthBuffer ? "additive_depth" : "additive_colour", s.Image());
    }
}

TEST(RasterGolden, LinesAgainstDepth)
{
    Scene s(true);
    CRenderContext& c = s.Ctx();
    c.Enable(kGlDepthTest);
    s.Positions({-1.0, -1.0, -4.0, 1.0, -1.0, -4.0, 0.0, 1.0, -4.0});
    s.Color(0, 0, 160, 255);
    s.Draw(kGlTriangles, {0, 1, 2});
    // A fan of flat lines partly behind the triangle, and Gouraud lines in front.
    s.Positions({0.0,  0.0, -3.0, -2.2, 1.5, -5.0, 2.2,  1.5, -5.0, -2.2, -1.5,
                 -5.0, 2.2, -1.5, -5.0, 0.0, 1.6,  -5.0, 0.0, -1.6, -5.0});
    s.Color(255, 255, 255, 255);
    // Each pair of indices is one line, five in all. They lie at depth 5, so the triangle at depth
    // 4 must hide them where they cross it.
    s.Draw(kGlLines, {1, 2, 3, 4, 5, 6, 1, 4, 2, 3});
    s.Positions({-2.0, 0.3, -3.0, 2.0, -0.3, -3.0, -0.5, -1.4, -3.0, 0.5, 1.4, -3.0});
    s.Colors({0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF00FFFF});
    s.Draw(kGlLines, {0, 1, 2, 3});
    // Without this the next line would take its colours from the array instead of the current
    // colour.
    c.DisableClientState(kGlColorArray);
    // Blended flat line.
    c.Enable(kGlBlend);
    s.Positions({-2.0, -1.0, -2.5, 2.0, -0.9, -2.5});
    s.Color(255, 255, 0, 128);
    // At depth 2.5 this line is in front of everything else. No BlendFunc call precedes it, so it
    // blends with the factors the context starts with.
    s.Draw(kGlLines, {0, 1});
    ExpectGolden("lines", s.Image());
}

TEST(RasterGolden, ClippedPrimitives)
{
    Scene s(true);
    CRenderContext& c = s.Ctx();
    c.Enable(kGlDepthTest);
    c.Enable(kGlTexture2D);
    c.Hint(0, kGlNicest);
    s.Texture(Checker(0xFFFF, 0xF81F), 32, 32, kGlUnsignedShort565);
    // A floor running from behind the eye into the distance, wider than the view.
    s.Positions({-6.0, -1.0, 2.0, 6.0, -1.0, 2.0, 6.0, -1.0, -30.0, -6.0, -1.0, -30.0});
    // The floor is 12 units wide and 32 long, so 6 and 16 repeats give one texture per 2 units in
    // both directions.
    s.TexCoords({0, 0, 6, 0, 6, 16, 0, 16});
    // Vertices 0 and 1 are behind the eye at z 2, so both triangles must be cut at the near plane,
    // at depth 1, before dividing by depth.
    s.Draw(kGlTriangles, {0, 1, 2, 0, 2, 3});
    // A flat triangle crossing the left and top planes, and a line through the near plane.
    c.Disable(kGlTexture2D);
    // The following draws supply no coordinates, and the array still points at those of the floor.
    c.DisableClientState(kGlTexCoordArray);
    s.Positions({-6.0, 0.5, -5.0, 0.5, 4.0, -5.0, 1.0, -0.5, -5.0});
    s.Color(0, 200, 255, 255);
    // At depth 5 the view ends at x -2.5 and y 1.875, so the corners at x -6 and y 4 are outside
    // and clipping adds vertices.
    s.Draw(kGlTriangles, {0, 1, 2});
    s.Positions({1.0, 0.8, 3.0, 0.6, -0.2, -6.0});
    s.Color(255, 0, 0, 255);
    // The line meets the near plane at x 0.82, outside the view's 0.5 there, so the right plane
    // cuts it again at a depth of about 1.6.
    s.Draw(kGlLines, {0, 1});
    ExpectGolden("clipped", s.Image());
}
