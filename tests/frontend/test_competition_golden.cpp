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
    // The back buffer against tests/frontend/golden/<name>.png; a copy goes to the test output.
    void ExpectGolden(const char* szName)
    {
        const std::string out = SaveScreen(std::string("golden_") + szName + ".png");
        const std::string goldenPath =
            std::string(STK_TEST_SOURCE_DIR) + "/frontend/golden/" + szName + ".png";
        std::vector<uint16_t> actual, golden;
        int w = 0, h = 0, gw = 0, gh = 0;
        ASSERT_TRUE(ReadPngRgb565(out, actual, w, h));
        if (!ReadPngRgb565(goldenPath, golden, gw, gh))
        {
            ADD_FAILURE() << "no golden " << goldenPath << "; review " << out;
            return;
        }
        EXPECT_TRUE(w == gw && h == gh && actual == golden)
            << out << " differs from " << goldenPath;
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
    Manager().m_nMenuMode = MENU_MODE_CUPS;
    Show(SCREEN_COMPETITION_SELECT);
    Frame(kKeyRight);
    ExpectGolden("competition_select");
    Manager().m_nMenuMode = MENU_MODE_LEAGUES;
    Show(SCREEN_COMPETITION_SELECT);
    Frame(kKeyDown);
    ExpectGolden("competition_select_leagues");
    Cup().SetType(0);
    Show(SCREEN_COMPETITION_LOAD);
    ExpectGolden("competition_load");
    Show(SCREEN_COMPETITION_CONFIRM);
    ExpectGolden("competition_confirm");
    Show(SCREEN_COMPETITION_SETTINGS);
    Frame(kKeyDown);
    Frame(kKeyDown);
    ExpectGolden("competition_settings");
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
    ExpectGolden("competition_draw");
    NewCompetition(0, 3, 5);
    Show(SCREEN_FIXTURES);
    Frames(150);
    ExpectGolden("fixtures");
    Show(SCREEN_COMPETITION_HUB);
    ExpectGolden("competition_hub");
}

TEST_F(CompetitionGolden, StandingsBracketAndStatistics)
{
    NewCompetition(0, 3, 5);
    PlayRound(2, 1);
    PlayRound(1, 1);
    Manager().m_nMenuMode = MENU_MODE_HUB_TABLE;
    Show(SCREEN_STANDINGS);
    Frames(4);
    ExpectGolden("standings_cup");
    Show(SCREEN_COMPETITION_STATS);
    ExpectGolden("competition_stats");
    PlayRound(3, 0);
    PlayRound(2, 0);
    PlayRound(1, 0);
    Show(SCREEN_CUP_BRACKET);
    ExpectGolden("cup_bracket");
    NewCompetition(6, 90, 7);
    for (int r = 0; r < 5; ++r)
        PlayRound(r % 3, 1);
    Show(SCREEN_STANDINGS);
    Frames(4);
    ExpectGolden("standings_league");
}

TEST_F(CompetitionGolden, CompetitionOver)
{
    NewCompetition(0, 3, 5);
    Show(SCREEN_COMPETITION_OVER);
    Frames(12);
    ExpectGolden("competition_over");
}
