// Pressing: the point goal-side of the carrier, the run, turn and stand there, and how a
// press ends in a tackle.
#include "game/HumanFixture.h"
#include <gtest/gtest.h>

namespace
{
// B9 (attacking -x) holds the ball at (0, 0), the ball 800 ahead of him toward -x.
Player& Carrier(PlayWorld& g)
{
    Player& h = g.B(9);
    PlayWorld::Place(h, 0, 0, 12);
    g.GiveBall(h);
    return h;
}

Player& Presser(PlayWorld& g, int x, int z, int difficulty)
{
    g.Context().m_nDifficulty = difficulty;
    Player& p = g.A(4);
    PlayWorld::Place(p, x, z, 12);
    g.Refresh();
    p.SetCommand(COMMAND_PRESS, nullptr);
    return p;
}

// One tick of the presser alone: his state, his command, his movement.
void Tick(PlayWorld& g, Player& p)
{
    g.Refresh();
    p.UpdateState();
    p.UpdateCommand();
    p.Move();
    p.AdvanceAnimation();
}

// Ticks until the press stands at its point; false when it never does.
bool UntilStanding(PlayWorld& g, Player& p)
{
    for (int t = 0; t < 200; ++t)
    {
        if (p.GetCommandId() == COMMAND_PRESS &&
            p.m_CommandPress.GetPhase() == PlayerCommand_Press::PHASE_STAND)
            return true;
        Tick(g, p);
    }
    return false;
}
} // namespace

TEST(Pressing, APressWithoutACarrierEndsAtOnce)
{
    PlayWorld g;
    Player& p = Presser(g, 20000, 0, 1);
    EXPECT_TRUE(p.m_pCommand->IsFinished());
    EXPECT_EQ(p.m_CommandPress.GetPhase(), PlayerCommand_Press::PHASE_DONE);
}

TEST(Pressing, ThePointLiesGoalSideOfTheCarrierUnlessThePresserIsAlreadyThere)
{
    struct Case
    {
        int x, z, pointX;
    };
    // The carrier attacks -x: the point is 12000 toward that goal, at (-12000, 0); a
    // presser already between the two keeps his x.
    const Case cases[] = {{20000, 5000, -12000}, {-20000, 5000, -12000}, {-6000, 3000, -6000}};
    for (const Case& c : cases)
    {
        PlayWorld g;
        Carrier(g);
        Player& p = Presser(g, c.x, c.z, 0);
        p.m_pCommand->Execute();
        EXPECT_EQ(p.m_CommandPress.GetPressPoint().x, c.pointX) << c.x;
        EXPECT_EQ(p.m_CommandPress.GetPressPoint().z, 0) << c.x;
        EXPECT_EQ(p.m_CommandPress.GetPhase(), PlayerCommand_Press::PHASE_RUN) << c.x;
    }
}

TEST(Pressing, StandingTooLongTurnsThePressIntoATackle)
{
    struct Case
    {
        int difficulty, limit;
    };
    const Case cases[] = {{0, 100}, {1, 50}, {2, 30}};
    for (const Case& c : cases)
    {
        PlayWorld g;
        Carrier(g);
        Player& p = Presser(g, -30000, 6000, c.difficulty);
        ASSERT_TRUE(UntilStanding(g, p)) << c.difficulty;
        int stood = 0;
        while (p.GetCommandId() == COMMAND_PRESS && stood < 200)
        {
            Tick(g, p);
            ++stood;
        }
        EXPECT_EQ(stood, c.limit + 1) << c.difficulty;
        EXPECT_EQ(p.GetCommandId(), COMMAND_TACKLE) << c.difficulty;
        EXPECT_TRUE(p.m_CommandPress.HasGivenUp());
        EXPECT_EQ(PlayerCommand_Press::StandLimit(c.difficulty), c.limit);
    }
}

TEST(Pressing, ACarrierWhoGetsPastThePresserEndsThePressByDifficulty)
{
    struct Case
    {
        int difficulty;
        bool ends, tackles;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const Case& c : cases)
    {
        PlayWorld g;
        Player& h = Carrier(g);
        Player& p = Presser(g, -30000, 6000, c.difficulty);
        ASSERT_TRUE(UntilStanding(g, p));
        Tick(g, p);
        // The carrier slips past him toward the goal he attacks, beyond tackling reach.
        PlayWorld::Place(h, p.m_Pos.x - 10000, 30000, 12);
        g.GiveBall(h);
        Tick(g, p);
        EXPECT_EQ(p.m_pCommand->IsFinished() || p.GetCommandId() != COMMAND_PRESS, c.ends)
            << c.difficulty;
        EXPECT_EQ(p.GetCommandId() == COMMAND_TACKLE, c.tackles) << c.difficulty;
        if (c.ends)
        {
            EXPECT_TRUE(p.m_CommandPress.HasGivenUp());
        }
    }
    // At the hardest level the team's own tackle order for him comes first.
    PlayWorld g;
    Player& h = Carrier(g);
    Player& p = Presser(g, -30000, 6000, 2);
    ASSERT_TRUE(UntilStanding(g, p));
    PlayWorld::Place(h, p.m_Pos.x - 3000, p.m_Pos.z, 12);
    g.GiveBall(h);
    Tick(g, p);
    EXPECT_EQ(p.GetCommandId(), COMMAND_PRESS);
    EXPECT_TRUE(p.m_pCommand->IsFinished());
    EXPECT_GT(p.m_CoachOrders.m_nCount, 0);
}

TEST(Pressing, TheCarrierLosingTheBallOrAHumansKeysEndThePress)
{
    PlayWorld g;
    Carrier(g);
    Player& p = Presser(g, -30000, 6000, 0);
    p.m_pCommand->Execute();
    g.B(7).TakeBall();
    p.m_pCommand->Execute();
    EXPECT_TRUE(p.m_pCommand->IsFinished());
    EXPECT_FALSE(p.m_CommandPress.HasGivenUp());

    HumanWorld h;
    Carrier(h);
    h.Context().m_nDifficulty = 0;
    Player& q = h.P();
    PlayWorld::Place(q, -30000, 6000, 12);
    h.Refresh();
    q.SetCommand(COMMAND_PRESS, nullptr);
    h.keys.m_nDirection = -1;
    h.keys.m_nFireKey = -1;
    q.m_pCommand->Execute();
    EXPECT_FALSE(q.m_pCommand->IsFinished());
    h.keys.m_nDirection = 4;
    q.m_pCommand->Execute();
    EXPECT_TRUE(q.m_pCommand->IsFinished());
}
