// The human's footballer: the input command's choices, running on and slowing down, the
// kicks of the aim control's orders at both ends, the skill moves and the one-two.
#include "game/HumanFixture.h"
#include <gtest/gtest.h>

// ---- the input command ---------------------------------------------------------------

TEST(HumanCommand, ThePadCountsOnlyInPlayAndInLateRestartSteps)
{
    struct Case
    {
        int state, subStep;
        bool runs;
    };
    // A throw-in lets the pad through at sub-step 4 but not yet at 3, while the kick-off and the
    // goal stay closed even at 4. The last sub-step alone therefore does not decide; the match
    // state has to allow it too.
    const Case cases[] = {{MATCH_PLAY, 0, true},    {MATCH_KICKOFF, 4, false},
                          {MATCH_GOAL, 4, false},   {MATCH_THROWIN, 3, false},
                          {MATCH_THROWIN, 4, true}, {MATCH_INTRO, 4, false}};
    for (const Case& c : cases)
    {
        HumanWorld g;
        // An opponent holds the ball, so neither dribbling nor chasing a loose ball can take the
        // place of the plain run that the case looks for.
        g.B(9).TakeBall();
        g.Context().m_nState = c.state;
        g.Context().m_nSubStep = c.subStep;
        g.P().ChangeState(STATE_WAIT, nullptr);
        g.Decide(kKeyRight);
        EXPECT_EQ(g.P().m_nStateId == STATE_RUNON, c.runs) << c.state << " " << c.subStep;
        // The other closed cases only require that he does not run on. In the intro he must also
        // be left in the waiting state he was put in.
        if (c.state == MATCH_INTRO)
        {
            EXPECT_EQ(g.P().m_nStateId, STATE_WAIT);
        }
    }
}

TEST(HumanCommand, AFacingPlayerTurnsOnTheSecondTickOfANewDirection)
{
    HumanWorld g;
    g.B(9).TakeBall(); // the opponents hold the ball east of him
    PlayWorld::Place(g.B(9), 40000, 0, 12);
    g.Decide(kKeyDown); // first tick of direction 8: he runs on, facing still east
    EXPECT_EQ(g.P().m_nStateId, STATE_RUNON);
    EXPECT_EQ(g.P().m_uDir, 4);
    EXPECT_EQ(GetDirection16(g.P().m_Vel.x, g.P().m_Vel.z), 8);
    // The same key is seen again, so the direction is no longer new. The turn starts only now,
    // which means a single tick of a key changes his path without changing his facing.
    g.Decide(kKeyDown);
    EXPECT_EQ(g.P().m_nStateId, STATE_TURNON);
}

TEST(HumanCommand, AnArmedDashInTheFacingSprints)
{
    HumanWorld g;
    g.B(9).TakeBall();
    PlayWorld::Place(g.B(9), 40000, 0, 12);
    // The dash is armed by hand here. Together with a key that matches his facing of 4 it turns
    // the ordinary run, action 1, into the sprint, action 2.
    g.controller.m_bDirActive = 1;
    g.Decide(kKeyRight);
    EXPECT_EQ(g.P().m_nStateId, STATE_RUNON);
    EXPECT_EQ(g.P().m_nActionId, 2);
    EXPECT_EQ(g.P().m_nSpeed, g.P().m_Motion.m_nSpeedSprint);
}

TEST(HumanCommand, ALooseBallNearByIsChasedOnceHeFacesIt)
{
    HumanWorld g;
    g.PlaceBall(8000, 0, 3000);
    g.Decide(kKeyUp); // he stops and turns to the ball first
    EXPECT_EQ(g.P().m_nStateId, STATE_TURNON);
    EXPECT_EQ(g.P().m_nSpeed, 0);
    // He is put straight into the facing that the turn would have reached. The pad still says up,
    // direction 0, yet the next decision sends him along the line to the ball, so a loose ball
    // near by outranks the pad.
    PlayWorld::Place(g.P(), 0, 0, GetDirection16(8000, 3000));
    g.Decide(kKeyUp);
    EXPECT_EQ(g.P().m_nStateId, STATE_RUNON);
    EXPECT_EQ(GetDirection16(g.P().m_Vel.x, g.P().m_Vel.z), GetDirection16(8000, 3000));
}

TEST(HumanCommand, TheHolderDribblesAtOnceInHisFacingAndSlowsDownWithoutThePad)
{
    HumanWorld g;
    g.GiveBall(g.P());
    // The run's target lies 30000 ahead, far more than one decision covers. Dribbling therefore
    // has to break into a run that is still going on.
    const RunToParam run{RUN_PLAIN, 0, 1, Vec3{30000, 0, 0}, 0};
    g.P().ChangeState(STATE_RUNTO, &run);
    g.keys.m_nKeys = kKeyRight;
    g.P().m_pCommand->Execute(); // the run has not finished
    EXPECT_EQ(g.P().m_nStateId, STATE_RUNTOWITHBALL);
    // A direction of -1 means that the pad is not held. Without this the holder would have a
    // direction to keep dribbling in, and the slow-down would not be reached.
    g.keys.m_nDirection = -1;
    g.Decide(0);
    EXPECT_EQ(g.P().m_nStateId, STATE_INERTIA);
}

TEST(HumanCommand, FireStartsATackleOrASlide)
{
    HumanWorld g;
    g.B(9).TakeBall();
    g.device.m_bInputToggle = 1;
    g.Decide(0);
    EXPECT_EQ(g.P().GetCommandId(), COMMAND_TACKLE);

    // The second half uses a world of its own, so the tackle command given above cannot influence
    // the choice of the slide. The slide comes from the double press of the select key, the tackle
    // from the input toggle.
    HumanWorld h;
    h.B(9).TakeBall();
    h.keys.m_nDoublePressed = kKeySelect;
    h.Decide(0);
    EXPECT_EQ(h.P().GetCommandId(), COMMAND_SLIDETACKLE);
}

// ---- running on ----------------------------------------------------------------------

TEST(HumanRunOn, TheDirectionAgainstTheFacingPicksTheStepAndTheSpeed)
{
    struct Case
    {
        int dir, action, sprint;
    };
    // The footballer faces 4, and the step depends on the difference. Direction 6 is 2 away and
    // still counts as a forward run; 8 is 4 away on one side and gives action 3, 0 is 4 away on
    // the other and gives action 4. Directions 11 to 13 lie behind him and share action 6.
    // Sideways and backward steps go at jog speed.
    const Case cases[] = {{4, 1, 0}, {6, 1, 0},  {4, 2, 1},  {8, 3, 0},
                          {0, 4, 0}, {12, 6, 0}, {11, 6, 0}, {13, 6, 0}};
    for (const Case& c : cases)
    {
        HumanWorld g;
        RunOnParam run;
        run.nDir = c.dir;
        run.bSprint = c.sprint;
        g.P().ChangeState(STATE_RUNON, &run);
        const PlayerMotionBlock& m = g.P().m_Motion;
        const int speed =
            c.action == 2 ? m.m_nSpeedSprint : (c.action == 1 ? m.m_nSpeedRun : m.m_nSpeedJog);
        EXPECT_EQ(g.P().m_nActionId, c.action) << c.dir;
        EXPECT_EQ(g.P().m_nSpeed, speed) << c.dir;
        EXPECT_EQ(g.P().m_uDir, 4) << c.dir; // the facing stays
        // The expected velocity is built from the requested direction, not from the facing. A
        // backward run must move him backward while he goes on looking at 4.
        Vec3 v;
        GetDirectionVector16(&v, speed, c.dir);
        EXPECT_EQ(g.P().m_Vel.x, v.x) << c.dir;
        EXPECT_EQ(g.P().m_Vel.z, v.z) << c.dir;
    }
}

TEST(HumanRunOn, AZeroVectorRunsInTheFacing)
{
    HumanWorld g;
    PlayWorld::Place(g.P(), 0, 0, 10);
    // Neither a direction nor a vector is filled in, so the state has to fall back on the facing,
    // 10 here.
    RunOnParam run;
    g.P().ChangeState(STATE_RUNON, &run);
    EXPECT_EQ(GetDirection16(g.P().m_Vel.x, g.P().m_Vel.z), 10);
    EXPECT_EQ(g.P().m_nActionId, 1);
}

TEST(HumanRunOn, RestartsPenaltiesAndTheLinesHoldTheRunnerBack)
{
    HumanWorld g;
    RunOnParam run;
    run.nDir = 4;
    // A throw-in of the other side from sub-step 3: 22400 from the ball.
    g.Context().m_nState = MATCH_THROWIN;
    g.Context().m_nSubStep = 3;
    g.Context().m_pRestartTaker = &g.B(9);
    g.PlaceBall(10000, 0, 0);
    // Entering the state is enough to apply this limit, as no update follows. The ball is at x =
    // 10000, so he is put at 10000 - 22400 = -12400, although he asked to run toward it.
    g.P().ChangeState(STATE_RUNON, &run);
    EXPECT_EQ(g.P().m_Pos.x, 10000 - 22400);
    EXPECT_EQ(g.P().m_Pos.z, 0);
    // A penalty at the positive end: nobody enters beyond x = 92160.
    g.Context().m_nState = MATCH_PENALTY;
    g.Context().m_nPrevSubStep = 4;
    g.PlaceBall(kPenaltySpotX, 0, 0);
    // He starts at 95000, already past the limit, and runs further in. The update must bring him
    // back to the line, not merely stop him from crossing it.
    PlayWorld::Place(g.P(), 95000, 30000, 4);
    g.P().ChangeState(STATE_RUNON, &run);
    g.P().m_pState->Update();
    EXPECT_EQ(g.P().m_Pos.x, 92160);
    // The bounds of the pitch end the run.
    g.Context().m_nState = MATCH_PLAY;
    // Both coordinates start outside, so x and z must each be clamped, 146000 to 145408 and -95000
    // to -93696. Touching the bounds also stops him and marks the state as done, which the restart
    // limits above are not checked for.
    PlayWorld::Place(g.P(), 146000, -95000, 4);
    g.P().ChangeState(STATE_RUNON, &run);
    g.P().m_pState->Update();
    EXPECT_EQ(g.P().m_Pos.x, 145408);
    EXPECT_EQ(g.P().m_Pos.z, -93696);
    EXPECT_EQ(g.P().m_nSpeed, 0);
    EXPECT_TRUE(g.P().IsStateDone());
}

TEST(HumanRunOn, ABoundedRunStopsOnItsLine)
{
    HumanWorld g;
    RunOnParam run;
    run.nDir = 12;
    run.bBounded = 1;
    // A and B lie along x, so the line that stops him runs across the pitch through A. He starts
    // between the two and runs in direction 12, from B's side toward A.
    run.vBoundA = Vec3{0, 0, 0};
    run.vBoundB = Vec3{20000, 0, 0};
    PlayWorld::Place(g.P(), 1000, 500, 12);
    g.P().ChangeState(STATE_RUNON, &run);
    EXPECT_EQ(g.P().m_nStateId, STATE_RUNON);
    g.P().m_Pos.x = -3000; // he ran back over the line through A
    g.P().m_pState->Update();
    // The overshoot to -3000 is cut back to 200 beyond A, and z keeps its 500 because only the way
    // along A to B is limited. The run then ends in the waiting state.
    EXPECT_EQ(g.P().m_nStateId, STATE_WAIT);
    EXPECT_EQ(g.P().m_Pos.x, -200);
    EXPECT_EQ(g.P().m_Pos.z, 500);
}

// ---- slowing down with the ball ------------------------------------------------------

TEST(HumanInertia, FromASprintTheBallGoesFurtherAndTheClipsFollowEachOther)
{
    for (bool sprint : {false, true})
    {
        HumanWorld g;
        g.GiveBall(g.P());
        // The speed has to be set before the state is entered, because the entry reads it to
        // choose the push on the ball and the first clip. It then replaces it with the slow-down
        // speed, the same for both cases.
        g.P().m_nSpeed = sprint ? g.P().m_Motion.m_nSpeedSprint : g.P().m_Motion.m_nSpeedRun;
        g.P().ChangeState(STATE_INERTIA, nullptr);
        const CBall& ball = g.Ball();
        // The entry has already laid out the ball's path, so its last point tells how far the push
        // goes without playing a single frame.
        ASSERT_GT(ball.m_nPathLength, 0);
        const Vec3& end = ball.m_aPath[ball.m_nPathLength - 1];
        EXPECT_NEAR(end.x, sprint ? 10500 : 7500, 1000) << sprint;
        EXPECT_EQ(g.P().m_nActionId, sprint ? 9 : 8);
        const PlayerMotionBlock& m = g.P().m_Motion;
        EXPECT_EQ(g.P().m_nSpeed, (m.m_nSpeedRun + m.m_nSpeedJog) / 2);
        if (!sprint)
            continue;
        // The deceleration clip (20 frames) hands over to the slow-down clip.
        for (int i = 0; i < 19; ++i)
        {
            // The action is checked before each update. It is still 9 after eighteen updates and
            // becomes 8 with the nineteenth.
            EXPECT_EQ(g.P().m_nActionId, 9) << i;
            g.P().m_pState->Update();
        }
        EXPECT_EQ(g.P().m_nActionId, 8);
    }
}

TEST(HumanInertia, TheHolderStaysEightHundredBehindTheBall)
{
    HumanWorld g;
    g.GiveBall(g.P());
    g.P().ChangeState(STATE_INERTIA, nullptr);
    // The ball is only 500 ahead, closer than the 800 he keeps. He is set back to x = -300 and his
    // velocity is cleared, so he cannot run past the ball.
    g.PlaceBall(500, 0, 0);
    // A skill move under way keeps him from trapping or turning with the ball.
    g.controller.m_Star.m_uState = 0xC0500000u;
    g.keys.m_nKeys = kKeyRight;
    g.P().m_pState->Update();
    EXPECT_EQ(g.P().m_Pos.x, 500 - 800);
    EXPECT_EQ(g.P().m_Vel.x, 0);
    // Slowing down makes sense only for the holder. Once the ball is lost, the next update leaves
    // the state even though the skill move is still set.
    g.P().LoseBall();
    g.P().m_pState->Update();
    EXPECT_EQ(g.P().m_nStateId, STATE_WAIT);
}

TEST(HumanInertia, AKickOrderBitPressedOnTheWayMakesTheTrapAFastBreak)
{
    // No key of the pad sets these bits; the trap they choose shows what they would say.
    struct Case
    {
        KeyBits pressed;
        int action;
    };
    // Only 0x200000 and 0x400000 change the trap to action 75. The bit 0x100000 gives the same
    // action 71 as no bit at all.
    const Case cases[] = {{0, 71}, {0x200000, 75}, {0x400000, 75}, {0x100000, 71}};
    for (const Case& c : cases)
    {
        HumanWorld g;
        g.GiveBall(g.P());
        g.P().ChangeState(STATE_INERTIA, nullptr);
        // The ball lies exactly the 800 ahead that he keeps while slowing down, so a single update
        // is enough to bring on the trap.
        g.PlaceBall(800, 0, 0);
        g.keys.m_nPressed = c.pressed;
        g.P().m_pState->Update();
        EXPECT_EQ(g.P().m_nStateId, STATE_TRAP) << std::hex << c.pressed;
        EXPECT_EQ(g.P().m_nActionId, c.action) << std::hex << c.pressed;
    }
}

// ---- the aim control's orders --------------------------------------------------------

TEST(HumanKicks, NoOrderNoKickAndAChargeReportsItsCode)
{
    HumanWorld g;
    g.GiveBall(g.P());
    // The flag starts as true to prove that the call itself writes false when there is nothing to
    // do.
    bool handled = true;
    EXPECT_EQ(g.P().HandleInputWithBall(&handled), 0);
    EXPECT_FALSE(handled);
    g.aim.m_bCharging = 1;
    g.aim.m_nOrderCode = 0x400000;
    // The returned code and the flag are separate answers. While the kick is still charging the
    // code is already reported, but nothing has been started, so the flag stays false.
    EXPECT_EQ(g.P().HandleInputWithBall(&handled), 0x400000);
    EXPECT_FALSE(handled);
    EXPECT_EQ(g.A(8).HandleInputWithBall(&handled), 0); // no controller
}

TEST(HumanKicks, EachOrderStartsItsKick)
{
    struct Case
    {
        int code, kind, state, result;
    };
    // The result is the code of the kick really played, which may differ from the order. A shot
    // order of kind 2 starts a long pass and reports the long pass code, while kind 0 gives a real
    // shot.
    const Case cases[] = {
        {kKickCodeShortPass, 0, STATE_SHORTPASS, kKickCodeShortPass},
        {kKickCodeOneTwo, 0, STATE_SHORTPASS, kKickCodeOneTwo},
        {kKickCodeShot, 0, STATE_SHOOT, kKickCodeShot},
        {kKickCodeShot, 2, STATE_LONGPASS, kKickCodeLongPass},
        {kKickCodeLongPass, 0, STATE_LONGPASS, kKickCodeLongPass},
        {kKickCodeLongPassLob1, 0, STATE_LONGPASS, kKickCodeLongPassLob1},
    };
    for (const Case& c : cases)
    {
        HumanWorld g;
        PlayWorld::Place(g.A(9), 15000, 2000, 12);
        g.GiveBall(g.P());
        g.Order(c.code, 60, c.kind);
        bool handled = false;
        EXPECT_EQ(g.P().HandleInputWithBall(&handled), c.result) << std::hex << c.code;
        EXPECT_TRUE(handled) << std::hex << c.code;
        EXPECT_EQ(g.P().m_nStateId, c.state) << std::hex << c.code;
    }
}

TEST(HumanKicks, TheKickOffPassGoesToTheTeamsSecondActivePlayer)
{
    HumanWorld g;
    g.Context().m_nState = MATCH_KICKOFF;
    g.Context().m_nSubStep = 4;
    PlayWorld::Place(g.P(), -1024, 2048, 2);
    PlayWorld::Place(g.A(9), 0, -2560, 8);
    g.GiveBall(g.P());
    g.P().m_nIndex = 10; // the taker's slot
    g.Order(0x200000, 100);
    bool handled = false;
    EXPECT_EQ(g.P().HandleInputWithBall(&handled), 0x200000);
    EXPECT_TRUE(handled);
    EXPECT_EQ(g.P().m_nStateId, STATE_SHORTPASS);

    // He must leave the pass state first, or the second order would meet a kick under way. The
    // same order is then refused purely because of sub-step 5: nothing is reported and nothing is
    // handled.
    g.P().ChangeState(STATE_WAIT, nullptr);
    g.Context().m_nSubStep = 5;
    g.Order(0x200000, 100);
    EXPECT_EQ(g.P().HandleInputWithBall(&handled), 0);
    EXPECT_FALSE(handled);
    // The slot number was borrowed for the kick-off, so his own is put back before the world goes
    // away.
    g.P().m_nIndex = 7;
}

TEST(HumanKicks, NoPassDuringACardAndARunToAnUnreachableBall)
{
    HumanWorld g;
    g.GiveBall(g.P());
    // During a card the order is dropped without touching his state. The flag is preset to true,
    // so the check below shows that the call cleared it.
    g.Context().m_nState = MATCH_CARD;
    g.Order(0x200000, 100);
    bool handled = true;
    g.P().HandleInputWithBall(&handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(g.P().m_nStateId, STATE_WAIT);

    // Standing with the ball out of every action's reach: he runs to it.
    g.Context().m_nState = MATCH_PLAY;
    g.PlaceBall(6000, 0, 0);
    // He is made the holder of a ball lying 6000 away. As the holder he goes straight into a run;
    // without the ball, further down, the same lack of reach gives him a command to get it
    // instead.
    g.P().TakeBall();
    g.P().ChangeState(STATE_WAIT, nullptr);
    g.Order(0x200000, 100);
    g.P().HandleInputWithBall(&handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(g.P().m_nStateId, STATE_RUNTO);
    // A loose ball he cannot reach: he goes to get it.
    g.P().LoseBall();
    g.P().ChangeState(STATE_TURNON, nullptr);
    g.Order(0x400000, 50);
    g.P().HandleInputWithBall(&handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(g.P().GetCommandId(), COMMAND_GETBALL);
}

TEST(HumanKicks, ALongPassFromTheWingDeepInTheirHalfIsACross)
{
    HumanWorld g;
    PlayWorld::Place(g.P(), 90000, 50000, 4);
    PlayWorld::Place(g.A(9), 120000, 5000, 12);
    g.GiveBall(g.P());
    g.Order(0x100000, 60);
    bool handled = false;
    g.P().HandleInputWithBall(&handled);
    ASSERT_EQ(g.P().m_nStateId, STATE_LONGPASS);
    // The order only starts the kick's clip, and the ball leaves later in it. The loop steps until
    // the ball is no longer at rest, with 40 steps as the limit so that a kick that never comes
    // fails the check instead of hanging.
    for (int i = 0; i < 40 && g.Ball().m_nMode == BALL_AT_REST; ++i)
        g.Step(g.P());
    EXPECT_EQ(g.Ball().m_nMode, KICK_CROSS);
}

// ---- skill moves ---------------------------------------------------------------------

TEST(HumanSkills, TheStarStatesStartTheirMoves)
{
    struct Case
    {
        bool human;
        uint32_t star;
        int isNew, state, ballDist;
        bool started;
        int stateAfter;
    };
    // The computer's footballer needs no new press, but 2400 is too far for him and waiting is no
    // starting state. The human needs the new flag. Too far from the ball while waiting, he does
    // not start the move but runs to the ball, so the call returns false although his state
    // changes. A shot under way is left alone.
    const Case cases[] = {
        {false, 0x80500000u, 0, STATE_INERTIA, 2000, true, STATE_SPECIALDRIBBLE},
        {false, 0x80500000u, 0, STATE_INERTIA, 2400, false, STATE_INERTIA},
        {false, 0x80500000u, 0, STATE_WAIT, 2000, false, STATE_WAIT},
        {true, 0xC0500000u, 0, STATE_WAIT, 2000, false, STATE_WAIT},
        {true, 0xC0500000u, 1, STATE_TRAP, 2000, true, STATE_SPECIALDRIBBLE},
        {true, 0x40500000u, 1, STATE_WAIT, 2000, true, STATE_SPECIALDRIBBLE},
        {true, 0x40500000u, 1, STATE_RUNTOWITHBALL, 3000, false, STATE_RUNTOWITHBALL},
        {true, 0x40500000u, 1, STATE_WAIT, 3000, false, STATE_RUNTOWITHBALL},
        {true, 0x40500000u, 0, STATE_WAIT, 2000, false, STATE_WAIT},
        {true, 0x40500000u, 1, STATE_SHOOT, 2000, false, STATE_SHOOT},
    };
    for (const Case& c : cases)
    {
        HumanWorld g;
        Player& p = c.human ? g.P() : g.A(8);
        g.GiveBall(p);
        p.ChangeState(c.state, nullptr);
        StarKeyRecord& star = *p.GetStarRecord();
        star.m_uState = c.star;
        star.m_bNew = c.isNew;
        // The distance is written after the state change and directly into the footballer, so the
        // case decides it and not the place of the ball.
        p.m_nBallDist = c.ballDist;
        EXPECT_EQ(p.HandleMoveInput(), c.started) << std::hex << c.star << " " << c.state;
        EXPECT_EQ(p.m_nStateId, c.stateAfter) << std::hex << c.star << " " << c.state;
        if (c.started)
        {
            // Starting a move uses up the star, so one press cannot start it again on the next
            // call.
            EXPECT_EQ(p.GetStarRecord()->m_uState, 0u);
        }
    }
}

// ---- where the orders go, for both sides ---------------------------------------------

namespace
{
// Team A attacks -x instead: the world of the other end.
void PlayTowardMinusX(HumanWorld& g)
{
    // Both sides are swapped so that the teams stay opposed. Places and facings are not turned;
    // each test has to set those to suit the new end.
    g.w->manager.m_aTeams[0].m_nSide = 0;
    g.w->manager.m_aTeams[1].m_nSide = 1;
}

// Plays the kick the order started until the ball leaves the foot.
bool KickOut(HumanWorld& g)
{
    // The number of kicks is remembered first, because a change in it marks the moment of the kick
    // whatever kind of kick it is.
    const int kicks = g.Ball().m_nKickCount;
    for (int t = 0; t < 40; ++t)
    {
        g.Step(g.P());
        if (g.Ball().m_nKickCount != kicks)
            return true;
    }
    return false;
}

int MissBy(const HumanWorld& g, const Player& mate)
{
    // The kick's own target is measured, not the ball's place, so the aim can be judged the moment
    // the ball leaves the foot.
    const CBall& b = g.w->ball;
    return Length2D(b.m_nKickTargetX - mate.m_Pos.x, b.m_nKickTargetZ - mate.m_Pos.z);
}
} // namespace

TEST(HumanKicks, TheShortPassGoesTheWayOfThePadOrElseOfTheFacing)
{
    struct Case
    {
        int facing, pad, mate;
    };
    // 30000 off: A9 along +x, A6 along -x, A8 and A5 at 45 degrees either side of +x, A4 at
    // 45 degrees off -x. Farther off the facing a mate would be beyond the pass's cone.
    const Case cases[] = {{4, -1, 9}, {4, 6, 8}, {4, 2, 5}, {12, -1, 6}, {12, 10, 4}};
    for (const Case& c : cases)
    {
        HumanWorld g;
        g.P().m_pInfo->Bytes()[27] = 100;
        PlayWorld::Place(g.P(), 0, 0, c.facing);
        PlayWorld::Place(g.A(9), 30000, 0, 12);
        PlayWorld::Place(g.A(6), -30000, 0, 4);
        // 21213 along each axis makes a distance of 30000, the same as for the mates on the x
        // axis. With equal distances only the direction can decide who gets the pass.
        PlayWorld::Place(g.A(8), 21213, 21213, 0);
        PlayWorld::Place(g.A(5), 21213, -21213, 8);
        PlayWorld::Place(g.A(4), -21213, 21213, 8);
        g.GiveBall(g.P());
        g.keys.m_nDirection = c.pad;
        g.Order(kKickCodeShortPass, 60);
        bool handled = false;
        g.P().HandleInputWithBall(&handled);
        ASSERT_TRUE(handled) << c.facing << " " << c.pad;
        ASSERT_TRUE(KickOut(g)) << c.facing << " " << c.pad;
        EXPECT_LT(MissBy(g, g.A(c.mate)), 2000) << c.facing << " " << c.pad;
        EXPECT_EQ(g.Context().m_apPassTarget[0], &g.A(c.mate)) << c.facing << " " << c.pad;
    }
}

TEST(HumanKicks, ALongPassOfTheShotKeyGoesStraightForwardWhicheverEndTheTeamAttacks)
{
    for (bool minusX : {false, true})
    {
        HumanWorld g;
        if (minusX)
            PlayTowardMinusX(g);
        g.P().m_pInfo->Bytes()[27] = 100;
        PlayWorld::Place(g.P(), 0, 0, minusX ? 12 : 4);
        PlayWorld::Place(g.A(9), 40000, 0, 12);
        PlayWorld::Place(g.A(6), -40000, 0, 4);
        // This mate stands exactly where the pad points, as a bait. If the pad counted, the target
        // would move toward z = 40000 and the checks below would fail.
        PlayWorld::Place(g.A(8), 0, 40000, 0);
        g.GiveBall(g.P());
        g.keys.m_nDirection = 8; // the pad does not count for it
        g.Order(kKickCodeShot, 60, 2);
        bool handled = false;
        EXPECT_EQ(g.P().HandleInputWithBall(&handled), kKickCodeLongPass);
        ASSERT_TRUE(handled) << minusX;
        ASSERT_TRUE(KickOut(g)) << minusX;
        EXPECT_EQ(g.Ball().m_nMode, KICK_LOB) << minusX;
        // Power 60 reaches 98240 along the line to the goal.
        EXPECT_NEAR(g.Ball().m_nKickTargetX, minusX ? -98240 : 98240, 2000) << minusX;
        EXPECT_NEAR(g.Ball().m_nKickTargetZ, 0, 2000) << minusX;
    }
}

TEST(HumanKicks, TheLongPassCodesPickTheLobAndTheWingsDeepInTheirHalfACross)
{
    struct Case
    {
        bool minusX;
        int code, x, z, kind;
    };
    // A cross needs both depth toward the goal attacked and width. 90000 with 50000 on either wing
    // qualifies, but 40000 is too shallow and 20000 too narrow. On the wing both codes give the
    // cross; elsewhere the code chooses between the lob and the lofted ball. For the other end the
    // sign of x is reversed.
    const Case cases[] = {
        {false, kKickCodeLongPass, 0, 0, KICK_LOB},
        {false, kKickCodeLongPassLob1, 0, 0, KICK_LOFTED},
        {false, kKickCodeLongPass, 90000, -50000, KICK_CROSS},
        {false, kKickCodeLongPass, 40000, 50000, KICK_LOB}, // not deep enough
        {false, kKickCodeLongPass, 90000, 20000, KICK_LOB}, // not wide enough
        {true, kKickCodeLongPass, -90000, 50000, KICK_CROSS},
        {true, kKickCodeLongPassLob1, -90000, -50000, KICK_CROSS},
        {true, kKickCodeLongPass, 90000, 50000, KICK_LOB}, // deep in their own half
    };
    for (const Case& c : cases)
    {
        HumanWorld g;
        if (c.minusX)
            PlayTowardMinusX(g);
        const int forward = c.minusX ? 12 : 4;
        const int ahead = c.minusX ? -1 : 1;
        PlayWorld::Place(g.P(), c.x, c.z, forward);
        // A mate toward the goal and another near its mouth for the cross.
        PlayWorld::Place(g.A(9), c.x + ahead * 30000, c.z, 12);
        // The second mate stands on the passer's side of the middle. For a passer at (90000,
        // -50000) the two are at (120000, -50000) and (120000, -5000).
        PlayWorld::Place(g.A(8), ahead * 120000, c.z > 0 ? 5000 : -5000, 12);
        g.GiveBall(g.P());
        g.keys.m_nDirection = forward;
        g.Order(c.code, 60);
        bool handled = false;
        EXPECT_EQ(g.P().HandleInputWithBall(&handled), c.code);
        ASSERT_TRUE(handled) << c.x << " " << c.z;
        ASSERT_TRUE(KickOut(g)) << c.x << " " << c.z;
        EXPECT_EQ(g.Ball().m_nMode, c.kind) << c.minusX << " " << c.x << " " << c.z;
    }
}

TEST(HumanSkills, TheTurnAndTheStepPickTheirSide)
{
    struct Case
    {
        bool human, minusX;
        uint32_t star;
        int turnClass, aiDir, facing, z, action;
    };
    // Apart from the human's turn, which follows the turn class, the side is the wanted direction
    // minus the facing, wrapped to the shorter way round. 2 - 4 = -2 gives the lower action, 96 or
    // 98, and 6 - 4 = 2 the higher, 97 or 99. 2 - 14 = -12 wraps to 4, so it is 97. For the
    // human's step at z = 30000 facing 4, the goal lies toward direction 0, so it is 98.
    const Case cases[] = {
        // The human's star turn by his turn class.
        {true, false, 0xC0500000u, 1, 0, 4, 0, 96},
        {true, false, 0xC0500000u, 0, 0, 4, 0, 97},
        // The computer's by the side of his wanted direction, wrapped round.
        {false, false, 0xC0500000u, 0, 2, 4, 0, 96},
        {false, false, 0xC0500000u, 0, 6, 4, 0, 97},
        {false, false, 0xC0500000u, 0, 2, 14, 0, 97},
        {false, false, 0xC0500000u, 0, 14, 2, 0, 96},
        {false, false, 0x40500000u, 0, 2, 4, 0, 98},
        {false, false, 0x40500000u, 0, 6, 4, 0, 99},
        // The human's step by the side of the goal he attacks, at either end.
        {true, false, 0x40500000u, 0, 0, 4, 30000, 98},
        {true, false, 0x40500000u, 0, 0, 4, -30000, 99},
        {true, true, 0x40500000u, 0, 0, 12, -30000, 98},
        {true, true, 0x40500000u, 0, 0, 12, 30000, 99},
        // Facing across the pitch the goal he attacks is on one side, the other on the other.
        {true, false, 0x40500000u, 0, 0, 8, 0, 98},
        {true, true, 0x40500000u, 0, 0, 0, 0, 98},
        {true, false, 0x40500000u, 0, 0, 0, 0, 99},
        {true, true, 0x40500000u, 0, 0, 8, 0, 99},
    };
    for (const Case& c : cases)
    {
        HumanWorld g;
        if (c.minusX)
            PlayTowardMinusX(g);
        Player& p = c.human ? g.P() : g.A(8);
        PlayWorld::Place(p, 0, c.z, c.facing);
        g.GiveBall(p);
        // Slowing down is a state from which human and computer alike may start a move, so one
        // setup serves all the cases.
        p.ChangeState(STATE_INERTIA, nullptr);
        StarKeyRecord& star = *p.GetStarRecord();
        star.m_uState = c.star;
        star.m_bNew = 1;
        star.m_nTurnClass = c.turnClass;
        star.m_nDir = c.aiDir;
        p.m_nBallDist = 1000;
        ASSERT_TRUE(p.HandleMoveInput()) << c.action;
        EXPECT_EQ(p.m_nStateId, STATE_SPECIALDRIBBLE);
        EXPECT_EQ(p.m_nActionId, c.action)
            << std::hex << c.star << std::dec << " facing " << c.facing << " z " << c.z;
    }
}

TEST(HumanOneTwo, ThePartnerIsToldToReturnThePassToThePassersRun)
{
    struct Case
    {
        int x, z; // the partner, seen from the passer at the centre
    };
    const Case cases[] = {{20000, -8000}, {20000, 8000}, {-6000, 20000}, {6000, -20000}};
    for (const Case& c : cases)
    {
        // One run is kept for each end, indexed by the minusX flag, so that the two can be
        // compared after the loop.
        Vec3 run[2];
        for (bool minusX : {false, true})
        {
            HumanWorld g;
            if (minusX)
                PlayTowardMinusX(g);
            const int turn = minusX ? -1 : 1; // the other end is this one turned half a turn
            Player& partner = g.A(9);
            PlayWorld::Place(partner, turn * c.x, turn * c.z, 12);
            g.P().StartOneTwo(&partner);
            const MatchContext& m = g.Context();
            EXPECT_EQ(m.m_apOneTwoPartner[0], &partner);
            EXPECT_EQ(m.m_apOneTwoPasser[0], &g.P());
            EXPECT_EQ(m.m_apOneTwoInput[0], &g.controller);
            EXPECT_EQ(partner.m_Event.nCode, kKickCodeOneTwo);
            EXPECT_EQ(partner.m_Event.nPower, 100);
            EXPECT_EQ(partner.m_Event.pOther, &g.P());
            const Vec3 r = partner.m_Event.vTarget;
            // The run at the other end is turned back by half a turn, which lets both ends be
            // checked against the same partner position.
            run[minusX] = Vec3{turn * r.x, 0, turn * r.z};
            // As far as the partner, sixty degrees off the line to him.
            const int d = Length2D(c.x, c.z);
            EXPECT_NEAR(Length2D(r.x, r.z), d, 64) << c.x << " " << c.z;
            // With both lengths equal to d, the dot product divided by d squared is the cosine of
            // the angle, and 0.5 means sixty degrees. It does not tell which side the run goes to;
            // the last check of the test looks at that.
            const int64_t dot = int64_t(run[minusX].x) * c.x + int64_t(run[minusX].z) * c.z;
            EXPECT_NEAR(double(dot) / (double(d) * d), 0.5, 0.01) << c.x << " " << c.z;
            ASSERT_EQ(g.P().GetCommandId(), COMMAND_RUNTO);
            // Starting the one-two only gives the passer the command. The order point is written
            // when that command is executed, so it has to run once before the point can be
            // compared.
            g.P().m_pCommand->Execute(); // he sets off for the point
            EXPECT_EQ(g.P().m_OrderPoint.x, r.x);
            EXPECT_EQ(g.P().m_OrderPoint.z, r.z);
        }
        // The same run at both ends, turned.
        EXPECT_NEAR(run[0].x, run[1].x, 8) << c.x << " " << c.z;
        EXPECT_NEAR(run[0].z, run[1].z, 8) << c.x << " " << c.z;
        // Toward the goal he attacks, never away from it.
        EXPECT_GT(run[0].x, c.x > 0 ? 0 : c.x) << c.x << " " << c.z;
    }
}
