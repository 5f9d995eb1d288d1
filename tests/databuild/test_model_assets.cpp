// The generated player, hair, ball and the 88 clips, loaded from the built pack through
// the real loaders: budgets, bindings, frame counts, and pictures of a few poses.
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "databuild/AnimTable.h"
#include "databuild/DataSet.h"
#include "databuild/PlayerTextureLayout.h"
#include "graphics/2d/CTexture.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/ModelPicture.h"
#include "graphics/model/CM3DAnimTrack.h"
#include "graphics/model/CM3DAnimationList.h"
#include "graphics/model/CM3DFrame.h"
#include "graphics/model/CM3DMeshNode.h"
#include "graphics/model/CM3DPrimitive.h"
#include "graphics/model/M3DMeshReader.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
namespace T = PlayerTexture;

// Limits for one player with the hair counted twice. For a full field of 22 they come to 3960
// triangles and 8140 vertices.
constexpr int kTriangleBudget = 180;
constexpr int kVertexBudget = 370;

struct Geometry
{
    int vertices = 0, triangles = 0;
};

// Walks siblings in the loop and children by recursion; a null frame ends either. Totals are added
// to g, so the caller passes in a fresh Geometry. Three indices make one triangle.
void Count(const CM3DFrame* f, Geometry& g)
{
    for (; f; f = f->m_pNext)
    {
        if (f->m_pMeshes)
        {
            g.vertices += f->m_pMeshes->m_pMesh->m_nVertexCount;
            g.triangles += f->m_pMeshes->m_pMesh->m_nIndexCount / 3;
        }
        Count(f->m_pChild, g);
    }
}

// Unnamed frames add nothing themselves, but their children are still visited. The result is
// compared with a clip's track count, as each named frame is expected to have one track.
int NamedFrames(const CM3DFrame* f)
{
    int n = 0;
    for (; f; f = f->m_pNext)
        n += (f->m_szName[0] != 0) + NamedFrames(f->m_pChild);
    return n;
}

// Both corners are inclusive, so {25, 4, 29, 14} paints 5 x 11 texels. Nothing is clipped: the
// rectangle must lie within 0..63 both ways, because rows are 64 texels wide.
void Fill(std::vector<uint16_t>& p, const UvRect& r, uint16_t colour)
{
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            p[size_t(y * 64 + x)] = colour;
}

// A composed kit texture in the layout the meshes use: red shirt with a white number
// on the back, white shorts, red socks, black boots, skin with a face, brown hair.
std::vector<uint16_t> PreviewKit()
{
    // RGB565 values: 0xD000, for example, is 26 of 31 red with no green or blue.
    const uint16_t red = 0xD000, white = 0xF7BE, skin = 0xDCF0, hair = 0x5A44, boot = 0x18C3;
    // Everything starts as skin, so areas that no rectangle covers stay bare. Later fills
    // overwrite earlier ones, which is why the number and collar come after the shirt, and the
    // face after the base colour.
    std::vector<uint16_t> p(64 * 64, skin);
    for (const UvRect& r :
         {T::kChest, T::kWaist, T::kLeftSleeve, T::kRightSleeve, T::kLeftSock, T::kRightSock})
        Fill(p, r, red);
    for (const UvRect& r : {T::kShorts, T::kCrotch, T::kLeftThigh, T::kRightThigh})
        Fill(p, r, white);
    Fill(p, {25, 4, 29, 14}, white); // number on the back quarter
    Fill(p, {0, 0, 43, 1}, white);   // collar
    Fill(p, T::kShoe, boot);
    Fill(p, T::kHair, hair);
    Fill(p, {45, 6, 63, 8}, hair);     // hair line round the top of the head
    Fill(p, {45, 11, 45, 12}, 0x0000); // eyes on the face quarter
    Fill(p, {48, 11, 48, 12}, 0x0000);
    Fill(p, {46, 17, 47, 17}, 0x9800); // mouth
    return p;
}

// Makes the built pack current and reads the expected frame counts from the builder's text source,
// so the clips are measured against that table and not against their own headers.
class ModelAssets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pack.OpenPath(STK_DATA_DIR "/res.pak"));
        m_list.Add(&m_pack);
        CResourcePackList::SetCurrent(&m_list);
        std::string text;
        ASSERT_TRUE(ReadSource("anim/frame_counts.txt", text));
        ASSERT_TRUE(ParseAnimFrameCounts(text, "frame_counts.txt", m_frames));
    }
    // Clears the global pointer while the list it refers to still exists.
    void TearDown() override { CResourcePackList::SetCurrent(nullptr); }

    std::string ClipPath(int id) const
    {
        return std::string("Act\\") + CAnimTable::GetClipName(id) + ".anim";
    }

    CResourcePack m_pack;
    CResourcePackList m_list;
    // Expected number of frames, indexed by clip id.
    uint8_t m_frames[kAnimCount] = {};
    CTextureList m_textures;
};
} // namespace

TEST_F(ModelAssets, PlayersFitTheBudgetOfTwentyTwoBetweenTwoFlushes)
{
    // The larger vertex count and the larger triangle count are kept separately, so the sums below
    // hold for either hair mesh, even if one has more vertices and the other more triangles.
    Geometry hair;
    for (const char* name : {"hair_0.mesh", "hair_1.mesh"})
    {
        CM3DMesh mesh;
        ASSERT_EQ(LoadM3DMeshWithTextureList(name, nullptr, &m_textures, &mesh), 0) << name;
        hair.vertices = std::max(hair.vertices, mesh.m_nVertexCount);
        hair.triangles = std::max(hair.triangles, mesh.m_nIndexCount / 3);
    }
    for (const char* name : {"Player0.smesh", "Player1.smesh", "Player1_Skin.smesh"})
    {
        CM3DModel model;
        ASSERT_EQ(model.Load(name, nullptr, &m_textures), 0) << name;
        EXPECT_EQ(model.SetHeadFrame("Bip01_Head", 0), 1) << name;
        EXPECT_EQ(model.SetHandFrame("Bip01_R_Hand", 0), 1) << name;
        Geometry g;
        Count(model.GetRoot(), g);
        // The head mesh is drawn twice per player.
        const int vertices = g.vertices + 2 * hair.vertices;
        const int triangles = g.triangles + 2 * hair.triangles;
        EXPECT_LE(triangles, kTriangleBudget) << name;
        EXPECT_LE(vertices, kVertexBudget) << name;
        // All 22 players have to fit into the vertex cache and the primitive list together,
        // without a flush in between. These two checks use the model's real counts, so they matter
        // even if the budgets above are raised.
        EXPECT_LE(22 * vertices, CRenderContext::kVertexCacheSize) << name;
        EXPECT_LE(22 * triangles, CRenderContext::kPrimitiveCapacity) << name;
        std::printf("%s: %d triangles, %d vertices with hair\n", name, triangles, vertices);
    }
}

TEST_F(ModelAssets, BallMeshesFaceOutwards)
{
    CTexture texture;
    {
        CModelPicture picture; // a render context for the texture
        texture.Load("FootBall0.gtx", false);
        EXPECT_NE(texture.m_nTextureObject, 0);
    }
    for (const char* name : {"FootBall0.mesh", "FootBall1.mesh"})
    {
        CM3DMesh mesh;
        ASSERT_EQ(LoadM3DMesh(name, nullptr, &texture, &mesh), 0) << name;
        ASSERT_GT(mesh.m_nIndexCount, 0);
        // Indices come in threes, one triangle per step; the winding order of the three decides
        // which way the face points.
        for (int i = 0; i < mesh.m_nIndexCount; i += 3)
        {
            const Vec3& a = mesh.m_pPositions[mesh.m_pIndices[i]];
            const Vec3& b = mesh.m_pPositions[mesh.m_pIndices[i + 1]];
            const Vec3& c = mesh.m_pPositions[mesh.m_pIndices[i + 2]];
            // Doubles keep the products below from overflowing: two coordinates of 65536 already
            // multiply to 2^32.
            const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
            const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
            // Cross product of the two edges from a, which is the face normal under this winding.
            const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
            // The sum of the corners is three times the triangle's centre, so with the ball
            // centred on the origin it points outwards, and a positive dot product means the
            // normal does too. For corners (1,0,0), (0,1,0), (0,0,1) the normal is (1,1,1) and the
            // result 3; swapping the last two gives -3.
            EXPECT_GT(nx * (a.x + b.x + c.x) + ny * (a.y + b.y + c.y) + nz * (a.z + b.z + c.z), 0)
                << name << " triangle " << i / 3;
        }
    }
}

TEST_F(ModelAssets, EveryClipLoadsBindsAndHasItsFrameCount)
{
    CM3DModel model;
    ASSERT_EQ(model.Load("Player1.smesh", nullptr, &m_textures), 0);
    const int frames = NamedFrames(model.GetRoot());
    CM3DAnimationList list;
    for (int id = 0; id < kAnimCount; ++id)
    {
        const std::string path = ClipPath(id);
        CM3DAnimation* clip = list.Load(path.c_str(), 0);
        ASSERT_NE(clip, nullptr) << path;
        // Time runs at 1024 per frame and the first frame is at 0, so a length of 2048 means 2 + 1
        // = 3 frames.
        EXPECT_EQ(clip->GetLength() / 1024 + 1, m_frames[id]) << path;
        // The equal count together with the name lookup below ties the tracks to the model: no
        // track may name a frame that the model lacks.
        EXPECT_EQ(clip->TrackCount(), frames) << path;
        for (int t = 0; t < clip->TrackCount(); ++t)
            EXPECT_NE(model.GetRoot()->FindByName(clip->GetTrack(t)->GetName()), nullptr)
                << path << " " << clip->GetTrack(t)->GetName();
    }
    // Has to hold before the loop below, which uses clip ids as list positions.
    ASSERT_EQ(list.Count(), kAnimCount);
    // Bound once, after the whole set is loaded, so that every clip in the list gets its frames.
    model.BindAnimations(&list, 0);
    for (int id = 0; id < kAnimCount; ++id)
        for (int t = 0; t < list.Get(id)->TrackCount(); ++t)
            EXPECT_NE(list.Get(id)->GetTrack(t)->GetBound(0), nullptr);
}

TEST_F(ModelAssets, CachedPosesOfTheFarModel)
{
    CM3DModel model;
    ASSERT_EQ(model.Load("Player0.smesh", nullptr, &m_textures), 0);
    Geometry g;
    // The vertex total of the whole tree, which a cached pose has to match.
    Count(model.GetRoot(), g);
    CM3DAnimationList list;
    // Loaded in id order, so that list.Get(id) below returns the clip with that id.
    for (int id = 0; id < 50; ++id)
        ASSERT_NE(list.Load(ClipPath(id).c_str(), 0), nullptr);
    model.BindAnimations(&list, 0);
    for (int id = 0; id < 50; ++id)
    {
        CM3DAnimation* clip = list.Get(id);
        // One pose per frame, up to but not including the clip's length: a length of 2048 gives
        // the times 0 and 1024.
        for (int32_t t = 0; t < clip->GetLength(); t += 1024)
        {
            // The order matters: evaluating moves the bound frames into the pose, and the cache is
            // then built from the model as it stands. The clip id and time are the key for
            // fetching it again.
            clip->Evaluate(t);
            model.BuildMeshCache(id, t);
            const CM3DMesh* mesh = model.GetCachedMesh(id, t);
            ASSERT_NE(mesh, nullptr);
            // A cached pose is a single mesh that joins the meshes of all frames, so it keeps
            // their full vertex count.
            EXPECT_EQ(mesh->m_nVertexCount, g.vertices);
        }
    }
}

TEST_F(ModelAssets, PicturesOfAFootballer)
{
    CModelPicture picture;
    CTexture kit;
    const std::vector<uint16_t> pixels = PreviewKit();
    // The kit is made from pixels in memory and takes the place of the player texture in the
    // drawing.
    kit.CreateFromPixels(pixels.data(), 64, 64, "Player.gtx");
    CM3DMesh hair[2];
    for (int h = 0; h < 2; ++h)
    {
        const std::string name = "hair_" + std::to_string(h) + ".mesh";
        ASSERT_EQ(LoadM3DMeshWithTextureList(name.c_str(), nullptr, &m_textures, &hair[h]), 0);
    }
    CM3DModel models[2];
    for (int d = 0; d < 2; ++d)
    {
        ASSERT_EQ(models[d].Load(d ? "Player1.smesh" : "Player0.smesh", nullptr, &m_textures), 0);
        models[d].SetHeadFrame("Bip01_Head", d);
        models[d].SetHandFrame("Bip01_R_Hand", 0);
    }
    // Four corners of six values each, the first three being the position: a card 120 wide and 200
    // high, centred on its origin.
    const int16_t cardQuad[4 * 6] = {-60, -100, 0, 0, 0, 0, 60,  -100, 0, 0, 0, 0,
                                     60,  100,  0, 0, 0, 0, -60, 100,  0, 0, 0, 0};
    CM3DPrimitive card;
    ASSERT_EQ(CM3DPrimitive::Create(&card, 7, 1, 66, cardQuad, 5), 0);
    CM3DAnimationList list;
    for (int id = 0; id < kAnimCount; ++id)
        ASSERT_NE(list.Load(ClipPath(id).c_str(), 0), nullptr);
    // Each model binds in its own slot. The clips are shared, and a common slot would let the
    // second model replace the first one's frames.
    for (int d = 0; d < 2; ++d)
        models[d].BindAnimations(&list, d);

    // One picture file: a clip and the frame numbers to show from it. Frames are counted from 0
    // and are not times.
    struct Shot
    {
        const char* name;
        int clip;
        std::vector<int> frames; // drawn side by side
        Angle16 angle;
    };
    const Shot shots[] = {
        {"run", 2, {0, 4, 8}, 0xC000},        {"kick", 18, {0, 3, 5, 8}, 0xC000},
        {"dive", 67, {0, 8, 12, 22}, 0x8000}, {"header", 35, {0, 6, 10}, 0xC000},
        {"slide", 48, {0, 6, 10}, 0xC000},    {"throw_in", 58, {0, 12, 19}, 0xC000},
        {"wait", 0, {0, 10, 20}, 0x8000},     {"celebrate", 81, {0, 5, 10}, 0x8000},
        {"raise_card", 77, {0, 20}, 0x8000},
    };
    for (const Shot& s : shots)
    {
        // Near model in front, seen from the side at a distance like a close replay.
        picture.Begin({0, 160, 1300}, {0, 140, 0});
        const int n = int(s.frames.size());
        for (int i = 0; i < n; ++i)
        {
            // Long hair (style 3), a crop (style 1) and none, as the match sets them.
            if (i % 3 == 2)
                models[1].SetHeadMesh(nullptr, 0);
            else
                models[1].SetHeadMesh(&hair[i % 3 == 0 ? 0 : 1], i % 3 == 0 ? 0 : 1);
            models[1].SetHeadRotation(1, 0x0800);
            // The same model serves every shot, so the card is taken away again for clips other
            // than 77.
            models[1].SetCard(s.clip == 77 ? &card : nullptr, 1);
            // Spreads the figures 210 apart around x = 0: three stand at -210, 0 and 210, two at
            // -105 and 105. Dividing by 2.0 keeps the half step that an even number needs.
            const int32_t x = int32_t((i - (n - 1) / 2.0) * 210);
            picture.DrawPlayer(models[1], list.Get(s.clip), s.frames[size_t(i)], &kit, false,
                               {x, 0, 0}, s.angle);
        }
        const std::string path = std::string(STK_TEST_OUTPUT_DIR) + "/models/" + s.name + ".png";
        ASSERT_TRUE(picture.Save(path));
        // Vertices dropped for lack of room would leave holes in the picture, which the pixel
        // count alone might not reveal.
        EXPECT_EQ(picture.Context().m_drops.vertexCacheFull, 0u) << s.name;
        // Takes the top left pixel as background and counts the pixels that differ from it, so an
        // empty picture gives 0.
        int drawn = 0;
        for (RGB565 p : picture.Pixels())
            drawn += p != picture.Pixels()[0];
        EXPECT_GT(drawn, 2000) << s.name;
    }
}
