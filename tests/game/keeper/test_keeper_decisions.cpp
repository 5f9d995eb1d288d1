// The goalkeeper's decision maker: the message protocol, the choice of behaviour, the
// shared geometry, and the behaviours and hooks whose rules the football depends on.
#include "game/KeeperFixture.h"

#include "game/keeper/KeeperActions.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
using Wait = PlayerCommand_GK_Wait;

std::vector<int> g_Messages;

// Refuses to give way and logs what it is sent.
int RefusingBehaviour(Wait&, int message)
{
    g_Messages.push_back(message);
    return message == KEEPER_MSG_LEAVE ? 0 : 1;
}

class KeeperDecisions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Messages.clear();
        K().SetCommand(COMMAND_GK_WAIT, nullptr);
        K().ChangeState(STATE_GK_GUARD, nullptr);
    }

    Player& K() { return s.Keeper(); }
    Wait& W() { return s.Wait(); }
    CBall& B() { return s.Ball(); }

    // A ball struck from (x, z) along the ground or in the air towards (tx, tz).
    void Kick(int x, int z, int kind, int tx, int tz, int power = 60)
    {
        B().PlaceAt(x, z, 0);
        B().KickTo(kind, tx, tz, power);
        s.RefreshBallDistance();
    }

    KeeperSim s;
};
} // namespace

TEST_F(KeeperDecisions, StartWaitHoldsTwentyTicksUnlessTheBallIsPlayed)
{
    s.LayPath(Vec3{0, 0, 0});
    W().m_nSeenKick = B().m_nKickCount;
    K().SetCommand(COMMAND_GK_WAIT, nullptr);
    for (int t = 0; t < 20; ++t)
    {
        s.Tick();
        ASSERT_EQ(W().GetBehaviour(), &Wait::StartWait) << t;
    }
    s.Tick();
    EXPECT_NE(W().GetBehaviour(), &Wait::StartWait);

    K().SetCommand(COMMAND_GK_WAIT, nullptr);
    W().m_nSeenKick = B().m_nKickCount;
    s.Tick();
    EXPECT_EQ(W().GetBehaviour(), &Wait::StartWait);
    B().m_nKickCount += 1;
    s.Tick();
    EXPECT_NE(W().GetBehaviour(), &Wait::StartWait);
}

TEST_F(KeeperDecisions, ABehaviourThatRefusesToLeaveIsAskedAgainNextTick)
{
    s.LayPath(Vec3{0, 0, 0});
    W().m_pfnBehaviour = &RefusingBehaviour;
    W().m_nSeenKick = 1234;
    for (int t = 0; t < 3; ++t)
        s.Tick();
    // Every tick: his stance has finished (2), the new choice is refused (4), then 1.
    EXPECT_EQ(g_Messages, (std::vector<int>{2, 4, 1, 2, 4, 1, 2, 4, 1}));
    EXPECT_EQ(W().GetBehaviour(), &RefusingBehaviour);
    EXPECT_EQ(W().m_nSeenKick, 1234);
}

TEST_F(KeeperDecisions, AKeeperFarFromTheBallHeHoldsLetsItGo)
{
    for (const int d : {7200, 7201})
    {
        s.LayPath(Vec3{K().m_Pos.x - d, 0, K().m_Pos.z});
        s.w->Context().m_pHolder = &K();
        s.RefreshBallDistance();
        W().Execute();
        EXPECT_EQ(K().IsBallHolder(), d == 7200) << d;
    }
}

TEST_F(KeeperDecisions, HomePointFollowsTheBallFromAFixedDepthAtBothEnds)
{
    struct Case
    {
        Vec3 ball;
        Vec3 home;
    };
    // As at the goal at +x; the other end turns every point by half a turn.
    const Case cases[] = {
        {{60000, 0, 9000}, {120576, 0, 3000}},     // in his half short of 67584: 14592 out
        {{1, 0, -45000}, {120576, 0, -10240}},     // a third of z, at most 10240
        {{-135168, 0, 9000}, {106922, 0, 0}},      // at the far goal line: 28246 out, z 0
        {{125000, 0, 3000}, {131522, 0, 1000}},    // deep in his area he goes back
        {{135169, 0, 3000}, {kKeeperHomeX, 0, 0}}, // behind his line: he stays
    };
    for (const int team : {1, 0})
    {
        KeeperSim e(team);
        for (const Case& c : cases)
        {
            e.LayPath(Vec3{e.Turn(c.ball.x), 0, e.Turn(c.ball.z)});
            const Vec3 h = e.Wait().HomePoint();
            EXPECT_EQ(h.x, e.Turn(c.home.x)) << team << " " << c.ball.x;
            EXPECT_EQ(h.z, e.Turn(c.home.z)) << team << " " << c.ball.x;
        }
        const BallPathPoint at{0, e.Turn(60000), 0, e.Turn(9000)};
        EXPECT_EQ(e.Wait().HomePoint(&at).x, e.Turn(120576)) << team;
        // At a penalty he stands on his own line.
        e.w->Context().m_nState = MATCH_PENALTY;
        EXPECT_EQ(e.Wait().HomePoint().x, e.Turn(134912)) << team;
        EXPECT_EQ(e.Wait().HomePoint().z, 0) << team;
    }
}

TEST_F(KeeperDecisions, TheAreaLineBandIsTwoAndAHalfThousandWide)
{
    s.LayPath(Vec3{92160 + 2559, 0, 0});
    EXPECT_TRUE(W().IsBallNearAreaLine());
    s.LayPath(Vec3{-92160 - 2560, 0, 0});
    EXPECT_FALSE(W().IsBallNearAreaLine());
    s.LayPath(Vec3{0, 0, 50432 - 2559});
    EXPECT_TRUE(W().IsBallNearAreaLine());
    s.w->Context().m_pHolder = &s.w->A(3);
    EXPECT_FALSE(W().IsBallNearAreaLine());
}

TEST_F(KeeperDecisions, TheBehaviourFollowsTheBall)
{
    struct Case
    {
        const char* what;
        KeeperBehaviour expected;
    };
    auto choose = [&]() { return W().ChooseBehaviour(); };
    // Ball in his hands, at his feet.
    s.LayPath(K().m_Pos);
    K().TakeBall();
    B().TakeInHands();
    EXPECT_EQ(choose(), &Wait::HoldBall);
    B().m_bHeld = 0;
    EXPECT_EQ(choose(), &Wait::BallAtFeet);
    K().LoseBall();
    // A shot at his goal.
    Kick(100000, 2000, KICK_SHOT, kGoalLineX + 2048, -3000, 70);
    EXPECT_EQ(choose(), &Wait::FaceShot);
    // A ball close to him in his area.
    s.LayPath(s.Ahead(3000, 0));
    s.RefreshBallDistance();
    EXPECT_EQ(choose(), &Wait::CloseBall);
    // A pass rolling into his area, a lob dropping into it.
    Kick(60000, 30000, KICK_PASS, 100000, 40000);
    EXPECT_EQ(choose(), &Wait::GroundBall);
    Kick(30000, -20000, KICK_LOB, 100000, -30000, 80);
    EXPECT_EQ(choose(), &Wait::HighBall);
    // The ball far off: home, walking or standing.
    s.LayPath(Vec3{-80000, 0, 0});
    s.RefreshBallDistance();
    EXPECT_EQ(choose(), &Wait::Position);
    EXPECT_EQ(K().m_StateGK_Move.GetOrder().pfnHook, &Wait::HookHome);
    K().m_Pos = W().HomePoint();
    EXPECT_EQ(choose(), &Wait::Idle);
    EXPECT_EQ(K().m_nStateId, STATE_GK_GUARD);
    // Out of his area he goes back first.
    K().m_Pos = Vec3{60000, 0, 0};
    EXPECT_EQ(choose(), &Wait::BackToArea);
}

TEST_F(KeeperDecisions, HoldingTheBallHeKicksOutAndKeepsItUntilTheKickOutHasFinished)
{
    s.LayPath(K().m_Pos);
    K().SetAnimation(KEEPER_CATCH); // he has just caught it
    K().TakeBall();
    B().TakeInHands();
    W().m_nSeenKick = -1;
    s.Tick();
    EXPECT_EQ(W().GetBehaviour(), &Wait::HoldBall);
    EXPECT_EQ(K().m_nStateId, STATE_GK_KICKOUT);
    B().m_nKickCount += 1; // played meanwhile
    s.Tick();
    EXPECT_EQ(W().GetBehaviour(), &Wait::HoldBall);
    EXPECT_EQ(Wait::HoldBall(W(), KEEPER_MSG_BALL_PLAYED), 0);
}

TEST_F(KeeperDecisions, FacingAShotHeWalksUntilTenTicksThenDivesOrStands)
{
    const int now = B().m_nPathIndex;
    W().m_pfnBehaviour = &Wait::FaceShot;
    W().m_Intercept = BallPathPoint{now + 11, kKeeperHomeX, 2000, 3000};
    Wait::FaceShot(W(), KEEPER_MSG_TICK);
    EXPECT_EQ(K().m_nStateId, STATE_GK_MOVE);
    EXPECT_EQ(K().m_StateGK_Move.GetOrder().vTarget.z, 3000);
    W().m_Intercept.nIndex = now + 10;
    Wait::FaceShot(W(), KEEPER_MSG_TICK);
    EXPECT_EQ(K().m_nStateId, STATE_GK_SAVE);
    EXPECT_EQ(K().m_StateGK_Save.GetMode(), SAVE_MODE_DIVE);
    K().ChangeState(STATE_GK_GUARD, nullptr);
    W().m_Intercept = BallPathPoint{now, kKeeperHomeX, 7681, 0};
    Wait::FaceShot(W(), KEEPER_MSG_TICK);
    EXPECT_EQ(K().m_nStateId, STATE_GK_GUARD); // over the bar
}

TEST_F(KeeperDecisions, CoveringHeStopsDeadNearTheBall)
{
    s.LayPath(s.Ahead(1499, 0));
    s.RefreshBallDistance();
    K().m_nSpeed = 800;
    K().m_Vel = Vec3{-800, 0, 0};
    GkMoveOrder order;
    order.pCommand = &W();
    order.vTarget = s.Ahead(1499, 0);
    EXPECT_EQ(Wait::HookCover(order, GKMOVE_STEP), 0);
    EXPECT_EQ(K().m_nSpeed, 0);
    EXPECT_EQ(K().m_Vel.x, 0);
}

TEST_F(KeeperDecisions, RushingHeWaitsInsideHisAreaForABallInFrontOfItAtBothEnds)
{
    for (const int team : {1, 0})
    {
        KeeperSim e(team);
        GkMoveOrder order;
        order.pCommand = &e.Wait();
        e.LayPath(Vec3{e.Turn(60000), 0, e.Turn(-70000)});
        EXPECT_EQ(Wait::HookRush(order, GKMOVE_STEP), 1);
        EXPECT_EQ(order.vTarget.x, e.Turn(92160 + 2560)) << team;
        EXPECT_EQ(order.vTarget.z, e.Turn(-47872)) << team;
        EXPECT_EQ(order.bNewTarget, 1);
        // Inside the area he goes for the ball itself.
        e.LayPath(Vec3{e.Turn(110000), 0, e.Turn(4000)});
        Wait::HookRush(order, GKMOVE_STEP);
        EXPECT_EQ(order.vTarget.x, e.Turn(110000)) << team;
        EXPECT_EQ(order.vTarget.z, e.Turn(4000)) << team;
    }
}

TEST_F(KeeperDecisions, AtAPenaltyInTheMiddleHeStaysUnlessHeCanReachTheBall)
{
    W().m_pfnBehaviour = &Wait::PenaltyComputer;
    W().m_nDiveChoice = DIVE_MIDDLE;
    W().m_Intercept = BallPathPoint{0, K().m_Pos.x, 0, 0};
    // Struck well wide of him along the ground: no save reaches it, and he stays.
    Kick(kPenaltySpotX, 0, KICK_SOFT_SHOT, kGoalLineX + 2048, 20000, 30);
    EXPECT_EQ(Wait::PenaltyComputer(W(), KEEPER_MSG_TICK), 1);
    EXPECT_EQ(K().m_nStateId, STATE_GK_GUARD);
    // Straight at him: he saves.
    Kick(kPenaltySpotX, 0, KICK_SOFT_SHOT, kGoalLineX + 2048, 0, 30);
    Wait::PenaltyComputer(W(), KEEPER_MSG_TICK);
    EXPECT_EQ(K().m_nStateId, STATE_GK_SAVE);
}

TEST_F(KeeperDecisions, WithTheBallAtHisFeetHeClearsItUpfield)
{
    Player& mate = s.w->B(9);
    mate.m_nControl = 2;
    mate.m_Pos = Vec3{40000, 0, 5000};
    s.LayPath(s.Ahead(1200, 0));
    K().TakeBall();
    W().m_nSeenKick = -1;
    const int kicks = B().m_nKickCount;
    for (int t = 0; t < 40 && B().m_nKickCount == kicks; ++t)
        s.Tick();
    EXPECT_EQ(W().GetBehaviour(), &Wait::BallAtFeet);
    EXPECT_EQ(K().m_nStateId, STATE_LONGPASS);
    EXPECT_NE(B().m_nKickCount, kicks);
    EXPECT_FALSE(K().IsBallHolder());
    // Towards the goal his side attacks.
    EXPECT_LT(B().m_aPath[B().m_nPathLength - 1].x, K().m_Pos.x - 30000);
}
