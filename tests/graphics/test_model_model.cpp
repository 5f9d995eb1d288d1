// Model files: frame trees, skins, attachments, drawing and the flattened-pose cache.
#include "M3dfTestBytes.h"
#include "RendererFixture.h"
#include "graphics/model/CM3DAnimTrack.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DAnimationList.h"
#include "graphics/model/CM3DFrame.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DMeshNode.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/model/CM3DPrimitive.h"
#include "graphics/model/CM3DReader.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/model/CM3DSkin.h"
#include "graphics/model/M3DAnimReader.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
// Builds model and animation files as bytes in memory, reads them with the library's own readers
// and checks what the models then hold and draw. Plain tests look at the frame tree, skin binding,
// refusals and animation slots; the fixture tests add a renderer and inspect the primitives queued
// in the render context. Frames carry two matrices that matter throughout: m_mMesh comes from the
// file and places a frame's own mesh, while m_mAnimated is changed by tests or tracks and also
// moves the frames below. The later tests flatten a pose into cached meshes, keyed by a slot and a
// time, and check when those are shared or kept apart.
int ReadModel(const M3dfTestBytes& f, CM3DModel& model)
{
    CM3DReader reader(f.b.data(), f.b.size(), "test.smesh");
    return model.Read(reader, nullptr);
}

// root "A" (mesh at y 0, two mesh nodes) with children "B" (mesh at y 8192) and "C".
M3dfTestBytes Tree()
{
    M3dfTestBytes f;
    // Nesting comes from the counts alone: A declares two children, so the next two complete
    // frames in the byte stream become B and C. The calls must therefore stay in this order and
    // agree with the counts.
    f.Header(2, 1).Frame("A", 2, 2, 4096).TriangleMeshBlock().TriangleMeshBlock(0, 100);
    f.Frame("B", 0, 1).TriangleMeshBlock(0, 8192).Frame("C", 0, 0);
    return f;
}

// A chain of frames nested depth levels deep.
M3dfTestBytes Chain(int depth)
{
    M3dfTestBytes f;
    f.Header(2, 1);
    // Each frame but the last declares one child; depth 3 gives F0 with one, F1 with one and F2
    // with none.
    for (int i = 0; i < depth; ++i)
        f.Frame(("F" + std::to_string(i)).c_str(), i + 1 < depth ? 1 : 0, 0);
    return f;
}
} // namespace

TEST(M3DModel, ReadsTheFrameTreeInFileOrder)
{
    CM3DModel model;
    ASSERT_EQ(ReadModel(Tree(), model), 0);
    CM3DFrame* root = model.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->m_szName, "");
    ASSERT_NE(root->m_pChild, nullptr);
    CM3DFrame* a = root->m_pChild;
    EXPECT_STREQ(a->m_szName, "A");
    // Model matrices use 12 fractional bits, so 4096 is 1.0, as the identity check below also
    // shows.
    EXPECT_EQ(a->m_mMesh.T.y, 4096);
    EXPECT_EQ(a->m_mAnimated.X.x, 4096) << "animated matrix starts as identity";
    EXPECT_STREQ(a->m_pChild->m_szName, "B");
    EXPECT_STREQ(a->m_pChild->m_pNext->m_szName, "C");
    // A's second mesh has to be kept in the list even though drawing uses the first one.
    ASSERT_NE(a->m_pMeshes->m_pNext, nullptr);
    EXPECT_EQ(model.m_vHeader.y, 2);
    EXPECT_EQ(model.m_nHeaderWord, 7);
    // The search starts at the root and has to descend two levels to reach C.
    EXPECT_EQ(root->FindByName("C"), a->m_pChild->m_pNext);
    EXPECT_EQ(root->FindByName("c"), nullptr) << "names compare case-sensitively";
}

TEST(M3DModel, ZeroFramesGiveOnlyTheRoot)
{
    M3dfTestBytes f;
    f.Header(2, 0);
    CM3DModel model;
    ASSERT_EQ(ReadModel(f, model), 0);
    ASSERT_NE(model.GetRoot(), nullptr);
    EXPECT_EQ(model.GetRoot()->m_pChild, nullptr);
}

TEST(M3DModel, BindsSkinBonesToFrames)
{
    M3dfTestBytes f;
    // The bone names B before B's frame has appeared in the data, so names can be resolved only
    // once the whole tree is read.
    f.Header(2, 1).Frame("A", 1, 1).TriangleMeshBlock(1).Bone("B", {0, 1, 2}).Frame("B", 0, 0);
    CM3DModel model;
    ASSERT_EQ(ReadModel(f, model), 0);
    const CM3DSkin* skin = model.GetRoot()->m_pChild->m_pMeshes->m_pSkin;
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->m_pBones[0].nInfluenceCount, 3);
    EXPECT_EQ(skin->m_pBones[0].pInfluences[2], 2);
    // The skin holds the address of B's matrix rather than a copy, so later changes to the frame
    // reach the skin, and the frame must live as long as the skin is used.
    EXPECT_EQ(skin->m_ppFrameMatrices[0], &model.GetRoot()->FindByName("B")->m_mMesh);
}

TEST(M3DModel, RefusesBadFilesWithALogLineNamingThem)
{
    struct Case
    {
        const char* what;
        M3dfTestBytes file;
        // True where the failure comes after the tree is complete, as with a bone that cannot be
        // bound; the other cases must leave no root behind.
        bool keepsTree;
    };
    M3dfTestBytes missingBone;
    missingBone.Header(2, 1).Frame("A", 0, 1).TriangleMeshBlock(1).Bone("Nobody", {});
    M3dfTestBytes manyFrames;
    // The header promises 1000 frames but data for one follows.
    manyFrames.Header(2, 1000).Frame("A", 0, 0);
    M3dfTestBytes manyChildren;
    manyChildren.Header(2, 1).Frame("A", 0x10000000, 0);
    M3dfTestBytes manyMeshes;
    manyMeshes.Header(2, 1).Frame("A", 0, 7);
    M3dfTestBytes manyInfluences;
    // Written field by field so that the influence count can be 536870912 with no influences
    // behind it, only the matrix.
    manyInfluences.Header(2, 1)
        .Frame("A", 0, 1)
        .TriangleMeshBlock(1)
        .Name("A")
        .S32(1 << 29)
        .Matrix();
    M3dfTestBytes nineSubmeshes;
    nineSubmeshes.Header(2, 1).Frame("A", 0, 1).S32(0).MeshHeader(9, 0, 0);
    M3dfTestBytes noNul;
    noNul.Header(2, 1).S32(0).Name("A", false);
    M3dfTestBytes badVersion = Tree();
    // Changes one byte of a file that otherwise reads well, so the refusal can come only from that
    // byte.
    badVersion.b[4] = 3;
    const Case cases[] = {
        {"bone naming no frame", missingBone, true},
        {"frame count beyond the data", manyFrames, false},
        {"child count beyond the data", manyChildren, false},
        {"mesh count beyond the data", manyMeshes, false},
        {"influences beyond the data", manyInfluences, false},
        {"submesh count 9", nineSubmeshes, false},
        {"frame name without nul", noNul, false},
        {"tree deeper than the flatten stack allows", Chain(21), false},
        {"version 3", badVersion, false},
    };
    for (const Case& c : cases)
    {
        // A fresh model for each case, so that a remaining root can only stem from this read.
        CM3DModel model;
        // Capturing has to start before the read and end before the next case, since only one
        // capture of stderr can be active at a time.
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadModel(c.file, model), int32_t(0x80004005)) << c.what;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("test.smesh"), std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(model.GetRoot() != nullptr, c.keepsTree) << c.what;
    }
    // The other side of the depth limit: 20 nested frames are accepted where 21 are refused above.
    CM3DModel deep;
    EXPECT_EQ(ReadModel(Chain(20), deep), 0);
}

class M3DModelDraw : public RendererFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the renderer is constructed from m_ctx.
        RendererFixture::SetUp();
        m_pRenderer = std::make_unique<CM3DRenderer>(m_ctx, nullptr);
        ASSERT_EQ(ReadModel(Tree(), m_model), 0);
        m_model.m_pRenderer = m_pRenderer.get();
    }

    // Declared before m_model, so it is destroyed after the model that holds a raw pointer to it.
    std::unique_ptr<CM3DRenderer> m_pRenderer;
    CM3DModel m_model;
};

TEST_F(M3DModelDraw, DrawsTheFirstMeshOfEachFrameAndBalancesTheStack)
{
    m_device.Begin3D();
    // The context works in 16.16 fixed point, so this moves the model 20 units in front of the
    // eye.
    m_ctx->Translate(0, 0, -20 << 16);
    // With culling off, the winding of the test triangles cannot change the primitive count.
    m_ctx->Disable(kGlCullFace);
    m_model.Draw(nullptr, 0);
    EXPECT_EQ(m_ctx->m_primitiveCount, 2) << "A's first mesh and B's mesh";
    EXPECT_EQ(m_ctx->m_matrixDepth, 0);
    EXPECT_EQ(m_ctx->m_drops.stackOverflows, 0u);
}

TEST_F(M3DModelDraw, FramesDrawThemselvesThenTheirSiblingsThenTheirChildren)
{
    // A holds B (which holds D) and C; in file order A, B, D, C. Each mesh is a triangle
    // whose first vertex lies at its frame's origin, raised by 100 in D and 200 in C;
    // the animated matrices move A by 1 and B by 2 along x.
    M3dfTestBytes f;
    // B's declared child D must follow B directly, ahead of C, so file order differs from the
    // drawing order checked below.
    f.Header(2, 1).Frame("A", 2, 1).TriangleMeshBlock();
    f.Frame("B", 1, 1).TriangleMeshBlock();
    f.Frame("D", 0, 1).TriangleMeshBlock(0, 100);
    f.Frame("C", 0, 1).TriangleMeshBlock(0, 200);
    CM3DModel model;
    ASSERT_EQ(ReadModel(f, model), 0);
    model.m_pRenderer = m_pRenderer.get();
    // Distinct shifts make each ancestor visible in the result: D gets 4096 + 8192 = 12288,
    // whereas C, outside B, gets 4096 only.
    model.GetRoot()->FindByName("A")->m_mAnimated.T.x = 4096;
    model.GetRoot()->FindByName("B")->m_mAnimated.T.x = 8192;
    m_device.Begin3D();
    m_ctx->Translate(0, 0, -20 << 16);
    m_ctx->Disable(kGlCullFace);
    model.Draw(nullptr, 0);
    ASSERT_EQ(m_ctx->m_primitiveCount, 4);
    // A; B under A; C, B's sibling, under A; then D, B's child, under A and B.
    struct Where
    {
        int32_t x, y;
    } const want[] = {{4096, 0}, {4096 + 8192, 0}, {4096, 200}, {4096 + 8192, 100}};
    for (int i = 0; i < 4; ++i)
    {
        const RenderVertex& first = *m_ctx->m_primitives[i].pV[0];
        // Shifting by 4 turns 12 fractional bits into 16: D's x of 12288 becomes 196608, which is
        // 3.0 in both formats.
        EXPECT_EQ(first.eyeX, want[i].x << 4) << "primitive " << i;
        EXPECT_EQ(first.eyeY, want[i].y << 4) << "primitive " << i;
        EXPECT_EQ(first.eyeZ, -20 << 16) << "primitive " << i;
    }
    EXPECT_EQ(m_ctx->m_matrixDepth, 0);
}

TEST_F(M3DModelDraw, HeadMeshDrawsTwiceAndLeavesCullingOff)
{
    // The head borrows B's own mesh, which is also still drawn at its place in the tree.
    CM3DMesh* head = m_model.GetRoot()->FindByName("B")->m_pMeshes->m_pMesh;
    ASSERT_EQ(m_model.SetHeadFrame("A", 0), 1);
    EXPECT_EQ(m_model.m_mHead.T.y, 220);
    m_model.SetHeadMesh(head, 1);
    m_model.SetHeadRotation(1, 0x1000);
    EXPECT_EQ(m_model.m_nHeadTilt, 0) << "a head flag never tilts";
    // Setting the mesh again with flag 0 lets the same rotation call set the tilt it ignored
    // before.
    m_model.SetHeadMesh(head, 0);
    m_model.SetHeadRotation(1, 0x1000);
    EXPECT_EQ(m_model.m_nHeadTilt, 1);
    m_device.Begin3D();
    m_ctx->Translate(0, 0, -20 << 16);
    m_ctx->Disable(kGlCullFace);
    m_model.Draw(nullptr, 0);
    // Two primitives come from the tree as usual and two from the head mesh.
    EXPECT_EQ(m_ctx->m_primitiveCount, 4);
    EXPECT_FALSE(m_ctx->m_bCullFace);
    EXPECT_EQ(m_ctx->m_matrixDepth, 0);
    // A name the tree lacks is reported as 0, not as an error code.
    EXPECT_EQ(m_model.SetHeadFrame("Bip01_Head", 0), 0);
    EXPECT_EQ(m_model.SetHandFrame("Bip01_R_Hand", 0), 0);
}

TEST_F(M3DModelDraw, CacheFlattensThePoseOncePerKey)
{
    CM3DFrame* b = m_model.GetRoot()->FindByName("B");
    b->m_mAnimated.T = {0, 0, 4096};
    m_model.BuildMeshCache(3, 0);
    // Repeats the key on purpose: the second call must find the pose and add nothing.
    m_model.BuildMeshCache(3, 0);
    // The frame moves between the builds, so the two cached poses can be told apart by z.
    b->m_mAnimated.T = {0, 0, 8192};
    m_model.BuildMeshCache(3, 1024);
    CM3DMesh* first = m_model.GetCachedMesh(3, 0);
    CM3DMesh* second = m_model.GetCachedMesh(3, 1024);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Poses of slot 3 form a linked list; two keys were built, so it must end after the second
    // entry.
    EXPECT_EQ(m_model.m_apCache[3]->pNext->pNext, nullptr) << "one mesh per key";
    EXPECT_EQ(first->m_nVertexCount, 6) << "first mesh of A and B's mesh";
    EXPECT_EQ(first->m_nIndexCount, 6);
    // Indices of later meshes are offset by the vertices before them: A supplies 3, so B's index 0
    // becomes 3.
    EXPECT_EQ(first->m_pIndices[3], 3);
    // A: mesh matrix y 4096; B under A's animated matrix, at z from its own animation.
    EXPECT_EQ(first->m_pPositions[0].y, 4096 << 4);
    // A's mesh matrix is not passed down; if it were, y would be 4096 + 8192 = 12288 before the
    // shift.
    EXPECT_EQ(first->m_pPositions[3].y, 8192 << 4);
    EXPECT_EQ(first->m_pPositions[3].z, 4096 << 4);
    EXPECT_EQ(second->m_pPositions[3].z, 8192 << 4);
    // Both poses read one index array, so it has to live as long as either of them.
    EXPECT_EQ(second->m_pIndices, first->m_pIndices) << "later poses share indices";
    EXPECT_EQ(first->m_pTexCoords[2], 65536);

    m_device.Begin3D();
    m_ctx->Translate(0, 0, -20 << 16);
    m_ctx->Disable(kGlCullFace);
    EXPECT_EQ(m_model.DrawCachedMesh(3, 1024, nullptr), 1);
    // Lookup is exact: time 512 lies between two cached poses but draws neither.
    EXPECT_EQ(m_model.DrawCachedMesh(3, 512, nullptr), 0);
    EXPECT_EQ(m_model.DrawCachedMesh(60, 0, nullptr), 0);
    // The meshes held in first and second must not be used beyond this point.
    m_model.FreeMeshCache();
    EXPECT_EQ(m_model.GetCachedMesh(3, 0), nullptr);
}

TEST(M3DAnimationBinding, SlotsDriveSeveralModels)
{
    M3dfTestBytes f;
    // The second track names no frame of the tree, so binding has to cope with a track that has no
    // target.
    f.AnimHeader(2).Track("B", 2).Key(0, 5).Key(1024, 6).Track("Missing", 1).Key(0, 9);
    CM3DAnimation* anim = new CM3DAnimation;
    CM3DReader reader(f.b.data(), f.b.size(), "test.anim");
    ASSERT_EQ(ReadM3DAnimation(reader, *anim), 0);
    CM3DAnimationList list;
    list.Add(anim);
    CM3DModel one, two;
    ASSERT_EQ(ReadModel(Tree(), one), 0);
    ASSERT_EQ(ReadModel(Tree(), two), 0);
    CM3DFrame* b1 = one.GetRoot()->FindByName("B");
    CM3DFrame* b2 = two.GetRoot()->FindByName("B");
    // Spoils the matrix so that the reset done by binding can be seen.
    b1->m_mAnimated.X.x = 7;
    one.BindAnimations(&list, 0);
    EXPECT_EQ(b1->m_mAnimated.X.x, 4096) << "binding resets the frame";
    // A slot of its own keeps this binding from replacing that of the first model.
    two.BindAnimations(&list, 1);
    anim->Evaluate(1024);
    EXPECT_EQ(b1->m_mAnimated.T.x, 6);
    EXPECT_EQ(b2->m_mAnimated.T.x, 6);
    list.UnbindAll();
    // Were b1 still bound, the key at time 0 would set its x back to 5.
    anim->Evaluate(0);
    EXPECT_EQ(b1->m_mAnimated.T.x, 6);
}

TEST_F(M3DModelDraw, CardTakesItsColourAtTheHandFrame)
{
    // Six values per corner, the first two being x and y: a rectangle 120 wide and 200 high around
    // the origin.
    const int16_t quad[4 * 6] = {-60, -100, 0, 0, 0, 0, 60,  -100, 0, 0, 0, 0,
                                 60,  100,  0, 0, 0, 0, -60, 100,  0, 0, 0, 0};
    CM3DPrimitive card;
    ASSERT_EQ(CM3DPrimitive::Create(&card, 7, 1, 66, quad, 5), 0);
    ASSERT_EQ(m_model.SetHandFrame("B", 0), 1);
    m_device.Begin3D();
    m_ctx->Translate(0, 0, -20 << 16);
    m_ctx->Disable(kGlCullFace);
    struct Case
    {
        int16_t colour;
        int32_t green;
    };
    // The order matters: colour 2 changes nothing, so it shows the 254 left by colour 1; straight
    // after colour 0 it would show 31.
    for (const Case c : {Case{0, 31}, Case{1, 254}, Case{2, 254}})
    {
        m_model.SetCard(&card, c.colour);
        m_model.Draw(nullptr, 0);
        EXPECT_EQ(m_ctx->m_color[0], 254) << c.colour;
        EXPECT_EQ(m_ctx->m_color[1], c.green) << "colour 2 keeps the current colour";
        EXPECT_EQ(m_ctx->m_matrixDepth, 0);
    }
}

TEST_F(M3DModelDraw, ReloadedGeometryGetsPosesOfItsOwn)
{
    m_model.BuildMeshCache(3, 0);
    M3dfTestBytes small;
    small.Header(2, 1).Frame("A", 0, 1).TriangleMeshBlock();
    // Reading into a model already in use replaces its tree, while the pose cached from the old
    // one stays.
    ASSERT_EQ(ReadModel(small, m_model), 0);
    m_model.BuildMeshCache(3, 1024);
    const CM3DMesh* first = m_model.GetCachedMesh(3, 0);
    const CM3DMesh* second = m_model.GetCachedMesh(3, 1024);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->m_nVertexCount, 6);
    EXPECT_EQ(second->m_nVertexCount, 3);
    // Sharing the old indices would be wrong here: they reach vertex 5, but the new pose has only
    // 3 vertices.
    EXPECT_NE(second->m_pIndices, first->m_pIndices);
    m_model.FreeMeshCache();
}
