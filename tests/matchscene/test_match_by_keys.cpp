// A friendly played by keys through the runner's input script (friendly_by_keys.txt): from
// the main menu through the team and set-up screens into the match scene, from the kick-off
// to full time at the shortest half length, the intro skipped by the right soft key and the
// human taking his side's kick-offs and restarts by taps of fire, with the goals and their
// caption, the pause menu opened and left on the way, and over to the full-time statistics
// with the match's result.
#include "frontend/FrontendFixture.h"

#include "game/rules/TeamManager.h"
#include "match/CMatch.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace
{
// A "match state S period P clock MM:SS score A-B" line of the run trace.
struct StateLine
{
    int state = -1, period = -1, a = -1, b = -1;
    std::string clock;
};

class MatchByKeysTest : public FrontendFixture
{
protected:
    static std::string Script()
    {
        std::ifstream in(std::string(STK_TEST_SOURCE_DIR) + "/matchscene/friendly_by_keys.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<StateLine> States()
    {
        std::vector<StateLine> lines;
        for (const std::string& event : EventsOf({" match state "}))
        {
            StateLine l;
            char clock[16] = {};
            if (std::sscanf(event.c_str(), "match state %d period %d clock %15s score %d-%d",
                            &l.state, &l.period, clock, &l.a, &l.b) == 5)
            {
                l.clock = clock;
                lines.push_back(l);
            }
        }
        return lines;
    }
};
} // namespace

TEST_F(MatchByKeysTest, AFriendlyFromTheMainMenuIsPlayedToFullTimeAndEndsOnTheStatistics)
{
    const std::string script = Script();
    ASSERT_FALSE(script.empty());
    Start(script);
    // The goal's caption row, seen on the way.
    bool bGoalCaption = false, bInMatch = false;
    for (int frame = 0; frame < 20000 && !(bInMatch && App().m_nSceneId == SCENE_MENU); ++frame)
    {
        RunFrames(1);
        if (App().m_nSceneId == SCENE_MATCH && App().m_pMatch != nullptr)
        {
            bInMatch = true;
            const TeamManager& teams = *App().m_pMatch->m_pTeamManager;
            bGoalCaption = bGoalCaption || (teams.m_Context.m_nState == MATCH_GOAL &&
                                            teams.m_Context.m_nCaption == 4);
        }
    }
    RunFrames(10);
    EXPECT_EQ(Switches(), (std::vector<std::string>{"screen 0", "scene 2", "screen 4", "screen 3",
                                                    "screen 2", "screen 5", "screen 6", "scene 3",
                                                    "screen 1", "screen 21", "scene 2"}))
        << "teams, kit, settings, tactics, line-up, the match with its pause menu, then the "
           "full-time statistics";
    const std::vector<StateLine> states = States();
    ASSERT_GE(states.size(), 6u);
    EXPECT_EQ(states.front().state, MATCH_INTRO);
    // The kick-offs, period ends and goals in order, each goal one more for one side.
    std::vector<std::string> milestones;
    int a = 0, b = 0;
    for (const StateLine& l : states)
    {
        if (l.state == MATCH_GOAL)
        {
            EXPECT_EQ(l.a + l.b, a + b + 1) << l.clock;
            milestones.push_back(l.a > a ? "goal A" : "goal B");
        }
        else if (l.state == MATCH_KICKOFF && (l.clock == "00:00" || l.clock == "45:00"))
            milestones.push_back("kick-off " + l.clock);
        else if (l.state == MATCH_PERIODEND || l.state == MATCH_FULLTIME)
            milestones.push_back(std::to_string(l.state) + " " + l.clock);
        a = l.a;
        b = l.b;
    }
    ASSERT_GE(milestones.size(), 5u);
    EXPECT_EQ(milestones.front(), "kick-off 00:00");
    // At least one goal (the script's run, shot and taps meet the footballers' behaviour:
    // a change there may move the goals).
    EXPECT_GT(std::count_if(milestones.begin(), milestones.end(),
                            [](const std::string& m) { return m.rfind("goal ", 0) == 0; }),
              0);
    const auto at = [&](const char* szWhat)
    { return std::find(milestones.begin(), milestones.end(), szWhat) - milestones.begin(); };
    EXPECT_LT(at("9 45:00"), at("kick-off 45:00"));
    EXPECT_LT(at("kick-off 45:00"), at("9 90:00"));
    EXPECT_EQ(milestones.back(), std::to_string(MATCH_FULLTIME) + " 90:00");
    EXPECT_EQ(milestones[milestones.size() - 2], std::to_string(MATCH_PERIODEND) + " 90:00");
    // The result the statistics show is the match's.
    const TeamManager& teams = *App().m_pMatch->m_pTeamManager;
    EXPECT_EQ(teams.m_aTeams[0].m_nGoals, states.back().a);
    EXPECT_EQ(teams.m_aTeams[1].m_nGoals, states.back().b);
    EXPECT_TRUE(bGoalCaption);
    EXPECT_EQ(App().m_nSceneId, SCENE_MENU);
    EXPECT_EQ(Manager().m_nCurrentScreen, SCREEN_MATCH_STATS);
    EXPECT_EQ(App().m_nMatchType, 0);
}
