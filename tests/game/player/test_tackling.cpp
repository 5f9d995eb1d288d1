// Tackling: the standing and the sliding tackle in their contact frames, the FOOL orders
// they hand out, and the commands that chase the carrier or slide at once.
#include "app/Random.h"
#include "game/HumanFixture.h"
#include "game/player/PlayerAction.h"
#include <gtest/gtest.h>

namespace
{
BallActionParam Tackle(int action, int finalDir)
{
    BallActionParam param;
    param.nAction = action;
    param.nFinalDir = finalDir;
    param.nHigh = 1280;
    return param;
}

// B9 holds the ball at (0, 0) facing +x, the ball `ahead` in front of him.
Player& Carrier(PlayWorld& g, int ahead = 800)
{
    Player& h = g.B(9);
    PlayWorld::Place(h, 0, 0, 4);
    g.PlaceBall(ahead, 0, 0);
    h.TakeBall();
    return h;
}

// A player of Team A placed at (x, z) facing dir, the ball's distance refreshed.
Player& Placed(PlayWorld& g, int slot, int x, int z, int dir)
{
    Player& p = g.A(slot);
    PlayWorld::Place(p, x, z, dir);
    g.Refresh();
    return p;
}

// Steps the tackler's state until it has run `ticks` updates (or finished).
void RunFor(PlayWorld& g, Player& p, int ticks)
{
    for (int t = 0; t < ticks && !p.IsStateDone(); ++t)
        g.Step(p);
}

// Steps while the player stays in the state; the ticks that took.
int RunWhile(PlayWorld& g, Player& p, int state)
{
    int ticks = 0;
    for (; ticks < 200 && p.m_nStateId == state && !p.IsStateDone(); ++ticks)
        g.Step(p);
    return ticks;
}
} // namespace

TEST(Tackling, AStandingTackleWinsTheBallAndFellsTheCarrierAtTheFirstContactFrame)
{
    PlayWorld g;
    Player& h = Carrier(g);
    Player& t = Placed(g, 4, 3000, 0, 12);
    ASSERT_TRUE(t.TryTackle());
    ASSERT_EQ(t.m_nActionId, PlayerState_Tackle::kStandingTackle);
    EXPECT_EQ(t.m_pMatchRec->m_nExtraFatigue, 1);
    RunFor(g, t, 9);
    EXPECT_EQ(g.Context().m_pHolder, &h);
    EXPECT_GT(t.m_nSpeed, 0);
    g.Step(t); // tick 9: the first contact frame
    EXPECT_TRUE(t.m_StateTackle.IsBallWon());
    EXPECT_EQ(g.Context().m_pHolder, nullptr);
    EXPECT_EQ(g.Context().m_pLastToucher, &t);
    // The body reached him in the same tick: the fall is drawn and judged.
    ASSERT_EQ(h.GetCommandId(), COMMAND_FOOL);
    const FoolOrderParam& order = h.m_CommandFool.GetOrder();
    EXPECT_EQ(order.bKindGiven, 0);
    EXPECT_EQ(order.bSliding, 0);
    EXPECT_EQ(order.bBallPlayed, 1);
    EXPECT_EQ(order.nFromDir, 4);
    EXPECT_EQ(order.pCulprit, &t);
    // The ball is pushed on 7200 in the final direction; the body stops after the frame.
    g.Ball().Update();
    EXPECT_LT(g.Ball().m_vPos.x, 800);
    EXPECT_EQ(g.Ball().m_nKickTargetX, 0);
    g.Step(t);
    EXPECT_EQ(t.m_nSpeed, 0);
    // At the clip's end he runs after the loose ball.
    RunWhile(g, t, STATE_TACKLE);
    EXPECT_EQ(t.m_nStateId, STATE_RUNTO);
}

TEST(Tackling, ABallWonOutOfBodyReachOnlyStumblesTheCarrierUntilTheBodyArrives)
{
    PlayWorld g;
    Player& h = Carrier(g, 2600);
    // The ball lies at his reach point; the carrier is 2600 beyond it.
    Player& t = Placed(g, 4, 2600, -1000, 8);
    const BallActionParam tackle = Tackle(PlayerState_Tackle::kStandingTackle, 8);
    t.ChangeState(STATE_TACKLE, &tackle);
    RunFor(g, t, 10);
    ASSERT_TRUE(t.m_StateTackle.IsBallWon());
    ASSERT_EQ(h.GetCommandId(), COMMAND_FOOL);
    EXPECT_EQ(h.m_CommandFool.GetOrder().bKindGiven, 1);
    EXPECT_EQ(h.m_CommandFool.GetOrder().nFallKind, FALL_STUMBLE);
    EXPECT_EQ(g.Context().m_nState, MATCH_PLAY);
    // Still in the contact frames the body reaches him: the judged fall replaces it.
    PlayWorld::Place(h, 2600, 1000, 4);
    g.Step(t);
    EXPECT_EQ(h.m_CommandFool.GetOrder().bKindGiven, 0);
    EXPECT_EQ(h.m_CommandFool.GetOrder().bBallPlayed, 1);

    // A carrier without any command is not handed the stumble.
    PlayWorld g2;
    Player& h2 = Carrier(g2, 2600);
    h2.SetCommand(COMMAND_NONE, nullptr);
    Player& t2 = Placed(g2, 4, 2600, -1000, 8);
    t2.ChangeState(STATE_TACKLE, &tackle);
    RunFor(g2, t2, 10);
    EXPECT_TRUE(t2.m_StateTackle.IsBallWon());
    EXPECT_EQ(h2.m_pCommand, nullptr);
}

TEST(Tackling, AMissStandsTenTicksBeforeGoingAfterTheBall)
{
    PlayWorld g;
    Player& t = g.A(4);
    PlayWorld::Place(t, 0, 0, 4);
    g.PlaceBall(20000, 0, 0);
    const BallActionParam tackle = Tackle(PlayerState_Tackle::kStandingTackle, 5);
    t.ChangeState(STATE_TACKLE, &tackle);
    const int clip = g.w->anims.GetFrameCount(ANIM_TACKLE) - 2;
    RunFor(g, t, clip);
    EXPECT_TRUE(t.m_StateTackle.IsRecovering());
    EXPECT_EQ(t.m_nActionId, 0);
    EXPECT_EQ(t.m_uDir, 5);
    EXPECT_EQ(RunWhile(g, t, STATE_TACKLE), PlayerState_Tackle::kRecoveryTicks);
    EXPECT_EQ(t.m_nStateId, STATE_RUNTO);
    EXPECT_EQ(t.m_StateRunTo.GetParam().vTarget.x, 20000);
}

TEST(Tackling, ASlideKeepsMovingToItsLastContactFrameAndASideSlideEndsFourSectorsRound)
{
    struct Case
    {
        int action, endDir;
    };
    const Case cases[] = {{80, 4}, {81, 0}, {82, 8}};
    for (const Case& c : cases)
    {
        PlayWorld g(30);
        Player& t = g.A(4);
        PlayWorld::Place(t, 0, 0, 4);
        g.PlaceBall(-20000, 0, 0);
        BallActionParam slide = Tackle(c.action, 4);
        slide.vMove = Vec3{3600, 0, 0};
        t.ChangeState(STATE_SLIDETACKLE, &slide);
        EXPECT_EQ(t.m_pMatchRec->m_nExtraFatigue, 1);
        RunFor(g, t, 19); // ticks 0..18: the contact frames end at 18
        EXPECT_GT(t.m_nSpeed, 0) << c.action;
        g.Step(t);
        EXPECT_EQ(t.m_nSpeed, 0) << c.action;
        EXPECT_EQ(t.m_uDir, 4);
        RunFor(g, t, 30);
        EXPECT_TRUE(t.IsStateDone());
        EXPECT_EQ(t.m_uDir, c.endDir) << c.action;
        EXPECT_EQ(t.m_uAngle, c.endDir << 12);
        EXPECT_EQ(t.m_bAngleOverride, 1);
        EXPECT_EQ(t.m_nOverrideAngle, 4 << 12);
    }
}

TEST(Tackling, ASlideWithoutASelectionAimsAtWhereTheBallWillBe)
{
    struct Case
    {
        int ballX, ballZ, action;
        int moveDir; // -1: straight at the ball
    };
    // Facing +x (4): d > 0 toward +z, beyond three sectors the slide goes out at 4 + 3.
    const Case cases[] = {{6000, 0, 80, -1},
                          {6000, 2000, 82, -1},
                          {6000, -2000, 81, -1},
                          {-1000, 6000, 82, 7},
                          {-1000, -6000, 81, 1}};
    for (const Case& c : cases)
    {
        PlayWorld g;
        Player& t = g.A(4);
        PlayWorld::Place(t, 0, 0, 4);
        g.PlaceBall(c.ballX, 0, c.ballZ);
        t.ChangeState(STATE_SLIDETACKLE, nullptr);
        EXPECT_EQ(t.m_nActionId, c.action) << c.ballX << "," << c.ballZ;
        const int dir = GetDirection16(t.m_Vel.x, t.m_Vel.z);
        const int want = c.moveDir >= 0 ? c.moveDir : GetDirection16(c.ballX, c.ballZ);
        EXPECT_EQ(dir, want) << c.ballX << "," << c.ballZ;
    }
}

TEST(Tackling, ASlideFromBehindIsNeverAPlainFoulWithoutTheBall)
{
    // The carrier (strength, accuracy and balance 0) always falls heavily; from behind
    // (d = 8): without the ball a sending-off or a booking, with it a booking or a foul.
    for (const bool ballFirst : {false, true})
    {
        int reds = 0, bookings = 0, fouls = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed)
        {
            PlayWorld g;
            Player& h = Carrier(g, ballFirst ? 800 : 6000);
            for (int b : {25, 27, 28})
                h.m_pInfo->Bytes()[b] = 0;
            Player& t = g.A(6);
            // At the first contact frame his reach point lies on the carrier.
            PlayWorld::Place(t, -5400, 0, 4);
            g.Refresh();
            GameSrand(seed);
            BallActionParam slide = Tackle(PlayerState_SlideTackle::kSlideStraight, 4);
            slide.vMove = Vec3{3800, 0, 0};
            t.ChangeState(STATE_SLIDETACKLE, &slide);
            RunFor(g, t, 19);
            ASSERT_EQ(h.GetCommandId(), COMMAND_FOOL) << seed;
            EXPECT_EQ(h.m_CommandFool.GetOrder().bSliding, 1);
            EXPECT_EQ(h.m_CommandFool.GetOrder().bBallPlayed, ballFirst ? 1 : 0);
            const Team& team = g.w->manager.m_aTeams[0];
            const bool red = team.IsRedCarded(6);
            const bool booked = team.GetYellowCards(6) > 0;
            reds += red;
            bookings += booked;
            fouls += !red && !booked && g.Context().m_nState == MATCH_FREEKICK;
            EXPECT_NE(g.Context().m_nState, MATCH_PLAY) << seed;
        }
        if (ballFirst)
        {
            EXPECT_EQ(reds, 0);
            EXPECT_GT(fouls, 0);
        }
        else
        {
            EXPECT_GT(reds, 0);
            EXPECT_EQ(fouls, 0);
        }
        EXPECT_GT(bookings, 0);
    }
}

TEST(Tackling, ASlideOnTheKeeperHoldingTheBallInHisHandsIsASendingOff)
{
    PlayWorld g;
    Player& k = g.B(0);
    PlayWorld::Place(k, 100000, 0, 12);
    g.PlaceBall(99200, 0, 0);
    k.TakeBall();
    g.Ball().m_bHeld = 1;
    Player& t = Placed(g, 9, 102500, 0, 12);
    BallActionParam slide = Tackle(PlayerState_SlideTackle::kSlideStraight, 12);
    slide.vMove = Vec3{-3800, 0, 0};
    t.ChangeState(STATE_SLIDETACKLE, &slide);
    RunFor(g, t, 19);
    EXPECT_TRUE(g.w->manager.m_aTeams[0].IsRedCarded(9));
    EXPECT_EQ(g.Context().m_nState, MATCH_CARD);
}

TEST(Tackling, TacklesTireOutsideTheTrainingDrillOnly)
{
    for (const int mode : {MODE_NORMAL, MODE_TRAINING})
    {
        PlayWorld g;
        g.w->controller.m_nMatchMode = mode;
        Player& t = g.A(4);
        const BallActionParam tackle = Tackle(PlayerState_Tackle::kStandingTackle, 4);
        t.ChangeState(STATE_TACKLE, &tackle);
        t.ChangeState(STATE_SLIDETACKLE, nullptr);
        EXPECT_EQ(t.m_pMatchRec->m_nExtraFatigue, mode == MODE_NORMAL ? 2 : 0);
    }
}

TEST(TackleCommand, TheInterceptPointLeadsTheCarrier)
{
    struct Case
    {
        int x, z, dir, speed;
        Vec3 point;
    };
    // The carrier at (0, 0) facing +x, the ball 800 ahead. From behind running his way:
    // level with the ball, 1000 beside his run, on the side he comes from (t = 4 - 4 + 6
    // ticks of the carrier's velocity at 5800 away, 5 - 4 + 6 at 6316). From the front:
    // ahead of the ball by 2400 when the point is near the carrier, else 1200 (t = 6 - 4
    // + 6 at 7800).
    const Case cases[] = {{-5000, 500, 4, 800, Vec3{800 + 6 * 800, 0, 1000}},
                          {-5000, -2500, 4, 800, Vec3{800 + 7 * 800, 0, -1000}},
                          {5000, 0, 12, 0, Vec3{3200, 0, 0}},
                          {8000, 3000, 12, 800, Vec3{800 + 8 * 800 + 1200, 0, 0}}};
    for (const Case& c : cases)
    {
        PlayWorld g;
        Player& h = Carrier(g);
        h.m_nSpeed = c.speed;
        h.m_Vel = Vec3{c.speed, 0, 0};
        Player& t = g.A(4);
        PlayWorld::Place(t, c.x, c.z, c.dir);
        g.Refresh();
        const Vec3 p = t.m_CommandTackle.InterceptPoint();
        EXPECT_NEAR(p.x, c.point.x, 2) << c.x << "," << c.z;
        EXPECT_NEAR(p.z, c.point.z, 2) << c.x << "," << c.z;
    }
    // Without a carrier to challenge: the ball.
    PlayWorld g;
    g.PlaceBall(7000, 0, 3000);
    EXPECT_EQ(g.A(4).m_CommandTackle.InterceptPoint().x, 7000);
}

TEST(TackleCommand, TheChaseRunsUntilTheTackleOrTheCarrierIsATeamMate)
{
    PlayWorld g;
    Player& h = Carrier(g);
    Player& t = Placed(g, 4, 30000, 0, 12);
    t.SetCommand(COMMAND_TACKLE, nullptr);
    t.m_pCommand->Execute();
    EXPECT_EQ(t.m_nStateId, STATE_RUNTO);
    EXPECT_EQ(t.m_StateRunTo.GetParam().nMode, RUN_CHASE);
    EXPECT_FALSE(t.m_pCommand->IsFinished());
    for (int k = 0; k < 60 && t.m_nStateId == STATE_RUNTO; ++k)
    {
        g.Step(t);
        t.m_pCommand->Execute();
    }
    EXPECT_EQ(t.m_nStateId, STATE_TACKLE);

    // A team-mate on the ball: nothing to chase.
    Player& mate = g.B(6);
    mate.SetCommand(COMMAND_TACKLE, nullptr);
    mate.m_pCommand->Execute();
    EXPECT_TRUE(mate.m_pCommand->IsFinished());
    EXPECT_EQ(mate.m_nStateId, STATE_WAIT);
    (void)h;
}

TEST(TackleCommand, AHumanStopsChasingWhenHeLetsGoOfFire)
{
    HumanWorld g;
    Player& h = g.B(9);
    PlayWorld::Place(h, 30000, 0, 4);
    g.PlaceBall(30800, 0, 0);
    h.TakeBall();
    // Fire held: the device's toggle lets the human challenge.
    g.device.m_bInputToggle = 1;
    g.P().SetCommand(COMMAND_TACKLE, nullptr);
    g.keys.m_nKeys = kKeyFire;
    g.P().m_pCommand->Execute();
    ASSERT_EQ(g.P().m_nStateId, STATE_RUNTO);
    g.Step(g.P());
    g.P().m_pCommand->Execute();
    EXPECT_FALSE(g.P().m_pCommand->IsFinished());
    g.aim.m_bOrderReady = 1;
    g.keys.m_nKeys = 0;
    g.P().m_pCommand->Execute();
    EXPECT_TRUE(g.P().m_pCommand->IsFinished());
    EXPECT_TRUE(g.P().IsStateDone());
    EXPECT_EQ(g.aim.m_bOrderReady, 0);
}

TEST(SlideCommand, AGivenSlideStartsEvenWhenTheOpponentHasNotTheBall)
{
    PlayWorld g;
    Player& t = g.A(4);
    g.PlaceBall(5000, 0, 0);
    t.SetCommand(COMMAND_SLIDETACKLE, nullptr);
    t.m_pCommand->Execute();
    EXPECT_TRUE(t.m_pCommand->IsFinished());
    EXPECT_EQ(t.m_nStateId, STATE_SLIDETACKLE);

    // With the opponent on the ball the command lives until the slide is over.
    PlayWorld g2;
    Carrier(g2);
    Player& s = Placed(g2, 4, -3000, 0, 4);
    s.SetCommand(COMMAND_SLIDETACKLE, nullptr);
    s.m_pCommand->Execute();
    EXPECT_EQ(s.m_nStateId, STATE_SLIDETACKLE);
    EXPECT_FALSE(s.m_pCommand->IsFinished());
    RunFor(g2, s, 40);
    s.m_pCommand->Execute();
    EXPECT_TRUE(s.m_pCommand->IsFinished());
}
