// The team AI: who may think, how an order is accepted and what each order queues: the
// zone run, the tackles, the defensive step, the step back onside, the ball holder's
// decision and the receiver's first-touch plan.
#include "app/Random.h"
#include "game/PlayFixture.h"
#include "game/human/CInputControllerList.h"
#include "game/team/OrderCode.h"
#include "game/team/Team.h"
#include <gtest/gtest.h>

namespace
{
// Every test starts from the same random seed, with p, player 7 of Team A, at x -20000 facing 4.
// The order in SetUp matters to the tests: players are placed first, Refresh runs next, and both
// teams' zones are computed last. A test that moves someone and then depends on zones repeats the
// same sequence.
struct TeamAi : ::testing::Test
{
    // Declared before the two references below, because members are initialised in declaration
    // order and both refer into this world.
    PlayWorld world;
    Team& team = world.w->manager.m_aTeams[0];
    Player& p = world.A(7);

    void SetUp() override
    {
        GameSrand(17);
        PlayWorld::Place(p, -20000, 0, 4);
        world.Refresh();
        team.UpdateZones();
        world.w->manager.m_aTeams[1].UpdateZones();
    }
    MatchContext& C() { return world.Context(); }
    CoachCommandList& List() { return p.m_CoachOrders; }
};

// MayThink looks at the order waiting in m_nNewOrder, not the accepted one. A refusal also has a
// side effect: it drops m_nOrder to ORDER_NONE, so calling it is not a pure query.
TEST_F(TeamAi, AHumansPlayerThinksOnlyWhenChasingAtARestartOrWhileTheKeeperHolds)
{
    p.m_nControl = 1;
    p.m_nOrder = ORDER_HOLD;
    p.m_nNewOrder = ORDER_HOLD;
    EXPECT_FALSE(team.MayThink(&p));
    EXPECT_EQ(p.m_nOrder, ORDER_NONE);
    p.m_nNewOrder = ORDER_CHASE;
    EXPECT_TRUE(team.MayThink(&p));
    // Back to a waiting hold, so that only the restart can let him think: sub-step 3 of the
    // throw-in does, sub-step 4 no longer does.
    p.m_nNewOrder = ORDER_HOLD;
    C().m_nState = MATCH_THROWIN;
    C().m_nSubStep = 3;
    EXPECT_TRUE(team.MayThink(&p));
    C().m_nSubStep = 4;
    EXPECT_FALSE(team.MayThink(&p));
    // Open play again, which leaves the keeper as the only possible reason. He is the opponents'
    // keeper, not p's own.
    C().m_nState = MATCH_PLAY;
    C().m_nSubStep = 0;
    Player& keeper = world.B(0);
    world.GiveBall(keeper);
    keeper.SetCommand(COMMAND_GK_WAIT, nullptr);
    EXPECT_TRUE(team.MayThink(&p));
    p.m_nControl = 2;
    // The keeper gives the ball up first, so the last check passes on the control value 2 alone.
    keeper.LoseBall();
    EXPECT_TRUE(team.MayThink(&p)) << "a computer player always thinks";
}

// With a delay of 3, calls one to three return 0 and leave ORDER_HOLD in place. The fourth returns
// 1, copies the waiting order and its cell (2, 1) into the current fields and clears the changed
// flag.
TEST_F(TeamAi, ADecisionDelayOfThreeKeepsTheOldOrderThreeMoreTicks)
{
    world.PlaceBall(60000, 0, -60000); // far from him and landing far
    p.m_nOrder = ORDER_HOLD;
    p.m_nNewOrder = ORDER_SUPPORT;
    p.m_bOrderChanged = 1;
    p.m_nDecisionDelay = 3;
    p.m_nOrderColumn = 2;
    p.m_nOrderRow = 1;
    for (int t = 0; t < 3; ++t)
    {
        EXPECT_EQ(team.AcceptOrder(&p), 0);
        EXPECT_EQ(p.m_nOrder, ORDER_HOLD);
    }
    EXPECT_EQ(team.AcceptOrder(&p), 1);
    EXPECT_EQ(p.m_nOrder, ORDER_SUPPORT);
    EXPECT_EQ(p.m_bOrderChanged, 0);
    EXPECT_EQ(p.m_nTargetColumn, 2);
    EXPECT_EQ(p.m_nTargetRow, 1);
}

TEST_F(TeamAi, ChaseEscapeBallPressAndMarkAreTakenAtOnce)
{
    for (int order : {ORDER_CHASE, ORDER_ESCAPE, ORDER_BALL, ORDER_PRESS, ORDER_MARK})
    {
        // Each pass starts again from a hold with the changed flag raised, since accepting an
        // order replaces the first and lowers the second.
        p.m_nOrder = ORDER_HOLD;
        p.m_nNewOrder = order;
        p.m_bOrderChanged = 1;
        // A delay of nine would hold back an ordinary order for nine calls; these five are
        // accepted on the first.
        p.m_nDecisionDelay = 9;
        p.m_pNewOrderPlayer = &world.B(9);
        EXPECT_EQ(team.AcceptOrder(&p), 1) << order;
        EXPECT_EQ(p.m_nOrder, order);
    }
    // The player the order refers to is taken over together with the order.
    EXPECT_EQ(p.m_pOrderPlayer, &world.B(9));
    p.m_nNewOrder = 25;
    p.m_bOrderChanged = 1;
    EXPECT_EQ(team.AcceptOrder(&p), 0) << "an unknown order is refused";
    EXPECT_EQ(p.m_nOrder, ORDER_MARK);
}

// The second argument of ThinkPlayer tells a newly accepted order (1) from one already under way
// (0). The same hold therefore first queues a run, and later, once he waits steadily, only a turn
// to the wanted direction.
TEST_F(TeamAi, ANewHoldRunsIntoTheTargetCellAndOnceThereTurnsToTheBall)
{
    p.m_nOrder = ORDER_HOLD;
    p.m_nTargetColumn = 3;
    p.m_nTargetRow = -2;
    team.ThinkPlayer(&p, 1);
    ASSERT_EQ(List().m_nCount, 2);
    const CoachOrder& run = List().m_aOrders[1];
    EXPECT_EQ(run.nKind, COACH_RUNTO);
    // Only the cell is compared, so the exact point inside it stays free. ColumnOf converts z to a
    // row as well as x to a column.
    EXPECT_EQ(team.ColumnOf(run.nA), 3);
    EXPECT_EQ(team.ColumnOf(run.nC), -2);

    List().Clear();
    p.SetCommand(COMMAND_WAIT, nullptr);
    p.m_bOrderSteady = 1;
    p.m_uWantDir = 10;
    team.ThinkPlayer(&p, 0);
    ASSERT_EQ(List().m_nCount, 2);
    EXPECT_EQ(List().m_aOrders[1].nKind, COACH_TURNON);
    EXPECT_EQ(List().m_aOrders[1].nA, 10);
}

TEST_F(TeamAi, AChaseEndedByAFirstTimeKickLeavesTheLooseBallToTheNextChaser)
{
    // While a receiver is set, p's own chase order queues nothing; once CancelGetBall has removed
    // the receiver, the very same call makes p the next pass target.
    Player& receiver = world.A(5);
    receiver.BecomePassTarget();
    ASSERT_TRUE(receiver.IsPassTarget());
    p.m_nOrder = ORDER_CHASE;
    team.ThinkPlayer(&p, 1);
    EXPECT_EQ(List().m_nCount, 0) << "nobody else goes while the receiver chases";

    // He hits the ball first time (a clearance, a shot): his chase ends, nobody receives.
    receiver.CancelGetBall();
    EXPECT_FALSE(receiver.IsPassTarget());
    team.ThinkPlayer(&p, 1);
    ASSERT_GT(List().m_nCount, 0);
    EXPECT_EQ(List().m_aOrders[List().m_nCount - 1].nKind, COACH_PASS_TARGET);

    // A chase cut short by the receiver's own pass keeps the new receiver.
    receiver.BecomePassTarget();
    Player& next = world.A(9);
    // Writing Team A's entry directly imitates a pass to a new man. The old receiver's
    // CancelGetBall may clear the entry only while it still names himself; otherwise the new
    // receiver would be lost.
    world.Context().m_apPassTarget[0] = &next;
    receiver.CancelGetBall();
    EXPECT_TRUE(next.IsPassTarget());
}

TEST_F(TeamAi, TacklesByDifficultyDistanceAndControl)
{
    Player& holder = world.B(9);
    PlayWorld::Place(holder, 0, 0, 12);
    world.GiveBall(holder);
    CInputControllerList humans(nullptr, kNoTeam);
    // The distance limits are inclusive: 2048 at difficulty 1 and 8192 at difficulty 2 still
    // tackle, one unit more does not. Difficulty 0 does not tackle even at 500, and at difficulty
    // 2 a human counted on the team stops it too.
    struct Row
    {
        int difficulty;
        int distance;
        bool human;
        int acts;
        int state = MATCH_PLAY;
    };
    // Never at a restart: the free-kick taker next to a defender holds the ball too.
    const Row rows[] = {{0, 500, false, 0},
                        {1, 2048, false, 1},
                        {1, 2049, false, 0},
                        {2, 8192, false, 1},
                        {2, 8193, false, 0},
                        {2, 500, true, 0},
                        {1, 500, false, 1},
                        {2, 500, false, 0, MATCH_FREEKICK},
                        {2, 500, false, 0, MATCH_OFFSIDE}};
    for (const Row& r : rows)
    {
        C().m_nState = r.state;
        C().m_nDifficulty = r.difficulty;
        humans.m_aTeamCount[0] = r.human ? 1 : 0;
        team.m_pInputList = &humans;
        List().Clear();
        p.SetCommand(COMMAND_WAIT, nullptr);
        // The distance is written directly, because the players really stand about 20000 apart and
        // the rows need exact limits.
        p.m_nBallDist = r.distance;
        EXPECT_EQ(team.TryTackle(&p), r.acts)
            << r.difficulty << " " << r.distance << " " << r.state;
        if (r.acts)
        {
            // Which of the two tackles comes is drawn at random, so either is accepted here.
            const int kind = List().m_aOrders[1].nKind;
            EXPECT_TRUE(kind == COACH_TACKLE || kind == COACH_SLIDETACKLE);
            EXPECT_EQ(team.TryTackle(&p), 0) << "a tackle is already queued";
        }
    }
    C().m_nState = MATCH_PLAY;
    // The list is a local variable, so the team must let go of its address before the test
    // returns.
    team.m_pInputList = nullptr;
}

// The expected shares are 6 and 11 of 101 rolls, about 178 and 327 slides in 3000 tries. The
// tolerances are more than four standard deviations wide, so a change in the random sequence
// should not upset the test.
TEST_F(TeamAi, ASlideIsAboutOneRollInSeventeenFromBehindAndOneInNineOtherwise)
{
    Player& holder = world.B(9);
    PlayWorld::Place(holder, 0, 0, 4);
    world.GiveBall(holder);
    C().m_nDifficulty = 2;
    int slides[2] = {};
    const int tries = 3000;
    for (int side = 0; side < 2; ++side)
    {
        // The holder faces 4. The same direction means p comes from behind, the opposite one, 12,
        // means they face each other.
        p.m_uDir = side == 0 ? 4 : 12; // behind him, then facing him
        for (int i = 0; i < tries; ++i)
        {
            // Without this the tackle queued in the previous pass would make TryTackle return 0.
            List().Clear();
            p.m_nBallDist = 1000;
            ASSERT_EQ(team.TryTackle(&p), 1);
            slides[side] += List().m_aOrders[1].nKind == COACH_SLIDETACKLE ? 1 : 0;
        }
    }
    EXPECT_NEAR(slides[0] / double(tries), 6.0 / 101, 0.02);
    EXPECT_NEAR(slides[1] / double(tries), 11.0 / 101, 0.025);
}

TEST_F(TeamAi, TheDefensiveStepRunsGoalSideOfTheHolder)
{
    team.m_nPhase = -1;
    Player& holder = world.B(9);
    PlayWorld::Place(holder, -30000, 5000, 12);
    world.GiveBall(holder);
    world.Refresh();
    team.UpdateZones();
    // His tactical cell is made the one he stands in, so he counts as being in his place.
    p.m_nTacticColumn = p.m_nCellColumn;
    p.m_nTacticRow = p.m_nCellRow;
    p.m_aZone[2] = p.m_aZone[3] = p.m_aZone[4] = p.m_aZone[5] = 4;
    C().m_nDifficulty = 0; // no tackle
    p.SetCommand(COMMAND_WAIT, nullptr);
    EXPECT_EQ(team.DefensiveStep(&p), 1);
    ASSERT_EQ(List().m_nCount, 2);
    Vec3 g;
    // The expected point comes from GoalSidePoint itself, so the test fixes which point is used
    // and not how it is computed.
    team.GoalSidePoint(&holder, 60, &g);
    EXPECT_EQ(List().m_aOrders[1].nKind, COACH_RUNTO);
    EXPECT_EQ(List().m_aOrders[1].nA, g.x);
    EXPECT_EQ(List().m_aOrders[1].nC, g.z);
    // The result 1 means the step has dealt with the player, not that something was added.
    EXPECT_EQ(team.DefensiveStep(&p), 1) << "a run queued: nothing more";
    EXPECT_EQ(List().m_nCount, 2);
    holder.LoseBall();
    EXPECT_EQ(team.DefensiveStep(&p), 0) << "nobody holds the ball";
}

// Tick 41 is no multiple of 20 and does nothing; tick 40 is. From column 8, with the last line at
// 5, he is sent to column 4, one short of the line, and keeps row 2.
TEST_F(TeamAi, APlayerBeyondTheLastLineStepsBackOnsideEveryTwentyTicks)
{
    team.m_nLastLineColumn = 5;
    p.m_nCellColumn = 8;
    p.m_nCellRow = 2;
    C().m_nTick = 41;
    team.StepBackOnside(&p);
    EXPECT_EQ(List().m_nCount, 0);
    C().m_nTick = 40;
    team.StepBackOnside(&p);
    ASSERT_EQ(List().m_nCount, 2);
    EXPECT_EQ(team.ColumnOf(List().m_aOrders[1].nA), 4);
    EXPECT_EQ(team.ColumnOf(List().m_aOrders[1].nC), 2);
}

TEST_F(TeamAi, TheHoldersDecisionQueuesItsOrder)
{
    PlayWorld::Place(p, 60000, 10000, 4);
    // Player 4 takes the place of 7, who is the holder himself. The six run from (50000, -5000) to
    // (80000, 20000).
    for (int s = 5; s <= 10; ++s)
        PlayWorld::Place(world.A(s == 7 ? 4 : s), 20000 + s * 6000, -30000 + s * 5000, 4);
    int kinds[6] = {};
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        GameSrand(seed);
        world.GiveBall(p);
        world.Refresh();
        team.UpdateZones();
        world.w->manager.m_aTeams[1].UpdateZones();
        p.SetCommand(COMMAND_WAIT, nullptr);
        List().Clear();
        p.m_nOrder = ORDER_BALL;
        team.ThinkPlayer(&p, 0);
        ASSERT_EQ(List().m_nCount, 2) << seed;
        // The decision is drawn, so each queued order is compared with the decision recorded for
        // it.
        const BallDecision& d = team.m_LastBallDecision;
        const CoachOrder& o = List().m_aOrders[1];
        switch (d.nKind)
        {
        case DECISION_LONG_PASS:
            EXPECT_EQ(o.nKind, COACH_LONGPASS);
            ++kinds[0];
            break;
        case DECISION_PASS_TO_FEET:
        case DECISION_PASS:
            EXPECT_EQ(o.nKind, COACH_SHORTPASS);
            EXPECT_EQ(o.nB, d.nParam);
            ++kinds[1];
            break;
        case DECISION_HOLD:
            EXPECT_EQ(o.nKind, COACH_WAIT);
            EXPECT_EQ(o.nC, 5);
            ++kinds[2];
            break;
        case DECISION_DRIBBLE:
            EXPECT_EQ(o.nKind, COACH_DRIBBLE);
            EXPECT_EQ(o.nB, d.nParam);
            // The dribble parameter carries the flag above its lowest bit: a value of 3 would mean
            // flag 1.
            EXPECT_EQ(o.nB >> 1, d.uFlag);
            ++kinds[3];
            break;
        case DECISION_SHOT:
            EXPECT_EQ(o.nKind, COACH_SHOOT);
            ++kinds[4];
            break;
        default:
            ADD_FAILURE() << "kind " << d.nKind;
        }
        // A hold uses nC for its 5, so it cannot carry the decision's point.
        if (d.nKind != DECISION_SHOT && d.nKind != DECISION_HOLD)
        {
            EXPECT_EQ(o.nA, d.x);
            EXPECT_EQ(o.nC, d.z);
        }
    }
    EXPECT_GT(kinds[3], 0) << "he dribbles";
}

TEST_F(TeamAi, ALoftedPassIsAlwaysPlannedForAGroundPassOnlySometimes)
{
    C().m_nDifficulty = 0;
    int planned[2] = {};
    for (int lofted = 0; lofted < 2; ++lofted)
        for (uint32_t seed = 1; seed <= 100; ++seed)
        {
            GameSrand(seed);
            world.w->ball.m_nMode = lofted ? KICK_LOB : KICK_PASS;
            p.SetCommand(COMMAND_GETBALL, nullptr);
            p.m_pCommand->SetFinished(false);
            p.m_bFirstTouchPlanned = 0;
            p.m_nOrder = ORDER_NONE;
            // Emptied before each call, so a kind other than 0 afterwards proves that a plan was
            // made.
            team.m_LastBallDecision = BallDecision{};
            team.ThinkPlayer(&p, 0);
            // The flag is set even when the draw is against a plan, so it records that the
            // question was settled, not that a plan exists.
            EXPECT_EQ(p.m_bFirstTouchPlanned, 1);
            planned[lofted] += team.m_LastBallDecision.nKind != 0 ? 1 : 0;
        }
    EXPECT_EQ(planned[1], 100);
    EXPECT_GT(planned[0], 15);
    EXPECT_LT(planned[0], 55) << "about one in three at difficulty 0";
}
} // namespace

TEST_F(TeamAi, EveryIntroWalkerEndsOnHisOwnPointOfTheLine)
{
    // Who runs and who walks is drawn, but both go to the same slot point on the line.
    for (int t = 0; t < 2; ++t)
    {
        Team& side = world.w->manager.m_aTeams[t];
        // The x of the line is mirrored for the side a team stands on. Without the sign, slot 0
        // belongs at 14 * 256 = 3584 and slot 10 at 114 * 256 = 29184.
        const int s = side.m_nSide == 1 ? -1 : 1;
        for (int seed = 1; seed <= 6; ++seed)
            for (int slot = 0; slot < 11; ++slot)
            {
                GameSrand(seed);
                Player& q = t == 0 ? world.A(slot) : world.B(slot);
                q.m_CoachOrders.Clear();
                q.m_nOrder = ORDER_INTRO;
                side.ThinkPlayer(&q, 1);
                const CoachCommandList& list = q.m_CoachOrders;
                int found = 0;
                for (int i = 0; i < list.m_nCount; ++i)
                {
                    const CoachOrder& o = list.m_aOrders[i];
                    // The z of the line picks out the one order under test; other queued orders
                    // are skipped.
                    if (o.nC != 0x7000)
                        continue;
                    ASSERT_TRUE(o.nKind == COACH_RUNTO || o.nKind == COACH_EMOTION);
                    // The two kinds keep x in different fields: a run in nA, an emotion in nB.
                    const int x = o.nKind == COACH_RUNTO ? o.nA : o.nB;
                    EXPECT_NEAR(x, s * (slot * 10 + 14) * 256, 256) << t << " " << slot;
                    ++found;
                }
                EXPECT_EQ(found, 1) << t << " " << slot;
            }
    }
}
