// The goalkeeper's walk (GK_MOVE) and stance (GK_GUARD).
#include "game/KeeperFixture.h"

#include "game/keeper/KeeperActions.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
std::vector<int> g_Messages;

// Logs every message; stops the walk like the behaviours' hooks at its end.
int LoggingHook(GkMoveOrder& order, int message)
{
    g_Messages.push_back(message);
    return message == GKMOVE_ARRIVED ? PlayerState_GK_Move::OnBehaviourExit(order, message) : 1;
}

// Stops the walk before every step.
int StoppingHook(GkMoveOrder&, int message)
{
    return message == GKMOVE_STEP ? 0 : 1;
}

class KeeperMove : public ::testing::Test
{
protected:
    void SetUp() override { g_Messages.clear(); }

    void Walk(const Vec3& target, const Vec3& lookAt, GkMoveHook hook = &LoggingHook)
    {
        GkMoveOrder order;
        order.vTarget = target;
        order.vLookAt = lookAt;
        order.pfnHook = hook;
        s.Keeper().ChangeState(STATE_GK_MOVE, &order);
        s.Keeper().Move(); // the move of the tick in which his decision maker gave the order
    }
    const PlayerState_GK_Move& Move() { return s.Keeper().m_StateGK_Move; }

    KeeperSim s;
};
} // namespace

TEST_F(KeeperMove, ATargetBeyondTheGoalLineIsPulledBackBeforeTheWalkIsAimed)
{
    Player& k = s.Keeper();
    Walk(Vec3{kGoalLineX + 5000, 0, 0}, Vec3{0, 0, 0});
    EXPECT_EQ(Move().GetOrder().vTarget.x, 134912);
    EXPECT_GT(k.m_Vel.x, 0);
    EXPECT_EQ(k.m_Vel.z, 0);
    k.m_Pos = Vec3{-kKeeperHomeX, 0, 0};
    Walk(Vec3{-kGoalLineX - 1, 0, 300}, Vec3{0, 0, 0});
    EXPECT_EQ(Move().GetOrder().vTarget.x, -134912);
    EXPECT_EQ(g_Messages.front(), GKMOVE_ENTERED);
}

TEST_F(KeeperMove, ANewTargetWhereHeStandsEndsTheWalk)
{
    Player& k = s.Keeper();
    Walk(k.m_Pos, Vec3{0, 0, 0});
    EXPECT_EQ(g_Messages, (std::vector<int>{GKMOVE_ENTERED, GKMOVE_AT_TARGET}));
    EXPECT_EQ(k.m_nSpeed, 0);
    EXPECT_EQ(k.m_Vel.x, 0);
}

TEST_F(KeeperMove, LookingBackHeTurnsStepByStepAndSideStepsAWayOffHisFacing)
{
    Player& k = s.Keeper(); // facing -x
    const int jog = k.m_Motion.m_nSpeedJog;
    // The way is +z, a quarter turn off; the look-at point behind him at +x.
    Walk(Vec3{k.m_Pos.x, 0, 60000}, Vec3{kGoalLineX, 0, 0});
    EXPECT_EQ(k.m_nActionId, KEEPER_SIDESTEP_MIRRORED);
    EXPECT_EQ(k.m_nSpeed, jog + 100);
    EXPECT_EQ(k.m_uAngle, kAngleMinusX - 4096);
    EXPECT_EQ(k.m_Vel.x, 0);
    EXPECT_EQ(k.m_Vel.z, jog + 100);
    std::vector<int> angles;
    for (int t = 0; t < 5; ++t)
    {
        s.StateTick();
        angles.push_back(k.m_uAngle);
    }
    // He turns through the way (+z) towards +x, 4096 a tick; at his facing the way runs.
    EXPECT_EQ(angles, (std::vector<int>{0xA000, 0x9000, 0x8000, 0x7000, 0x6000}));
    EXPECT_EQ(k.m_nSpeed, jog + 100);
    EXPECT_EQ(k.m_nActionId, KEEPER_SIDESTEP);
}

TEST_F(KeeperMove, RunningStraightHeSprintsAndStopsInHisStance)
{
    Player& k = s.Keeper();
    s.LayPath(Vec3{kGoalLineX - 8000, 0, 0}); // the ball in his own area
    const int start = k.m_Pos.x;
    Walk(Vec3{start - 5000, 0, 0}, Vec3{0, 0, 0});
    EXPECT_EQ(k.m_nActionId, KEEPER_FASTRUN);
    EXPECT_EQ(k.m_nSpeed, k.m_Motion.m_nSpeedSprint);
    int ticks = 0;
    while (!Move().IsFinished() && ticks < 100)
    {
        s.StateTick();
        ++ticks;
    }
    EXPECT_EQ(k.m_Pos.x, start - 5000); // arrives exactly
    EXPECT_EQ(k.m_nSpeed, 0);
    EXPECT_EQ(k.m_nActionId, KEEPER_GUARD);
    EXPECT_NE(std::find(g_Messages.begin(), g_Messages.end(), GKMOVE_ARRIVED), g_Messages.end());
}

TEST_F(KeeperMove, AStanceAskedForMidStepWaitsForTheStepToEnd)
{
    Player& k = s.Keeper();
    s.LayPath(Vec3{0, 0, 0}); // the ball far off: the stance is standing
    Walk(Vec3{k.m_Pos.x, 0, 60000}, Vec3{0, 0, 0});
    s.StateTick();
    ASSERT_EQ(k.m_nActionId, KEEPER_SIDESTEP_MIRRORED);
    GkMoveOrder& order = const_cast<GkMoveOrder&>(Move().GetOrder());
    order.pfnHook = &StoppingHook;
    EXPECT_EQ(PlayerState_GK_Move::OnBehaviourExit(order, GKMOVE_ARRIVED), 0);
    EXPECT_EQ(k.m_nSpeed, 0);
    EXPECT_EQ(k.m_nActionId, KEEPER_SIDESTEP_MIRRORED); // pending
    // One frame of the step has played; the stance follows its last.
    const int frames = s.w->anims.GetFrameCount(ANIM_STEPSIDE_LEFT) - 2;
    int ticks = 0;
    while (k.m_nActionId == KEEPER_SIDESTEP_MIRRORED && ticks < 100)
    {
        EXPECT_FALSE(Move().IsFinished());
        s.StateTick();
        ++ticks;
    }
    EXPECT_EQ(k.m_nActionId, KEEPER_STAND);
    EXPECT_EQ(ticks, frames);
    s.StateTick();
    EXPECT_TRUE(Move().IsFinished());
    EXPECT_EQ(PlayerState_GK_Move::OnBehaviourExit(order, GKMOVE_STEP), 1);
}

TEST_F(KeeperMove, AGoalKickOrACornerEndsTheWalkAtOnce)
{
    for (const int state : {MATCH_GOALKICK, MATCH_CORNER})
    {
        Player& k = s.Keeper();
        Walk(Vec3{k.m_Pos.x - 20000, 0, 0}, Vec3{0, 0, 0});
        s.w->Context().m_nState = state;
        s.StateTick();
        EXPECT_TRUE(Move().IsFinished()) << state;
        EXPECT_EQ(k.m_nSpeed, 0);
        s.w->Context().m_nState = MATCH_PLAY;
    }
}

TEST_F(KeeperMove, GuardStopsHimInTheStanceOfWhereTheBallIs)
{
    Player& k = s.Keeper();
    k.m_nSpeed = 500;
    k.m_Vel = Vec3{500, 0, 0};
    s.LayPath(Vec3{kGoalLineX - 8000, 0, 0});
    k.ChangeState(STATE_GK_GUARD, nullptr);
    EXPECT_TRUE(k.IsStateDone());
    EXPECT_EQ(k.m_nSpeed, 0);
    EXPECT_EQ(k.m_Vel.x, 0);
    EXPECT_EQ(k.m_nActionId, KEEPER_GUARD);
    s.LayPath(Vec3{kPenaltyAreaNearX - 1, 0, 0});
    k.ChangeState(STATE_GK_GUARD, nullptr);
    EXPECT_EQ(k.m_nActionId, KEEPER_STAND);
}
