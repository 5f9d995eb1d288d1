// The match view's loading: the 88 clips into the one animation table, a missing clip,
// the 59 asset steps with the mesh cache, the composed kits (letters, skin, hair), the
// freeing of the assets, the card, the distance circle and the floodlight table.
#include "app/CMemoryStream.h"
#include "app/CResourcePackList.h"
#include "app/TempDataFolder.h"
#include "game/MatchFixture.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CTexture.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/InstalledDevice.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/model/CM3DPrimitive.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/renderer/RenderEnums.h"
#include "graphics/renderer/TextureObject.h"
#include "match/CGoalNet.h"
#include "match/Floodlights.h"

#include "graphics/renderer/CRenderContext.h"
#include <cstring>

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The calls run in a strict count: 90 report more to do, and the 91st returns 0. The goal net must
// still be null after the 90th and present after the 91st, so the last call is also the one that
// makes it.
TEST(MatchView, AnimationStepsFillTheTableFromTheClips)
{
    BuiltPack pack;
    ASSERT_TRUE(pack.bOpen);
    CMatchView view(nullptr);
    for (int call = 1; call <= 90; ++call)
        ASSERT_NE(view.LoadAnimationStep(nullptr), 0) << call;
    EXPECT_EQ(view.GetNet(0), nullptr);
    EXPECT_EQ(view.LoadAnimationStep(nullptr), 0) << "the 91st call ends the loading";
    ASSERT_NE(view.GetNet(0), nullptr);
    EXPECT_EQ(view.GetNet(0)->m_nSide, 0);
    // Samples from both ends of the table and its middle, with the neighbours 76 and 77, so that a
    // clip added or dropped in the list shows up as a shifted name.
    const struct
    {
        int id;
        const char* file;
    } named[] = {{0, "Act\\WAIT.anim"},
                 {7, "Act\\DECSPEED.anim"},
                 {65, "Act\\GK_Kick_Out.anim"},
                 {76, "Act\\GET_UP.anim"},
                 {77, "Act\\Referee_RaiseCard.anim"},
                 {87, "Act\\Angry_Turn.anim"}};
    for (const auto& n : named)
    {
        const AnimEntry& e = view.GetAnimTable().Get(n.id);
        ASSERT_NE(e.m_pClip, nullptr) << n.id;
        EXPECT_STREQ(e.m_pClip->m_szName, n.file);
    }
    // The clock runs 1024 to a frame and the frame at clock 0 counts too, hence the + 1: a length
    // of 41984 is 41 * 1024 and gives 42 frames. A real clip must also reach its id's minimum, on
    // which the player states rely.
    for (int id = 0; id < kAnimCount; ++id)
    {
        const AnimEntry& e = view.GetAnimTable().Get(id);
        EXPECT_EQ(e.m_uLength, e.m_pClip->GetLength()) << id;
        EXPECT_EQ(e.m_nFrames, e.m_uLength / 1024 + 1) << id;
        EXPECT_GE(e.m_nFrames, CAnimTable::GetMinFrames(id)) << CAnimTable::GetClipName(id);
    }
    EXPECT_EQ(view.GetAnimTable().GetFrameCount(67), 42);
}

// With no pack set, loading must still come to its end and leave an entry with a clip object for
// each id. That clip has length 0, which by the usual length / 1024 + 1 would make one frame, so
// the frame count has to come from the minimum table instead.
TEST(MatchView, AMissingClipIsNamedAndStandsInForItsMinimumFrames)
{
    TempDataFolder folder;
    CResourcePackList::SetCurrent(nullptr);
    CMatchView view(nullptr);
    CaptureStderr();
    while (view.LoadAnimationStep(nullptr) != 0)
    {
    }
    const std::string log = GetCapturedStderr();
    EXPECT_NE(log.find("Act\\WAIT.anim"), std::string::npos) << log;
    EXPECT_NE(log.find("Act\\Angry_Turn.anim"), std::string::npos);
    for (int id = 0; id < kAnimCount; ++id)
    {
        const AnimEntry& e = view.GetAnimTable().Get(id);
        ASSERT_NE(e.m_pClip, nullptr) << id;
        EXPECT_EQ(e.m_pClip->GetLength(), 0);
        EXPECT_EQ(e.m_nFrames, CAnimTable::GetMinFrames(id)) << "its states can end";
    }
}

// A loaded match view with the renderer of an installed device, and both teams.
class ViewAssets : public ::testing::Test
{
protected:
    // The order matters: the context is initialised before the renderer is built on it, the world
    // takes the renderer, and the teams are loaded before the match starts with them.
    void SetUp() override
    {
        ASSERT_TRUE(m_Pack.bOpen);
        m_installed.Context()->Init();
        m_pRenderer = std::make_unique<CM3DRenderer>(m_installed.Context(), nullptr);
        m_pWorld = std::make_unique<MatchWorld>(kNoTeam, nullptr, m_pRenderer.get());
        m_pWorld->LoadTeams(0, 3);
        m_pWorld->controller.StartMatch(0);
    }
    // Members are destroyed in reverse order, so m_textures would go before the world whose view
    // loaded through it. Resetting the world here lets it go first, while the texture list,
    // renderer and device still exist.
    void TearDown() override { m_pWorld.reset(); }

    // Returns the number of LoadAssets calls, counting the final one that returned 0. A loading
    // that never ends gives 200 here, so the test fails rather than hangs.
    int LoadAll()
    {
        int calls = 1;
        while (View().LoadAssets(&m_textures) != 0 && calls < 200)
            ++calls;
        return calls;
    }

    CMatchView& View() { return m_pWorld->view; }

    // Texel (x, y) of a player's composed kit.
    uint16_t Texel(const Player& p, int x, int y) const
    {
        // The kit is reached through the player's texture and its object number in the context, so
        // this needs a player whose kit is loaded; after FreeAssets the pointer is null.
        const TextureObject& o =
            m_installed.Context()->m_textures[p.m_pKitTexture->m_nTextureObject];
        return o.pTexels[y * 64 + x];
    }

    // Colour of pixel (x, y) of a picture of the pack, its first palette.
    static uint16_t PictureColour(const char* name, int x, int y, const uint16_t* palette = nullptr)
    {
        CMemoryStream stream(name);
        CPalettedImage image(stream, name);
        // The picture's own width is the row length here, while a composed kit has rows of 64
        // texels. The result is an RGB565 colour that can be compared directly with Texel.
        const uint8_t index = image.m_pPixels[y * image.m_uWidth + x];
        return palette ? palette[index] : image.GetPalette(0)[index];
    }

    BuiltPack m_Pack;
    InstalledDevice m_installed;
    std::unique_ptr<CM3DRenderer> m_pRenderer;
    std::unique_ptr<MatchWorld> m_pWorld;
    CTextureList m_textures;
};

TEST_F(ViewAssets, FiftyNineStepsLoadEverythingAndFreeingClearsTheKits)
{
    EXPECT_EQ(LoadAll(), 59);
    EXPECT_EQ(View().m_nAssetStep, 58) << "the step stays until the next reset";
    ASSERT_NE(View().m_apPlayerModels[0], nullptr);
    ASSERT_NE(View().m_apPlayerModels[1], nullptr);
    ASSERT_NE(View().m_pCloseUpModel, nullptr);
    EXPECT_NE(View().m_pRefereeTexture->m_nTextureObject, 0);
    EXPECT_NE(View().m_pCornerFlagModel->GetRoot(), nullptr);
    EXPECT_GT(View().m_nCornerLength, 0);
    ASSERT_NE(View().m_apArrowQuads[1], nullptr);
    EXPECT_EQ(View().m_apArrowQuads[1]->m_pPositions[1].x, -246 * 16);
    // The commonest 50 clips are flattened once per frame, the others are not.
    const CM3DModel& far = *View().m_apPlayerModels[0];
    for (int id : {0, 1, 18, 49})
    {
        // Meshes are cached at whole frames below the clip's length. For a length of 4096 the loop
        // asks at 0, 1024, 2048 and 3072; the end clock 4096 has no mesh, although the table
        // counts 5 frames.
        const AnimEntry& e = View().GetAnimTable().Get(id);
        for (int32_t t = 0; t < e.m_uLength; t += 1024)
            EXPECT_NE(far.GetCachedMesh(id, t), nullptr) << id << " " << t;
        EXPECT_EQ(far.GetCachedMesh(id, e.m_uLength), nullptr);
    }
    for (int i = 0; i < kReplayPlayers; ++i)
    {
        ASSERT_NE(View().m_apKitTextures[i], nullptr) << i;
        EXPECT_EQ(View().m_apPlayers[i]->m_pKitTexture, View().m_apKitTextures[i]);
        EXPECT_STREQ(View().m_apKitTextures[i]->m_szName, "Player.gtx");
    }
    View().FreeAssets();
    for (int i = 0; i < kReplayPlayers; ++i)
    {
        EXPECT_EQ(View().m_apKitTextures[i], nullptr);
        EXPECT_EQ(View().m_apPlayers[i]->m_pKitTexture, nullptr) << "no player keeps a freed kit";
    }
    EXPECT_EQ(View().m_apPlayerModels[0], nullptr);
    EXPECT_NE(View().GetAnimTable().Get(0).m_pClip, nullptr) << "the table stays";
    EXPECT_NE(View().GetNet(0), nullptr) << "and the nets";
    // The step counter stays at its end value after a loading, so it has to be reset before
    // LoadAll can run through the 59 steps again.
    View().ResetNets();
    EXPECT_EQ(LoadAll(), 59) << "a new scene loads them again";
}

TEST_F(ViewAssets, KitsFollowTheTeamsLettersSkinAndHair)
{
    Team& a = m_pWorld->A();
    Team& b = m_pWorld->B();
    // An override of -1 leaves the choice of kit letter to the teams. Teams 0 and 3 then wear
    // pictures 001 and 004, numbered one above the team, with the letters A and B.
    a.m_nKitOverride = -1;
    b.m_nKitOverride = -1;
    // Outfielder 5 of A: light skin, red hair; 6: hair style 2 keeps the picture's colours.
    a.m_aPlayers[5].m_pInfo->m_uSkin = 0;
    a.m_aPlayers[5].m_pInfo->m_uHairColor = 3;
    a.m_aPlayers[5].m_pInfo->m_uHairStyle = 1;
    a.m_aPlayers[6].m_pInfo->m_uSkin = 2;
    a.m_aPlayers[6].m_pInfo->m_uHairColor = 3;
    a.m_aPlayers[6].m_pInfo->m_uHairStyle = 2;
    LoadAll();
    EXPECT_EQ(Texel(a.m_aPlayers[5], 5, 10), PictureColour("Texture\\Texture_001_A.gtx", 5, 10));
    EXPECT_EQ(Texel(b.m_aPlayers[5], 5, 10), PictureColour("Texture\\Texture_004_B.gtx", 5, 10));
    char keeper[] = "Texture\\Texture_gk_A.gtx";
    // Index 19 is the letter just before ".gtx"; a kit variant of 1 turns the name into
    // Texture_gk_B.gtx.
    keeper[19] = char('A' + a.m_nKitVariant);
    EXPECT_EQ(Texel(a.m_aPlayers[0], 5, 10), PictureColour(keeper, 5, 10)) << "keepers wear theirs";

    // The hair rows of the picture take the hair colour, unless the style keeps its own.
    const int hx = 50, hy = 50; // inside the hair rows at (45, 44)..(63, 63)
    CMemoryStream stream("Texture\\Texture_SkinHair1.gtx");
    CPalettedImage skin(stream, "skin");
    // The skin picture is 19 wide and lies on the kit with its corner at (45, 6), so kit texel
    // (50, 50) is its column 5, row 44. Indices 6 to 16 are the hair shades, and the asserts below
    // keep index - 6 within 0 to 10 for the colour table.
    const uint8_t index = skin.m_pPixels[(hy - 6) * skin.m_uWidth + (hx - 45)];
    ASSERT_GE(index, 6);
    ASSERT_LE(index, 16);
    const uint32_t red = kHairColourTable[3][index - 6];
    // Packs 0xRRGGBB into RGB565 by keeping the top 5, 6 and 5 bits: 0xFF8040 becomes 0xF800 |
    // 0x0400 | 0x0008 = 0xFC08.
    const uint16_t red565 =
        uint16_t(((red >> 8) & 0xF800) | ((red >> 5) & 0x07E0) | ((red >> 3) & 0x001F));
    EXPECT_EQ(Texel(a.m_aPlayers[5], hx, hy), red565);
    CMemoryStream darkStream("Texture\\Texture_SkinHair3.gtx");
    CPalettedImage dark(darkStream, "dark");
    // Skin 2 selects picture SkinHair3. The index still comes from SkinHair1, so this relies on
    // both pictures having the same index layout and differing in palette. Hair colour 3 must have
    // no effect here.
    EXPECT_EQ(Texel(a.m_aPlayers[6], hx, hy), dark.GetPalette(0)[index]) << "hair style 2";
    EXPECT_EQ(Texel(a.m_aPlayers[6], 47, 30), dark.GetPalette(0)[skin.m_pPixels[24 * 19 + 2]])
        << "the dark skin tone on the forearm";

    // An override counts letters from A, so 2 means C. The kits are composed during loading, so
    // the change shows only after a reset and a second LoadAll.
    b.m_nKitOverride = 2;
    View().ResetNets();
    LoadAll();
    EXPECT_EQ(Texel(b.m_aPlayers[5], 5, 10), PictureColour("Texture\\Texture_004_C.gtx", 5, 10));
}

TEST_F(ViewAssets, CardAndDistanceCircle)
{
    LoadAll();
    View().CreateCard(1);
    EXPECT_EQ(View().m_bYellowCard, 1);
    ASSERT_NE(View().m_pCardQuad, nullptr);
    EXPECT_EQ(View().m_pCardOutline->m_nPrimitiveCount, 6);
    View().CreateCard(0);
    EXPECT_EQ(View().m_bYellowCard, 0);
    m_pWorld->manager.m_bDistanceCircle = 0;
    // The target is divided by 16 and put on the ground: 16000 becomes 1000, -3200 becomes -200
    // and the height is dropped. The position is stored even with the circle switched off; the
    // switch decides whether the counter starts at 32.
    View().SetFadeTarget(Vec3{16000, 500, -3200});
    EXPECT_EQ(View().m_vCirclePos.x, 1000);
    EXPECT_EQ(View().m_vCirclePos.y, 0);
    EXPECT_EQ(View().m_vCirclePos.z, -200);
    EXPECT_EQ(View().m_nCircleCount, 0);
    m_pWorld->manager.m_bDistanceCircle = 1;
    View().SetFadeTarget(Vec3{16000, 500, -3200});
    EXPECT_EQ(View().m_nCircleCount, 32);
    // Each frame: an arc of k segments (2k vertex entries) and the radius (2); the alpha
    // stays full until the counter falls to 10.
    CRenderContext& ctx = *m_installed.Context();
    // The counter falls by 2 a frame from 32, and from 10 down the alpha is 255 * counter / 10.
    // Frame 11 has 10 left and is still full, frame 12 has 8 and gives 204, frame 15 has 2 and
    // gives 51.
    const int alphas[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                            255, 255, 255, 255, 204, 153, 102, 51};
    int frames = 0;
    while (View().m_nCircleCount >= 1 && frames < 100)
    {
        // Flushing first empties the vertex cache, so the count below belongs to this frame alone.
        // The arc grows by two segments a frame: frame 0 has 1 segment and 4 entries, frame 3 has
        // 7 and 16.
        ctx.Finish();
        View().DrawDistanceCircle();
        const int k = 2 * frames + 1;
        EXPECT_EQ(ctx.m_vertexCacheUsed, 2 * k + 2)
            << "frame " << frames << ": " << k << " segments";
        // The table holds 16 alphas; if the circle lasted too long, this keeps the index inside it
        // and leaves the failure to the frame count at the end.
        if (frames < 16)
        {
            EXPECT_EQ(ctx.m_color[3], alphas[frames]) << "frame " << frames;
        }
        ++frames;
    }
    EXPECT_EQ(frames, 16) << "the circle is gone after 16 frames";
}

// The card shows from frame 17 of Referee_RaiseCard (a clock above 17407), in the colour
// of the last card made; the model is then drawn twice, the card and its outline.
TEST_F(ViewAssets, TheRefereesCardFromFrame17)
{
    LoadAll();
    TeamManager& manager = m_pWorld->manager;
    manager.m_bRefereeActive = 1;
    Player& referee = manager.m_Referee;
    referee.m_RenderPos = Vec3{0, 0, -3000};
    referee.m_Anim.m_nAnimId = ANIM_REFEREE_RAISECARD;
    CRenderContext& ctx = *m_installed.Context();
    // Counted wherever the view is: with clipping on, a model out of view is not even
    // transformed.
    ctx.Disable(kCapFrustumClip);
    // Draws the referee at the given clock and returns the vertex entries used. The flush
    // beforehand keeps the previous drawing out of the count.
    const auto entries = [&](uint16_t clock)
    {
        ctx.Finish();
        referee.m_Anim.m_uAnimClock = clock;
        View().DrawReferee();
        return ctx.m_vertexCacheUsed;
    };
    // 17407 is 17 * 1024 - 1, the last clock without the card, and 17408 is the first with it. The
    // count must be above zero, or the "twice as many" check below would pass with nothing drawn.
    const int plain = entries(17407);
    ASSERT_GT(plain, 0);
    CM3DModel* model = View().m_apPlayerModels[1];
    for (int yellow : {0, 1})
    {
        View().CreateCard(yellow);
        EXPECT_GE(entries(17408), 2 * plain) << "model and card drawn twice";
        EXPECT_EQ(model->m_nCardColour, yellow);
        EXPECT_EQ(model->m_pCard, nullptr) << "the card is cleared after drawing";
    }
    // 30000 is well past 17408, so a view that looked at the clock without checking the clip would
    // draw the card here.
    referee.m_Anim.m_nAnimId = ANIM_WAIT;
    EXPECT_EQ(entries(30000), plain) << "another clip shows no card";
}

TEST(Floodlights, StadiumTable)
{
    Vec3 pos[kFloodlights];
    Fix12 size[kFloodlights];
    GetFloodlights(4, pos, size);
    EXPECT_EQ(pos[12].x, 15002);
    EXPECT_EQ(pos[12].y, 5605);
    EXPECT_EQ(pos[12].z, 12342);
    EXPECT_EQ(size[0], 8192);
    GetFloodlights(0, pos, size);
    EXPECT_EQ(pos[10].z, -3225);
    EXPECT_EQ(pos[9].x, -9720);
    Vec3 shared[kFloodlights];
    // Stadiums 6 and 8 share the light positions of stadium 2. Its table is fetched again in each
    // round, into an array of its own, because GetFloodlights overwrites what it is given.
    for (int stadium : {6, 8})
    {
        GetFloodlights(2, pos, size);
        GetFloodlights(stadium, shared, size);
        for (int i = 0; i < kFloodlights; ++i)
            EXPECT_EQ(shared[i].x, pos[i].x) << stadium;
        EXPECT_TRUE(IsStadiumWithoutGlows(stadium));
    }
    GetFloodlights(7, pos, size);
    EXPECT_EQ(pos[15].y, 5104);
    // Sizes differ between lights: this one is half the 8192 of stadium 4's first light.
    EXPECT_EQ(size[15], 4096);
    EXPECT_FALSE(IsStadiumWithoutGlows(7));
}
} // namespace
