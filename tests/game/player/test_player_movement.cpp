// Standing, turning and running to a point: the clips a turn plays, the follow-up it
// resumes, the wait command's count, the run modes' arrival on the target, the steering
// toward a new destination and the receive and chase limiters.
#include "app/CDevice.h"
#include "app/CKeyInput.h"
#include "game/PlayFixture.h"
#include "game/human/CInputController.h"
#include "game/player/CAnimTable.h"
#include "game/player/PlayerAction.h"
#include <gtest/gtest.h>

// Drives one player's states and commands through a fresh PlayWorld per case and reads the result
// from his public fields. The usual path is to place him with a facing, enter a state or set a
// command with a parameter, advance him with Step, then check clip, speed, facing and position.
// Directions run in sixteen sectors, where 4 is +x, 8 is +z and 12 is -x. RunToEnd plays a run out
// and watches for an overshoot, while Runner and Think stop short of the move so that the velocity
// a state has chosen can be read first.
TEST(PlayerTurn, TurnsPickTheSnapThe90AndThe180DegreeClip)
{
    struct Case
    {
        int from, to;
        bool fast;
        int action; // -1: snapped without a clip
    };
    // Sector differences wrap at 16: from 4 to 15 is 11 forward, which is 5 back, so it takes the
    // same clip as 4 to 0. One sector snaps, four or five take a quarter-turn clip, and six to
    // eight take the half-turn clip, the same one for either side.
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
        // One above the run speed is enough to select the other set of clips, 14, 15 and 17.
        if (c.fast)
            p.m_nSpeed = p.m_Motion.m_nSpeedRun + 1;
        const TurnOnParam turn{c.to, 0};
        p.ChangeState(STATE_TURNON, &turn);
        // A snap is over inside ChangeState: no Step is made, yet the state is finished, the
        // facing is set and the action is still 0.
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
        // With a clip of 20 frames ticks is 18: after 17 steps the turn must still be going, and
        // the 18th must end it. Checking both sides catches an end one tick too early as well as
        // one too late.
        for (int i = 0; i < ticks - 1; ++i)
            g.Step(p);
        EXPECT_FALSE(p.m_pState->IsFinished()) << c.from << "->" << c.to;
        g.Step(p);
        EXPECT_TRUE(p.m_pState->IsFinished());
        EXPECT_EQ(p.m_uDir, c.to);
        // An angle is a 16-bit full circle, so each of the sixteen sectors is 4096 wide and sector
        // 12 becomes 49152.
        EXPECT_EQ(p.m_uAngle, c.to << 12);
        EXPECT_EQ(p.m_bAngleOverride, 1);
    }
}

TEST(PlayerTurn, TurnTowardTheFacingResumesTheFollowUpAtOnce)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    // The point lies along +x, which sector 4 already faces, so nothing is left to turn and the
    // run must be entered within the same ChangeState call. The second field names the state to go
    // on with; 0 in the other tests means none.
    const TurnToParam turnTo{Vec3{20000, 0, 0}, STATE_RUNTO};
    p.ChangeState(STATE_TURNTO, &turnTo);
    // The turn's own object is asked, since the player's current state is already the run.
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
    // The point is 45 degrees off, two sectors from the facing. He jogs on while turning instead
    // of stopping for a clip as in the larger turns.
    const TurnToParam turn{Vec3{20000, 0, 20000}, 0};
    p.ChangeState(STATE_TURNTO, &turn);
    EXPECT_EQ(p.m_nActionId, 1);
    EXPECT_EQ(p.m_nSpeed, p.m_Motion.m_nSpeedJog);
    for (int i = 0; i < 40 && !p.m_pState->IsFinished(); ++i)
        g.Step(p);
    EXPECT_TRUE(p.m_pState->IsFinished());
    // He has moved during the turn, so the expected facing is taken from where he stands now; the
    // direction from his starting place could be a sector out.
    EXPECT_EQ(p.m_uDir, GetDirection16(20000 - p.m_Pos.x, 20000 - p.m_Pos.z));
}

TEST(PlayerTurn, AOneFrameTurnClipCannotDivideByZero)
{
    PlayWorld g;
    Player& p = g.A(7);
    PlayWorld::Place(p, 0, 0, 4);
    // The clip is swapped before the turn begins. One frame makes the usual length, frame count
    // minus 2, come to -1, and the turn must still end on its first tick, facing 12.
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
        // The count takes two calls more than the number given: 0 finishes after 2 executes and 3
        // after 5. The cap of 20 only keeps a wait that never ends from hanging the test.
        EXPECT_EQ(executes, n + 2) << n;
    }
}

TEST(PlayerWait, TheKeeperChallengesOnlyOutsideHisArea)
{
    // The two places must straddle the area's edge at the -x end. Should kPenaltyAreaNearX leave
    // the range from 80000 to 110000, both passes would expect the same state and one branch would
    // go unchecked.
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
    // The ball is 1500 in front of him and no holder is set, so a single tick must be enough to
    // start the trap.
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
    // The instance is a pointer to a local object, so it has to be cleared before the test
    // returns. Use EXPECT in between: a failing ASSERT would return early and leave the pointer
    // dangling for later tests.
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
    // The key is set only after the turn has begun, so the slide has to break into a turn in
    // progress. He must then face 12, the turn's target, although the clip has had just one tick.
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
    // The line of the run is fixed once, from where the player stands at the call, so the
    // overshoot check keeps its direction even when he curves.
    const Vec3 approach{target.x - start.x, 0, target.z - start.z};
    int ticks = 0;
    *lastDistance = -1;
    // lastDistance is taken before each step, so at the end it holds the distance from which the
    // final step began, or -1 if the run was already over. The limit stops a run that never
    // arrives.
    while (!p.m_StateRunTo.IsFinished() && ticks < limit)
    {
        *lastDistance = Length2D(target.x - p.m_Pos.x, target.z - p.m_Pos.z);
        g.Step(p);
        ++ticks;
        const Vec3 left{target.x - p.m_Pos.x, 0, target.z - p.m_Pos.z};
        // The way left is projected on the line of the run. For a target at 30000, standing at
        // 29000 gives a positive product, on the target zero, and at 31000 a negative one, which
        // fails. The products need 64 bits because legs above 46340 overflow an int when squared.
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
    // nSpeed changes its meaning with the mode: in RUN_PLAIN 1 asks for a sprint, in RUN_AT_SPEED
    // it is the speed itself, and in RUN_MEET it is the ball's path index to arrive by.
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
        // The run may close the gap exactly on the target, but only from nearby; a jump from
        // farther out than 4800 would pass the position checks and fail here.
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
        // Both passes ask for the run speed. The side step, four sectors off his facing, is held
        // to jog speed all the same, which is why the shorter arrival distance applies to it.
        run.nSpeed = p.m_Motion.m_nSpeedRun;
        p.ChangeState(STATE_RUNTO, &run);
        EXPECT_EQ(p.m_nActionId, jog ? 3 : 1);
        int last = 0;
        RunToEnd(g, p, run.vTarget, 400, &last);
        // The distance was measured before the final step, so it may exceed the arrival distance
        // by up to one step of the pace in use.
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
    // The action is reset first, so that finding 0 afterwards shows the run started no clip. A run
    // that is already close enough ends where he stands and does not move him onto the point.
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
    // The same parameter is used again with only bFace changed. The point is now eight sectors
    // from his facing, so the run waits, paused, behind a turn on the spot and starts moving once
    // that is over.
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
    // The index 10 is already past the 5 he was to meet the ball at, so there are no ticks left to
    // divide the distance by and the speed must stay as it was. Back at 0, five ticks remain,
    // which asks for 5800 a tick and runs into the sprint cap.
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
    // The run command's own object is asked, so the check holds whichever command the player has
    // by then.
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
        // Execute is not called: a missing parameter must be noticed while the command is being
        // set. The command stays the current one and just reports itself finished.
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
    // Twelve steps of 2500 reach 30000. The 1300 left is still outside the arrival distance, yet a
    // full thirteenth step would land at 32500, so that step has to be cut to end on 31300.
    p.m_Motion.m_nSpeedSprint = 2500; // longer than the arrival distance of 1200
    // At difficulty 0 he would only run, and the changed sprint speed would not come into play.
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

namespace
{
// A run at full speed along +x or -x toward a point 60000 away, the ball far off.
Player& Runner(PlayWorld& g, int mode, int sign)
{
    Player& p = g.A(7);
    // He already faces the way he is to run, so no turn pauses the run and the first tick gives a
    // running velocity. The sign lets a test repeat each case mirrored.
    PlayWorld::Place(p, 0, 0, sign > 0 ? 4 : 12);
    g.PlaceBall(0, 0, 80000);
    RunToParam run;
    run.nMode = mode;
    run.bFace = 1;
    run.vTarget = Vec3{sign * 60000, 0, 0};
    p.ChangeState(STATE_RUNTO, &run);
    return p;
}

// The state's tick alone, without moving: the velocity it leaves for the move.
void Think(PlayWorld& g, Player& p)
{
    // The refresh comes first so that the state decides on the ball and player positions the test
    // has just set.
    g.Refresh();
    p.m_pState->Update();
}
} // namespace

TEST(PlayerRun, ANewDestinationIsSteeredToTenDegreesATick)
{
    for (int side : {1, -1})
    {
        PlayWorld g;
        Player& p = Runner(g, RUN_PLAIN, 1);
        g.Step(p);
        // 45 degrees to one side: no turn on the spot, the heading swings round.
        const Vec3 point{p.m_Pos.x + 30000, 0, side * 30000};
        p.m_StateRunTo.SetDestination(&point);
        int last = 0;
        int ticks = 0;
        for (; ticks < 10; ++ticks)
        {
            Think(g, p);
            const int angle = HeadingOf(p.m_Vel.x, p.m_Vel.z);
            // The two casts wrap the difference into -32768 to 32767, so a swing across the zero
            // heading reads as a small signed angle and not as nearly a full circle.
            const int turned = static_cast<int16_t>(static_cast<uint16_t>(angle - HeadingOf(1, 0)));
            const int step = std::abs(turned) - std::abs(last);
            EXPECT_GT(step, 0) << "tick " << ticks;
            // A degree is about 182 units, so 1800 is just under 9.9 degrees; the 16 allows for
            // rounding in the heading read back from the velocity.
            EXPECT_LE(step, 1800 + 16) << "tick " << ticks;
            // The first tick may go to either side, since last is still 0; after that the swing
            // must keep its sign.
            EXPECT_EQ(turned < 0, last < 0 || (last == 0 && turned < 0));
            last = turned;
            p.Move();
            if (std::abs(turned) >= 8192 - 16)
                break;
        }
        // The loop leaves before counting its last pass, so 4 means five ticks: four give at most
        // 7200, short of the 8192 that make 45 degrees, and the fifth reaches it.
        EXPECT_EQ(ticks, 4) << side; // 45 degrees in five ticks of at most 9.9
        // The other way round for the other side.
        if (side == 1)
        {
            // The expected sign comes from HeadingOf itself, so the test does not depend on which
            // way heading values grow.
            EXPECT_EQ(last > 0, HeadingOf(1, 1) - HeadingOf(1, 0) > 0);
        }
        Think(g, p); // on course: the heading stays
        EXPECT_EQ(GetDirection16(p.m_Vel.x, p.m_Vel.z), side > 0 ? 6 : 2);
    }
}

TEST(PlayerRun, ANewDestinationMakesASideStepperFaceItAndSprint)
{
    for (int difficulty : {1, 0})
    {
        PlayWorld g;
        g.Context().m_nDifficulty = difficulty;
        Player& p = g.A(7);
        PlayWorld::Place(p, 0, 0, 4);
        RunToParam run;
        run.nMode = RUN_AT_SPEED;
        run.nSpeed = p.m_Motion.m_nSpeedRun;
        run.bFace = 0;
        run.vTarget = Vec3{0, 0, 30000}; // a side step
        p.ChangeState(STATE_RUNTO, &run);
        ASSERT_EQ(p.m_nActionId, 3);
        g.Step(p);
        // The new point is only a few degrees off +z, which is still sector 8, so he must end up
        // facing 8 rather than the 4 he side-stepped with.
        const Vec3 point{2000, 0, 25000};
        p.m_StateRunTo.SetDestination(&point);
        EXPECT_EQ(p.m_OrderPoint.x, 2000);
        EXPECT_EQ(p.m_OrderPoint.z, 25000);
        // At the easiest level the computer side only runs.
        EXPECT_EQ(p.m_nSpeed, difficulty == 0 ? p.m_Motion.m_nSpeedRun : p.m_Motion.m_nSpeedSprint);
        EXPECT_FALSE(p.m_StateRunTo.IsFinished());
        int lastDistance = 0;
        RunToEnd(g, p, point, 200, &lastDistance);
        EXPECT_TRUE(p.m_StateRunTo.IsFinished());
        EXPECT_EQ(p.m_Pos.x, 2000);
        EXPECT_EQ(p.m_Pos.z, 25000);
        EXPECT_EQ(p.m_uDir, 8) << "he faces his run, no longer side-stepping";
    }
}

TEST(PlayerRun, TheReceiverWaitsForALoftedBallComingFromBehind)
{
    struct Case
    {
        int ballX, toward, kind;
        bool jogs;
        int ballZ = 0, towardZ = 0;
    };
    // The runner sprints away from the ball; the ball follows him, or does not.
    const Case cases[] = {
        {-20000, 60000, KICK_LOFTED, true},
        {-20000, 60000, KICK_ONE_TWO, true},
        {-20000, 60000, KICK_LOB, false},                    // not a pass he waits for
        {-20000, -80000, KICK_LOFTED, false},                // going away from his run
        {-3000, 60000, KICK_LOFTED, false},                  // within 4800: no limit
        {20000, 60000, KICK_LOFTED, false},                  // ahead of him already
        {-20000, -20000, KICK_LOFTED, false, -20000, 60000}, // across his run
    };
    for (int sign : {1, -1})
        for (const Case& c : cases)
        {
            PlayWorld g;
            Player& p = Runner(g, RUN_RECEIVE, sign);
            ASSERT_EQ(p.m_nSpeed, p.m_Motion.m_nSpeedSprint);
            g.PlaceBall(sign * c.ballX, 0, sign * c.ballZ);
            // The kick's target is mirrored along with the ball's place. The last case runs purely
            // along z, so the ball has no movement along his run and must not slow him.
            g.Ball().KickTo(c.kind, sign * c.toward, sign * c.towardZ, 0);
            // One ball update puts the kick in motion before the runner's state looks at it.
            g.Ball().Update();
            Think(g, p);
            const int speed = Length2D(p.m_Vel.x, p.m_Vel.z);
            const PlayerMotionBlock& m = p.m_Motion;
            EXPECT_NEAR(speed, c.jogs ? m.m_nSpeedJog : m.m_nSpeedSprint, 4)
                << sign << " " << c.ballX << " " << c.kind;
            EXPECT_GT(sign * p.m_Vel.x, 0);
        }
}

TEST(PlayerRun, AChaserKeepsWithin1200OfTheBall)
{
    struct Case
    {
        int ballX, speed; // speed -1: a full sprint
    };
    // A ball behind him leaves 1200 minus its distance for the tick: 600 behind allows 600, 400
    // behind allows 800, and 3000 behind would be negative, so he stands. A ball ahead sets no
    // limit.
    const Case cases[] = {{20000, -1}, {-600, 600}, {-400, 800}, {-3000, 0}};
    for (int sign : {1, -1})
        for (const Case& c : cases)
        {
            PlayWorld g;
            Player& p = Runner(g, RUN_CHASE, sign);
            const int sprint = p.m_Motion.m_nSpeedSprint;
            // The sprint must be above the 600 and 800 expected below, otherwise its own cap could
            // hide what the limiter does.
            ASSERT_GE(sprint, 1000);
            g.PlaceBall(sign * c.ballX, 20000, 0); // in the air: nothing to trap
            Think(g, p);
            const int expected = c.speed < 0 ? sprint : c.speed;
            EXPECT_NEAR(Length2D(p.m_Vel.x, p.m_Vel.z), expected, 4) << sign << " " << c.ballX;
            EXPECT_EQ(p.m_Vel.z, 0);
            // A stopped chaser has no direction to check.
            if (expected > 0)
            {
                EXPECT_GT(sign * p.m_Vel.x, 0) << sign << " " << c.ballX;
            }
        }
}
