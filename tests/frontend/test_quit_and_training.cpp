// The two quit questions (both open on "no") and the training menu's drills.
#include "ScreenFixture.h"

#include "app/CDevice.h"
#include "app/StringInGame.h"
#include "frontend/CCompetitionSelectScreen.h"
#include "frontend/CPauseMenuScreen.h"
#include "frontend/CQuitGameScreen.h"
#include "frontend/CQuitMatchScreen.h"
#include "frontend/CTrainingMenuScreen.h"

namespace
{
using QuitTest = ScreenFixture;
} // namespace

// Cursor 1 is "no" and 0 is "yes". The first run confirms "no" with the select key, the second
// "yes" with the left soft key.
TEST_F(QuitTest, TheQuitGameQuestionOpensOnNoAndYesSetsTheQuitFlag)
{
    Manager().SwitchScreen(SCREEN_MAIN_MENU);
    Manager().SwitchScreen(SCREEN_QUIT_GAME);
    EXPECT_EQ(Manager().GetCurrentScreen()->m_nCursor, 1);
    Frame(kKeySelect);
    EXPECT_EQ(Current(), SCREEN_MAIN_MENU);
    EXPECT_EQ(App().m_bQuit, 0);
    Manager().SwitchScreen(SCREEN_QUIT_GAME);
    // Moves from 1 to 0, so a cursor at 1 after the next frame must come from the resume handling.
    Frame(kKeyUp);
    // Coming back from an interruption puts the cursor on "no" again.
    Manager().m_bResumed = 1;
    Frame();
    EXPECT_EQ(Manager().GetCurrentScreen()->m_nCursor, 1);
    EXPECT_EQ(Manager().m_bResumed, 0);
    // Down from the last answer wraps from 1 to 0, so the soft key confirms "yes".
    Frame(kKeyDown);
    Frame(kKeySoftLeft);
    EXPECT_EQ(App().m_bQuit, 1);
}

TEST_F(QuitTest, FromThePauseMenuTheQuitMatchQuestionLeavesOrGoesBack)
{
    // The cursor field is the answer to give and scene the expected m_nNextSceneId, where 0 means
    // that no change was requested. "No" ends on the pause menu in both settings; "yes" goes to
    // the main menu without a competition and to the hub with one.
    const struct
    {
        bool bCompetition;
        int cursor, screen, scene, mode;
    } cases[] = {
        {false, 1, SCREEN_PAUSE_MENU, 0, MENU_MODE_IN_MATCH},
        {false, 0, SCREEN_MAIN_MENU, SCENE_MENU, MENU_MODE_NONE},
        {true, 1, SCREEN_PAUSE_MENU, 0, MENU_MODE_IN_MATCH},
        {true, 0, SCREEN_COMPETITION_HUB, SCENE_MENU, MENU_MODE_NONE},
    };
    for (const auto& c : cases)
    {
        if (c.bCompetition)
            Competition().SetType(0);
        else
            Competition().Reset();
        // Each case sets this state again because a "yes" before it has requested the menu scene
        // and ended the in-match mode. A scene id left over would fail the check for 0 in the next
        // "no" case.
        App().m_nSceneId = SCENE_MATCH;
        App().m_nNextSceneId = 0;
        Manager().m_nMenuMode = MENU_MODE_IN_MATCH;
        Manager().SwitchScreen(SCREEN_PAUSE_MENU);
        Manager().SwitchScreen(SCREEN_QUIT_MATCH);
        CQuitMatchScreen& quit = Screen<CQuitMatchScreen>(SCREEN_QUIT_MATCH);
        EXPECT_EQ(quit.m_nCursor, 1);
        EXPECT_EQ(quit.m_bShowRightSoftKey, 1);
        if (c.cursor == 0)
            Frame(kKeyDown);
        Frame(kKeySelect);
        EXPECT_EQ(Current(), c.screen) << c.bCompetition << c.cursor;
        EXPECT_EQ(App().m_nNextSceneId, c.scene) << c.bCompetition << c.cursor;
        // The mode is compared only in the "yes" rows, which expect MENU_MODE_NONE; in the "no"
        // rows the first half is already true.
        EXPECT_TRUE(c.mode != MENU_MODE_NONE || Manager().m_nMenuMode == MENU_MODE_NONE);
    }
    // The last case ended on the competition hub, so the right soft key must find the pause menu
    // even though it was not the screen before the question.
    Manager().m_nMenuMode = MENU_MODE_IN_MATCH;
    Manager().SwitchScreen(SCREEN_QUIT_MATCH);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_PAUSE_MENU);
}

TEST_F(QuitTest, TheTrainingPauseMenusQuitRowSaysItLeavesTheTraining)
{
    App().m_nMatchType = MATCH_TYPE_FREE_PRACTICE;
    App().m_nSceneId = SCENE_MATCH;
    Manager().m_nMenuMode = MENU_MODE_IN_MATCH;
    Manager().SwitchScreen(SCREEN_PAUSE_MENU);
    const CPauseMenuScreen& pause = Screen<CPauseMenuScreen>(SCREEN_PAUSE_MENU);
    ASSERT_EQ(pause.m_bTraining, 1);
    // These are text ids, which stay the same while each Load changes the strings behind them, so
    // one read serves all languages.
    const int quit = pause.m_anItemText[4], backToTraining = pause.m_anItemText[3];
    for (int language = 0; language < StringInGame::kLanguageCount; ++language)
    {
        StringInGame::Load(language);
        // Neither the back soft key's word nor the row above it.
        EXPECT_STRNE(StringInGame::GetText(quit), StringInGame::GetText(946)) << language;
        EXPECT_STRNE(StringInGame::GetText(quit), StringInGame::GetText(backToTraining))
            << language;
    }
    StringInGame::Load(0);
}

TEST_F(QuitTest, AfterACompetitionMatchTheQuestionLeavesTheCompetitionOrGoesOn)
{
    // The mode field only gives the expected m_nTypeBase in the rows that end on the chooser: type
    // 7 expects leagues and so base 5, type 0 expects cups and base 0.
    const struct
    {
        int type, cursor, screen, mode;
    } cases[] = {{0, 1, SCREEN_COMPETITION_HUB, MENU_MODE_NONE},
                 {0, 0, SCREEN_COMPETITION_SELECT, MENU_MODE_CUPS},
                 {7, 0, SCREEN_COMPETITION_SELECT, MENU_MODE_LEAGUES},
                 {CCupLeague::kFinals, 0, SCREEN_MAIN_MENU, MENU_MODE_NONE},
                 {CCupLeague::kQualifying, 0, SCREEN_PLAY_MENU, MENU_MODE_NONE}};
    for (const auto& c : cases)
    {
        Competition().SetType(c.type);
        Manager().m_nMenuMode = MENU_MODE_NONE;
        // Coming from the statistics without the in-match mode, the question offers no back key,
        // unlike from the pause menu.
        Manager().SwitchScreen(SCREEN_MATCH_STATS);
        Manager().SwitchScreen(SCREEN_QUIT_MATCH);
        EXPECT_EQ(Screen<CQuitMatchScreen>(SCREEN_QUIT_MATCH).m_bShowRightSoftKey, 0);
        if (c.cursor == 0)
            Frame(kKeyUp);
        Frame(kKeySoftLeft);
        EXPECT_EQ(Current(), c.screen) << c.type << " " << c.cursor;
        // The chooser takes the mode of cups or leagues as it opens.
        EXPECT_TRUE(c.screen != SCREEN_COMPETITION_SELECT ||
                    Screen<CCompetitionSelectScreen>(SCREEN_COMPETITION_SELECT).m_nTypeBase ==
                        (c.mode == MENU_MODE_LEAGUES ? 5 : 0))
            << c.type;
    }
}

namespace
{
class TrainingMenuTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        Teams().m_aTeams[0].LoadTeamData(40, CDevice::GetInstance()->GetDatabase());
        Manager().SwitchScreen(SCREEN_TEAM_SELECT);
        Manager().SwitchScreen(SCREEN_TRAINING_MENU);
    }
};
} // namespace

TEST_F(TrainingMenuTest, EachDrillStartsTheMatchAgainstTeam2)
{
    // Match types by menu row: 7 for row 0 and 5 for row 1.
    const int types[2] = {7, 5};
    for (int item = 0; item < 2; ++item)
    {
        Manager().SwitchScreen(SCREEN_TRAINING_MENU);
        App().m_nNextSceneId = 0;
        // Starting the drill must replace these values: the override returns to 0, and lineup slot
        // 2 goes from 17 back to 2, as slot i holds i.
        Teams().m_aTeams[0].m_nKitOverride = 1;
        Teams().m_aTeams[0].m_aLineup[2].uSquadIndex = 17;
        if (item == 1)
            Frame(kKeyDown);
        Frame(kKeySelect);
        EXPECT_EQ(App().m_nMatchType, types[item]);
        EXPECT_EQ(App().m_nNextSceneId, SCENE_MATCH);
        EXPECT_EQ(Teams().m_aTeams[0].m_nTeamId, 40);
        EXPECT_EQ(Teams().m_aTeams[1].m_nTeamId, 2);
        EXPECT_EQ(Teams().m_aTeams[0].m_nKitOverride, 0);
        EXPECT_EQ(Teams().m_aTeams[0].m_nDefaultFormation, 1);
        for (const Team& team : Teams().m_aTeams)
            for (int i = 0; i < 21; ++i)
                EXPECT_EQ(team.m_aLineup[i].uSquadIndex, i);
    }
}

TEST_F(TrainingMenuTest, BackByTheItemOrTheSoftKeyEndsTheDrillType)
{
    App().m_nMatchType = 7;
    // Up from the first row wraps to the last one, the back item.
    Frame(kKeyUp);
    Frame(kKeySelect);
    EXPECT_EQ(Current(), SCREEN_PLAY_MENU);
    EXPECT_EQ(App().m_nMatchType, 0);
    Manager().SwitchScreen(SCREEN_TRAINING_MENU);
    // Set after the menu has opened, so the 0 expected below must come from going back.
    App().m_nMatchType = 5;
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_PLAY_MENU);
    EXPECT_EQ(App().m_nMatchType, 0);
}
