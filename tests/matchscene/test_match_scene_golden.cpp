// Golden frames of the match scene in portrait, each reviewed by eye: the loading screen,
// the kick-off with the HUD and the radar, a caption, the shot-power gauge and the pause
// menu. A change that moves them is either a fault or intended, and then the frames under
// tests/matchscene/golden are replaced by the test output's after a look.
#include "MatchSceneFixture.h"

#include "match/MatchCaption.h"

namespace
{
class MatchSceneGoldenTest : public MatchSceneFixture
{
protected:
    void ExpectFrame(const std::string& name)
    {
        ExpectGolden(name, SaveScreen("matchscene_" + name + ".png"), "matchscene");
    }
    // Frames until the match is in the state (at most limit frames). The right soft key
    // skips the intro, and the human kicks off by a tap of fire once the ball is free.
    void RunUntilState(int state, int limit = 1000)
    {
        bool kicked = false;
        for (int frame = 0; frame < limit && Context().m_nState != state; ++frame)
        {
            if (Context().m_nState == MATCH_INTRO && Context().m_nStateTicks > 10)
                PressKey(kKeySoftRight);
            else if (!kicked && Context().m_nState == MATCH_KICKOFF && Context().m_nSubStep == 11)
            {
                kicked = true;
                g_nKeyBits |= kKey5;
                RunFrames(2);
                g_nKeyBits &= ~kKey5;
            }
            else
                RunFrames(1);
        }
        ASSERT_EQ(Context().m_nState, state);
    }
};
} // namespace

TEST_F(MatchSceneGoldenTest, TheLoadingScreenHalfWay)
{
    Start(kBoot);
    RunFrames(kMenuFrame);
    SetUpTeams(3, 20);
    App().RequestScene(SCENE_MATCH);
    RunFrames(1);
    for (int frame = 0;
         frame < kMaxLoadingFrames &&
         CMatchScene::LoadingBarWidth(Scene().m_nModelStep, Scene().m_nLoadStage) < 65;
         ++frame)
        RunFrames(1);
    ASSERT_EQ(Scene().m_nStage, CScene::kLoading);
    ExpectFrame("loading");
}

TEST_F(MatchSceneGoldenTest, TheKickOffWithTheHudTheRadarAndACaption)
{
    StartMatch();
    RunUntilState(MATCH_KICKOFF);
    RunFrames(20);
    ExpectFrame("kickoff");
    // A foul's caption over open play.
    RunUntilState(MATCH_PLAY);
    MatchCaption& caption = *Scene().m_pCaption;
    caption.Start(6);
    RunFrames(10);
    ExpectFrame("caption");
}

TEST_F(MatchSceneGoldenTest, TheShotPowerGaugeWhileTheFireKeyIsHeld)
{
    StartMatch();
    RunUntilState(MATCH_PLAY);
    g_nKeyBits |= kKey5;
    RunFrames(12);
    ExpectFrame("power_gauge");
    g_nKeyBits &= ~kKey5;
}

TEST_F(MatchSceneGoldenTest, ThePauseMenu)
{
    StartMatch();
    RunUntilState(MATCH_PLAY);
    RunFrames(10);
    PressKey(kKeySoftLeft);
    ASSERT_TRUE(IsPaused());
    RunFrames(10);
    ExpectFrame("pause_menu");
}
