// The debug screens over a running match, opened by their hidden key sequences: the
// situation list drawn over the match until a double press of select puts the chosen
// situation into it, and the camera screen tuning the match's own camera over the stopped
// match until its "Back".
#include "MatchSceneFixture.h"

#include "frontend/CMenuScreen.h"
#include "frontend/CScreenManager.h"

namespace
{
class DebugOverMatch : public MatchSceneFixture
{
protected:
    void Enter(std::initializer_list<KeyBits> sequence)
    {
        for (KeyBits key : sequence)
            PressKey(key);
    }
    int Current() { return App().m_pScreenManager->m_nCurrentScreen; }
    void ExpectFrame(const std::string& name)
    {
        ExpectGolden(name, SaveScreen("matchscene_" + name + ".png"), "matchscene");
    }
};
} // namespace

TEST_F(DebugOverMatch, TheSituationListOpensOverTheMatchAndADoubleSelectPutsItsChoiceIn)
{
    StartMatch();
    StartOpenPlay();
    Enter({kKeyUp, kKeyUp, kKeyDown, kKeyDown, kKeyLeft, kKeyRight, kKeyLeft, kKeyRight});
    ASSERT_EQ(Current(), SCREEN_DEBUG_SITUATION);
    // The list reads the keys over the running match: down to "Kick Off B".
    for (int row = 0; row < 8; ++row)
        PressKey(kKeyDown);
    EXPECT_EQ(App().m_pScreenManager->m_apScreens[SCREEN_DEBUG_SITUATION]->m_nCursor, 8);
    ExpectFrame("debug_situation");
    StartOpenPlay();
    PressKey(kKeySelect);
    PressKey(kKeySelect);
    EXPECT_EQ(Context().m_pRestartTeam, &Teams().m_aTeams[1]);
    EXPECT_NE(Context().m_nState, MATCH_PLAY);
}

TEST_F(DebugOverMatch, TheCameraScreenOpensAfterAHundredTicksTunesTheMatchCameraAndGoesBack)
{
    StartMatch();
    StartOpenPlay();
    RunFrames(110);
    Enter({kKeyStar, kKeyHash, kKeyStar, kKeyHash});
    ASSERT_EQ(Current(), SCREEN_DEBUG_CAMERA);
    EXPECT_EQ(App().m_pMatchCamera, Scene().m_pCamera);
    PressKey(kKeyRight);
    EXPECT_EQ(Scene().m_pCamera->m_nType, CAMERA_NEAR);
    ExpectFrame("debug_camera");
    // The match stands still under the screen until "Back" closes it.
    const int clock = Context().m_nClock;
    RunFrames(10);
    EXPECT_EQ(Context().m_nClock, clock);
    PressKey(kKeySoftRight);
    EXPECT_EQ(App().m_bDebugScreenOpen, 0);
    RunFrames(10);
    EXPECT_GT(Context().m_nClock, clock);
}
