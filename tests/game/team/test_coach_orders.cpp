// The coach order list: the queue, its refusals, the command each kind starts and how
// the list advances.
#include "game/PlayFixture.h"
#include "game/team/OrderCode.h"
#include "game/team/Team.h"
#include <gtest/gtest.h>

namespace
{
struct CoachOrders : ::testing::Test
{
    PlayWorld world;
    Team& team = world.w->manager.m_aTeams[0];
    Player& p = world.A(7);

    void SetUp() override
    {
        PlayWorld::Place(p, -20000, 0, 4);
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
    for (int kind : {9, 10, 11, 13, 15})
        EXPECT_TRUE(List().Append(kind, 0, 0, 0)) << kind << " is known and starts nothing";
}

TEST_F(CoachOrders, AnOrderStartsOnTheNextRunAndTheListDrains)
{
    p.SetCommand(COMMAND_WAIT, nullptr);
    List().Append(COACH_WAIT, -1, -1, 3);
    team.RunCoachOrders(&p);
    EXPECT_EQ(List().m_nCount, 1) << "the marker is popped and the order started";
    EXPECT_EQ(p.GetCommandId(), COMMAND_WAIT);
    EXPECT_FALSE(p.m_pCommand->IsFinished());
    int ticks = 0;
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
        p.SetCommand(COMMAND_NONE, nullptr);
        List().Clear();
        List().Append(r.kind, r.a, r.b, r.c);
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
    for (int t = 0; t < 3; ++t)
    {
        world.Step(p);
        p.UpdateCommand();
    }
    ASSERT_EQ(p.m_nStateId, STATE_RUNTO);
    List().Append(COACH_RUNTO, -20000, 0, 30000);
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
    p.m_pCommand->SetFinished(false);
    List().Append(COACH_WAIT, -1, -1, 5);
    List().Cancel();
    EXPECT_EQ(List().m_nCount, 0);
    EXPECT_TRUE(p.m_pState->IsFinished());
    EXPECT_FALSE(p.m_pCommand->IsFinished()) << "GETBALL keeps going";

    p.SetCommand(COMMAND_RUNTO, &run);
    p.ChangeState(STATE_RUNTO, &run);
    List().Cancel();
    EXPECT_TRUE(p.m_pCommand->IsFinished()) << "a RUNTO command is cancelled";
}

TEST_F(CoachOrders, ADribbleWithASkillMoveArmsTheComputersStarKey)
{
    world.GiveBall(p);
    List().Append(COACH_DRIBBLE, p.m_Pos.x + 20000, 1 + 2 * 2, p.m_Pos.z);
    List().PopFront();
    team.ExecuteOrder(&p);
    EXPECT_EQ(p.GetCommandId(), COMMAND_DRIBBLE);
    EXPECT_EQ(p.m_AiStar.m_uState, 0xC0500000u);
    EXPECT_TRUE(p.m_AiStar.m_nDir == 8 || p.m_AiStar.m_nDir == 0)
        << "a quarter turn off the run toward +x: " << p.m_AiStar.m_nDir;
}

TEST_F(CoachOrders, AnIdlePlayerTurnsToHisWantedDirection)
{
    p.SetCommand(COMMAND_WAIT, nullptr);
    p.m_uWantDir = 12;
    team.RunCoachOrders(&p);
    ASSERT_EQ(List().m_nCount, 2);
    EXPECT_EQ(List().m_aOrders[1].nKind, COACH_TURNON);
    EXPECT_EQ(List().m_aOrders[1].nA, 12);
    team.RunCoachOrders(&p);
    EXPECT_EQ(p.GetCommandId(), COMMAND_TURNON);

    Player& human = world.A(8);
    human.m_nOrder = ORDER_NONE;
    human.m_uWantDir = 12;
    team.RunCoachOrders(&human);
    EXPECT_EQ(human.m_CoachOrders.m_nCount, 0) << "a player without an order is skipped";
}
} // namespace
