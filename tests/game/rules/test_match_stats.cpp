// The runner's own match counters: passes tried and completed, tackles tried, and how the
// ball changed sides.
#include "HeadlessStats.h"
#include "game/SimFixture.h"
#include "game/ball/CBall.h"
#include <gtest/gtest.h>

namespace
{
TEST(MatchStats, PassesAreCountedOnceAndCompletedByATeamMate)
{
    auto w = MakeWorld();
    MatchContext& c = w->Context();
    CMatchStats stats;
    stats.Observe(w->manager);
    auto kick = [&](Player& kicker)
    {
        kicker.m_nStateId = STATE_SHORTPASS;
        c.m_pKicker = &kicker;
        c.m_pHolder = nullptr;
        w->ball.m_nKickCount += 1;
        stats.Observe(w->manager);
    };
    kick(w->A(10));
    w->ball.m_nKickCount += 1; // the receiver's touch while the passer still plays out his kick
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anPasses[0], 1);
    c.m_pHolder = &w->A(9);
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anCompleted[0], 1);

    w->A(10).m_nStateId = STATE_WAIT;
    kick(w->B(5));
    c.m_pHolder = &w->A(3);
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anPasses[1], 1);
    EXPECT_EQ(stats.m_anCompleted[1], 0) << "intercepted";

    // A first-time pass on by a team-mate completes the pass before it.
    w->B(5).m_nStateId = STATE_WAIT;
    kick(w->A(3));
    w->A(3).m_nStateId = STATE_WAIT;
    kick(w->A(4));
    EXPECT_EQ(stats.m_anPasses[0], 3);
    EXPECT_EQ(stats.m_anCompleted[0], 2);
    // Out of play the pass in flight is lost.
    c.m_nState = MATCH_THROWIN;
    stats.Observe(w->manager);
    c.m_nState = MATCH_PLAY;
    c.m_pHolder = &w->A(8);
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anCompleted[0], 2);
}

TEST(MatchStats, ATackleIsCountedWhenItStarts)
{
    // Standing or sliding, from a tackle order or from a press: counted by the state.
    auto w = MakeWorld();
    CMatchStats stats;
    w->A(4).m_nStateId = STATE_TACKLE;
    stats.Observe(w->manager);
    stats.Observe(w->manager);
    w->B(6).m_nStateId = STATE_SLIDETACKLE;
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anTackles[0], 1);
    EXPECT_EQ(stats.m_anTackles[1], 1);
    w->A(4).m_nStateId = STATE_SLIDETACKLE;
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anTackles[0], 1) << "a tackle going on into a slide is one";
    w->A(4).m_nStateId = STATE_RUNTO;
    stats.Observe(w->manager);
    w->A(4).m_nStateId = STATE_TACKLE;
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anTackles[0], 2);
}

TEST(MatchStats, TheBallChangesSidesByTacklesInterceptionsAndLooseBalls)
{
    auto w = MakeWorld();
    MatchContext& c = w->Context();
    CMatchStats stats;
    c.m_pHolder = &w->A(9);
    stats.Observe(w->manager);
    // A tackle that won the ball: the tackler is the last to touch it.
    Player& tackler = w->B(4);
    tackler.m_nStateId = STATE_TACKLE;
    tackler.m_pState = &tackler.m_StateTackle;
    BallActionParam tackle;
    tackle.nAction = PlayerState_Tackle::kStandingTackle;
    w->ball.m_vPos = tackler.m_Pos;
    tackler.m_nBallDist = 0;
    tackler.ChangeState(STATE_TACKLE, &tackle);
    for (int t = 0; t < 12 && !tackler.m_StateTackle.IsBallWon(); ++t)
        tackler.m_pState->Update();
    ASSERT_TRUE(tackler.m_StateTackle.IsBallWon());
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anTacklesWon[1], 1);
    // Team B's pass cut out by Team A.
    c.m_pHolder = nullptr;
    c.m_pLastToucher = &w->B(5);
    w->ball.m_nMode = KICK_PASS;
    w->ball.m_nPathIndex = 0;
    w->ball.m_nPathLength = 30;
    stats.Observe(w->manager);
    c.m_pHolder = &w->A(3);
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anInterceptions[0], 1);
    // A ball rolling free after a touch, taken by Team B.
    c.m_pHolder = nullptr;
    c.m_pLastToucher = &w->A(3);
    w->ball.m_nMode = BALL_ROLLED;
    stats.Observe(w->manager);
    c.m_pHolder = &w->B(2);
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anLooseWon[1], 1);
    // Restarts do not count: out of play the side is forgotten.
    c.m_nState = MATCH_THROWIN;
    stats.Observe(w->manager);
    c.m_nState = MATCH_PLAY;
    c.m_pHolder = &w->A(6);
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anLooseWon[0] + stats.m_anInterceptions[0] + stats.m_anTacklesWon[0], 1);
}
} // namespace
