// Golden frames of the screens between the main menu and a match, and of the statistics and
// the quit questions, each reviewed by eye when it was stored.
#include "ScreenFixture.h"

#include "app/CDevice.h"
#include "frontend/CTeamSlot.h"
#include "frontend/TeamGrid.h"

#include <cstring>

namespace
{
using GoldenTest = ScreenFixture;
} // namespace

TEST_F(GoldenTest, TheFriendlysSetUpScreens)
{
    // Home confirmed, the away team on the next flag; the difficulty raised; the next kits;
    // the next formation; a row of the line-up tapped, then its second and third pages.
    ExpectGoldenFrames(std::string(kBoot) + "f150 key down return\nf151 key up return\n" +
                           Press(220, "right") + Press(232, "return") + Press(244, "return") +
                           Press(256, "down") + Press(262, "right") + Press(280, "return") +
                           Press(292, "right") + Press(304, "return") + Press(316, "right") +
                           Press(328, "return") + Tap(335, 50, 149) + Press(350, "right") +
                           Press(360, "right"),
                       {{"match_teams", 240},
                        {"match_settings", 275},
                        {"kit_select", 300},
                        {"tactics", 322},
                        {"lineup", 345},
                        {"lineup_attributes", 356},
                        {"lineup_details", 366}});
}

TEST_F(GoldenTest, TheTrainingScreensAndTheQuitGameQuestion)
{
    ExpectGoldenFrames(std::string(kBoot) + Press(150, "down") + Press(153, "return") +
                           Press(230, "up") + Press(234, "return") + Press(250, "right") +
                           Press(253, "down") + Press(262, "return"),
                       {{"team_select", 258}, {"training_menu", 275}});
    ExpectGoldenFrames(std::string(kBoot) + Press(150, "up") + Press(153, "return"),
                       {{"quit_game", 235}});
}

TEST_F(GoldenTest, TheStatisticsAfterACompetitionMatchAndItsQuitQuestion)
{
    CGameDatabase& db = CDevice::GetInstance()->GetDatabase();
    Team* t = Teams().m_aTeams;
    t[0].LoadTeamData(10, db);
    t[1].LoadTeamData(17, db);
    const int16_t figures[2][8] = {{14, 6, 1, 3, 5, 11, 2, 2}, {9, 4, 0, 1, 2, 16, 4, 3}};
    for (int i = 0; i < 2; ++i)
        std::memcpy(t[i].m_anStatistics, figures[i], sizeof figures[i]);
    t[0].m_nGoals = 2;
    t[1].m_nGoals = 1;
    t[1].m_nRedCards = 1;
    t[0].m_nPossessionTime = 15300;
    t[1].m_nPossessionTime = 11700;
    Manager().SwitchScreen(SCREEN_MATCH_STATS);
    Frame();
    ExpectGolden("match_stats", SaveScreen("frontend_match_stats.png"));
    Competition().SetType(7);
    Manager().SwitchScreen(SCREEN_QUIT_MATCH);
    Frame();
    ExpectGolden("quit_match", SaveScreen("frontend_quit_match.png"));
}
