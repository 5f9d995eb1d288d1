// Mesh files, index expansion, primitives, projection and the model renderer's state.
#include "M3dfTestBytes.h"
#include "RendererFixture.h"
#include "app/CResourcePackList.h"
#include "app/TempDataFolder.h"
#include "graphics/2d/CTexture.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DPrimitive.h"
#include "graphics/model/CM3DReader.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/model/M3DMeshReader.h"
#include "graphics/model/ProjectToScreen.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Covers the path of a mesh from file bytes to the screen: reading, expansion into triangle lists,
// primitives built from records, projection of points, and drawing through the render context.
// ReadMesh parses a file built in memory, with no texture or texture list, and the Indices helpers
// copy the result for comparison. The drawing tests use the context and target from
// RendererFixture, queue primitives between Begin3D and End3D, and compare queue counts or pixels.
int ReadMesh(const M3dfTestBytes& f, CM3DMesh& mesh, bool allTexCoords = true)
{
    CM3DReader reader(f.b.data(), f.b.size(), "test.mesh");
    return ReadM3DMeshFile(reader, mesh, nullptr, nullptr, allTexCoords);
}

// Copying into a vector lets tests compare with a literal list. A mesh without indices gives an
// empty vector.
std::vector<uint16_t> Indices(const CM3DMesh& mesh)
{
    return std::vector<uint16_t>(mesh.m_pIndices, mesh.m_pIndices + mesh.m_nIndexCount);
}

std::vector<uint16_t> Indices(const CM3DPrimitive& p)
{
    return std::vector<uint16_t>(p.m_pIndices, p.m_pIndices + p.m_nIndexCount);
}
} // namespace

TEST(M3DMesh, ExpandsStripsQuadsAndQuadStrips)
{
    struct Case
    {
        int type;
        std::initializer_list<int> source;
        std::vector<uint16_t> expected;
    };
    // The strip's second triangle is 1, 3, 2 and not 1, 2, 3, which keeps its winding equal to the
    // first. Quads split along the diagonal from their first to their third corner. Two strip
    // indices make no triangle, and the file is still accepted.
    const Case cases[] = {
        {5, {0, 1, 2, 3}, {0, 1, 2, 1, 3, 2}},
        {7, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}},
        {8, {0, 1, 2, 3, 4, 5}, {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4}},
        {4, {2, 1, 0}, {2, 1, 0}},
        {5, {0, 1}, {}},
    };
    for (const Case& c : cases)
    {
        CM3DMesh mesh;
        ASSERT_EQ(ReadMesh(MeshFile({{c.type, int(c.source.size())}}, 8, c.source), mesh), 0);
        EXPECT_EQ(Indices(mesh), c.expected) << c.type;
        // The descriptor's count is rewritten too: a strip of 4 becomes 6 triangle indices.
        EXPECT_EQ(mesh.m_apDescs[0][0].nCount, int32_t(c.expected.size()));
        EXPECT_EQ(mesh.m_aSubmeshes[0].m_nFirstIndex, 0) << "the file's first index is replaced";
        EXPECT_EQ(mesh.m_aSubmeshes[0].m_nIndexCount, int32_t(c.expected.size()));
    }
}

TEST(M3DMesh, SubmeshRangesFollowTheExpansion)
{
    M3dfTestBytes f;
    f.Header().S32(0).MeshHeader(2, 4, 7);
    // The 50s are deliberately wrong ranges, which the reader must replace with its own.
    f.Submesh("a.gtx", 1, 50, 50).Submesh("b.gtx", 2, 0, 0);
    // The strip of 4 expands to 6 indices, the list keeps its 3 and the empty strip adds none: 9
    // in total. The second submesh starts at 6 in the expanded list, although its source indices
    // start at 4.
    f.Desc(5, 4).Desc(4, 3).Desc(5, 0);
    for (int i = 0; i < 4; ++i)
        f.Vertex(i << 12, -i << 12, 5 << 12, 16384, -8192);
    f.Indices({0, 1, 2, 3, 3, 2, 1});
    CM3DMesh mesh;
    ASSERT_EQ(ReadMesh(f, mesh), 0);
    EXPECT_EQ(mesh.m_nIndexCount, 9);
    EXPECT_EQ(mesh.m_aSubmeshes[1].m_nFirstIndex, 6);
    EXPECT_EQ(mesh.m_aSubmeshes[1].m_nIndexCount, 3);
    EXPECT_EQ(Indices(mesh), (std::vector<uint16_t>{0, 1, 2, 1, 3, 2, 3, 2, 1}));
    EXPECT_STREQ(mesh.m_aSubmeshes[1].m_szTexture, "b.gtx");
    // Positions 4.12 -> 16.16, texture coordinates 2.14 -> 16.16.
    EXPECT_EQ(mesh.m_pPositions[3].x, 3 << 16);
    EXPECT_EQ(mesh.m_pPositions[3].y, -3 << 16);
    EXPECT_EQ(mesh.m_pPositions[3].z, 5 << 16);
    // Elements 6 and 7 are u and v of vertex 3. 16384 is 1.0 in 2.14 and becomes 65536; -8192 is
    // -0.5 and becomes -32768.
    EXPECT_EQ(mesh.m_pTexCoords[6], 65536);
    EXPECT_EQ(mesh.m_pTexCoords[7], -32768);
    EXPECT_EQ(mesh.m_nHeaderWord, 7);
    EXPECT_EQ(mesh.m_vHeader.z, 3);
}

TEST(M3DMesh, VertexFormatsPickTheirRecords)
{
    struct Case
    {
        int format;
        int extra; // bytes between position and texture coordinates
        bool texCoordsWithoutList;
    };
    // A record is 12 bytes of position, the extra bytes and 4 bytes of texture coordinates, so
    // format 338 takes 12 + 16 + 4 = 32 bytes.
    for (const Case c :
         {Case{258, 0, true}, Case{274, 12, true}, Case{322, 4, true}, Case{338, 16, false}})
    {
        M3dfTestBytes f;
        f.Header().S32(0).MeshHeader(1, 1, 0, 0, c.format).Submesh("", 0);
        f.S32(1 << 12).S32(2 << 12).S32(3 << 12);
        // Filler that is not zero, so coordinates read at a wrong offset give a wrong value.
        for (int i = 0; i < c.extra; ++i)
            f.b.push_back(0xEE);
        f.S16(4096).S16(8192);
        for (bool all : {true, false})
        {
            CM3DMesh mesh;
            ASSERT_EQ(ReadMesh(f, mesh, all), 0) << c.format;
            EXPECT_EQ(mesh.m_pPositions[0].z, 3 << 16) << c.format;
            // With the flag off, format 338 alone loses its coordinates.
            const bool expectUv = all || c.texCoordsWithoutList;
            ASSERT_EQ(mesh.m_pTexCoords != nullptr, expectUv) << c.format;
            if (expectUv)
            {
                // v is 8192, or 0.5 in 2.14, and becomes 8192 * 4 = 32768.
                EXPECT_EQ(mesh.m_pTexCoords[1], 32768) << c.format;
            }
        }
    }
}

TEST(M3DMesh, RefusesBadFilesWithALogLineNamingThem)
{
    struct Case
    {
        const char* what;
        M3dfTestBytes file;
    };
    M3dfTestBytes nineSubmeshes;
    nineSubmeshes.Header().S32(0).MeshHeader(9, 0, 0);
    M3dfTestBytes noNul;
    noNul.Header().S32(0).Name("endless", false);
    M3dfTestBytes texNoNul;
    texNoNul.Header().S32(0).MeshHeader(1, 0, 0).Name("tex", false);
    M3dfTestBytes manyVertices = MeshFile({{4, 3}}, 3, {0, 1, 2});
    manyVertices.b[32 + 64 + 8] = 0x40; // vertex count 0x40 beyond the data
    M3dfTestBytes truncated = MeshFile({{4, 3}}, 3, {0, 1, 2});
    // Cuts the last index in half.
    truncated.b.resize(truncated.b.size() - 1);
    M3dfTestBytes manyDescs = MeshFile({{4, 3}}, 3, {0, 1, 2});
    manyDescs.b[32 + 92 + 92] = 0xFF; // descriptor count 255
    // Vertices are numbered 0 to 2, so index 3 is the first invalid one. Two descriptors of 3 need
    // 6 indices where the file has 3. Fans and lines are refused in mesh files, though
    // CM3DPrimitive::Create accepts both line types.
    const Case cases[] = {
        {"version 3", MeshFile({{4, 3}}, 3, {0, 1, 2}, 3)},
        {"type word 2", MeshFile({{4, 3}}, 3, {0, 1, 2}, 2, 2)},
        {"submesh count 9", nineSubmeshes},
        {"mesh name without nul", noNul},
        {"texture name without nul", texNoNul},
        {"vertex count beyond the data", manyVertices},
        {"truncated indices", truncated},
        {"descriptor count beyond the data", manyDescs},
        {"index beyond the vertices", MeshFile({{4, 3}}, 3, {0, 1, 3})},
        {"descriptors past the indices", MeshFile({{4, 3}, {4, 3}}, 3, {0, 1, 2})},
        {"triangle fan", MeshFile({{6, 3}}, 3, {0, 1, 2})},
        {"line list", MeshFile({{2, 2}}, 3, {0, 1})},
        {"line strip", MeshFile({{3, 3}}, 3, {0, 1, 2})},
        {"empty", M3dfTestBytes()},
    };
    for (const Case& c : cases)
    {
        CM3DMesh mesh;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadMesh(c.file, mesh), int32_t(0x80004005)) << c.what;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("test.mesh"), std::string::npos) << c.what << ": " << log;
        // Some faults, such as a bad index, lie after the vertices in the file, so this also
        // checks that a partly read mesh is not left behind.
        EXPECT_EQ(mesh.m_pPositions, nullptr) << c.what;
        EXPECT_EQ(mesh.m_nSubmeshCount, 0) << c.what;
    }
}

TEST(M3DMesh, MissingFileIsLoggedByName)
{
    CM3DMesh mesh;
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadM3DMesh("no_such_mesh.mesh", nullptr, nullptr, &mesh), int32_t(0x80004005));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no_such_mesh.mesh"), std::string::npos);
}

TEST(M3DMesh, MeshFirstFormsReadAsTheirPathFirstForms)
{
    TempDataFolder folder;
    CResourcePackList::SetCurrent(nullptr);
    M3dfTestBytes f;
    // Format 338 is chosen because it is the one whose texture coordinates depend on how the mesh
    // is loaded.
    f.Header().S32(0).MeshHeader(1, 3, 3, 0, 338).Submesh("Tex.gtx", 1).Desc(4, 3);
    for (int i = 0; i < 3; ++i)
    {
        f.S32(i << 12).S32(0).S32(0);
        for (int k = 0; k < 16; ++k)
            f.b.push_back(0);
        // u is 0, 100, 200, so the second vertex has a nonzero u to look for at m_pTexCoords[2].
        f.S16(int16_t(i * 100)).S16(0);
    }
    f.Indices({0, 1, 2});
    folder.Write("m.mesh", f.b);
    CTexture texture;
    CM3DMesh first, second;
    ASSERT_EQ(LoadM3DMesh(&first, "m.mesh", nullptr, &texture), 0);
    ASSERT_EQ(LoadM3DMesh("m.mesh", nullptr, &texture, &second), 0);
    EXPECT_EQ(first.m_pTexture, &texture);
    EXPECT_EQ(first.m_pTexCoords, nullptr) << "format 338 keeps no texture coordinates here";
    EXPECT_EQ(Indices(first), Indices(second));
    CM3DMesh listed;
    // The texture list form keeps the coordinates of format 338 even when the list passed is null.
    ASSERT_EQ(LoadM3DMeshWithTextureList(&listed, "m.mesh", nullptr, nullptr), 0);
    ASSERT_NE(listed.m_pTexCoords, nullptr);
    EXPECT_NE(listed.m_pTexCoords[2], 0) << "the second vertex keeps its u";
    EXPECT_EQ(Indices(listed), Indices(first));
}

TEST(M3DPrimitive, CreateExpandsEachType)
{
    struct Case
    {
        int type, n;
        int vertices, primitives, mode;
        std::vector<uint16_t> indices;
    };
    const Case cases[] = {
        {2, 2, 4, 2, 1, {0, 1, 2, 3}},       {3, 1, 2, 1, 1, {0, 1}},
        {3, 2, 3, 2, 1, {0, 1, 1, 2}},       {4, 1, 3, 1, 4, {0, 1, 2}},
        {5, 2, 4, 2, 4, {0, 1, 2, 1, 3, 2}}, {7, 1, 4, 2, 4, {0, 1, 2, 0, 2, 3}},
        {8, 1, 4, 2, 4, {0, 1, 3, 0, 3, 2}},
    };
    // Five values per record: x, y, z, u, v. Records after the first are zero.
    const int16_t records[8 * 5] = {100, 200, 300, 4096, 2048};
    for (const Case& c : cases)
    {
        CM3DPrimitive p;
        ASSERT_EQ(CM3DPrimitive::Create(&p, c.type, c.n, 258, records, c.type - 2), 0) << c.type;
        EXPECT_EQ(p.m_nVertexCount, c.vertices) << c.type;
        EXPECT_EQ(p.m_nPrimitiveCount, c.primitives) << c.type;
        EXPECT_EQ(p.m_nDrawMode, c.mode) << c.type;
        EXPECT_EQ(Indices(p), c.indices) << c.type;
        EXPECT_EQ(p.m_pPositions[0].z, 300 << 4);
        // Coordinates are shifted by 4 here, as positions are, so 4096 becomes 65536. Mesh files
        // hold 2.14 values, which are shifted by 2.
        EXPECT_EQ(p.m_pTexCoords[0], 4096 << 4);
    }
}

TEST(M3DPrimitive, FanIsRejectedAndLeavesThePrimitive)
{
    CM3DPrimitive p;
    const int16_t records[12 * 3] = {};
    ASSERT_EQ(CM3DPrimitive::Create(&p, 4, 1, 66, records, 2), 0);
    // Format 66 has no texture coordinates, so the pointer stays null.
    EXPECT_EQ(p.m_pTexCoords, nullptr);
    EXPECT_EQ(CM3DPrimitive::Create(&p, 6, 1, 66, records, 4), int32_t(0x80004005));
    // The three indices of the earlier triangle remain: the type is refused before the old
    // contents are touched.
    EXPECT_EQ(p.m_nIndexCount, 3);
}

TEST(ProjectToScreen, FlagsPointsOutsideTheScreen)
{
    // An identity view in 4.12, so points are already in eye space, where negative z lies in
    // front.
    const Mat34 view = {{4096, 0, 0}, {0, 4096, 0}, {0, 0, 4096}, {0, 0, 0}};
    struct Case
    {
        Vec3 p;
        int result, flags;
    };
    // Depth 450 maps one unit to one pixel; the portrait screen is 240 x 320.
    const Case cases[] = {
        {{0, 0, 0}, 0, 16},      {{0, 0, 10}, 0, 16},    {{0, 0, -450}, 1, 0},
        {{141, 0, -450}, 1, 2},  {{140, 0, -450}, 1, 0}, {{-141, 0, -450}, 1, 1},
        {{0, -161, -450}, 1, 8}, {{0, 161, -450}, 1, 4}, {{0, -160, -450}, 1, 0},
    };
    for (const Case& c : cases)
    {
        ProjectedPoint out;
        // Starts at -1, a value none of the cases expects, so flags left unwritten fail the test.
        int32_t flags = -1;
        EXPECT_EQ(ProjectToScreen(nullptr, view, c.p, out, flags), c.result) << c.p.x << c.p.y;
        EXPECT_EQ(flags, c.flags) << c.p.x << " " << c.p.y;
        if (c.result)
        {
            EXPECT_EQ(out.depth, -c.p.z);
        }
    }
}

// Adds nothing to the fixture but gives these tests a suite name of their own.
class M3DRendererTest : public RendererFixture
{
};

TEST_F(M3DRendererTest, CullModesAndMatrixSlots)
{
    CM3DRenderer r(m_ctx, nullptr);
    EXPECT_EQ(r.SetCullMode(0), 1);
    EXPECT_FALSE(m_ctx->m_bCullFace);
    EXPECT_EQ(r.SetCullMode(1), 1);
    EXPECT_TRUE(m_ctx->m_bCullFace);
    EXPECT_EQ(m_ctx->m_uCullFaceMode, kGlFront);
    // Modes 0 to 2 return 1. Mode 3 comes back as it was passed and leaves the face to cull
    // unchanged.
    EXPECT_EQ(r.SetCullMode(3), 3);
    EXPECT_EQ(m_ctx->m_uCullFaceMode, kGlFront);
    EXPECT_EQ(r.SetCullMode(2), 1);
    EXPECT_EQ(m_ctx->m_uCullFaceMode, kGlBack);

    const Mat34 m = {{4096, 0, 0}, {0, 4096, 0}, {0, 0, 4096}, {1, 2, 3}};
    r.SetTransform(0, m);
    EXPECT_EQ(m_ctx->m_uMatrixMode, kGlModelView);
    // The context holds 16.16, so the 4.12 translation 3 is stored as 3 * 16 = 48.
    EXPECT_EQ(m_ctx->m_pMatrixTop->T.z, 3 << 4);
    r.SetTransform(2, m);
    EXPECT_EQ(m_ctx->m_uMatrixMode, kGlTexture);

    r.PushTranslate({4096, 0, 0});
    EXPECT_EQ(m_ctx->m_matrixDepth, 1);
    r.PopMatrices(1);
    EXPECT_EQ(m_ctx->m_matrixDepth, 0);
}

TEST_F(M3DRendererTest, MeshDrawQueuesEachSubmesh)
{
    M3dfTestBytes f;
    // Each submesh has one descriptor of three indices, hence one triangle each and two queued
    // primitives below.
    f.Header().S32(0).MeshHeader(2, 4, 6).Submesh("", 1).Submesh("", 1).Desc(4, 3).Desc(4, 3);
    // z is -20480, or -5.0 in 4.12: in front of the eye.
    f.Vertex(-4096, -4096, -20480)
        .Vertex(4096, -4096, -20480)
        .Vertex(4096, 4096, -20480)
        .Vertex(-4096, 4096, -20480);
    f.Indices({0, 1, 2, 0, 2, 3});
    CM3DMesh mesh;
    ASSERT_EQ(ReadMesh(f, mesh), 0);
    m_device.Begin3D();
    EXPECT_EQ(mesh.Draw(nullptr), 1);
    EXPECT_EQ(m_ctx->m_primitiveCount, 2);
    EXPECT_FALSE(m_ctx->m_bTexture2D) << "no texture: texturing off";
    EXPECT_EQ(m_ctx->m_drops.badIndices, 0u);
}

namespace
{
// Two submeshes of separate triangles: the first behind the eye, the second a row from far
// left of the view to far right, so that runs of triangles lie in view and out of it, with
// runs out of view but for their first triangle.
M3dfTestBytes RowOfTriangles(int behind, int row)
{
    M3dfTestBytes f;
    const int triangles = behind + row;
    // Triangles share no vertices, so the mesh has as many vertices as indices and index i simply
    // names vertex i.
    f.Header().S32(0).MeshHeader(2, 3 * triangles, 3 * triangles);
    f.Submesh("", 1).Submesh("", 1).Desc(4, 3 * behind).Desc(4, 3 * row);
    for (int t = 0; t < triangles; ++t)
    {
        const bool back = t < behind;
        // The first triangle of every other run lies in the middle, whatever the rest do.
        const int r = t - behind;
        // Selects the first triangle of runs 0, 2, 4 and so on. Such a run must still be drawn
        // although the rest of it may be far out of view, so a test of bounds has to cover each
        // triangle in the run.
        const bool middle = !back && r % (2 * CM3DMesh::kChunkTriangles) == 0;
        // Triangles behind the eye are centred on x = 0. The middle ones move by 1000 per run,
        // starting at -4000. The others spread evenly from -90000: with a row of 200 they are 900
        // apart.
        const int x = back     ? (t - behind / 2) * 500
                      : middle ? r / CM3DMesh::kChunkTriangles * 1000 - 4000
                               : -90000 + r * 180000 / row;
        const int z = back ? 20480 : -20480;
        f.Vertex(x, -3000, z).Vertex(x + 2500, -3000, z).Vertex(x + 1200, 3000 + t % 5 * 200, z);
    }
    for (int i = 0; i < 3 * triangles; ++i)
        f.S16(i);
    return f;
}
} // namespace

TEST_F(M3DRendererTest, MeshDrawLeavesOutRunsOfTrianglesOutOfView)
{
    // The mesh drawn with its runs out of view left out queues the same primitives and draws
    // the same pixels as the mesh drawn whole; a submesh with an index past the vertices has
    // no runs and is drawn whole.
    constexpr int kBehind = 40, kRow = 200;
    const M3dfTestBytes f = RowOfTriangles(kBehind, kRow);
    for (const bool badIndex : {false, true})
    {
        // Element 0 is the pass that leaves runs out, element 1 the mesh drawn whole.
        std::vector<RGB565> pixels[2];
        int32_t queued[2] = {};
        uint32_t badIndices[2] = {};
        for (int whole = 0; whole < 2; ++whole)
        {
            CM3DMesh mesh;
            ASSERT_EQ(ReadMesh(f, mesh), 0);
            if (badIndex)
            {
                // Entry 3 * 40 + 3 * 70 + 1 = 331 is the second corner of triangle 70 in the row.
                // The vertex count is the smallest index that is out of range.
                mesh.m_pIndices[3 * kBehind + 3 * 70 + 1] = uint16_t(mesh.m_nVertexCount);
                // The runs were built from the old indices, so they must be rebuilt after the
                // change.
                mesh.UpdateBounds();
                // The runs of submesh s lie between entries s and s + 1, so equal entries mean
                // that it has none.
                EXPECT_EQ(mesh.m_anFirstChunk[2], mesh.m_anFirstChunk[1]);
            }
            EXPECT_GT(mesh.m_anFirstChunk[1], mesh.m_anFirstChunk[0]);
            // Makes the range of each submesh empty, which sends Draw down the path without runs.
            if (whole)
                std::fill(std::begin(mesh.m_anFirstChunk), std::end(mesh.m_anFirstChunk), 0);
            // Both passes draw into the same target, so the first picture must be gone before the
            // second is drawn.
            std::fill(m_target.begin(), m_target.end(), RGB565(0));
            m_ctx->Finish();
            // Cleared in each pass, so the bad index count read below belongs to this pass alone.
            m_ctx->m_drops = {};
            m_device.Begin3D();
            m_ctx->Clear(kGlColorBufferBit | kGlDepthBufferBit);
            // No texture is set, so the current colour decides the pixels; both passes need the
            // same one, and not black.
            m_ctx->m_color[0] = 200;
            m_ctx->m_color[1] = 90;
            m_ctx->m_color[2] = 30;
            m_ctx->m_color[3] = 255;
            mesh.Draw(nullptr);
            if (!whole && !badIndex)
            {
                EXPECT_GT(mesh.m_aVisibleIndices.size(), 0u);
                // The row has 600 indices, so fewer means that some runs were left out. With the
                // bad index the row is drawn whole, hence the condition.
                EXPECT_LT(mesh.m_aVisibleIndices.size(), size_t(3 * kRow));
            }
            queued[whole] = m_ctx->m_primitiveCount;
            badIndices[whole] = m_ctx->m_drops.badIndices;
            m_device.End3D();
            m_device.Present();
            pixels[whole] = m_target;
        }
        // Two empty queues would also be equal, so something must have been drawn.
        EXPECT_GT(queued[0], 0);
        EXPECT_EQ(queued[0], queued[1]) << "bad index " << badIndex;
        EXPECT_EQ(badIndices[0], badIndices[1]);
        // The triangle with the bad index is counted once in both passes.
        EXPECT_EQ(badIndices[0], badIndex ? 1u : 0u);
        EXPECT_EQ(pixels[0], pixels[1]) << "bad index " << badIndex;
        // Guards against two blank pictures passing as equal.
        EXPECT_NE(pixels[0], std::vector<RGB565>(m_target.size(), RGB565(0)));
    }
}
