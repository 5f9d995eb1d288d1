// The development views driven through the runner's input script: the model viewer wraps
// from the last model to the first and back, the stadium viewer shows stadium 4 by day from
// its fixed eye and leaves on the right soft key, and the test scene draws its square, in
// white when its texture is missing. Nothing in the menus opens them; the test opens them
// where a developer would, from the main menu.
#include "FrontendFixture.h"

#include "app/CDevice.h"
#include "app/CProfiler.h"
#include "app/CResourcePackList.h"
#include "app/StringInGame.h"
#include "frontend/CModelViewerScreen.h"
#include "frontend/CStadiumViewScene.h"
#include "frontend/CTestScene.h"
#include "graphics/model/CM3DMesh.h"
#include "match/CMatchCamera.h"

namespace
{
class ViewerFlow : public FrontendFixture
{
protected:
    // The boot's script up to the main menu (shown by frame 140), then the test's own items.
    void StartAtMainMenu(const std::string& script)
    {
        Start(kBoot + script);
        RunFrames(140);
        ASSERT_EQ(Manager().m_nCurrentScreen, SCREEN_MAIN_MENU);
    }
    CModelViewerScreen& Viewer()
    {
        return *static_cast<CModelViewerScreen*>(Manager().m_apScreens[SCREEN_MODEL_VIEWER]);
    }
    int VertexCount() { return Viewer().m_pModelMesh ? Viewer().m_pModelMesh->m_nVertexCount : -1; }
    // Pixels near white (the blend keeps 15/16 of an opaque colour).
    int WhitePixels(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const uint16_t p = PixelAt(x, y);
                n += (p >> 11) >= 28 && ((p >> 5) & 63) >= 56 && (p & 31) >= 28;
            }
        return n;
    }
};
} // namespace

TEST_F(ViewerFlow, ModelViewerWrapsFromTwelveToOneAndBack)
{
    StartAtMainMenu(Press(150, "left") + Press(160, "right") + Press(170, "right") +
                    Press(180, "left"));
    Manager().SwitchScreen(SCREEN_MODEL_VIEWER);
    RunFrames(2);
    EXPECT_EQ(Viewer().m_nCursor, 0);
    const int first = VertexCount();
    EXPECT_GT(first, 0);
    RunFrames(10); // left at frame 150: model 1 -> 12
    EXPECT_EQ(Viewer().m_nCursor, 11);
    const int last = VertexCount();
    EXPECT_GT(last, 0);
    EXPECT_NE(last, first);
    EXPECT_STREQ(StringInGame::GetText(CModelViewerScreen::kNameText + Viewer().m_nCursor),
                 "Boots");
    RunFrames(10); // right: 12 -> 1
    EXPECT_EQ(Viewer().m_nCursor, 0);
    EXPECT_EQ(VertexCount(), first);
    RunFrames(10); // right: 1 -> 2
    EXPECT_EQ(Viewer().m_nCursor, 1);
    RunFrames(10); // left: 2 -> 1
    EXPECT_EQ(Viewer().m_nCursor, 0);
    EXPECT_EQ(VertexCount(), first);
    EXPECT_EQ(Lines("screen 20").size(), 1u);
    EXPECT_EQ(Lines("sound effect 25").size(), 0u)
        << "left and right step without the browse sound";
}

TEST_F(ViewerFlow, StadiumViewerShowsStadiumFourByDayFromItsFixedEyeUntilTheRightSoftKey)
{
    StartAtMainMenu(SoftKey(160, "f2"));
    App().RequestScene(SCENE_STADIUM_VIEW);
    RunFrames(3);
    ASSERT_EQ(App().m_nSceneId, SCENE_STADIUM_VIEW);
    auto& scene = *static_cast<CStadiumViewScene*>(App().m_pScene);
    EXPECT_EQ(scene.m_Stadium.m_nStadium, 4);
    EXPECT_EQ(scene.m_Stadium.m_nWeather, 0);
    EXPECT_EQ(scene.m_Stadium.m_nNight, 0);
    EXPECT_EQ(App().m_pMatchCamera, scene.m_pCamera);
    const Vec3 eye = scene.m_pCamera->m_vEye;
    EXPECT_EQ(eye.x, 0);
    EXPECT_EQ(eye.y, 1951);
    EXPECT_EQ(eye.z, 3381);
    EXPECT_EQ(scene.m_pCamera->m_nType, 0);
    // This frame's timings only: the stadium's with its six blocks, then the swap.
    const CProfiler& profiler = *CDevice::GetInstance()->GetProfiler();
    ASSERT_EQ(profiler.GetCount(), 8);
    EXPECT_STREQ(profiler.GetEntry(0).name, "Stadium");
    EXPECT_STREQ(profiler.GetEntry(7).name, "Swap Buffer");
    ExpectGolden("stadium_viewer", SaveScreen("stadium_viewer.png"));
    RunFrames(20);
    EXPECT_EQ(App().m_nSceneId, SCENE_MENU);
    EXPECT_EQ(App().m_pMatchCamera, nullptr);
}

TEST_F(ViewerFlow, TestSceneDrawsItsSquareTexturedOrInWhiteWithoutItsTexture)
{
    StartAtMainMenu("");
    App().RequestScene(SCENE_TEST);
    RunFrames(3);
    ASSERT_EQ(App().m_nSceneId, SCENE_TEST);
    ExpectGolden("test_scene", SaveScreen("test_scene.png"));
    EXPECT_EQ(WhitePixels(0, 60, 240, 320), 0);

    App().RequestScene(SCENE_MENU);
    RunFrames(3);
    // Loaded with no pack (and no such file in the folder): the square has no texture.
    CResourcePackList* pPacks = CResourcePackList::GetCurrent();
    CResourcePackList::SetCurrent(nullptr);
    testing::internal::CaptureStderr();
    App().RequestScene(SCENE_TEST);
    RunFrames(1);
    testing::internal::GetCapturedStderr();
    CResourcePackList::SetCurrent(pPacks);
    RunFrames(2);
    ASSERT_EQ(App().m_nSceneId, SCENE_TEST);
    SaveScreen("test_scene_untextured.png");
    EXPECT_GT(WhitePixels(0, 60, 240, 320), 60 * 60);
}
