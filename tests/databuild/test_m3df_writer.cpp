// The data builder's M3DF writer read back through the game's readers.
#include "databuild/M3dfWriter.h"
#include "graphics/model/CM3DAnimTrack.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DFrame.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DMeshNode.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/model/CM3DReader.h"
#include "graphics/model/CM3DSkin.h"
#include "graphics/model/M3DAnimReader.h"
#include "graphics/model/M3DMeshReader.h"
#include <gtest/gtest.h>

namespace
{
const Mat34 kIdentity = {{4096, 0, 0}, {0, 4096, 0}, {0, 0, 4096}, {0, 0, 0}};

// Two triangles over one shared vertex list, meeting along the edge 0-2, each with its own
// texture, so the writer has to join two index lists into one.
M3dfMesh TwoSubmeshes()
{
    M3dfMesh mesh;
    mesh.name = "quad";
    mesh.vertices = {{0, 0, 0, 0, 0},
                     {4096, 0, 0, 16384, 0},
                     {4096, 4096, 0, 16384, 16384},
                     {0, 4096, -8192, 0, 16384}};
    mesh.submeshes = {{"a.gtx", {0, 1, 2}}, {"b.gtx", {0, 2, 3}}};
    return mesh;
}
} // namespace

TEST(M3dfWriter, MeshReadsBackWithItsSubmeshes)
{
    const Bytes file = WriteM3dfMesh(TwoSubmeshes());
    CM3DReader reader(file.data(), file.size(), "quad.mesh");
    CM3DMesh mesh;
    ASSERT_EQ(ReadM3DMeshFile(reader, mesh, nullptr, nullptr, true), 0);
    ASSERT_EQ(mesh.m_nSubmeshCount, 2);
    EXPECT_EQ(mesh.m_nVertexCount, 4);
    EXPECT_EQ(mesh.m_nIndexCount, 6);
    // The joined index list is 0 1 2 0 2 3, so the second submesh starts at 3. Its indices still
    // point into the shared vertices and are not rebased: the last one stays 3.
    EXPECT_EQ(mesh.m_aSubmeshes[1].m_nFirstIndex, 3);
    EXPECT_STREQ(mesh.m_aSubmeshes[1].m_szTexture, "b.gtx");
    EXPECT_EQ(mesh.m_pIndices[5], 3);
    // The reader widens file units to 16.16: positions by 4 bits, so -8192 becomes -131072, and
    // texture coordinates by 2 bits, so 16384 becomes 65536.
    EXPECT_EQ(mesh.m_pPositions[3].z, -8192 << 4);
    EXPECT_EQ(mesh.m_pTexCoords[5], 65536);
}

TEST(M3dfWriter, ModelKeepsTreeMeshesAndBones)
{
    M3dfFrame child{"Child", kIdentity, {}, {}};
    M3dfMesh mesh = TwoSubmeshes();
    mesh.bones = {{"Child", {0, 1, 2, 3}, kIdentity}};
    M3dfFrame top{"Top", kIdentity, {mesh}, {child}};
    top.mesh.T = {1, 2, 3};
    const Bytes file = WriteM3dfModel({top});
    CM3DReader reader(file.data(), file.size(), "tree.smesh");
    CM3DModel model;
    ASSERT_EQ(model.Read(reader, nullptr), 0);
    const CM3DFrame* t = model.GetRoot()->m_pChild;
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->m_szName, "Top");
    EXPECT_EQ(t->m_mMesh.T.z, 3);
    EXPECT_STREQ(t->m_pChild->m_szName, "Child");
    ASSERT_NE(t->m_pMeshes->m_pSkin, nullptr);
    EXPECT_EQ(t->m_pMeshes->m_pSkin->m_pBones[0].nInfluenceCount, 4);
    // The bone was given only a frame name. Reading must resolve it to the address of that frame's
    // own matrix, so that moving the frame moves the skin.
    EXPECT_EQ(t->m_pMeshes->m_pSkin->m_ppFrameMatrices[0], &t->m_pChild->m_mMesh);
}

TEST(M3dfWriter, AnimationKeysAreOneFrameApart)
{
    M3dfTrack track{"Top", {}};
    for (int16_t k = 0; k < 3; ++k)
        track.keys.push_back({{4096, 0, 0, 0, 4096, 0, 0, 0, 4096, k, 0, 0}});
    const Bytes file = WriteM3dfAnimation("clip", {track});
    CM3DReader reader(file.data(), file.size(), "clip.anim");
    CM3DAnimation anim;
    ASSERT_EQ(ReadM3DAnimation(reader, anim), 0);
    // Three keys span two intervals of 1024, hence 2048. Time 1024 falls exactly on key 1, whose
    // translation x is 1.
    EXPECT_EQ(anim.GetLength(), 2048);
    Mat34 m;
    anim.GetTrack(0)->EvaluateMatrix(m, 1024);
    EXPECT_EQ(m.T.x, 1);
}
