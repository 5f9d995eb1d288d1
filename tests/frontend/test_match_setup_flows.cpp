// The ways from the menus into a match, driven through the runner's input script and read
// from the run trace: the friendly by keys and by the pen with every back step, the penalty
// shoot-out, both training drills and the quit question.
#include "FrontendFixture.h"

#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "match/CMatch.h"

namespace
{
class MatchSetupFlowTest : public FrontendFixture
{
protected:
    // Presses of one key from a frame on, a step apart.
    static std::string Presses(int frame, std::initializer_list<const char*> keys, int step = 12)
    {
        std::string script;
        for (const char* key : keys)
        {
            script += Press(frame, key);
            frame += step;
        }
        return script;
    }
    TeamManager& Teams() { return *g_pApp->m_pMatch->m_pController->m_Links.m_pManager; }
    // The main menu's first item after the boot; the teams screen follows the footballer's
    // exit move (frame ~200).
    static std::string Friendly()
    {
        return std::string(kBoot) + "f150 key down return\nf151 key up return\n";
    }
};
} // namespace

TEST_F(MatchSetupFlowTest, AFriendlyRunsByKeysFromTheTeamsThroughEverySetUpScreenIntoTheMatch)
{
    Start(Friendly() + Presses(220, {"right", "return", "return", "down", "right", "return",
                                     "right", "return", "right", "return", "return"}));
    RunFrames(380);
    EXPECT_EQ(Switches(),
              (std::vector<std::string>{"screen 0", "scene 2", "screen 4", "screen 3", "screen 2",
                                        "screen 5", "screen 6", "scene 3"}));
    EXPECT_EQ(Teams().m_aTeams[0].m_nTeamId, 1);
    EXPECT_EQ(Teams().m_aTeams[1].m_nTeamId, 2);
    EXPECT_EQ(Teams().m_Context.m_nDifficulty, 1);
    EXPECT_EQ(Teams().m_aTeams[0].m_nKitOverride, 1);
    EXPECT_EQ(Teams().m_aTeams[0].m_nDefaultFormation,
              Teams().m_aTeams[0].m_TeamInfo.m_uDefaultFormation + 1);
    EXPECT_EQ(g_pApp->m_nMatchType, 0);
}

TEST_F(MatchSetupFlowTest, AFriendlyRunsByThePenAndEachBackStepReturnsOneScreen)
{
    // Two flags tapped twice each (teams 8 and 9), the difficulty's row focused and its value
    // stepped, the next kits, the next formation and OK on every screen, all by the pen.
    Start(std::string(kBoot) + Tap(150, 60, 80) + Tap(220, 100, 236) + Tap(224, 100, 236) +
          Tap(230, 130, 236) + Tap(234, 130, 236) + Tap(242, 60, 130) + Tap(246, 160, 130) +
          Tap(250, 20, 310) + Tap(262, 200, 255) + Tap(270, 20, 310) + Tap(282, 190, 205) +
          Tap(290, 20, 310) + SoftKey(305, "f2") + SoftKey(317, "f2") + SoftKey(329, "f2") +
          SoftKey(341, "f2") + SoftKey(353, "f2"));
    RunFrames(370);
    EXPECT_EQ(Switches(),
              (std::vector<std::string>{"screen 0", "scene 2", "screen 4", "screen 3", "screen 2",
                                        "screen 5", "screen 6", "screen 5", "screen 2", "screen 3",
                                        "screen 4", "screen 0"}));
    EXPECT_EQ(Teams().m_aTeams[0].m_nTeamId, 8);
    EXPECT_EQ(Teams().m_aTeams[1].m_nTeamId, 9);
    EXPECT_EQ(Teams().m_Context.m_nDifficulty, 1);
    EXPECT_EQ(Teams().m_aTeams[0].m_nKitOverride, 1);
    EXPECT_EQ(Teams().m_aTeams[1].m_nKitOverride, 0);
    EXPECT_EQ(Teams().m_aTeams[0].m_nDefaultFormation,
              Teams().m_aTeams[0].m_TeamInfo.m_uDefaultFormation + 1);
}

TEST_F(MatchSetupFlowTest, AShootOutGoesFromTheTeamsStraightIntoTheMatchAtDifficulty0)
{
    Start(std::string(kBoot) + Press(150, "down") + Press(153, "return") +
          Presses(230, {"down", "down", "down", "return", "return", "return"}));
    RunFrames(320);
    EXPECT_EQ(Switches(),
              (std::vector<std::string>{"screen 0", "scene 2", "screen 7", "screen 4", "scene 3"}));
    EXPECT_EQ(Teams().m_Context.m_nDifficulty, 0);
    EXPECT_EQ(g_pApp->m_pMatch->m_pController->m_bShootoutOnly, 1);
}

TEST_F(MatchSetupFlowTest, BothDrillsStartFromTheTrainingMenuAndItsBackItemReturns)
{
    const std::string toTraining = std::string(kBoot) + Press(150, "down") + Press(153, "return") +
                                   Presses(230, {"up", "return", "return"});
    const struct
    {
        const char* keys[2];
        const char* last;
        int matchType;
    } cases[] = {{{"return", nullptr}, "scene 3", 7},
                 {{"down", "return"}, "scene 3", 5},
                 {{"up", "return"}, "screen 7", 0}};
    for (const auto& c : cases)
    {
        std::string script = toTraining + Press(280, c.keys[0]);
        if (c.keys[1] != nullptr)
            script += Press(292, c.keys[1]);
        Restart(script);
        RunFrames(310);
        const std::vector<std::string> switches = Switches();
        ASSERT_GE(switches.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(switches.begin(), switches.begin() + 5),
                  (std::vector<std::string>{"screen 0", "scene 2", "screen 7", "screen 12",
                                            "screen 18"}));
        EXPECT_EQ(switches.back(), c.last);
        EXPECT_EQ(g_pApp->m_nMatchType, c.matchType);
    }
}

TEST_F(MatchSetupFlowTest, TheQuitQuestionOpensOnNoAndItsYesEndsTheProgram)
{
    // Select at once answers "no"; up then select answers "yes".
    Start(std::string(kBoot) + Press(150, "up") + Press(153, "return") + Press(230, "return") +
          Press(240, "up") + Press(243, "return") + Press(320, "up") + Press(323, "return"));
    RunFrames(400);
    EXPECT_EQ(Switches(), (std::vector<std::string>{"screen 0", "scene 2", "screen 34", "screen 0",
                                                    "screen 34"}));
    EXPECT_FALSE(m_bRunning);
    EXPECT_LT(HeadlessFrameCount(), 340u);
}

TEST_F(MatchSetupFlowTest, TheShootOutAndBothDrillsStartByThePen)
{
    // The play menu by the pen, its shoot-out row, then a flag tapped twice for each team.
    const std::string toPlayMenu = std::string(kBoot) + Tap(150, 60, 68 + 26 + 12);
    Start(toPlayMenu + Tap(230, 80, 101 + 26 * 3 + 12) + Tap(250, 100, 236) + Tap(254, 100, 236) +
          Tap(260, 130, 236) + Tap(264, 130, 236));
    RunFrames(280);
    EXPECT_EQ(Switches(),
              (std::vector<std::string>{"screen 0", "scene 2", "screen 7", "screen 4", "scene 3"}));
    // The training row, a team tapped twice, then each drill's item.
    for (int item = 0; item < 2; ++item)
    {
        Restart(toPlayMenu + Tap(230, 80, 101 + 26 * 4 + 12) + Tap(250, 100, 236) +
                Tap(254, 100, 236) + Tap(262, 100, 90 + 35 * item));
        RunFrames(280);
        EXPECT_EQ(Switches(), (std::vector<std::string>{"screen 0", "scene 2", "screen 7",
                                                        "screen 12", "screen 18", "scene 3"}))
            << item;
        EXPECT_EQ(g_pApp->m_nMatchType, item == 0 ? 7 : 5);
        EXPECT_EQ(Teams().m_aTeams[0].m_nTeamId, 8);
    }
}
