// The coach order list: the queue, its refusals, the command each kind starts and how
// the list advances.
#include "game/PlayFixture.h"
#include "game/team/OrderCode.h"
#include "game/team/Team.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Drives a player's coach order list from both ends: Append, Cancel and the refusals on the list
// itself, RunCoachOrders and ExecuteOrder on the team that carries it out. An append to an empty
// list puts a marker in front of the order. RunCoachOrders takes the marker off and starts the
// order behind it, while ExecuteOrder works on the front entry, so tests that call it directly pop
// the marker first. A started order stays at the front until a later run removes it. The later
// tests use a fresh pitch for each case and check the run and the shot that come out.
struct CoachOrders : ::testing::Test
{
    // Must stay ahead of team and p: they refer into it, and members are initialised in the order
    // they are declared.
    PlayWorld world;
    Team& team = world.w->manager.m_aTeams[0];
    Player& p = world.A(7);

    void SetUp() override
    {
        PlayWorld::Place(p, -20000, 0, 4);
        // RunCoachOrders skips a player whose order is ORDER_NONE, so without this the lists would
        // never advance.
        p.m_nOrder = ORDER_HOLD;
        world.Refresh();
    }
    CoachCommandList& List() { return p.m_CoachOrders; }
};

TEST_F(CoachOrders, TheFirstAppendPutsTheMarkerFirstAndASeventhOrderIsRefused)
{
    ASSERT_TRUE(List().Append(COACH_WAIT, -1, -1, 5));
    EXPECT_EQ(List().m_nCount, 2);
    EXPECT_EQ(List().m_aOrders[0].nKind, COACH_NOTHING);
    EXPECT_EQ(List().m_aOrders[1].nKind, COACH_WAIT);
    EXPECT_EQ(List().m_aOrders[1].nC, 5);
    // Marker and WAIT fill entries 0 and 1, so these four land in 2 to 5 and the list is full at
    // six: five real orders at most. The last one, k = 3, is the entry checked at index 5 below.
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(List().Append(COACH_TURNON, k, -1, -1));
    EXPECT_EQ(List().m_nCount, 6);
    EXPECT_FALSE(List().Append(COACH_RUNTO, 1, 2, 3)) << "a seventh entry does not exist";
    EXPECT_EQ(List().m_nCount, 6);
    EXPECT_EQ(List().m_aOrders[5].nKind, COACH_TURNON);
    EXPECT_EQ(List().m_aOrders[5].nA, 3);
}

TEST_F(CoachOrders, UnknownKindsAreRefused)
{
    for (int kind : {-1, 0, 18, 99, -7})
        EXPECT_FALSE(List().Append(kind, 0, 0, 0)) << kind;
    EXPECT_EQ(List().m_nCount, 0);
    // These five just fit: with the marker they make six entries, so none can be refused for lack
    // of room.
    for (int kind : {9, 10, 11, 13, 15})
        EXPECT_TRUE(List().Append(kind, 0, 0, 0)) << kind << " is known and starts nothing";
}

TEST_F(CoachOrders, AnOrderStartsOnTheNextRunAndTheListDrains)
{
    p.SetCommand(COMMAND_WAIT, nullptr);
    List().Append(COACH_WAIT, -1, -1, 3);
    team.RunCoachOrders(&p);
    EXPECT_EQ(List().m_nCount, 1) << "the marker is popped and the order started";
    // The player was on WAIT before the run as well, so the id alone does not show that the order
    // started; the count above does.
    EXPECT_EQ(p.GetCommandId(), COMMAND_WAIT);
    EXPECT_FALSE(p.m_pCommand->IsFinished());
    int ticks = 0;
    // The started order keeps the count at 1 until its wait is over and a later run removes it.
    // The tick limit keeps a list that never drains from hanging the test.
    while (List().m_nCount > 0 && ticks < 20)
    {
        p.UpdateState();
        p.UpdateCommand();
        team.RunCoachOrders(&p);
        ++ticks;
    }
    EXPECT_EQ(List().m_nCount, 0);
    EXPECT_LT(ticks, 20);
}

TEST_F(CoachOrders, EachKindStartsItsCommand)
{
    world.GiveBall(p);
    struct Row
    {
        int kind, a, b, c;
        int command;
    };
    const Row rows[] = {
        {COACH_RUNTO, 0, 0, 0, COMMAND_RUNTO},
        {COACH_SHORTPASS, 0, 8, 0, COMMAND_SHORTPASS},
        {COACH_LONGPASS, 40000, 9 + 0x80, 0, COMMAND_LONGPASS},
        {COACH_SHOOT, -1, -1, -1, COMMAND_SHOOT},
        {COACH_DRIBBLE, 10000, 1, 0, COMMAND_DRIBBLE},
        {COACH_TURNON, 8, -1, -1, COMMAND_TURNON},
        {COACH_TACKLE, -1, -1, -1, COMMAND_TACKLE},
        {COACH_SLIDETACKLE, -1, -1, -1, COMMAND_SLIDETACKLE},
        {COACH_WAIT, -1, -1, 10, COMMAND_WAIT},
        {COACH_EMOTION, EMOTION_WALK, 0, 0, COMMAND_EMOTION},
        {COACH_PRESS, -1, -1, -1, COMMAND_PRESS},
    };
    for (const Row& r : rows)
    {
        // Cleared for each row, so that the command found afterwards must come from this row's
        // order and not from the one before.
        p.SetCommand(COMMAND_NONE, nullptr);
        List().Clear();
        List().Append(r.kind, r.a, r.b, r.c);
        // Clear emptied the list, so Append put the marker in again; it has to go before
        // ExecuteOrder, which reads the front entry.
        List().PopFront();
        team.ExecuteOrder(&p);
        EXPECT_EQ(p.GetCommandId(), r.command) << "kind " << r.kind;
    }
    // A pass target goes after the ball he is sent: a loose one (a GETBALL started while
    // somebody holds the ball ends at once and drops the target).
    p.LoseBall();
    List().Clear();
    List().Append(COACH_PASS_TARGET, -1, -1, -1);
    List().PopFront();
    team.ExecuteOrder(&p);
    EXPECT_EQ(p.GetCommandId(), COMMAND_GETBALL);
    EXPECT_TRUE(p.IsPassTarget());
    for (int kind : {9, 10, 11, 13, 15})
    {
        // Starting from WAIT rather than NONE shows that the order leaves the running command
        // alone.
        p.SetCommand(COMMAND_WAIT, nullptr);
        List().Clear();
        List().Append(kind, 0, 0, 0);
        List().PopFront();
        team.ExecuteOrder(&p);
        EXPECT_EQ(p.GetCommandId(), COMMAND_WAIT) << "kind " << kind << " starts nothing";
    }
}

TEST_F(CoachOrders, APassToASlotOutsideTheTeamIsRefused)
{
    world.GiveBall(p);
    // Slots run from 0 to 10, so 11 is the first past the end. The long pass keeps its slot in the
    // low seven bits: 12 + 0x80 is 140, and 140 & 127 gives 12.
    for (const CoachOrder& o :
         {CoachOrder{COACH_SHORTPASS, 0, 11, 0}, CoachOrder{COACH_SHORTPASS, 0, -1, 0},
          CoachOrder{COACH_LONGPASS, 0, 12 + 0x80, 0}})
    {
        p.SetCommand(COMMAND_WAIT, nullptr);
        List().Clear();
        List().Append(o.nKind, o.nA, o.nB, o.nC);
        List().PopFront();
        team.ExecuteOrder(&p);
        EXPECT_EQ(p.GetCommandId(), COMMAND_WAIT) << "slot " << o.nB;
    }
}

TEST_F(CoachOrders, ARunOrderForARunningPlayerMovesHisTarget)
{
    RunToParam run;
    run.bFace = 1;
    run.vTarget = Vec3{20000, 0, 0};
    p.SetCommand(COMMAND_RUNTO, &run);
    // A few ticks let the command enter the RUNTO state, so that the new order meets a run already
    // under way.
    for (int t = 0; t < 3; ++t)
    {
        world.Step(p);
        p.UpdateCommand();
    }
    ASSERT_EQ(p.m_nStateId, STATE_RUNTO);
    List().Append(COACH_RUNTO, -20000, 0, 30000);
    // This run starts the order at once, but the running state takes the new target instead of
    // being entered again. The order's nA and nC become x and z of the order point.
    team.RunCoachOrders(&p);
    EXPECT_EQ(p.GetCommandId(), COMMAND_RUNTO);
    EXPECT_EQ(p.m_nStateId, STATE_RUNTO) << "the run goes on, re-aimed";
    EXPECT_EQ(p.m_OrderPoint.x, -20000);
    EXPECT_EQ(p.m_OrderPoint.z, 30000);
}

TEST_F(CoachOrders, TheBallHolderKeepsAQueuedRunWaiting)
{
    world.GiveBall(p);
    p.SetCommand(COMMAND_WAIT, nullptr);
    List().Append(COACH_RUNTO, 0, 0, 0);
    team.RunCoachOrders(&p);
    // The run removed the marker and then held back, so the one entry left is the RUNTO order
    // itself, still waiting for him to lose the ball.
    EXPECT_EQ(List().m_nCount, 1);
    EXPECT_EQ(List().m_aOrders[0].nKind, COACH_RUNTO);
    EXPECT_EQ(p.GetCommandId(), COMMAND_WAIT);
}

TEST_F(CoachOrders, CancelFinishesTheRunButLeavesGetBallRunning)
{
    RunToParam run;
    run.vTarget = Vec3{20000, 0, 0};
    p.ChangeState(STATE_RUNTO, &run);
    p.SetCommand(COMMAND_GETBALL, nullptr);
    // Cleared by hand, so that a finished flag seen after Cancel could only have been set by
    // Cancel.
    p.m_pCommand->SetFinished(false);
    List().Append(COACH_WAIT, -1, -1, 5);
    List().Cancel();
    EXPECT_EQ(List().m_nCount, 0);
    EXPECT_TRUE(p.m_pState->IsFinished());
    EXPECT_FALSE(p.m_pCommand->IsFinished()) << "GETBALL keeps going";

    // The first Cancel finished the run state, so both command and state are set up afresh for the
    // second half.
    p.SetCommand(COMMAND_RUNTO, &run);
    p.ChangeState(STATE_RUNTO, &run);
    List().Cancel();
    EXPECT_TRUE(p.m_pCommand->IsFinished()) << "a RUNTO command is cancelled";
}

TEST_F(CoachOrders, ADribbleWithASkillMoveArmsTheComputersStarKey)
{
    world.GiveBall(p);
    // A plain dribble order carries 1 here; the 2 * 2 on top, making 5, asks for the skill move.
    List().Append(COACH_DRIBBLE, p.m_Pos.x + 20000, 1 + 2 * 2, p.m_Pos.z);
    List().PopFront();
    team.ExecuteOrder(&p);
    EXPECT_EQ(p.GetCommandId(), COMMAND_DRIBBLE);
    // He faces +x, direction 4, and a quarter turn is 4 of the 16 steps, so either side is
    // accepted: 4 + 4 = 8 or 4 - 4 = 0.
    EXPECT_EQ(p.m_AiStar.m_uState, 0xC0500000u);
    EXPECT_TRUE(p.m_AiStar.m_nDir == 8 || p.m_AiStar.m_nDir == 0)
        << "a quarter turn off the run toward +x: " << p.m_AiStar.m_nDir;
}

TEST_F(CoachOrders, AnIdlePlayerTurnsToHisWantedDirection)
{
    p.SetCommand(COMMAND_WAIT, nullptr);
    p.m_uWantDir = 12;
    // He faces 4 and wants 12. With an empty list this run only queues the turn behind a marker,
    // hence the count of 2; the next run pops the marker and starts it.
    team.RunCoachOrders(&p);
    ASSERT_EQ(List().m_nCount, 2);
    EXPECT_EQ(List().m_aOrders[1].nKind, COACH_TURNON);
    EXPECT_EQ(List().m_aOrders[1].nA, 12);
    team.RunCoachOrders(&p);
    EXPECT_EQ(p.GetCommandId(), COMMAND_TURNON);

    Player& human = world.A(8);
    // The same wanted direction as above, so the missing order is the reason that no turn is
    // queued.
    human.m_nOrder = ORDER_NONE;
    human.m_uWantDir = 12;
    team.RunCoachOrders(&human);
    EXPECT_EQ(human.m_CoachOrders.m_nCount, 0) << "a player without an order is skipped";
}
} // namespace

namespace
{
// One order of the coach carried out on a fresh pitch.
struct Ordered
{
    PlayWorld world;
    Team& team = world.w->manager.m_aTeams[0];
    Player& p = world.A(7);

    explicit Ordered(bool minusX)
    {
        if (minusX)
        {
            // Side 1 attacks +x and side 0 attacks -x. Both teams are changed together so that
            // they keep opposite ends.
            world.w->manager.m_aTeams[0].m_nSide = 0;
            world.w->manager.m_aTeams[1].m_nSide = 1;
        }
        p.m_nOrder = ORDER_HOLD;
    }
    void Execute(int kind, int a, int b, int c)
    {
        p.m_CoachOrders.Clear();
        p.m_CoachOrders.Append(kind, a, b, c);
        p.m_CoachOrders.PopFront();
        team.ExecuteOrder(&p);
        // ExecuteOrder only sets the command. Running it once enters the state, so a test can read
        // state and clip straight after the call.
        p.m_pCommand->Execute();
    }
};
} // namespace

TEST(CoachOrderRun, ARunOrderSprintsAndFacesOnlyWhenFar)
{
    struct Case
    {
        int dx, state, fatigue;
        int action; // the first clip of the run: 1 run, 2 sprint, 6 backing up
        int stateId;
    };
    const Case cases[] = {
        {60000, MATCH_PLAY, 0, 2, STATE_RUNTO},    // far and fresh: a sprint
        {60000, MATCH_PLAY, 101, 1, STATE_RUNTO},  // far but tired
        {40000, MATCH_PLAY, 0, 1, STATE_RUNTO},    // far, not far enough to sprint
        {20000, MATCH_PLAY, 0, 1, STATE_RUNTO},    // near: no facing, straight ahead he runs
        {-20000, MATCH_PLAY, 0, 6, STATE_RUNTO},   // near and behind: he backs up
        {-20000, MATCH_GOAL, 0, -1, STATE_TURNON}, // after a goal he always faces his run
        {-30000, MATCH_PLAY, 0, -1, STATE_TURNON}, // far behind: he turns first
    };
    for (bool minusX : {false, true})
        for (const Case& c : cases)
        {
            Ordered o(minusX);
            // Turns the whole case round for a team attacking -x: with dx 60000 he runs from
            // -20000 to 40000, or mirrored from 20000 to -40000, so both ends must give the same
            // result.
            const int turn = minusX ? -1 : 1;
            PlayWorld::Place(o.p, -20000 * turn, 0, minusX ? 12 : 4);
            o.world.Context().m_nState = c.state;
            o.world.Context().m_nDifficulty = 2;
            ASSERT_NE(o.p.m_pMatchRec, nullptr);
            o.p.m_pMatchRec->m_nExtraFatigue = c.fatigue;
            // Zeroed so that the case's own figure is the only fatigue in play.
            o.p.m_pMatchRec->m_nTimeFatigue = 0;
            o.Execute(COACH_RUNTO, o.p.m_Pos.x + turn * c.dx, 0, 0);
            EXPECT_EQ(o.p.GetCommandId(), COMMAND_RUNTO);
            EXPECT_EQ(o.p.m_nStateId, c.stateId) << minusX << " " << c.dx << " " << c.state;
            // The cases marked -1 begin with a turn, so there is no run clip to compare yet.
            if (c.action >= 0)
            {
                EXPECT_EQ(o.p.m_nActionId, c.action) << minusX << " " << c.dx << " " << c.fatigue;
            }
        }
}

TEST(CoachOrderShot, AShotOrderIsHarderFromOutsideTheArea)
{
    struct Case
    {
        bool minusX;
        int x, z;   // in the frame of the end he attacks
        int lo, hi; // the power drawn
    };
    // The area takes in its near line but only one of its side lines: z from -50432 up to 50431 is
    // inside, and 50432 is already out. The pairs one unit apart pin these edges down.
    const Case cases[] = {
        {false, 100000, 0, 10, 80}, // in the area
        {false, kPenaltyAreaNearX, 50431, 10, 80},
        {false, kPenaltyAreaNearX - 1, 0, 40, 90},
        {false, 100000, 50432, 40, 90},
        {false, 100000, -50432, 10, 80},
        {false, -100000, 0, 40, 90}, // at his own end
        {true, 100000, 20000, 10, 80},
        {true, kPenaltyAreaNearX, -20000, 10, 80},
        {true, kPenaltyAreaNearX - 1, 0, 40, 90},
        {true, -100000, 0, 40, 90},
    };
    for (const Case& c : cases)
    {
        Ordered o(c.minusX);
        const int turn = c.minusX ? -1 : 1;
        PlayWorld::Place(o.p, turn * c.x, turn * c.z, c.minusX ? 12 : 4);
        o.p.m_pInfo->Bytes()[27] = 100;
        // Start values outside the range of powers, so that the first powered shot replaces both.
        // If every draw were a chip, lo would stay at 1000 and fail the check below.
        int lo = 1000, hi = -1;
        for (int draw = 0; draw < 80; ++draw)
        {
            o.world.GiveBall(o.p);
            o.Execute(COACH_SHOOT, -1, -1, -1);
            ASSERT_EQ(o.p.m_nStateId, STATE_SHOOT);
            const int kicks = o.world.Ball().m_nKickCount;
            // The ball leaves some ticks into the shot, so the kick counter is watched for a
            // change, with a limit of 40 steps.
            for (int t = 0; t < 40 && o.world.Ball().m_nKickCount == kicks; ++t)
                o.world.Step(o.p);
            ASSERT_NE(o.world.Ball().m_nKickCount, kicks);
            // The shot may have moved him, and the next draw has to be taken from the same spot.
            // This stands before the chip check because its continue would skip it.
            PlayWorld::Place(o.p, turn * c.x, turn * c.z, c.minusX ? 12 : 4);
            o.p.ChangeState(STATE_WAIT, nullptr);
            if (o.world.Ball().m_nMode == KICK_LOB)
                continue; // the chip is played without power
            lo = std::min(lo, o.world.Ball().m_nKickPower);
            hi = std::max(hi, o.world.Ball().m_nKickPower);
        }
        const std::string where =
            std::to_string(c.minusX) + " " + std::to_string(c.x) + " " + std::to_string(c.z);
        EXPECT_GE(lo, c.lo) << where;
        EXPECT_LE(hi, c.hi) << where;
        // The draws must also come within 15 of both ends, which shows the whole range is used: in
        // the area a low below 25 and a high above 65, outside it below 55 and above 75.
        EXPECT_LT(lo, c.lo + 15) << where;
        EXPECT_GT(hi, c.hi - 15) << where;
    }
}

TEST_F(CoachOrders, ALongPassOrderNamesItsReceiverInTheLowBitsAndWaitsNeedAPositiveCount)
{
    world.GiveBall(p);
    PlayWorld::Place(world.A(9), 30000, 0, 12);
    p.m_pInfo->Bytes()[27] = 100;
    // 9 + (60 << 7) is 7689; its low seven bits give back receiver 9, whatever is packed above
    // them.
    List().Append(COACH_LONGPASS, 30000, 9 + (60 << 7), 0);
    List().PopFront();
    team.ExecuteOrder(&p);
    ASSERT_EQ(p.GetCommandId(), COMMAND_LONGPASS);
    const int kicks = world.Ball().m_nKickCount;
    for (int t = 0; t < 60 && world.Ball().m_nKickCount == kicks; ++t)
    {
        // Unlike Execute in the struct above, ExecuteOrder leaves the command unrun, so each tick
        // runs it before the player's step.
        p.m_pCommand->Execute();
        world.Step(p);
    }
    ASSERT_NE(world.Ball().m_nKickCount, kicks);
    EXPECT_EQ(world.Context().m_apPassTarget[0], &world.A(9));
    EXPECT_NEAR(world.Ball().m_nKickTargetX, 30000, 3000);

    for (int ticks : {0, -3, 4})
    {
        p.SetCommand(COMMAND_NONE, nullptr);
        List().Clear();
        List().Append(COACH_WAIT, -1, -1, ticks);
        List().PopFront();
        team.ExecuteOrder(&p);
        ASSERT_EQ(p.GetCommandId(), COMMAND_WAIT);
        // A count of 0 or -3 gives a wait that is over as soon as it is set; 4 leaves it running.
        EXPECT_EQ(p.m_pCommand->IsFinished(), ticks <= 0) << ticks;
    }
}
