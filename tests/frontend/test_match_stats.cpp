// The post-match points and the full-time statistics screen: what the points rules give,
// what the record gathers from a match, and where the screen's OK leads.
#include "ScreenFixture.h"

#include "frontend/CMatchStatsScreen.h"
#include "frontend/MatchPoints.h"
#include "game/CAchievements.h"

#include <cstring>

TEST(MatchPoints, TheRulesOfTheFiguresAndTheDifficulty)
{
    const struct
    {
        int goalsFor, goalsAgainst, fouls, possession, hatTricks, assistHatTricks, ownGoals, yellow,
            red, difficulty, before, after;
    } cases[] = {
        {3, 1, 4, 55, 0, 0, 0, 0, 0, 1, 0, 18}, // 2, 2, 2, 2, 2 (one conceded), 2, 12, 18
        {0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 4},  // clean sheet and no foul
        {0, 12, 0, 50, 0, 0, 0, 0, 0, 2, 10, 12}, {7, 0, 12, 95, 1, 0, 1, 2, 1, 0, 0, 9},
        {1, 4, 16, 15, 0, 0, 0, 0, 0, 1, 0, -13}, // 2 x (-3 / 2) is -2; 3 x -9 / 2 is -13
        {5, 0, 6, 65, 0, 0, 0, 0, 0, 2, 0, 42},   {0, 5, 0, 35, 0, 0, 0, 0, 0, 0, 0, -5},
        {11, 0, 0, 5, 1, 1, 0, 0, 0, 0, 0, 22},   {2, 2, 11, 25, 0, 0, 2, 0, 0, 0, 0, -8},
    };
    for (const auto& c : cases)
    {
        MatchPoints points(nullptr);
        points.m_uGoalsFor = uint16_t(c.goalsFor);
        points.m_uGoalsAgainst = uint16_t(c.goalsAgainst);
        points.m_uFouls = uint16_t(c.fouls);
        points.m_uPossession = uint16_t(c.possession);
        points.m_uHatTricks = uint16_t(c.hatTricks);
        points.m_uAssistHatTricks = uint16_t(c.assistHatTricks);
        points.m_uOwnGoals = uint16_t(c.ownGoals);
        points.m_uYellowCards = uint16_t(c.yellow);
        points.m_uRedCards = uint16_t(c.red);
        EXPECT_EQ(points.ScoreFrom(c.before, c.difficulty), c.after)
            << c.goalsFor << "-" << c.goalsAgainst << " difficulty " << c.difficulty;
    }
}

namespace
{
class StatsTest : public ScreenFixture
{
protected:
    MatchPoints& Points() { return *App().m_pMatchPoints; }
    CMatchStatsScreen& Stats() { return Screen<CMatchStatsScreen>(SCREEN_MATCH_STATS); }
    // A finished 3-1 of Team A: the figures of both teams.
    void PlayedMatch()
    {
        Team* t = Teams().m_aTeams;
        for (int i = 0; i < 2; ++i)
        {
            t[i].m_nGoals = 0;
            std::memset(t[i].m_anStatistics, 0, sizeof t[i].m_anStatistics);
        }
        t[0].m_nGoals = 3;
        t[0].m_aGoals[0] = {4, 0, 100, 9};
        t[0].m_aGoals[1] = {4, 0, 200, 9};
        t[0].m_aGoals[2] = {4, 0, 300, 9};
        t[1].m_nGoals = 1;
        t[1].m_aGoals[0] = {6, 0, 400, 255}; // an own goal of Team A's squad member 6
        t[0].m_anStatistics[STAT_FOULS] = 4;
        t[0].m_anStatistics[STAT_YELLOW_CARDS] = 1;
        t[0].m_anStatistics[STAT_SHOTS] = 9;
        t[0].m_anStatistics[STAT_SHOTS_ON_TARGET] = 5;
        t[0].m_anStatistics[STAT_OFFSIDES] = 2;
        t[0].m_nRedCards = 0;
        t[0].m_nPossessionTime = 5500;
        t[1].m_nPossessionTime = 4500;
        Teams().m_Context.m_nDifficulty = 1;
        Controller().m_nMatchMode = MODE_NORMAL;
    }
};
} // namespace

TEST_F(StatsTest, GatheringTakesTheHumanSidesFiguresHatTricksAndOwnGoals)
{
    PlayedMatch();
    Points().Gather();
    EXPECT_EQ(Points().m_uGoalsFor, 3);
    EXPECT_EQ(Points().m_uGoalsAgainst, 1);
    EXPECT_EQ(Points().m_uFouls, 4);
    EXPECT_EQ(Points().m_uYellowCards, 1);
    EXPECT_EQ(Points().m_uPossession, 55);
    EXPECT_EQ(Points().m_uHatTricks, 1);
    EXPECT_EQ(Points().m_uAssistHatTricks, 1);
    EXPECT_EQ(Points().m_uOwnGoals, 1);
    // Away in a competition the human side is Team B.
    Competition().SetType(0);
    Competition().m_bHumanHome = 0;
    Points().Gather();
    EXPECT_EQ(Points().m_uGoalsFor, 1);
    EXPECT_EQ(Points().m_uPossession, 45);
    EXPECT_EQ(Points().m_uHatTricks, 0);
    EXPECT_EQ(Points().m_uOwnGoals, 0);
}

TEST_F(StatsTest, WithoutAnyPossessionTimeBothSidesHaveHalf)
{
    PlayedMatch();
    Teams().m_aTeams[0].m_nPossessionTime = 0;
    Teams().m_aTeams[1].m_nPossessionTime = 0;
    Points().Gather();
    EXPECT_EQ(Points().m_uPossession, 50);
    // The screen's row shows them as 0% and 100%.
    char a[16], b[16];
    Stats().FormatValue(7, 0, a, sizeof a);
    Stats().FormatValue(7, 1, b, sizeof b);
    EXPECT_STREQ(a, "0%");
    EXPECT_STREQ(b, "100%");
}

TEST_F(StatsTest, EnteringScoresANormalMatchAndRecordsTheResult)
{
    PlayedMatch();
    Points().m_nPoints = 0;
    const int results = App().m_pAchievements->m_nResults;
    Manager().SwitchScreen(SCREEN_MATCH_STATS);
    EXPECT_EQ(App().m_pAchievements->m_nResults, results + 1);
    // 3-1 with 4 fouls, 55 %, a yellow card, an own goal and two hat-tricks at difficulty 1.
    EXPECT_EQ(Points().m_nPoints, (2 + 4 - 2 - 1 + 10) * 3 / 2);
    // A drill scores nothing.
    Controller().m_nMatchMode = MODE_TRAINING;
    Manager().SwitchScreen(SCREEN_MATCH_STATS);
    EXPECT_EQ(Points().m_nPoints, (2 + 4 - 2 - 1 + 10) * 3 / 2);
    char text[16];
    const char* expected[8] = {"9(5)", "0", "0", "0", "4(2)", "1", "0", "55%"};
    for (int row = 0; row < 8; ++row)
    {
        Stats().FormatValue(row, 0, text, sizeof text);
        EXPECT_STREQ(text, expected[row]) << row;
    }
}

TEST_F(StatsTest, OkLeadsOnByTheKindOfMatch)
{
    PlayedMatch();
    Manager().SwitchScreen(SCREEN_MATCH_STATS);
    Frame(kKeySelect);
    EXPECT_EQ(Current(), SCREEN_MATCH_STATS);
    Frame(kKeySoftLeft);
    EXPECT_EQ(Current(), SCREEN_MAIN_MENU);
    // A shoot-out from the play menu: every value is a dash, then the play menu.
    Manager().m_nMenuMode = MENU_MODE_SHOOTOUT;
    Manager().SwitchScreen(SCREEN_MATCH_STATS);
    char text[16];
    Stats().FormatValue(0, 1, text, sizeof text);
    EXPECT_STREQ(text, "-");
    Frame(kKeySoftLeft);
    EXPECT_EQ(Current(), SCREEN_PLAY_MENU);
    EXPECT_EQ(Manager().m_nMenuMode, MENU_MODE_NONE);
}

TEST_F(StatsTest, ACompetitionRoundIsPlayedOnAndALostKnockOutEndsIt)
{
    // An 8-team cup from its first knock-out round, the human's team lost its tie.
    Competition().SetType(3);
    Competition().Init();
    Competition().SetHumanTeam(52);
    Competition().DrawTeams();
    Competition().LoadTeamStrengths(true);
    Competition().MakeCupFixtures();
    const int round = Competition().GetRound();
    Teams().m_aTeams[0].m_nGoals = Competition().m_bHumanHome ? 0 : 2;
    Teams().m_aTeams[1].m_nGoals = Competition().m_bHumanHome ? 2 : 0;
    Manager().SwitchScreen(SCREEN_MATCH_STATS);
    Frame(kKeySoftLeft);
    EXPECT_EQ(Competition().GetRound(), round + 1);
    EXPECT_EQ(Competition().m_bOut, 1);
    EXPECT_EQ(Current(), SCREEN_COMPETITION_OVER);
}
