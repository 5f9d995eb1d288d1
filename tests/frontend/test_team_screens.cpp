// The team rating chart, the flag grid's cursor, the match teams screen (home, then away,
// then the friendly's settings or the shoot-out) and the team selection screen of training
// and the competitions.
#include "ScreenFixture.h"

#include "frontend/CCompetitionSelectScreen.h"
#include "frontend/CMatchTeamsScreen.h"
#include "frontend/CTeamSelectScreen.h"
#include "frontend/CTeamSlot.h"
#include "frontend/TeamGrid.h"

// Checks rating conversion and grid movement by direct calls, then drives two screens through
// simulated frames of key presses and taps. A press moves a team slot, and a confirm copies the
// chosen team into the match teams or the competition and leads to the next screen or scene. The
// tests therefore assert on the slots first and on the stored teams and current screen afterwards.
// The menu mode is shared state that decides where confirm and back lead, so it is set before the
// team screen is entered.
TEST(TeamChart, SixRatingsOf100GiveTheCornersOfRadius21)
{
    const unsigned char ratings[6] = {100, 100, 100, 100, 100, 100};
    int values[6];
    TeamChartValues(ratings, values);
    for (int v : values)
        EXPECT_EQ(v, 105);
    CRadarChart chart;
    chart.SetValues(values, nullptr);
    // Each corner is at a fifth of its value, 105 / 5 = 21, and the slanted ones drop the
    // fraction: 21 * cos 30° = 18.19 gives 18, and 21 / 2 gives 10. The seventh pair repeats the
    // first to close the outline.
    const int corners[7][2] = {{0, -21},  {18, -10},  {18, 10}, {0, 21},
                               {-18, 10}, {-18, -10}, {0, -21}};
    for (int k = 0; k < 7; ++k)
    {
        EXPECT_EQ(chart.m_anVertex[2 * k], corners[k][0]) << k;
        EXPECT_EQ(chart.m_anVertex[2 * k + 1], corners[k][1]) << k;
    }
    // The axes take the record's ratings 18, 22, 20, 19, 21, 23; 30 is the centre.
    const unsigned char mixed[6] = {30, 40, 50, 60, 70, 20};
    TeamChartValues(mixed, values);
    // A value is (rating - 30) * 3 / 2, taken in the order of ratings 0, 4, 2, 1, 3, 5. The second
    // axis thus takes 70 and gives 60, while the last takes 20 and goes negative, to -15, without
    // being clamped to the centre.
    const int expected[6] = {0, 60, 30, 15, 45, -15};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(values[k], expected[k]) << k;
}

TEST(TeamGrid, CursorMovesByRowAndCellAndCrossesGroupsAtTheRowEnds)
{
    enum Move
    {
        UP,
        DOWN,
        LEFT,
        RIGHT,
        PREV_GROUP,
        NEXT_GROUP
    };
    // A range is the first group and the number of groups, so {4, 1} holds group 4 alone and a
    // step past either end comes back to it.
    const TeamGroupRange all = {0, 13}, oneGroup = {4, 1};
    const struct
    {
        int group, index;
        Move move;
        TeamGroupRange range;
        int endGroup, endIndex;
    } cases[] = {
        {7, 2, UP, all, 7, 14},      // 2 + 6 * 3 = 20 is past the last of 20 teams
        {7, 8, UP, all, 7, 2},       //
        {2, 1, UP, all, 2, 1},       // a single row of 4 stays
        {7, 14, DOWN, all, 7, 2},    // past the last row to the top, same column
        {7, 2, DOWN, all, 7, 8},     //
        {0, 5, RIGHT, all, 1, 0},    // the row's end: the next group's same row
        {7, 19, RIGHT, all, 8, 18},  // the group's last cell ends its row
        {12, 23, RIGHT, all, 0, 18}, // the last group wraps to the first
        {2, 3, RIGHT, all, 3, 0},    // from 4 teams into 8
        {0, 6, LEFT, all, 12, 11},   // the row's start: the previous group's row end
        {8, 18, LEFT, all, 7, 19},   // a shorter last row ends at its last team
        {0, 3, LEFT, all, 0, 2},     //
        {4, 0, LEFT, oneGroup, 4, 5},
        {4, 7, RIGHT, oneGroup, 4, 6},
        {0, 9, PREV_GROUP, all, 12, 0},
        {12, 9, NEXT_GROUP, all, 0, 0},
        {4, 3, NEXT_GROUP, oneGroup, 4, 0},
    };
    // The grid is 6 cells wide. With one group in range a row wraps onto itself: group 4 has 8
    // teams, so left from 0 ends at 5, and right from 7, the last team, returns to 6. The group
    // keys drop the row and restart at index 0 even when the group stays the same.
    for (const auto& c : cases)
    {
        CTeamSlot slot;
        slot.m_nGroup = c.group;
        slot.m_nIndex = c.index;
        switch (c.move)
        {
        case UP:
            TeamGridUp(slot, 6);
            break;
        case DOWN:
            TeamGridDown(slot, 6);
            break;
        case LEFT:
            TeamGridLeft(slot, 6, c.range);
            break;
        case RIGHT:
            TeamGridRight(slot, 6, c.range);
            break;
        case PREV_GROUP:
            TeamGridPrevGroup(slot, c.range);
            break;
        case NEXT_GROUP:
            TeamGridNextGroup(slot, c.range);
            break;
        }
        EXPECT_EQ(slot.m_nGroup, c.endGroup) << c.group << "/" << c.index << " move " << c.move;
        EXPECT_EQ(slot.m_nIndex, c.endIndex) << c.group << "/" << c.index << " move " << c.move;
    }
}

namespace
{
class MatchTeamsTest : public ScreenFixture
{
protected:
    CMatchTeamsScreen& Teams4() { return Screen<CMatchTeamsScreen>(SCREEN_MATCH_TEAMS); }
    // Slot 0 is the home team, slot 1 the away team and slot 2 the cursor that the keys move. The
    // slot being chosen follows the cursor until it is confirmed.
    CTeamSlot& Slot(int n) { return Manager().m_aTeamSlots[n]; }
    void Open(int mode)
    {
        // Going through the main menu lets a test open the team screen a second time as a fresh
        // entry. The mode is written between the two switches so that it is in place on entry.
        Manager().SwitchScreen(SCREEN_MAIN_MENU);
        Manager().m_nMenuMode = mode;
        Manager().SwitchScreen(SCREEN_MATCH_TEAMS);
    }
};
} // namespace

TEST_F(MatchTeamsTest, TwoConfirmsPlayTheFocusedTeamAndTheNextCellsTeam)
{
    Open(MENU_MODE_NONE);
    EXPECT_EQ(Slot(1).m_nIndex, CTeamSlot::kNotChosen);
    EXPECT_EQ(Slot(0).m_nTeamId, 0);
    Frame(kKeyRight);
    Frame(kKeyDown); // from France one cell right, then a row down: team 7
    EXPECT_EQ(Slot(0).m_nTeamId, Slot(2).m_nTeamId);
    const int home = Slot(2).m_nTeamId;
    Frame(kKeySoftLeft);
    EXPECT_EQ(Teams4().m_nChoiceState, CMatchTeamsScreen::CHOOSING_AWAY);
    EXPECT_EQ(Slot(0).m_nTeamId, home);
    EXPECT_EQ(Slot(1).m_nTeamId, home + 1);
    EXPECT_EQ(Slot(1).m_nIndex, Slot(0).m_nIndex + 1);
    // A value other than 50 is planted so that the check after the second confirm proves the level
    // is reset.
    Teams().m_nLevelSetting = 70;
    Frame(kKeySelect);
    EXPECT_EQ(Current(), SCREEN_MATCH_SETTINGS);
    EXPECT_EQ(Teams().m_aTeams[0].m_nTeamId, home);
    EXPECT_EQ(Teams().m_aTeams[1].m_nTeamId, home + 1);
    EXPECT_EQ(Teams().m_nLevelSetting, 50);
    // A friendly still has its settings to pass, so the second confirm must not request the match
    // scene.
    EXPECT_NE(App().m_nNextSceneId, SCENE_MATCH);
}

TEST_F(MatchTeamsTest, HomeAndAwayMayBeTheSameTeamAndTheLastCellConfirmsIntoTheNextGroup)
{
    Open(MENU_MODE_NONE);
    // Confirming the home team moves the cursor one cell on, which is why a single left returns to
    // it.
    Frame(kKeySoftLeft);
    Frame(kKeyLeft); // back onto the home team's cell
    Frame(kKeySoftLeft);
    EXPECT_EQ(Teams().m_aTeams[0].m_nTeamId, 0);
    EXPECT_EQ(Teams().m_aTeams[1].m_nTeamId, 0);
    // The last cell of group 0 (index 23, row 3): the away slot starts on group 1's row 3.
    Open(MENU_MODE_NONE);
    // Group 0 has 24 teams, so up from index 0 goes to 18, 12 and then 6, the start of row 1.
    for (int i = 0; i < 3; ++i)
        Frame(kKeyUp);
    Frame(kKeyLeft);
    EXPECT_EQ(Slot(2).m_nGroup, 12); // the row's start wrapped into the last group
    Frame(kKey3);                    // next group: 0
    // The group key put the cursor at index 0, so up wraps to 18 and five steps right reach 23.
    Frame(kKeyUp);
    for (int i = 0; i < 5; ++i)
        Frame(kKeyRight);
    EXPECT_EQ(Slot(2).m_nIndex, 23);
    Frame(kKeySoftLeft);
    EXPECT_EQ(Slot(2).m_nGroup, 1);
    EXPECT_EQ(Slot(2).m_nIndex, 18);
    // Group 0 holds ids 0 to 23, so index 18 of group 1 is team 42.
    EXPECT_EQ(Slot(1).m_nTeamId, 24 + 18);
}

TEST_F(MatchTeamsTest, TheShootOutStartsTheMatchAtOnceAtDifficulty0)
{
    Open(MENU_MODE_SHOOTOUT);
    // Difficulty, match type and one lineup entry are spoiled beforehand, so the checks below show
    // that starting the shoot-out resets them.
    Teams().m_Context.m_nDifficulty = 2;
    App().m_nMatchType = 7;
    Teams().m_aTeams[1].m_aLineup[3].uSquadIndex = 15;
    Frame(kKeySoftLeft);
    Frame(kKeySoftLeft);
    EXPECT_EQ(App().m_nNextSceneId, SCENE_MATCH);
    // The match scene is only requested at this point, so the team screen is still the current
    // one.
    EXPECT_EQ(Current(), SCREEN_MATCH_TEAMS);
    EXPECT_EQ(Teams().m_Context.m_nDifficulty, 0);
    EXPECT_EQ(Controller().m_bShootoutOnly, 1);
    EXPECT_EQ(App().m_nMatchType, 0);
    for (const Team& team : Teams().m_aTeams)
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(team.m_aLineup[i].uSquadIndex, i);
}

TEST_F(MatchTeamsTest, BackLeadsToWhereTheScreenWasOpenedFrom)
{
    Open(MENU_MODE_SHOOTOUT);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_PLAY_MENU);
    Open(MENU_MODE_NONE);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_MAIN_MENU);
}

TEST_F(MatchTeamsTest, ATapFocusesAFlagAndASecondTapOnItConfirms)
{
    Open(MENU_MODE_NONE);
    // Cells are 30 by 21 pixels from (35, 210), and the extra 5 lands inside the cell. Column 2 of
    // row 1 is index 6 + 2 = 8.
    TapFrame(35 + 30 * 2 + 5, 210 + 21 + 5); // the cell of index 8
    EXPECT_EQ(Slot(2).m_nIndex, 8);
    EXPECT_EQ(Slot(0).m_nTeamId, Slot(2).m_nTeamId);
    EXPECT_EQ(Teams4().m_nChoiceState, CMatchTeamsScreen::CHOOSING_HOME);
    TapFrame(35 + 30 * 2 + 5, 210 + 21 + 5);
    EXPECT_EQ(Teams4().m_nChoiceState, CMatchTeamsScreen::CHOOSING_AWAY);
    EXPECT_EQ(Slot(1).m_nIndex, 9);
}

namespace
{
class TeamSelectTest : public ScreenFixture
{
protected:
    CTeamSelectScreen& Select() { return Screen<CTeamSelectScreen>(SCREEN_TEAM_SELECT); }
    void OpenForCompetition(int type, int mode)
    {
        // The type comes before Init, and both before the switch, so the screen opens on the
        // competition under test.
        Competition().SetType(type);
        Competition().Init();
        Manager().m_nMenuMode = mode;
        Manager().SwitchScreen(SCREEN_TEAM_SELECT);
    }
};
} // namespace

TEST_F(TeamSelectTest, TrainingSpansAllGroupsAndLoadsTheTeamIntoTeamA)
{
    Manager().m_nMenuMode = MENU_MODE_TRAINING;
    Manager().SwitchScreen(SCREEN_TEAM_SELECT);
    EXPECT_EQ(Select().m_pSlot->m_nGroup, 0);
    Frame(kKey1);
    EXPECT_EQ(Select().m_pSlot->m_nGroup, 12);
    Frame(kKeyRight);
    EXPECT_EQ(Select().m_pSlot->m_nTeamId, 185);
    // The loaded record carries the id plus one, so 186 shows that the team's data followed the
    // cursor to 185.
    EXPECT_EQ(Select().m_pSlot->m_Info.m_uTeamIdPlus1, 186);
    Frame(kKeySelect);
    EXPECT_EQ(Current(), SCREEN_TRAINING_MENU);
    EXPECT_EQ(Teams().m_aTeams[0].m_nTeamId, 185);
    Manager().SwitchScreen(SCREEN_TEAM_SELECT);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_MAIN_MENU);
}

TEST_F(TeamSelectTest, ACompetitionOfOneGroupKeepsTheCursorInIt)
{
    OpenForCompetition(3, MENU_MODE_RANDOM_DRAW);
    EXPECT_EQ(Select().m_pSlot->m_nGroup, 4);
    EXPECT_EQ(Select().m_pSlot->m_nTeamId, 52);
    // Six steps right pass 1 to 5 and wrap to 0 within the row, where a wider range would have
    // moved on to group 5.
    for (int i = 0; i < 6; ++i)
        Frame(kKeyRight);
    EXPECT_EQ(Select().m_pSlot->m_nGroup, 4);
    EXPECT_EQ(Select().m_pSlot->m_nIndex, 0);
    Frame(kKey3);
    EXPECT_EQ(Select().m_pSlot->m_nGroup, 4);
    // The random draw of an 8-team cup goes to its bracket.
    Frame(kKeyRight);
    Frame(kKeySoftLeft);
    EXPECT_EQ(Competition().m_nHumanTeam, 53);
    EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_NONE);
    EXPECT_EQ(Current(), SCREEN_CUP_BRACKET);
    // A slot below the team count means that the draw gave the chosen team a place.
    EXPECT_LT(Competition().FindSlot(53), Competition().m_nTeamCount);
}

TEST_F(TeamSelectTest, ASeededTeamInTheQualifyingConfirmsNothingInAnyDraw)
{
    for (int mode : {MENU_MODE_RANDOM_DRAW, MENU_MODE_MANUAL_DRAW, MENU_MODE_FIXED_GROUPS})
    {
        OpenForCompetition(CCupLeague::kQualifying, mode);
        const int before = Competition().m_nHumanTeam;
        Select().m_pSlot->m_nIndex = 11; // Sweden, team 11
        // Writing the index directly bypasses the key handling, so the slot's team has to be
        // refreshed before the confirm reads it.
        Select().RefreshTeam();
        Frame(kKeySelect);
        EXPECT_EQ(Current(), SCREEN_TEAM_SELECT) << mode;
        EXPECT_EQ(Competition().m_nHumanTeam, before) << mode;
        EXPECT_EQ(Manager().m_nMenuMode, mode);
        Frame(kKeySoftRight);
        EXPECT_EQ(Current(), SCREEN_PLAY_MENU) << mode;
    }
}

TEST_F(TeamSelectTest, ATeamOutsideTheTypesRangeIsNotStoredAndTheFlowGoesOn)
{
    OpenForCompetition(3, MENU_MODE_MANUAL_DRAW);
    // Type 3 covers group 4 only. The stored 55 must survive confirming a team of group 7, even
    // though the draw screen still opens.
    Competition().m_nHumanTeam = 55;
    Select().m_pSlot->m_nGroup = 7;
    Select().m_pSlot->m_nIndex = 0;
    Select().RefreshTeam();
    Frame(kKeySoftLeft);
    EXPECT_EQ(Competition().m_nHumanTeam, 55);
    EXPECT_EQ(Current(), SCREEN_COMPETITION_DRAW);
    // Back from a cup's choice returns to the cups, from a league's to the leagues.
    OpenForCompetition(7, MENU_MODE_MANUAL_DRAW);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_COMPETITION_SELECT);
    EXPECT_EQ(Screen<CCompetitionSelectScreen>(SCREEN_COMPETITION_SELECT).m_nTypeBase, 5);
    OpenForCompetition(CCupLeague::kFinals, MENU_MODE_MANUAL_DRAW);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_MAIN_MENU);
}

TEST_F(TeamSelectTest, TheFixedListModeShowsTheSixteenTeamsAndPlacesThemGroupByGroup)
{
    OpenForCompetition(CCupLeague::kFinals, MENU_MODE_FIXED_GROUPS);
    EXPECT_TRUE(Select().IsFixedListMode());
    EXPECT_EQ(Select().m_pSlot->m_nTeamId, 11);
    Frame(kKeyDown);
    Frame(kKeyRight);
    // Down adds a row of 6 and right adds 1. In this mode the index is a position in the fixed
    // list, not in a group, so index 7 shows team 1.
    EXPECT_EQ(Select().m_pSlot->m_nIndex, 7);
    EXPECT_EQ(Select().m_pSlot->m_nTeamId, 1);
    Frame(kKeySoftLeft);
    EXPECT_EQ(Current(), SCREEN_FIXTURES);
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(Competition().m_aSlots[s], CScreenManager::kFixedTeams[s]) << s;
    // List position and competition slot are the same number, so the human's slot is the cursor's
    // index.
    EXPECT_EQ(Competition().m_nHumanSlot, 7);
}
