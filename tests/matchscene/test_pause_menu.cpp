// Every row of the pause menu over a running match, in a normal match, a shoot-out alone
// and training: its text and where it leads (the match again, a sub-screen, a replay, the
// next camera, the training menu).
#include "MatchSceneFixture.h"

#include "frontend/CPauseMenuScreen.h"

#include <initializer_list>

namespace
{
enum RowResult
{
    ROW_RESUMES,     // the match runs again
    ROW_REPLAYS,     // a manual replay runs
    ROW_NEXT_CAMERA, // the screen stays, the camera moves on
    ROW_OPENS,       // the screen switches, the match stays paused
    ROW_TO_TRAINING, // the menu host with the training menu
};

struct PauseRow
{
    int row;
    int text; // 0: not checked
    RowResult result;
    int screen; // ROW_OPENS: the screen it opens
    bool bMode; // sets the in-match menu mode
};

class PauseMenuTest : public MatchSceneFixture
{
protected:
    CPauseMenuScreen& Menu()
    {
        return static_cast<CPauseMenuScreen&>(*Manager().m_apScreens[SCREEN_PAUSE_MENU]);
    }
    // The pause menu open over open play, whatever the row before it left.
    void OpenPause()
    {
        ASSERT_EQ(App().m_nSceneId, SCENE_MATCH);
        if (Match().m_bReplay != 0)
            Scene().ToggleReplay();
        if (IsPaused())
            Manager().SwitchScreen(SCREEN_PAUSE_MENU);
        else
        {
            StartOpenPlay();
            RunFrames(1);
            PressKey(kKeySoftLeft);
        }
        ASSERT_TRUE(IsPaused());
        ASSERT_EQ(Manager().m_nCurrentScreen, SCREEN_PAUSE_MENU);
    }
    void ExpectRows(const char* szCase, int count, std::initializer_list<PauseRow> rows)
    {
        for (const PauseRow& r : rows)
        {
            OpenPause();
            if (HasFatalFailure())
                return;
            EXPECT_EQ(Menu().m_nItemCount, count) << szCase;
            if (r.text != 0)
            {
                EXPECT_EQ(Menu().m_anItemText[r.row], r.text) << szCase << " row " << r.row;
            }
            Manager().m_nMenuMode = MENU_MODE_NONE;
            Scene().m_pCamera->SetType(CAMERA_NEAR);
            Menu().m_nCursor = r.row;
            PressKey(kKeySelect);
            const auto what = ::testing::Message() << szCase << " row " << r.row;
            EXPECT_EQ(Manager().m_nMenuMode, r.bMode ? MENU_MODE_IN_MATCH : MENU_MODE_NONE) << what;
            if (r.result == ROW_TO_TRAINING)
            {
                EXPECT_EQ(App().m_nSceneId, SCENE_MENU) << what;
                EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_TRAINING_MENU) << what;
                continue;
            }
            EXPECT_EQ(Scene().m_pCamera->m_nType == CAMERA_FAR, r.result == ROW_NEXT_CAMERA)
                << what;
            switch (r.result)
            {
            case ROW_RESUMES:
                EXPECT_FALSE(IsPaused()) << what;
                EXPECT_EQ(Match().m_bReplay, 0) << what;
                break;
            case ROW_REPLAYS:
                EXPECT_FALSE(IsPaused()) << what;
                EXPECT_EQ(Match().m_bReplay, 1) << what;
                break;
            case ROW_NEXT_CAMERA:
                EXPECT_TRUE(IsPaused()) << what;
                EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_PAUSE_MENU) << what;
                break;
            case ROW_OPENS:
                EXPECT_TRUE(IsPaused()) << what;
                EXPECT_EQ(Match().m_bReplay, 0) << what;
                EXPECT_EQ(Manager().m_nCurrentScreen, r.screen) << what;
                break;
            case ROW_TO_TRAINING:
                break;
            }
        }
    }
};
} // namespace

TEST_F(PauseMenuTest, EveryRowOfANormalMatchAndOfAShootOutLeadsWhereItSays)
{
    StartMatch();
    ExpectRows("normal", 6,
               {{0, 134, ROW_RESUMES, 0, true},
                {1, 161, ROW_OPENS, SCREEN_TACTICS, true},
                {2, 138, ROW_REPLAYS, 0, false},
                {3, 92, ROW_NEXT_CAMERA, 0, false},
                {4, 91, ROW_OPENS, SCREEN_OPTIONS, true},
                {5, 139, ROW_OPENS, SCREEN_QUIT_MATCH, true}});
    Controller().m_bShootoutOnly = 1;
    ExpectRows("shoot-out", 3,
               {{0, 134, ROW_RESUMES, 0, true},
                {1, 91, ROW_OPENS, SCREEN_OPTIONS, true},
                {2, 139, ROW_OPENS, SCREEN_QUIT_MATCH, true}});
}

TEST_F(PauseMenuTest, EveryRowOfTrainingLeadsWhereItSays)
{
    // The drills' hint box takes the pause key: free practice opens the training rows.
    StartMatch(3, 2, MATCH_TYPE_FREE_PRACTICE);
    // Both flags: the training rows, as many as a shoot-out has.
    Controller().m_bShootoutOnly = 1;
    ExpectRows("training in a shoot-out", 3,
               {{0, 134, ROW_RESUMES, 0, true},
                {1, 91, ROW_OPENS, SCREEN_OPTIONS, true},
                {2, 138, ROW_REPLAYS, 0, false}});
    Controller().m_bShootoutOnly = 0;
    ExpectRows("training", 5,
               {{0, 134, ROW_RESUMES, 0, true},
                {1, 91, ROW_OPENS, SCREEN_OPTIONS, true},
                {2, 138, ROW_REPLAYS, 0, false},
                {4, 0, ROW_OPENS, SCREEN_QUIT_MATCH, true},
                {3, 135, ROW_TO_TRAINING, 0, true}});
}
