// Standing, turning and running to a point: the clips a turn plays, the follow-up it
// resumes, the wait command's count, and the run modes' arrival on the target.
#include "app/CDevice.h"
#include "app/CKeyInput.h"
#include "game/PlayFixture.h"
#include "game/human/CInputController.h"
#include "game/player/CAnimTable.h"
#include "game/player/PlayerAction.h"
#include <gtest/gtest.h>

TEST(PlayerTurn, TurnsPickTheSnapThe90AndThe180DegreeClip)
{
    struct Case
    {
        int from, to;
        bool fast;
        int action; // -1: snapped without a clip
    };
    const Case cases[] = {
        {4, 5, false, -1},  {4, 3, false, -1},  {4, 8, false, 13},  {4, 9, false, 13},
        {4, 0, false, 12},  {4, 15, false, 12}, {4, 10, false, 16}, {4, 12, false, 16},
        {4, 14, false, 16}, {4, 8, true, 15},   {4, 0, true, 14},   {4, 12, true, 17},
    };
    for (const Case& c : cases)
    {
        PlayWorld g;
        Player& p = g.A(7);
        PlayWorld::Place(p, 0, 0, c.from);
        if (c.fast)
            p.m_nSpeed = p.m_Motion.m_nSpeedRun + 1;
        const TurnOnParam turn{c.to, 0};
        p.ChangeState(STATE_TURNON, &turn);
        if (c.action < 0)
        {
            EXPECT_TRUE(p.m_pState->IsFinished()) << c.from << "->" << c.to;
            EXPECT_EQ(p.m_nActionId, 0);
            EXPECT_EQ(p.m_uDir, c.to);
            continue;
        }
        EXPECT_EQ(p.m_nActionId, c.action) << c.from << "->" << c.to;
        EXPECT_EQ(p.m_nSpeed, 0);
        // The turn ends one tick before the clip's last frame, facing the target.
        const int ticks = g.w->anims.GetFrameCount(p.m_Anim.m_nAnimId) - 2;
        for (int i = 0; i < ticks - 1; ++i)
            g.Step(p);
        EXPECT_FALSE(p.m_pState->IsFinished()) << c.from << "->" << c.to;
        g.Step(p);
        EXPECT_TRUE(p.m_pState->IsFinished());
        EXPECT_EQ(p.m_uDir, c.to);
        EXPECT_EQ(p.m_uAngle, c.to << 12);
        EXPECT_EQ(p.m_bAngleOverride, 1);
    }
}

TEST(PlayerTurn, TurnTowardTheFacingResumesTheFollowUpAtOnce)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    const TurnToParam turnTo{Vec3{20000, 0, 0}, STATE_RUNTO};
    p.ChangeState(STATE_TURNTO, &turnTo);
    EXPECT_TRUE(p.m_StateTurnTo.IsFinished());
    EXPECT_EQ(p.m_nStateId, STATE_RUNTO);
    const TurnOnParam turnOn{4, STATE_RUNTO};
    p.ChangeState(STATE_TURNON, &turnOn);
    EXPECT_EQ(p.m_nStateId, STATE_RUNTO);
}

TEST(PlayerTurn, SmallTurnToAPointCurvesTheRunAndFacesThePoint)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    const TurnToParam turn{Vec3{20000, 0, 20000}, 0};
    p.ChangeState(STATE_TURNTO, &turn);
    EXPECT_EQ(p.m_nActionId, 1);
    EXPECT_EQ(p.m_nSpeed, p.m_Motion.m_nSpeedJog);
    for (int i = 0; i < 40 && !p.m_pState->IsFinished(); ++i)
        g.Step(p);
    EXPECT_TRUE(p.m_pState->IsFinished());
    EXPECT_EQ(p.m_uDir, GetDirection16(20000 - p.m_Pos.x, 20000 - p.m_Pos.z));
}

TEST(PlayerTurn, AOneFrameTurnClipCannotDivideByZero)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    g.w->anims.SetEntry(ANIM_TURN180, nullptr, 0); // one frame
    const TurnToParam turn{Vec3{-20000, 0, 0}, 0};
    p.ChangeState(STATE_TURNTO, &turn);
    EXPECT_EQ(p.m_nActionId, 16);
    g.Step(p);
    EXPECT_TRUE(p.m_pState->IsFinished());
    EXPECT_EQ(p.m_uDir, 12);
}

TEST(PlayerWait, TheWaitCommandCountsItsTicks)
{
    PlayWorld g;
    Player& p = g.A(7);
    p.SetCommand(COMMAND_WAIT, nullptr);
    EXPECT_TRUE(p.m_pCommand->IsFinished()); // before its first Execute
    for (int n : {0, 3})
    {
        p.SetCommand(COMMAND_WAIT, &n);
        int executes = 0;
        while (!p.m_pCommand->IsFinished() && executes < 20)
        {
            p.m_pCommand->Execute();
            ++executes;
        }
        EXPECT_EQ(executes, n + 2) << n;
    }
}

TEST(PlayerWait, TheKeeperChallengesOnlyOutsideHisArea)
{
    for (int keeperX : {-110000, -80000})
    {
        PlayWorld g;
        Player& keeper = g.A(0);
        Player& holder = g.B(9);
        PlayWorld::Place(keeper, keeperX, 0, 4);
        PlayWorld::Place(holder, keeperX + 3000, 0, 12);
        keeper.ChangeState(STATE_WAIT, nullptr);
        g.PlaceBall(keeperX + 2000, 0, 0);
        g.Context().m_pHolder = &holder;
        g.Step(keeper);
        const bool inArea = keeperX < -kPenaltyAreaNearX;
        EXPECT_EQ(keeper.m_nStateId, inArea ? STATE_WAIT : STATE_TACKLE) << keeperX;
    }
}

TEST(PlayerWait, AStandingPlayerTrapsALooseBallAtHisFeet)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    g.PlaceBall(1500, 0, 0);
    p.ChangeState(STATE_WAIT, nullptr);
    g.Step(p);
    EXPECT_EQ(p.m_nStateId, STATE_TRAP);
    EXPECT_EQ(p.m_nActionId, 62);
}

TEST(PlayerTurn, AHumanDoublePressingFireDuringATurnSlidesIn)
{
    PlayWorld g;
    CDevice device{nullptr};
    CDevice::SetInstance(&device);
    CKeyInput keys{nullptr};
    CInputController controller{0, 0, &keys};
    Player& p = g.A(7);
    p.AttachInput(&controller);
    PlayWorld::Place(p, 0, 0, 4);
    g.Context().m_pHolder = &g.B(9);
    const TurnOnParam turn{12, 0};
    p.ChangeState(STATE_TURNON, &turn);
    EXPECT_EQ(p.GetCommandId(), COMMAND_WAIT);
    keys.m_nDoublePressed = kKeySelect;
    g.Step(p);
    EXPECT_EQ(p.GetCommandId(), COMMAND_SLIDETACKLE);
    EXPECT_EQ(p.m_uDir, 12);
    CDevice::SetInstance(nullptr);
}

namespace
{
// Runs a run state to its end; checks the runner never passes the target between ticks.
int RunToEnd(PlayWorld& g, Player& p, const Vec3& target, int limit, int* lastDistance)
{
    const Vec3 start = p.m_Pos;
    const Vec3 approach{target.x - start.x, 0, target.z - start.z};
    int ticks = 0;
    *lastDistance = -1;
    while (!p.m_StateRunTo.IsFinished() && ticks < limit)
    {
        *lastDistance = Length2D(target.x - p.m_Pos.x, target.z - p.m_Pos.z);
        g.Step(p);
        ++ticks;
        const Vec3 left{target.x - p.m_Pos.x, 0, target.z - p.m_Pos.z};
        EXPECT_GE(int64_t(left.x) * approach.x + int64_t(left.z) * approach.z, 0)
            << "passed the target at tick " << ticks;
    }
    return ticks;
}
} // namespace

TEST(PlayerRun, EveryRunModeStopsOnTheTarget)
{
    struct Case
    {
        int mode, speed, face;
    };
    const Case cases[] = {{RUN_PLAIN, 0, 1},      {RUN_PLAIN, 1, 1},   {RUN_AT_SPEED, 900, 1},
                          {RUN_AT_SPEED, 900, 0}, {RUN_RECEIVE, 0, 1}, {RUN_CHASE, 0, 1},
                          {RUN_MEET, 60, 1},      {RUN_MEET, 60, 0}};
    for (const Case& c : cases)
    {
        PlayWorld g;
        Player& p = g.A(7);
        PlayWorld::Place(p, 0, 0, 4);
        g.PlaceBall(60000, 0, 30000);
        const Vec3 target{30000, 0, 10000};
        RunToParam run;
        run.nMode = c.mode;
        run.nSpeed = c.speed;
        run.bFace = c.face;
        run.vTarget = target;
        p.ChangeState(STATE_RUNTO, &run);
        int last = 0;
        const int ticks = RunToEnd(g, p, target, 400, &last);
        EXPECT_TRUE(p.m_StateRunTo.IsFinished()) << "mode " << c.mode;
        EXPECT_LT(ticks, 400);
        EXPECT_EQ(p.m_Pos.x, target.x) << "mode " << c.mode;
        EXPECT_EQ(p.m_Pos.z, target.z) << "mode " << c.mode;
        EXPECT_EQ(p.m_nSpeed, 0);
        EXPECT_LE(last, 4800) << "mode " << c.mode;
    }
}

TEST(PlayerRun, ArrivalDistancesFollowThePace)
{
    // A jogger must come within 600; a runner stops within 1200.
    for (bool jog : {true, false})
    {
        PlayWorld g;
        Player& p = g.A(7);
        PlayWorld::Place(p, 0, 0, 4);
        RunToParam run;
        run.nMode = RUN_AT_SPEED;
        run.bFace = 0;
        run.vTarget = Vec3{0, 0, 20000}; // to the right: a side step at jog speed
        if (!jog)
            run.vTarget = Vec3{20000, 0, 0};
        run.nSpeed = p.m_Motion.m_nSpeedRun;
        p.ChangeState(STATE_RUNTO, &run);
        EXPECT_EQ(p.m_nActionId, jog ? 3 : 1);
        int last = 0;
        RunToEnd(g, p, run.vTarget, 400, &last);
        EXPECT_LT(last, jog ? 600 + p.m_Motion.m_nSpeedJog : 1200 + p.m_Motion.m_nSpeedRun);
        EXPECT_EQ(p.m_Pos.x, run.vTarget.x);
        EXPECT_EQ(p.m_Pos.z, run.vTarget.z);
    }
}

TEST(PlayerRun, StartsAndEndsAsThePartSays)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    RunToParam run;
    run.vTarget = Vec3{1000, 0, 0};
    p.SetAnimation(0);
    p.ChangeState(STATE_RUNTO, &run);
    EXPECT_TRUE(p.m_StateRunTo.IsFinished()); // closer than 1200
    EXPECT_EQ(p.m_nActionId, 0);
    EXPECT_EQ(p.m_Pos.x, 0);

    // Behind the player without facing: he backs up at jog speed.
    run.bFace = 0;
    run.vTarget = Vec3{-20000, 0, 0};
    p.ChangeState(STATE_RUNTO, &run);
    EXPECT_EQ(p.m_nActionId, 6);
    EXPECT_EQ(p.m_nSpeed, p.m_Motion.m_nSpeedJog);
    EXPECT_EQ(p.m_uDir, 4);

    // Facing his run, a big turn comes first and the run resumes after it.
    run.bFace = 1;
    p.ChangeState(STATE_RUNTO, &run);
    EXPECT_EQ(p.m_nStateId, STATE_TURNON);
    EXPECT_TRUE(p.m_StateRunTo.IsPaused());
    for (int i = 0; i < 40 && p.m_nStateId == STATE_TURNON; ++i)
        g.Step(p);
    EXPECT_EQ(p.m_nStateId, STATE_RUNTO);
    EXPECT_EQ(p.m_uDir, 12);
    EXPECT_GT(p.m_nSpeed, 0);
}

TEST(PlayerRun, TheEasiestComputerSideNeverSprints)
{
    for (int difficulty : {0, 1})
    {
        PlayWorld g;
        g.Context().m_nDifficulty = difficulty;
        Player& p = g.A(7);
        PlayWorld::Place(p, 0, 0, 4);
        RunToParam run;
        run.nSpeed = 1;
        run.bFace = 1;
        run.vTarget = Vec3{30000, 0, 0};
        p.ChangeState(STATE_RUNTO, &run);
        EXPECT_EQ(p.m_nActionId, difficulty == 0 ? 1 : 2);
    }
}

TEST(PlayerRun, TheMeetModeKeepsItsSpeedOnceTheBallHasPassedTheIndex)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    RunToParam run;
    run.nMode = RUN_MEET;
    run.nSpeed = 5;
    run.bFace = 1;
    run.vTarget = Vec3{30000, 0, 0};
    g.Ball().m_nPathIndex = 10;
    p.ChangeState(STATE_RUNTO, &run);
    const int speed = p.m_nSpeed;
    g.Step(p);
    EXPECT_EQ(p.m_nSpeed, speed);
    g.Ball().m_nPathIndex = 0;
    g.Step(p);
    EXPECT_EQ(p.m_nSpeed, p.m_Motion.m_nSpeedSprint); // 29000 in 5 ticks, capped
}

TEST(PlayerRun, TheRunCommandRunsAndFinishes)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    RunToParam run;
    run.bFace = 1;
    run.vTarget = Vec3{20000, 0, 5000};
    p.SetCommand(COMMAND_RUNTO, &run);
    for (int i = 0; i < 200 && !p.m_CommandRunTo.IsFinished(); ++i)
        g.Tick();
    EXPECT_TRUE(p.m_CommandRunTo.IsFinished());
    EXPECT_EQ(p.m_Pos.x, 20000);
    EXPECT_EQ(p.m_Pos.z, 5000);
}

TEST(PlayerCommands, ANullParameterFinishesTheCommandAtOnce)
{
    PlayWorld g;
    Player& p = g.A(7);
    for (int id : {COMMAND_RUNTO, COMMAND_TURNTO, COMMAND_TURNON, COMMAND_SHORTPASS,
                   COMMAND_LONGPASS, COMMAND_SHOOT})
    {
        p.SetCommand(id, nullptr);
        EXPECT_EQ(p.GetCommandId(), id);
        EXPECT_TRUE(p.m_pCommand->IsFinished()) << id;
    }
}

TEST(PlayerRun, AStepLongerThanTheWayLeftEndsOnTheTarget)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    p.m_Motion.m_nSpeedSprint = 2500; // longer than the arrival distance of 1200
    g.Context().m_nDifficulty = 1;
    RunToParam run;
    run.nSpeed = 1;
    run.bFace = 1;
    run.vTarget = Vec3{31300, 0, 0}; // 1300 left after 12 steps
    p.ChangeState(STATE_RUNTO, &run);
    int last = 0;
    RunToEnd(g, p, run.vTarget, 100, &last);
    EXPECT_TRUE(p.m_StateRunTo.IsFinished());
    EXPECT_EQ(p.m_Pos.x, 31300);
}
