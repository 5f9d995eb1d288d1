// The model viewer and the host game menu, screens no menu opens: the twelve models, each
// seen whole inside its panel, the steps through them and their bounds, a missing model
// file; the host game's two rows and the blank body after a choice.
#include "ScreenTest.h"

#include "app/CResourcePackList.h"
#include "frontend/CHostGameScreen.h"
#include "frontend/CModelViewerScreen.h"
#include "graphics/2d/CTexture.h"
#include "graphics/model/CM3DMesh.h"

#include <algorithm>

namespace
{
class ViewerScreens : public ScreenTest
{
protected:
    CModelViewerScreen& Viewer()
    {
        return *static_cast<CModelViewerScreen*>(Manager().m_apScreens[SCREEN_MODEL_VIEWER]);
    }
    static constexpr int kNamePanelTop = 199;
    // The vertex count of each model's mesh, loaded in turn.
    std::vector<int> Models()
    {
        std::vector<int> counts;
        for (int n = 1; n <= CModelViewerScreen::kModels; ++n)
        {
            Viewer().LoadModel(n);
            counts.push_back(Viewer().m_pModelMesh->m_nVertexCount);
        }
        return counts;
    }
    std::vector<uint16_t> Screen() const
    {
        std::vector<uint16_t> pixels;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 240; ++x)
                pixels.push_back(PixelAt(x, y));
        return pixels;
    }
};
} // namespace

// Each model at four angles against the same frame without it: what it covers lies inside
// the model panel's box, and at its widest it fills a good part of it.
TEST_F(ViewerScreens, EveryModelIsSeenWholeInsideItsPanel)
{
    Manager().SwitchScreen(SCREEN_MODEL_VIEWER);
    for (int n = 1; n <= CModelViewerScreen::kModels; ++n)
    {
        SCOPED_TRACE(n);
        Viewer().LoadModel(n);
        ASSERT_NE(Viewer().m_pModelMesh, nullptr);
        EXPECT_GT(Viewer().m_pModelMesh->m_nVertexCount, 0);
        ASSERT_NE(Viewer().m_pModelTexture, nullptr);
        EXPECT_NE(Viewer().m_pModelTexture->m_nTextureObject, 0);
        int widest = 0;
        for (int angle : {0, 1024, 2048, 3072})
        {
            CM3DMesh* pMesh = Viewer().m_pModelMesh;
            Viewer().m_pModelMesh = nullptr;
            Frame();
            const std::vector<uint16_t> without = Screen();
            Viewer().m_pModelMesh = pMesh;
            Viewer().m_nModelAngle = angle;
            Frame();
            const std::vector<uint16_t> with = Screen();
            SaveScreen("viewer_model_" + std::to_string(n) + "_" + std::to_string(angle) + ".png");
            // Above the name panel, whose arrows move from frame to frame.
            int inside = 0, outside = 0;
            for (int y = 0; y < kNamePanelTop; ++y)
                for (int x = 0; x < 240; ++x)
                    if (with[size_t(y) * 240 + x] != without[size_t(y) * 240 + x])
                        ++(x >= 15 && x < 225 && y >= 44 && y < 184 ? inside : outside);
            EXPECT_EQ(outside, 0) << angle;
            widest = std::max(widest, inside);
        }
        EXPECT_GT(widest, 800);
    }
}

TEST_F(ViewerScreens, UpAndDownChangeTheNameOnlyAndEveryEntryStartsWithModelOne)
{
    Manager().SwitchScreen(SCREEN_MODEL_VIEWER);
    Frame(kKeyRight);
    Frame(kKeyRight);
    EXPECT_EQ(Viewer().m_nCursor, 2);
    const CM3DMesh* pThird = Viewer().m_pModelMesh;
    Frame(kKeyDown);
    EXPECT_EQ(Viewer().m_nCursor, 3);
    EXPECT_EQ(Viewer().m_pModelMesh, pThird);
    Frame(kKeyUp);
    Frame(kKeyUp);
    Frame(kKeyUp);
    Frame(kKeyUp);
    EXPECT_EQ(Viewer().m_nCursor, 11);
    EXPECT_EQ(Viewer().m_pModelMesh, pThird);
    const int first = Models()[0];
    Frame(kKeySoftRight);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_PLAY_MENU);
    Manager().SwitchScreen(SCREEN_MODEL_VIEWER);
    EXPECT_EQ(Viewer().m_nCursor, 0);
    ASSERT_NE(Viewer().m_pModelMesh, nullptr);
    EXPECT_EQ(Viewer().m_pModelMesh->m_nVertexCount, first);
}

// Numbers outside 1..12 load nothing and say so; a cursor set outside 0..11 draws no name and
// steps back into the list.
TEST_F(ViewerScreens, ModelNumbersAndTheCursorAreBoundsChecked)
{
    Manager().SwitchScreen(SCREEN_MODEL_VIEWER);
    for (int n : {0, 13, -1, 1000})
    {
        testing::internal::CaptureStderr();
        Viewer().LoadModel(n);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Viewer().m_pModelMesh, nullptr) << n;
        EXPECT_EQ(Viewer().m_pModelTexture, nullptr) << n;
        EXPECT_NE(log.find("no model " + std::to_string(n)), std::string::npos) << log;
        Frame();
    }
    Viewer().LoadModel(5);
    Frame();
    const std::vector<uint16_t> named = Screen();
    for (int cursor : {-1, 12, 40})
    {
        Viewer().m_nCursor = cursor;
        Viewer().m_nModelAngle = 0;
        Frame();
        const std::vector<uint16_t> unnamed = Screen();
        // Only the name's own pixels differ: nothing drawn in the bar's middle.
        int inName = 0;
        for (int y = 277; y < 287; ++y)
            for (int x = 90; x < 150; ++x)
                inName += PixelAt(x, y) != unnamed[size_t(y) * 240 + x];
        EXPECT_EQ(inName, 0) << cursor;
        EXPECT_NE(unnamed, named) << cursor;
    }
    Viewer().m_nCursor = -13;
    Frame(kKeyRight);
    EXPECT_EQ(Viewer().m_nCursor, 0);
    Viewer().m_nCursor = 25;
    Frame(kKeyLeft);
    EXPECT_EQ(Viewer().m_nCursor, 0);
    EXPECT_NE(Viewer().m_pModelMesh, nullptr);
}

// With no pack and no such file in the folder the model and its picture are missing: both
// names are logged, and nothing is drawn in the panel.
TEST_F(ViewerScreens, AMissingModelShowsNothingAndLogsItsName)
{
    Manager().SwitchScreen(SCREEN_MODEL_VIEWER);
    CM3DMesh* pMesh = Viewer().m_pModelMesh;
    Viewer().m_pModelMesh = nullptr;
    Viewer().m_nModelAngle = 0;
    Frame();
    const std::vector<uint16_t> empty = Screen();
    Viewer().m_pModelMesh = pMesh;
    CResourcePackList* pPacks = CResourcePackList::GetCurrent();
    CResourcePackList::SetCurrent(nullptr);
    testing::internal::CaptureStderr();
    Viewer().LoadModel(3);
    const std::string log = testing::internal::GetCapturedStderr();
    CResourcePackList::SetCurrent(pPacks);
    EXPECT_NE(log.find("03.mesh"), std::string::npos) << log;
    EXPECT_NE(log.find("03.gtx"), std::string::npos) << log;
    ASSERT_NE(Viewer().m_pModelMesh, nullptr);
    EXPECT_EQ(Viewer().m_pModelMesh->m_nVertexCount, 0);
    Viewer().m_nModelAngle = 0;
    Frame();
    const std::vector<uint16_t> missing = Screen();
    for (int y = 0; y < kNamePanelTop; ++y)
        for (int x = 0; x < 240; ++x)
            ASSERT_EQ(missing[size_t(y) * 240 + x], empty[size_t(y) * 240 + x]) << x << "," << y;
}

TEST_F(ViewerScreens, HostGameChoosesARowOnceAndThenShowsNoBody)
{
    auto& host = *static_cast<CHostGameScreen*>(Manager().m_apScreens[SCREEN_HOST_GAME]);
    Manager().SwitchScreen(SCREEN_HOST_GAME);
    EXPECT_EQ(host.m_nChoice, CHostGameScreen::kChoosing);
    EXPECT_EQ(host.m_nItemCount, 2);
    Frame(kKeyDown);
    Frame(kKeyDown);
    EXPECT_EQ(host.m_nCursor, 0);
    const std::vector<uint16_t> rows = Screen();
    Frame(kKeySelect);
    EXPECT_EQ(host.m_nChoice, CHostGameScreen::kChoseHost);
    const std::vector<uint16_t> blank = Screen();
    EXPECT_NE(blank, rows);
    Frame(kKeyDown);
    Frame(kKeySelect);
    EXPECT_EQ(host.m_nChoice, CHostGameScreen::kChoseHost);
    for (KeyBits key : {kKeySoftLeft, kKeySoftRight})
    {
        Frame(key);
        EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_HOST_GAME);
    }
    // The same frame as after the choice: nothing of the rows comes back.
    Frame();
    EXPECT_EQ(Screen(), blank);
    Manager().SwitchScreen(SCREEN_HOST_GAME);
    EXPECT_EQ(host.m_nChoice, CHostGameScreen::kChoosing);
    Frame(kKeyDown);
    Frame(kKeySelect);
    EXPECT_EQ(host.m_nChoice, CHostGameScreen::kChoseSearch);
}
