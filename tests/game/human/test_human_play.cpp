// The human's footballer: the input command's choices, running on and slowing down, the
// kicks of the aim control's orders and the skill moves.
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
    const Case cases[] = {{MATCH_PLAY, 0, true},    {MATCH_KICKOFF, 4, false},
                          {MATCH_GOAL, 4, false},   {MATCH_THROWIN, 3, false},
                          {MATCH_THROWIN, 4, true}, {MATCH_INTRO, 4, false}};
    for (const Case& c : cases)
    {
        HumanWorld g;
        g.B(9).TakeBall();
        g.Context().m_nState = c.state;
        g.Context().m_nSubStep = c.subStep;
        g.P().ChangeState(STATE_WAIT, nullptr);
        g.Decide(kKeyRight);
        EXPECT_EQ(g.P().m_nStateId == STATE_RUNON, c.runs) << c.state << " " << c.subStep;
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
    g.Decide(kKeyDown);
    EXPECT_EQ(g.P().m_nStateId, STATE_TURNON);
}

TEST(HumanCommand, AnArmedDashInTheFacingSprints)
{
    HumanWorld g;
    g.B(9).TakeBall();
    PlayWorld::Place(g.B(9), 40000, 0, 12);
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
    PlayWorld::Place(g.P(), 0, 0, GetDirection16(8000, 3000));
    g.Decide(kKeyUp);
    EXPECT_EQ(g.P().m_nStateId, STATE_RUNON);
    EXPECT_EQ(GetDirection16(g.P().m_Vel.x, g.P().m_Vel.z), GetDirection16(8000, 3000));
}

TEST(HumanCommand, TheHolderDribblesAtOnceInHisFacingAndSlowsDownWithoutThePad)
{
    HumanWorld g;
    g.GiveBall(g.P());
    const RunToParam run{RUN_PLAIN, 0, 1, Vec3{30000, 0, 0}, 0};
    g.P().ChangeState(STATE_RUNTO, &run);
    g.keys.m_nKeys = kKeyRight;
    g.P().m_pCommand->Execute(); // the run has not finished
    EXPECT_EQ(g.P().m_nStateId, STATE_RUNTOWITHBALL);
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
    g.P().ChangeState(STATE_RUNON, &run);
    EXPECT_EQ(g.P().m_Pos.x, 10000 - 22400);
    EXPECT_EQ(g.P().m_Pos.z, 0);
    // A penalty at the positive end: nobody enters beyond x = 92160.
    g.Context().m_nState = MATCH_PENALTY;
    g.Context().m_nPrevSubStep = 4;
    g.PlaceBall(kPenaltySpotX, 0, 0);
    PlayWorld::Place(g.P(), 95000, 30000, 4);
    g.P().ChangeState(STATE_RUNON, &run);
    g.P().m_pState->Update();
    EXPECT_EQ(g.P().m_Pos.x, 92160);
    // The bounds of the pitch end the run.
    g.Context().m_nState = MATCH_PLAY;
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
    run.vBoundA = Vec3{0, 0, 0};
    run.vBoundB = Vec3{20000, 0, 0};
    PlayWorld::Place(g.P(), 1000, 500, 12);
    g.P().ChangeState(STATE_RUNON, &run);
    EXPECT_EQ(g.P().m_nStateId, STATE_RUNON);
    g.P().m_Pos.x = -3000; // he ran back over the line through A
    g.P().m_pState->Update();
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
        g.P().m_nSpeed = sprint ? g.P().m_Motion.m_nSpeedSprint : g.P().m_Motion.m_nSpeedRun;
        g.P().ChangeState(STATE_INERTIA, nullptr);
        const CBall& ball = g.Ball();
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
    g.PlaceBall(500, 0, 0);
    // A skill move under way keeps him from trapping or turning with the ball.
    g.controller.m_Star.m_uState = 0xC0500000u;
    g.keys.m_nKeys = kKeyRight;
    g.P().m_pState->Update();
    EXPECT_EQ(g.P().m_Pos.x, 500 - 800);
    EXPECT_EQ(g.P().m_Vel.x, 0);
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
    const Case cases[] = {{0, 71}, {0x200000, 75}, {0x400000, 75}, {0x100000, 71}};
    for (const Case& c : cases)
    {
        HumanWorld g;
        g.GiveBall(g.P());
        g.P().ChangeState(STATE_INERTIA, nullptr);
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
    bool handled = true;
    EXPECT_EQ(g.P().HandleInputWithBall(&handled), 0);
    EXPECT_FALSE(handled);
    g.aim.m_bCharging = 1;
    g.aim.m_nOrderCode = 0x400000;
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

    g.P().ChangeState(STATE_WAIT, nullptr);
    g.Context().m_nSubStep = 5;
    g.Order(0x200000, 100);
    EXPECT_EQ(g.P().HandleInputWithBall(&handled), 0);
    EXPECT_FALSE(handled);
    g.P().m_nIndex = 7;
}

TEST(HumanKicks, NoPassDuringACardAndARunToAnUnreachableBall)
{
    HumanWorld g;
    g.GiveBall(g.P());
    g.Context().m_nState = MATCH_CARD;
    g.Order(0x200000, 100);
    bool handled = true;
    g.P().HandleInputWithBall(&handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(g.P().m_nStateId, STATE_WAIT);

    // Standing with the ball out of every action's reach: he runs to it.
    g.Context().m_nState = MATCH_PLAY;
    g.PlaceBall(6000, 0, 0);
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
        p.m_nBallDist = c.ballDist;
        EXPECT_EQ(p.HandleMoveInput(), c.started) << std::hex << c.star << " " << c.state;
        EXPECT_EQ(p.m_nStateId, c.stateAfter) << std::hex << c.star << " " << c.state;
        if (c.started)
        {
            EXPECT_EQ(p.GetStarRecord()->m_uState, 0u);
        }
    }
}
