// The runner's own match counters: passes tried and completed, tackles tried.
#include "HeadlessStats.h"
#include "SimFixture.h"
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
    auto w = MakeWorld();
    CMatchStats stats;
    w->A(4).SetCommand(COMMAND_TACKLE, nullptr);
    stats.Observe(w->manager);
    stats.Observe(w->manager);
    w->B(6).SetCommand(COMMAND_SLIDETACKLE, nullptr);
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anTackles[0], 1);
    EXPECT_EQ(stats.m_anTackles[1], 1);
    w->A(4).SetCommand(COMMAND_WAIT, nullptr);
    stats.Observe(w->manager);
    w->A(4).SetCommand(COMMAND_TACKLE, nullptr);
    stats.Observe(w->manager);
    EXPECT_EQ(stats.m_anTackles[0], 2);
}
} // namespace
