// Golden frames of the competition screens in portrait: the chooser, the save slot and the
// overwrite question, the settings, the manual draw, the fixtures, the hub, the tables, the
// bracket, the players' statistics and the competition-over screen.
#include "CompetitionScreenFixture.h"

#include "frontend/CCompetitionDrawScreen.h"
#include "frontend/CScreenManager.h"

namespace
{
class CompetitionGolden : public CompetitionScreenFixture
{
protected:
    // The back buffer against tests/frontend/golden/<name>.png.
    void ExpectScreen(const std::string& name)
    {
        // The frame is written under the test output with a "frontend_" prefix first, and what
        // SaveScreen returns goes on to the comparison with the golden of the bare name.
        ExpectGolden(name, SaveScreen("frontend_" + name + ".png"));
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
};
} // namespace

TEST_F(CompetitionGolden, ChooserLoadConfirmAndSettings)
{
    // The mode comes before the switch because the chooser takes it as it opens and clears it; it
    // is therefore set again before the second visit.
    Manager().m_nMenuMode = MENU_MODE_CUPS;
    Show(SCREEN_COMPETITION_SELECT);
    Frame(kKeyRight);
    ExpectScreen("competition_select");
    Manager().m_nMenuMode = MENU_MODE_LEAGUES;
    Show(SCREEN_COMPETITION_SELECT);
    Frame(kKeyDown);
    ExpectScreen("competition_select_leagues");
    Cup().SetType(0);
    Show(SCREEN_COMPETITION_LOAD);
    ExpectScreen("competition_load");
    Show(SCREEN_COMPETITION_CONFIRM);
    ExpectScreen("competition_confirm");
    Show(SCREEN_COMPETITION_SETTINGS);
    Frame(kKeyDown);
    Frame(kKeyDown);
    ExpectScreen("competition_settings");
}

TEST_F(CompetitionGolden, ManualDrawFixturesAndHub)
{
    GameSrand(4);
    Cup().SetType(0);
    Cup().Init();
    Cup().SetHumanTeam(3);
    Cup().SetTeamSlot(0, 0, 1);
    Cup().SetTeamSlot(10, 0, 2);
    Cup().SetTeamSlot(3, 0, 0);
    Show(SCREEN_COMPETITION_DRAW);
    Frame(kKeyDown);
    ExpectScreen("competition_draw");
    NewCompetition(0, 3, 5);
    Show(SCREEN_FIXTURES);
    // The list moves a pixel a frame and 36 pixels make a row. It opens at row -6 with one pixel
    // done, so 151 pixels bring the first row to -2.
    Frames(150);
    ExpectScreen("fixtures");
    Show(SCREEN_COMPETITION_HUB);
    ExpectScreen("competition_hub");
}

TEST_F(CompetitionGolden, StandingsBracketAndStatistics)
{
    NewCompetition(0, 3, 5);
    PlayRound(2, 1);
    PlayRound(1, 1);
    Manager().m_nMenuMode = MENU_MODE_HUB_TABLE;
    Show(SCREEN_STANDINGS);
    // The frame count also fixes the phase of the human flag's blink, which the picture depends
    // on.
    Frames(4);
    ExpectScreen("standings_cup");
    Show(SCREEN_COMPETITION_STATS);
    ExpectScreen("competition_stats");
    // Three more rounds make five: three in the groups and two in the knock-out, so the
    // semi-finals are still open in the bracket.
    PlayRound(3, 0);
    PlayRound(2, 0);
    PlayRound(1, 0);
    Show(SCREEN_CUP_BRACKET);
    ExpectScreen("cup_bracket");
    NewCompetition(6, 90, 7);
    // The human's goals run 0, 1, 2, 0, 1 against one: lost, drawn, won, lost, drawn, so its row
    // has all three kinds of result.
    for (int r = 0; r < 5; ++r)
        PlayRound(r % 3, 1);
    Show(SCREEN_STANDINGS);
    Frames(4);
    ExpectScreen("standings_league");
}

TEST_F(CompetitionGolden, CompetitionOver)
{
    NewCompetition(0, 3, 5);
    Show(SCREEN_COMPETITION_OVER);
    Frames(12);
    ExpectScreen("competition_over");
}
