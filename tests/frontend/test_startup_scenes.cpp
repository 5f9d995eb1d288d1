// The start-up scenes and the menu host: taps in the language choice, the sound question
// after an interruption, the splash's blinking prompt, and the host's first screen.
#include "FrontendFixture.h"

#include "frontend/CMenuScene.h"
#include "frontend/CSoundOptionScene.h"
#include "frontend/CSplashScene.h"
#include "game/CMatchController.h"
#include "match/CMatch.h"

TEST_F(FrontendFixture, TapOnAFlagChoosesItsLanguageAndATapOnTheChosenOneConfirms)
{
    // Flag i of the language choice lies at (30 + 26 i, 150), 21 x 14.
    Start("f104 pen down 85 156\nf105 pen up 85 156\n");
    RunFrames(107);
    EXPECT_EQ(App().m_nSceneId, 9);
    EXPECT_EQ(App().m_nLanguage, 2);
    Restart("f104 pen down 85 156\nf105 pen up 85 156\nf107 pen down 85 156\nf108 pen up 85 156\n");
    RunFrames(110);
    EXPECT_EQ(App().m_nLanguage, 2);
    EXPECT_EQ(App().m_nSceneId, 7);
}

TEST_F(FrontendFixture, SoundQuestionReturnsToNoWhenTheGameComesBack)
{
    Start("f110 key down return\nf112 key up return\nf115 key down up\nf116 key up up\n"
          "f118 focus lost\n2 focus gained\n");
    RunFrames(117);
    auto* pScene = static_cast<CSoundOptionScene*>(App().m_pScene);
    ASSERT_EQ(App().m_nSceneId, 7);
    EXPECT_EQ(pScene->m_nChoice, 0);
    RunFrames(6);
    EXPECT_EQ(App().m_nSceneId, 7);
    EXPECT_EQ(pScene->m_nChoice, 1);
    EXPECT_EQ(Manager().m_bResumed, 0);
}

TEST_F(FrontendFixture, SplashBlinksItsPromptWithAPeriodOfSixteenFrames)
{
    Start();
    CSplashScene splash(&App());
    splash.LoadStage5();
    std::vector<bool> shown;
    for (int frame = 0; frame < 32; ++frame)
    {
        splash.Render();
        int ink = 0; // white text pixels in the prompt band
        for (int y = 290; y < 302; ++y)
            for (int x = 60; x < 180; ++x)
                ink += (PixelAt(x, y) >> 11) >= 28 && (PixelAt(x, y) & 31) >= 28;
        shown.push_back(ink > 20);
    }
    for (int frame = 0; frame < 32; ++frame)
        EXPECT_EQ(shown[size_t(frame)], frame % 16 < 8) << frame;
}

TEST_F(FrontendFixture, MenuHostBackFromAMatchKeepsTheScreenTheMatchChose)
{
    Start();
    CScreenManager& manager = Manager();
    manager.SwitchScreen(21);
    App().m_pMatch->m_pController->m_bShootoutOnly = 1;
    App().m_nSceneId = 3;
    {
        CMenuScene host(&App());
        EXPECT_EQ(manager.m_nCurrentScreen, 21);
    }
    EXPECT_EQ(App().m_pMatch->m_pController->m_bShootoutOnly, 0);
    App().m_nSceneId = 4;
    CMenuScene host(&App());
    EXPECT_EQ(manager.m_nCurrentScreen, 0);
    EXPECT_EQ(manager.m_nSwitchHighlight, 11); // left screen 21
}
