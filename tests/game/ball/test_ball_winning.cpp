// Winning the ball: where the GETBALL command meets a loose ball, the runs it makes, and
// when it gives up.
#include "game/HumanFixture.h"
#include "game/ball/CBall.h"
#include <gtest/gtest.h>

namespace
{
// `kicker` plays the ball from (0, 0) toward (x, z).
void Kick(PlayWorld& g, Player& kicker, int kind, int x, int z, int power)
{
    PlayWorld::Place(kicker, -800, 0, 4);
    g.PlaceBall(0, 0, 0);
    kicker.TakeBall();
    kicker.LoseBall();
    g.Ball().KickTo(kind, x, z, power);
    g.Refresh();
}

// A5 at (x, z) facing dir, sent after the ball.
Player& Chaser(PlayWorld& g, int x, int z, int dir)
{
    Player& a = g.A(5);
    PlayWorld::Place(a, x, z, dir);
    g.Refresh();
    a.SetCommand(COMMAND_GETBALL, nullptr);
    return a;
}

// Ticks of the ball and the chaser until somebody holds the ball; the holder.
Player* TickUntilHeld(PlayWorld& g, Player& p, int limit)
{
    for (int t = 0; t < limit && !g.Context().m_pHolder; ++t)
        g.TickAlone(p);
    return g.Context().m_pHolder;
}
} // namespace

TEST(BallWinning, AGetBallStartedWhileTheBallIsHeldIsFinishedAtOnce)
{
    PlayWorld g;
    g.GiveBall(g.B(3));
    Player& p = g.A(5);
    p.SetCommand(COMMAND_GETBALL, nullptr);
    EXPECT_TRUE(p.m_pCommand->IsFinished());
    EXPECT_EQ(p.m_CommandGetBall.GetStage(), PlayerCommand_GetBall::STAGE_DONE);
}

TEST(BallWinning, AnOpponentsPassIsInterceptedOnItsLine)
{
    PlayWorld g;
    Kick(g, g.B(9), KICK_PASS, 40000, 0, 60);
    Player& a = Chaser(g, 20000, 6000, 0);
    g.TickAlone(a);
    // The ball is the other side's: a run (reach class 2) to the foot of his position.
    EXPECT_EQ(a.m_CommandGetBall.GetLine().nKind, PlayerCommand_GetBall::LINE_ROLLING);
    EXPECT_EQ(a.m_CommandGetBall.GetReach(), 2);
    EXPECT_EQ(a.m_CommandGetBall.GetIntercept().x, 20000);
    EXPECT_EQ(a.m_CommandGetBall.GetIntercept().z, 0);
    EXPECT_EQ(a.m_nStateId, STATE_RUNTO);
    EXPECT_EQ(TickUntilHeld(g, a, 60), &a);
}

TEST(BallWinning, AOneTwoReturnIsMetAtTheKicksOwnTarget)
{
    PlayWorld g;
    Kick(g, g.A(9), KICK_ONE_TWO, 30000, 10000, 60);
    Player& a = Chaser(g, 26000, 16000, 0);
    a.m_pCommand->Execute();
    ASSERT_EQ(a.m_nStateId, STATE_RUNTO);
    const RunToParam& run = a.m_StateRunTo.GetParam();
    EXPECT_EQ(run.nMode, RUN_MEET);
    EXPECT_EQ(run.vTarget.x, 30000);
    EXPECT_EQ(run.vTarget.z, 10000);
    // The meet run takes the path index at which to arrive.
    EXPECT_EQ(run.nSpeed, g.Ball().m_nTargetIndex - 1);
    EXPECT_EQ(a.m_CommandGetBall.GetReach(), 3);
}

TEST(BallWinning, ABallFarBeyondALineIsNotChased)
{
    PlayWorld g;
    Kick(g, g.A(9), KICK_PASS, 60000, 0, 60);
    Player& a = Chaser(g, 30000, 8000, 0);
    a.m_pCommand->Execute();
    ASSERT_EQ(a.m_nStateId, STATE_RUNTO);
    // Within 2560 of the line the chase goes on.
    g.Ball().m_vPos = Vec3{kGoalLineX + kOutMargin, 0, 0};
    a.m_pCommand->Execute();
    EXPECT_FALSE(a.m_pCommand->IsFinished());
    g.Ball().m_vPos = Vec3{kGoalLineX + kOutMargin + 1, 0, 0};
    a.m_pCommand->Execute();
    EXPECT_TRUE(a.m_pCommand->IsFinished());
    EXPECT_TRUE(a.IsStateDone());
}

TEST(BallWinning, AChangedPathHandsTheDecisionBackToTheTeam)
{
    PlayWorld g;
    Kick(g, g.A(9), KICK_PASS, 40000, 0, 60);
    g.Context().m_apPassTarget[0] = &g.A(5);
    Player& a = Chaser(g, 20000, 6000, 0);
    a.m_pCommand->Execute();
    ASSERT_EQ(a.m_nStateId, STATE_RUNTO);
    g.Ball().KickTo(KICK_PASS, -40000, 20000, 60);
    a.m_pCommand->Execute();
    EXPECT_TRUE(a.m_pCommand->IsFinished());
    EXPECT_EQ(g.Context().m_bReplan, 1);
    EXPECT_EQ(a.m_nOrder, 1);
    EXPECT_EQ(a.m_nNewOrder, 1);
    EXPECT_EQ(g.Context().m_apPassTarget[0], nullptr);
}

TEST(BallWinning, OutCodesNameTheLineCrossed)
{
    struct Case
    {
        int x, z, code;
    };
    const int x = kPlayAreaX + 1, z = kPlayAreaZ + 1;
    const Case cases[] = {{0, 0, -1}, {kPlayAreaX, kPlayAreaZ, -1},
                          {0, -z, 0}, {x, -z, 1},
                          {x, 0, 2},  {x, z, 3},
                          {0, z, 4},  {-x, z, 5},
                          {-x, 0, 6}, {-x, -z, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayerCommand_GetBall::OutCode(Vec3{c.x, 0, c.z}), c.code) << c.x << "," << c.z;
}

TEST(BallWinning, AnInterceptBeyondTheLinesComesBackOntoThemAlongTheBallsLine)
{
    struct Case
    {
        Vec3 from, point;
        int x, z; // the clipped point
    };
    const Case cases[] = {
        // Across a touch line and a goal line: the crossing of the bound (worked in units of
        // 256: 0 + 100 x 148 / 195 = 75).
        {{0, 0, 0}, {0, 0, 100000}, 0, kPlayAreaZ},
        {{100000, 0, 0}, {150000, 0, 25600}, kPlayAreaX, 75 << 8},
        // Toward a corner: the crossing nearer the start, here the goal line's.
        {{100000, 0, 50000}, {150000, 0, 100000}, kPlayAreaX, 87808},
        // Here the touch line's.
        {{0, 0, 0}, {150000, 0, 100000}, 132864, kPlayAreaZ},
        // A line parallel to the bound keeps the point's own coordinate.
        {{kPlayAreaX, 0, 0}, {kPlayAreaX + 30, 0, 1000}, kPlayAreaX, 1000},
    };
    for (const Case& c : cases)
    {
        const Vec3 p = PlayerCommand_GetBall::ClipToPitch(c.from, c.point);
        EXPECT_EQ(p.x, c.x) << c.point.x << "," << c.point.z;
        EXPECT_EQ(p.z, c.z) << c.point.x << "," << c.point.z;
        EXPECT_EQ(PlayerCommand_GetBall::OutCode(p), -1);
    }
}

TEST(BallWinning, ArrivingFacingAwayHeWaitsForTheBallAtMostEightTicks)
{
    PlayWorld g;
    Kick(g, g.B(9), KICK_PASS, 40000, 0, 60);
    Player& a = Chaser(g, 20000, 6000, 0);
    int waited = 0;
    for (int t = 0; t < 40 && !a.m_pCommand->IsFinished(); ++t)
    {
        // The ball never comes: it stops short of him once he has arrived.
        if (a.m_CommandGetBall.GetStage() == PlayerCommand_GetBall::STAGE_WAIT_BALL)
        {
            ++waited;
            g.Ball().m_nPathLength = g.Ball().m_nPathIndex;
        }
        g.TickAlone(a);
    }
    EXPECT_EQ(waited, 9);
    EXPECT_TRUE(a.m_pCommand->IsFinished());
    EXPECT_EQ(a.m_nStateId, STATE_WAIT);
}

TEST(BallWinning, AHumanRunsOnAlongTheLineOnlyWhileHeHoldsThePad)
{
    for (const bool pad : {true, false})
    {
        HumanWorld g;
        Kick(g, g.A(9), KICK_PASS, 50000, 0, 80);
        Player& p = g.P();
        // Beside the line, facing the ball as it comes.
        PlayWorld::Place(p, 20000, 2000, 12);
        g.Refresh();
        p.SetCommand(COMMAND_GETBALL, nullptr);
        g.keys.m_nKeys = pad ? kKeyRight : 0;
        for (int t = 0;
             t < 60 && p.m_CommandGetBall.GetStage() < PlayerCommand_GetBall::STAGE_RUN_ON; ++t)
            g.TickAlone(p);
        ASSERT_EQ(p.m_CommandGetBall.GetStage(), PlayerCommand_GetBall::STAGE_RUN_ON) << pad;
        EXPECT_EQ(p.m_nStateId, pad ? STATE_RUNON : STATE_WAIT) << pad;
    }
}

TEST(BallWinning, ARunAtTheBallThatEndsInAMissedTouchGivesTheChaseUp)
{
    // A lob that has gone over him: he runs straight at the ball. His touch on the way (a
    // trap on the run) misses it; the chase must end, not leave him standing for ever.
    PlayWorld g;
    Kick(g, g.A(9), KICK_LOB, 60000, 0, 40);
    Player& a = Chaser(g, 12000, 0, 4);
    int t = 0;
    while (t < 60 && (a.m_CommandGetBall.GetStage() != PlayerCommand_GetBall::STAGE_AT_BALL ||
                      a.m_nStateId != STATE_RUNTO))
    {
        g.TickAlone(a);
        ++t;
    }
    ASSERT_EQ(a.m_CommandGetBall.GetStage(), PlayerCommand_GetBall::STAGE_AT_BALL);
    ASSERT_EQ(a.m_nStateId, STATE_RUNTO);
    BallActionParam trap;
    trap.nAction = 72;
    trap.nFinalDir = a.m_uDir;
    a.ChangeState(STATE_TRAP, &trap);
    for (t = 0; t < 60 && !a.m_pCommand->IsFinished(); ++t)
        g.TickAlone(a);
    EXPECT_EQ(g.Context().m_pHolder, nullptr);
    EXPECT_TRUE(a.m_pCommand->IsFinished());
    EXPECT_EQ(a.m_CommandGetBall.GetStage(), PlayerCommand_GetBall::STAGE_DONE);
}
