// Dribbling: the dribble command's runs, the run with the ball and the skill moves.
#include "game/PlayFixture.h"
#include "game/ball/CBall.h"
#include <gtest/gtest.h>

namespace
{
// One tick of the player's state and of the ball.
void StepWithBall(PlayWorld& g, Player& p)
{
    g.Step(p);
    g.Ball().Update();
}

// A9 at (0, 0) facing +x, running at 700, the ball at his feet.
Player& Dribbler(PlayWorld& g)
{
    Player& p = g.A(9);
    PlayWorld::Place(p, 0, 0, 4);
    g.GiveBall(p);
    p.m_nSpeed = 700;
    p.m_Vel = Vec3{700, 0, 0};
    return p;
}

void StartMove(Player& p, int action)
{
    const SpecialDribbleParam move{action, 0};
    p.ChangeState(STATE_SPECIALDRIBBLE, &move);
}

// Runs a skill move to its end; false when it did not end within the limit.
bool RunMove(PlayWorld& g, Player& p)
{
    for (int t = 0; t < 80; ++t)
    {
        if (p.m_nStateId != STATE_SPECIALDRIBBLE || p.IsStateDone())
            return true;
        StepWithBall(g, p);
    }
    return false;
}

DribbleParam To(int x, int z)
{
    DribbleParam d;
    d.vTarget = Vec3{x, 0, z};
    return d;
}
} // namespace

TEST(Dribbling, TheDribbleRunsWithTheBallUntilTheTargetIsNear)
{
    PlayWorld g;
    Player& p = Dribbler(g);
    const DribbleParam d = To(40000, 0);
    p.SetCommand(COMMAND_DRIBBLE, &d);
    EXPECT_EQ(p.m_nStateId, STATE_RUNTOWITHBALL);
    int ticks = 0;
    for (; ticks < 200 && p.GetCommandId() == COMMAND_DRIBBLE && !p.m_pCommand->IsFinished();
         ++ticks)
        g.TickAlone(p);
    EXPECT_TRUE(p.m_pCommand->IsFinished());
    EXPECT_EQ(g.Context().m_pHolder, &p);
    EXPECT_GE(p.m_Pos.x, 40000 - 1200);
    // The ball was pushed ahead and chased all the way: he ran, not stood.
    EXPECT_LT(ticks, 80);
}

TEST(Dribbling, ADribbleToANearOrABehindPointNeverRuns)
{
    PlayWorld g;
    Player& p = Dribbler(g);
    const DribbleParam near = To(1100, 0);
    p.SetCommand(COMMAND_DRIBBLE, &near);
    EXPECT_TRUE(p.m_pCommand->IsFinished());
    EXPECT_NE(p.m_nStateId, STATE_RUNTOWITHBALL);

    // The target falls behind him after the first run: the next launch ends the dribble.
    PlayWorld g2;
    Player& q = Dribbler(g2);
    const DribbleParam ahead = To(30000, 0);
    q.SetCommand(COMMAND_DRIBBLE, &ahead);
    ASSERT_EQ(q.m_nStateId, STATE_RUNTOWITHBALL);
    PlayWorld::Place(q, 40000, 0, 4);
    q.m_pState->SetFinished(true);
    q.m_pCommand->Execute();
    EXPECT_TRUE(q.m_pCommand->IsFinished());
}

TEST(Dribbling, ADribblerWhoLosesTheBallStops)
{
    PlayWorld g;
    Player& p = Dribbler(g);
    const DribbleParam d = To(40000, 0);
    p.SetCommand(COMMAND_DRIBBLE, &d);
    g.B(4).TakeBall();
    p.m_nSkillMoveCount = 2;
    g.Step(p);
    EXPECT_TRUE(p.IsStateDone());
    EXPECT_EQ(p.m_nSkillMoveCount, 0);
    p.m_pCommand->Execute();
    EXPECT_TRUE(p.m_pCommand->IsFinished());
    EXPECT_TRUE(p.IsStateDone());
}

TEST(Dribbling, AKickOrderTheRunCarriesIsKickedAtOnceWithoutAPush)
{
    PlayWorld g;
    Player& p = Dribbler(g);
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    RunToWithBallParam run;
    run.bSprint = 1;
    run.vDest = g.Ball().m_vPos;
    run.nKickOrder = kKickCodeShot;
    run.nPower = 100;
    run.vKickTarget = Vec3{kGoalLineX + 2000, 0, 0};
    p.ChangeState(STATE_RUNTOWITHBALL, &run);
    EXPECT_EQ(p.m_nStateId, STATE_SHOOT);
    EXPECT_EQ(g.Ball().m_nMode, BALL_AT_REST);
}

TEST(Dribbling, AHighBallInTheBandStopsTheRunUntilItDrops)
{
    PlayWorld g;
    Player& p = Dribbler(g);
    RunToWithBallParam run;
    run.vDest = Vec3{40000, 0, 0};
    p.ChangeState(STATE_RUNTOWITHBALL, &run);
    ASSERT_EQ(p.m_nStateId, STATE_RUNTOWITHBALL);
    g.Ball().m_vPos = Vec3{p.m_Pos.x, 3000, p.m_Pos.z};
    g.Step(p);
    EXPECT_EQ(p.m_nSpeed, 0);
    EXPECT_EQ(p.m_nActionId, 0);
    EXPECT_FALSE(p.IsStateDone());
}

TEST(SkillMoves, EachMoveEndsFacingItsOwnWay)
{
    struct Case
    {
        int action, endDir;
    };
    // Facing +x (4): the knock-on keeps the facing, the others turn two sectors.
    const Case cases[] = {{95, 4}, {96, 2}, {97, 6}, {98, 2}, {99, 6}};
    for (const Case& c : cases)
    {
        PlayWorld g;
        Player& p = Dribbler(g);
        // The ball out of his reach: no touch takes it along, the move ends in itself.
        g.PlaceBall(0, 0, 60000);
        StartMove(p, c.action);
        ASSERT_TRUE(RunMove(g, p)) << c.action;
        EXPECT_EQ(p.m_nStateId, STATE_SPECIALDRIBBLE) << c.action;
        EXPECT_EQ(p.m_uDir, c.endDir) << c.action;
        if (c.action != 95)
        {
            EXPECT_EQ(p.m_uAngle, c.endDir << 12);
        }
    }
    // A flip-flap that took the ball along sprints after it to where it rolled.
    for (const int action : {96, 97})
    {
        PlayWorld g;
        Player& p = Dribbler(g);
        StartMove(p, action);
        ASSERT_TRUE(RunMove(g, p)) << action;
        EXPECT_EQ(p.m_nStateId, STATE_RUNTOWITHBALL) << action;
        EXPECT_EQ(p.m_StateRunToWithBall.GetParam().bForceSprint, 1);
        EXPECT_EQ(p.m_StateRunToWithBall.GetParam().vDest.x, p.m_StateSpecialDribble.GetTarget().x);
    }
}

TEST(SkillMoves, TheFlipFlapTouchesTheBallOutAndBackOnItsTicks)
{
    PlayWorld g;
    Player& p = Dribbler(g);
    StartMove(p, PlayerState_SpecialDribble::MOVE_FLIP_LEFT);
    const int kicks = g.Ball().m_nKickCount; // the push ahead on entry
    for (int t = 0; t <= PlayerState_SpecialDribble::kFlipOutTick; ++t)
        StepWithBall(g, p);
    EXPECT_EQ(p.m_nSpeed, 200);
    EXPECT_EQ(g.Ball().m_nKickCount, kicks + 1);
    for (int t = PlayerState_SpecialDribble::kFlipOutTick + 1;
         t <= PlayerState_SpecialDribble::kFlipBackTick; ++t)
        StepWithBall(g, p);
    EXPECT_EQ(p.m_nSpeed, 0);
    EXPECT_EQ(g.Ball().m_nKickCount, kicks + 2);
    EXPECT_TRUE(p.m_StateSpecialDribble.IsTakingAlong());
    for (int t = PlayerState_SpecialDribble::kFlipBackTick + 1;
         t <= PlayerState_SpecialDribble::kFlipAwayTick; ++t)
        StepWithBall(g, p);
    EXPECT_EQ(p.m_nSpeed, 450);
    EXPECT_EQ(p.m_nStateId, STATE_SPECIALDRIBBLE);
}

TEST(SkillMoves, ARouletteNeverRunsOnWithWhatAnEarlierFlipFlapLeft)
{
    PlayWorld g;
    Player& p = Dribbler(g);
    StartMove(p, PlayerState_SpecialDribble::MOVE_FLIP_RIGHT);
    ASSERT_TRUE(RunMove(g, p));
    ASSERT_EQ(p.m_nStateId, STATE_RUNTOWITHBALL);
    StartMove(p, PlayerState_SpecialDribble::MOVE_SPIN_LEFT);
    EXPECT_FALSE(p.m_StateSpecialDribble.IsTakingAlong());
    ASSERT_TRUE(RunMove(g, p));
    EXPECT_EQ(p.m_nStateId, STATE_SPECIALDRIBBLE);
}

TEST(SkillMoves, TheThirdMoveInARowSetsTheDelayAndOtherStatesResetTheCount)
{
    PlayWorld g;
    Player& p = Dribbler(g);
    for (int n = 1; n <= 3; ++n)
    {
        p.m_nSkillMoveDelay = 0;
        StartMove(p, 95);
        EXPECT_EQ(p.m_nSkillMoveCount, n);
        EXPECT_EQ(p.m_nSkillMoveDelay, n == 3 ? 16 : 0);
    }
    RunToWithBallParam run;
    run.vDest = Vec3{40000, 0, 0};
    p.ChangeState(STATE_RUNTOWITHBALL, &run);
    EXPECT_EQ(p.m_nSkillMoveCount, 3);
    p.ChangeState(STATE_TRAP, nullptr);
    EXPECT_EQ(p.m_nSkillMoveCount, 0);
}
