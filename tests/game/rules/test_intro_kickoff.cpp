// The intro's camera shots, the line-up, the goal with its replay and the kick-off.
#include "app/KeyBits.h"
#include "game/CMatchController.h"
#include "game/MatchFixture.h"
#include "match/CMatchCamera.h"
#include <gtest/gtest.h>

namespace
{
// Runs a started match tick by tick and checks at which tick the state, the camera shot and the
// sub-step change. Each test begins with two teams loaded and the match started, moves time on
// with w->Frame(), controller.Update() or TickWith, and reads the result from the context, the
// manager and the camera. The later tests write the context or the line-up directly and then
// request a state, so they need not run through the intro.
struct IntroKickoff : ::testing::Test
{
    // Declared before w, so it is built before MakeMatch runs and outlives the world.
    BuiltPack pack;
    std::unique_ptr<MatchWorld> w = MakeMatch();

    void SetUp() override
    {
        w->LoadTeams(3, 120);
        w->controller.StartMatch(0);
    }

    // One tick with a key newly pressed in it.
    void TickWith(KeyBits pressed)
    {
        w->keys.m_nPressed = pressed;
        w->controller.Update();
        // Cleared again so the press lasts a single tick; left set, a later tick could take it for
        // a second press.
        w->keys.m_nPressed = 0;
    }

    MatchContext& C() { return w->Context(); }
};
} // namespace

TEST_F(IntroKickoff, FourShotsThenTheLineupThenTheKickoff)
{
    struct Mark
    {
        int nTick;
        int nState;
        int nShot;
    };
    // Each shot ends when its pan has run; the fourth is cut short by the intro's end.
    const Mark marks[] = {{1, MATCH_INTRO, 0},     {299, MATCH_INTRO, 0},   {300, MATCH_INTRO, 1},
                          {737, MATCH_INTRO, 1},   {738, MATCH_INTRO, 2},   {1138, MATCH_INTRO, 3},
                          {1444, MATCH_INTRO, 3},  {1445, MATCH_LINEUP, 0}, {1795, MATCH_LINEUP, 0},
                          {1796, MATCH_KICKOFF, 0}};
    // Runs on from mark to mark, so the marks must stay in ascending order; a smaller tick would
    // run no frames and check the state already reached.
    int tick = 0;
    for (const Mark& m : marks)
    {
        while (tick < m.nTick)
        {
            w->Frame();
            ++tick;
        }
        EXPECT_EQ(C().m_nState, m.nState) << tick;
        EXPECT_EQ(w->manager.m_nIntroShot, m.nShot) << tick;
    }
}

TEST_F(IntroKickoff, ASkipPressEndsAShotAndTheRightSoftKeyTheIntro)
{
    for (int t = 0; t < 10; ++t)
        w->Frame();
    // Not before tick 11.
    TickWith(kKeySelect);
    EXPECT_EQ(w->manager.m_nIntroShot, 1) << "tick 11: the first shot may end";
    // The skip moves the counter from 11 to 300, the same tick at which shot 1 begins in the
    // unskipped run.
    EXPECT_EQ(C().m_nStateTicks, 300) << "the players walked on to the second shot's tick";
    TickWith(kKeySelect);
    EXPECT_EQ(w->manager.m_nIntroShot, 1) << "the second shot runs past tick 310 first";
    TickWith(kKeySoftRight);
    EXPECT_EQ(C().m_nState, MATCH_KICKOFF);
}

TEST_F(IntroKickoff, TheRightSoftKeyAtTickElevenStartsTheKickoffAtOnce)
{
    // Nine frames put the first press on tick 10 and the second on tick 11, one on each side of
    // the limit.
    for (int t = 0; t < 9; ++t)
        w->Frame();
    TickWith(kKeySoftRight); // tick 10: too early
    EXPECT_EQ(C().m_nState, MATCH_INTRO);
    TickWith(kKeySoftRight);
    EXPECT_EQ(C().m_nState, MATCH_KICKOFF);
}

TEST_F(IntroKickoff, AGoalIsReplayedThenTheConcedingTeamKicksOff)
{
    struct Case
    {
        bool bOwnGoal;
        int nView; // -1: one of 1..5
    };
    for (const Case k : {Case{true, 8}, Case{false, -1}})
    {
        C().m_nState = MATCH_PLAY;
        Team& conceding = w->B();
        // The goal's record names the scorer: B's slot 4 into his own net, or A's slot 9.
        Team& scorers = k.bOwnGoal ? conceding : w->A();
        const int slot = k.bOwnGoal ? 4 : 9;
        // The goal stands in A's list in both cases, since A is credited even when B's player
        // scored it.
        w->A().m_nGoals = 1;
        w->A().m_aGoals[0] =
            GoalRecord{scorers.m_aLineup[slot].uSquadIndex, uint8_t(scorers.m_nIndex), 0, 255};
        w->manager.SetMatchState(MATCH_GOAL, &conceding, 0, 0);
        int replayAt = -1;
        for (int t = 1; t <= 800 && C().m_nState == MATCH_GOAL; ++t)
        {
            w->controller.Update();
            // Only the first tick of sub-step 3 is kept, so the view is checked once per goal.
            if (replayAt < 0 && C().m_nSubStep == 3)
            {
                replayAt = t;
                const int view = w->camera.m_nReplayView;
                EXPECT_TRUE(k.nView > 0 ? view == k.nView : view >= 1 && view <= 5) << view;
            }
            if (C().m_nSubStep == 4)
            {
                EXPECT_EQ(C().m_pRestartTaker, conceding.GetActivePlayer(10));
            }
        }
        // 300 ticks of the goal, the replay offer from 200 to 212, then the set-up.
        EXPECT_EQ(replayAt, 300 + 13) << k.bOwnGoal;
        EXPECT_EQ(C().m_nState, MATCH_PLAY) << "the computer taker kicked off";
        EXPECT_EQ(C().m_pLastToucher, conceding.GetActivePlayer(10));
    }
}

TEST_F(IntroKickoff, ABenchChangeMadeAtTheKickoffWaitsNinetyTicksAndIsAnnounced)
{
    Team& a = w->A();
    a.m_aLineup[6].uWantedIndex = a.m_aLineup[16].uSquadIndex;
    a.m_aLineup[16].uWantedIndex = a.m_aLineup[6].uSquadIndex;
    // Read before the change, because slot 16 holds the outgoing player's index afterwards.
    const int incoming = a.m_aLineup[16].uSquadIndex;
    C().m_nState = MATCH_PLAY;
    w->manager.SetMatchState(MATCH_KICKOFF, &a, 0, 0);
    int waited = 0;
    bool announced = false;
    for (int t = 0; t < 600 && C().m_nState == MATCH_KICKOFF; ++t)
    {
        w->controller.Update();
        // Sampled after each update, so 91 counts the updates that ended in sub-step 5.
        waited += C().m_nSubStep == 5 ? 1 : 0;
        announced = announced || C().m_nCaption == 23;
    }
    EXPECT_EQ(a.m_aPlayers[6].m_pInfo, &a.m_aSquad[incoming]);
    EXPECT_EQ(waited, 91);
    EXPECT_TRUE(announced);
    EXPECT_EQ(C().m_bSubstituted, 0);
    EXPECT_EQ(C().m_nState, MATCH_PLAY);
}
