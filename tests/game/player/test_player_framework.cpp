// State and command ids, switching rules and the per-tick default-command rule.
#include "game/SimFixture.h"
#include "game/human/CInputController.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
struct IdName
{
    int id;
    const char* name;
};

// The ids are written as plain numbers so that a renumbered enumerator fails the test. States and
// commands are numbered separately: FOOL is state 10 but command 12. The gap at 22 is checked as
// an unknown id further down.
const IdName kStates[] = {
    {1, "WAIT"},
    {2, "TRAP"},
    {3, "RUNON"},
    {4, "TURNON"},
    {5, "RUNTO"},
    {6, "TURNTO"},
    {7, "SHOOT"},
    {8, "LONGPASS"},
    {9, "SHORTPASS"},
    {10, "FOOL"},
    {11, "TACKLE"},
    {12, "SLIDETACKLE"},
    {13, "INERTIA"},
    {14, "SPECIALDRIBBLE"},
    {15, "THROWIN"},
    {16, "PLACEMENT"},
    {17, "RUNTOWITHBALL"},
    {18, "TURNONWITHBALL"},
    {19, "REFEREE_RAISECARD"},
    {20, "EMOTION"},
    {21, "GK_GUARD"},
    {23, "GK_KICKOUT"},
    {24, "GK_SAVE"},
    {25, "GK_MOVE"},
};

const IdName kCommands[] = {
    {1, "WAIT"},
    {2, "INPUTHANDLE"},
    {3, "RUNTO"},
    {5, "GETBALL"},
    {6, "TURNTO"},
    {7, "TURNON"},
    {8, "DRIBBLE"},
    {9, "SHORTPASS"},
    {10, "LONGPASS"},
    {11, "SHOOT"},
    {12, "FOOL"},
    {13, "TACKLE"},
    {14, "SLIDETACKLE"},
    {15, "PRESS"},
    {16, "THROWIN"},
    {17, "PLACEMENT"},
    {18, "GK_WAIT"},
    {20, "GK_KICKOUT"},
    {22, "REFEREE_RAISECARD"},
    {23, "EMOTION"},
};
} // namespace

TEST(PlayerFramework, EveryStateIdMapsToItsClassAndName)
{
    auto w = MakeWorld();
    Player& p = w->A(3);
    for (const IdName& s : kStates)
    {
        // Every listed state has to accept a null parameter. One player goes through them all in
        // turn, so each state is also entered with the previous one still unfinished or just left.
        p.ChangeState(s.id, nullptr);
        ASSERT_NE(p.m_pState, nullptr);
        EXPECT_EQ(p.m_pState->GetId(), s.id);
        EXPECT_EQ(std::string(p.m_pState->GetName()), s.name);
        EXPECT_EQ(p.m_nStateId, s.id);
    }
}

TEST(PlayerFramework, UnknownStateIdsKeepTheCurrentObject)
{
    auto w = MakeWorld();
    Player& p = w->A(3);
    p.ChangeState(STATE_RUNTO, nullptr);
    PlayerState* before = p.m_pState;
    for (int id : {0, 22, 26, 100, -1})
    {
        // An unknown id is still recorded in m_nStateId while the old object stays in place. The
        // two can therefore disagree, and m_pState->GetId() is the one that tells which state is
        // really running.
        p.ChangeState(id, nullptr);
        EXPECT_EQ(p.m_pState, before) << id;
        EXPECT_EQ(p.m_nStateId, id);
    }
}

TEST(PlayerFramework, EveryCommandIdMapsToItsClassAndName)
{
    auto w = MakeWorld();
    Player& p = w->A(3);
    for (const IdName& c : kCommands)
    {
        p.SetCommand(c.id, nullptr);
        ASSERT_NE(p.m_pCommand, nullptr);
        EXPECT_EQ(p.m_pCommand->GetId(), c.id);
        EXPECT_EQ(std::string(p.m_pCommand->GetName()), c.name);
    }
}

TEST(PlayerFramework, UnknownCommandIdsKeepTheCurrentObjectAndZeroClearsIt)
{
    auto w = MakeWorld();
    Player& p = w->A(3);
    p.SetCommand(COMMAND_PRESS, nullptr);
    PlayerCommand* before = p.m_pCommand;
    // These are gaps in the command numbering and ids past its end. The current command survives
    // them, whereas 0 is a valid request that removes it; for states, 0 counts as unknown and
    // removes nothing.
    for (int id : {4, 19, 21, 24, 99})
    {
        p.SetCommand(id, nullptr);
        EXPECT_EQ(p.m_pCommand, before) << id;
    }
    p.SetCommand(COMMAND_NONE, nullptr);
    EXPECT_EQ(p.m_pCommand, nullptr);
}

TEST(PlayerFramework, ChangeStateClearsCountsExceptForTheDribbleStates)
{
    struct Case
    {
        int id;
        bool keeps;
    };
    // WAIT and INERTIA keep the counts as well as the two dribbling states, so a skill move
    // sequence survives a short stop between touches. RUNTO and TACKLE stand for the states that
    // end it.
    const Case cases[] = {{STATE_WAIT, true},           {STATE_INERTIA, true},
                          {STATE_SPECIALDRIBBLE, true}, {STATE_RUNTOWITHBALL, true},
                          {STATE_RUNTO, false},         {STATE_TACKLE, false}};
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        Player& p = w->A(4);
        p.m_nChallengeCount = 3;
        p.m_nSkillMoveCount = 2;
        p.m_nSkillMoveDelay = 5;
        p.m_AiStar.m_uState = kStarArmed;
        p.ChangeState(c.id, nullptr);
        EXPECT_EQ(p.m_nChallengeCount, c.keeps ? 3 : 0) << c.id;
        EXPECT_EQ(p.m_nSkillMoveCount, c.keeps ? 2 : 0) << c.id;
        // The delay is reset to 16, not to 0, so it is the one field here whose cleared value
        // differs from zero.
        EXPECT_EQ(p.m_nSkillMoveDelay, c.keeps ? 5 : 16) << c.id;
        EXPECT_EQ(p.m_AiStar.m_uState, c.keeps ? kStarArmed : 0u) << c.id;
    }
}

TEST(PlayerFramework, TouchDelayIsClearedOnlyWhenTheStateChanges)
{
    auto w = MakeWorld();
    Player& p = w->A(4);
    p.ChangeState(STATE_RUNTO, nullptr);
    // Set after the first change, because entering RUNTO from another state would have cleared it.
    p.m_nTouchDelay = 30;
    p.ChangeState(STATE_RUNTO, nullptr);
    EXPECT_EQ(p.m_nTouchDelay, 30);
    // Re-entering the same state still updates the previous id, so m_nPrevStateId can equal
    // m_nStateId and does not prove that the state changed.
    EXPECT_EQ(p.m_nPrevStateId, STATE_RUNTO);
    p.ChangeState(STATE_WAIT, nullptr);
    EXPECT_EQ(p.m_nTouchDelay, 0);
}

TEST(PlayerFramework, ForceStateResumesThePausedRun)
{
    auto w = MakeWorld();
    Player& p = w->A(4);
    // The run is paused before the player leaves it for TURNTO. ForceState must both point back at
    // this same member object and lift the pause; otherwise the run would be current but stay
    // suspended.
    p.m_StateRunTo.Pause();
    p.ChangeState(STATE_TURNTO, nullptr);
    p.ForceState(STATE_RUNTO);
    EXPECT_EQ(p.m_pState, &p.m_StateRunTo);
    EXPECT_FALSE(p.m_StateRunTo.IsPaused());
    EXPECT_EQ(p.m_nPrevStateId, STATE_TURNTO);
}

TEST(PlayerFramework, DefaultCommandFollowsControl)
{
    auto w = MakeWorld();
    CInputController controller(0, 0, nullptr);
    Player& p = w->A(5);
    p.ChangeState(STATE_WAIT, nullptr);
    p.AttachInput(&controller);
    // Control is 1 while a controller is attached and 2 once it is taken away. The tick's default
    // command follows this value: INPUTHANDLE for 1, WAIT for this outfield player at 2.
    EXPECT_EQ(p.m_nControl, 1);
    p.Update();
    EXPECT_EQ(p.GetCommandId(), COMMAND_INPUTHANDLE);
    // The controller is taken away: INPUTHANDLE goes, WAIT comes at the next tick.
    p.AttachInput(nullptr);
    p.Update();
    EXPECT_EQ(p.GetCommandId(), COMMAND_WAIT);
    EXPECT_EQ(p.m_nControl, 2);
}

TEST(PlayerFramework, NoDefaultCommandDuringTheIntroOrForTheReferee)
{
    auto w = MakeWorld();
    w->Context().m_nState = MATCH_INTRO;
    Player& p = w->A(5);
    p.SelectDefaultCommand();
    EXPECT_EQ(p.m_pCommand, nullptr);
    w->Context().m_nState = MATCH_PLAY;
    Player& referee = w->manager.m_Referee;
    // Cleared first, so that a null command afterwards shows that the selection gave the referee
    // nothing.
    referee.SetCommand(COMMAND_NONE, nullptr);
    referee.SelectDefaultCommand();
    EXPECT_EQ(referee.m_pCommand, nullptr);
}

TEST(PlayerFramework, ComputerKeeperGetsGkWaitEveryTime)
{
    auto w = MakeWorld();
    Player& keeper = w->A(0);
    keeper.SelectDefaultCommand();
    EXPECT_EQ(keeper.GetCommandId(), COMMAND_GK_WAIT);
    w->Context().m_nState = MATCH_THROWIN; // a restart being set up: WAIT
    // Without this the keeper would still hold GK_WAIT from the first half of the test, and WAIT
    // could not be put down to a fresh selection.
    keeper.SetCommand(COMMAND_NONE, nullptr);
    keeper.SelectDefaultCommand();
    EXPECT_EQ(keeper.GetCommandId(), COMMAND_WAIT);
}

TEST(PlayerFramework, TurnStepIsAtMost4096ATick)
{
    struct Case
    {
        uint16_t from, target, expected;
        bool changed;
    };
    // Angles are 16-bit and wrap, so a turn takes the shorter way round: 0xF800 to 0x0400 is only
    // 0x0C00 across zero and is finished in one step. A target exactly half a turn away is
    // approached downwards, as in 0xF000 to 0xE000 and 0x0000 to 0xF000. The result is false when
    // the angle is already on target.
    const Case cases[] = {
        {0xF800, 0x0400, 0x0400, true}, {0xF000, 0x7000, 0xE000, true},
        {0x0000, 0x2000, 0x1000, true}, {0x1234, 0x1234, 0x1234, false},
        {0x0000, 0xF000, 0xF000, true}, {0x0000, 0x8000, 0xF000, true},
    };
    auto w = MakeWorld();
    Player& p = w->A(2);
    for (const Case& c : cases)
    {
        p.m_uAngle = c.from;
        EXPECT_EQ(p.TurnStep(c.target), c.changed);
        EXPECT_EQ(p.m_uAngle, c.expected);
        // The direction is the top four bits of the angle, one of 16 sectors, and must be updated
        // with it: 0xE000 gives 14. One full step of 4096 is exactly one sector.
        EXPECT_EQ(p.m_uDir, c.expected >> 12);
    }
}

TEST(PlayerFramework, SpeedTableForAttributes0And99)
{
    struct Case
    {
        int s, walk, jog, run, sprint;
    };
    // The run speeds fit 200 plus 6 for each attribute point, 200 + 6 * 99 = 794. Sprint is a
    // quarter more with the fraction dropped: 794 * 5 / 4 = 992.5 becomes 992.
    const Case cases[] = {{0, 43, 116, 200, 250}, {99, 170, 460, 794, 992}};
    auto w = MakeWorld();
    Player& p = w->A(2);
    for (const Case& c : cases)
    {
        p.m_pInfo->Bytes()[26] = static_cast<uint8_t>(c.s);
        // Writing the attribute byte alone leaves the speeds as they were; they are derived here.
        p.UpdateAttributes();
        EXPECT_EQ(p.m_Motion.m_nSpeedWalk, c.walk);
        EXPECT_EQ(p.m_Motion.m_nSpeedJog, c.jog);
        EXPECT_EQ(p.m_Motion.m_nSpeedRun, c.run);
        EXPECT_EQ(p.m_Motion.m_nSpeedSprint, c.sprint);
    }
}

TEST(PlayerFramework, FatigueSteps)
{
    struct Case
    {
        int extra, cost;
    };
    // The cost goes up by 5 just after 80 and again just after 100, so 80 and 100 themselves still
    // belong to the lower step.
    const Case cases[] = {{80, 0}, {81, 5}, {100, 5}, {101, 10}};
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        Team& t = w->manager.m_aTeams[0];
        Player& p = w->A(2);
        // With the flag set, the update starts from the saved attributes, 60 for this player, and
        // writes the reduced values to his info bytes. Fatigue is thus taken from the base value
        // and not from an already lowered one.
        t.m_bBaseAttributesSaved = 1;
        for (int i = 0; i < 6; ++i)
            t.m_aBaseAttributes[2][i] = 60;
        // Form 1 is neutral: with an extra fatigue of 80 the result is exactly the base 60, so any
        // drop in the other rows comes from fatigue alone.
        p.m_pMatchRec->m_nForm = 1;
        p.m_pMatchRec->m_nExtraFatigue = c.extra;
        p.UpdateAttributes();
        EXPECT_EQ(p.InfoByte(22), 60 - c.cost) << c.extra;
        EXPECT_EQ(p.InfoByte(30), 60 - c.cost) << c.extra;
    }
}

TEST(PlayerFramework, StaminaNeverBetween1And9)
{
    auto w = MakeWorld();
    Player& p = w->A(2);
    // The two values fit 100 minus the extra fatigue, with a result below 10 reported as 0: 91
    // would leave 9 and gives 0, while 90 leaves exactly 10 and is kept.
    p.m_pMatchRec->m_nExtraFatigue = 91;
    EXPECT_EQ(p.GetStamina(), 0);
    p.m_pMatchRec->m_nExtraFatigue = 90;
    EXPECT_EQ(p.GetStamina(), 10);
}

TEST(PlayerFramework, MoveSkipsPlayersOffThePitch)
{
    auto w = MakeWorld();
    Player& p = w->A(2);
    p.m_Pos = Vec3{100, 0, 200};
    p.m_Vel = Vec3{16, 0, -32};
    p.m_uAngle = 0x4000;
    // One move adds the velocity once and refreshes the render copies. Positions are kept in
    // sixteenths of a render unit: z goes from 200 to 168, which is drawn at 168 >> 4 = 10.
    p.Move();
    EXPECT_EQ(p.m_Pos.x, 116);
    EXPECT_EQ(p.m_RenderPos.z, 168 >> 4);
    EXPECT_EQ(p.m_nRenderAngle, 0x4000);
    p.SetActive(false);
    // The velocity is still set, so an unchanged x of 116 shows that the whole step is skipped for
    // an inactive player.
    p.Move();
    EXPECT_EQ(p.m_Pos.x, 116);
}

TEST(PlayerFramework, TakeBallByTheHolderKeepsOneTwoAndNeverTriggersOffside)
{
    auto w = MakeWorld();
    Player& p = w->A(7);
    // He must be the holder before the lists are filled. Taking the ball as a new holder while on
    // the offside list would stop play, as the next test shows.
    p.TakeBall();
    w->Context().m_apOneTwoPasser[0] = &p;
    w->Context().m_apOffside[0] = &p;
    p.TakeBall();
    EXPECT_EQ(w->Context().m_apOneTwoPasser[0], &p);
    EXPECT_EQ(w->Context().m_nState, MATCH_PLAY);
}

TEST(PlayerFramework, TakeBallFromOffsideListSetsOffside)
{
    auto w = MakeWorld();
    Player& p = w->A(9);
    // Slot 3 rather than the first, so the whole list has to be searched and not only its start.
    // The matching entry is emptied once the offside has been given, and the restart goes to the
    // other team.
    w->Context().m_apOffside[3] = &p;
    p.TakeBall();
    EXPECT_EQ(w->Context().m_nState, MATCH_OFFSIDE);
    EXPECT_EQ(w->Context().m_pRestartTeam, &w->manager.m_aTeams[1]);
    EXPECT_EQ(w->Context().m_apOffside[3], nullptr);
}

TEST(PlayerFramework, TakeBallMoraleByWhoTouchedTheBallLast)
{
    enum From
    {
        FROM_OPPONENT_FEET,
        FROM_OPPONENT_TOUCH,
        FROM_MATE_FEET,
        FROM_MATE_TOUCH,
        FROM_ONE_TWO,
        FROM_OWN_TOUCH,
        FROM_OPPONENT_FEET_OUT_OF_PLAY,
    };
    struct Case
    {
        From from;
        int own, other;
    };
    // Both teams start at 50. Winning the ball from an opponent gives 20 and costs him 10;
    // receiving it from a mate gives 10, or 20 when it completes a one-two. Picking up one's own
    // touch changes nothing, and neither does taking the ball while play is stopped.
    const Case cases[] = {
        {FROM_OPPONENT_FEET, 70, 40},
        {FROM_OPPONENT_TOUCH, 70, 40},
        {FROM_MATE_FEET, 60, 50},
        {FROM_MATE_TOUCH, 60, 50},
        {FROM_ONE_TWO, 70, 50},
        {FROM_OWN_TOUCH, 50, 50},
        {FROM_OPPONENT_FEET_OUT_OF_PLAY, 50, 50},
    };
    for (const Case& k : cases)
    {
        auto w = MakeWorld();
        MatchContext& c = w->Context();
        Player& p = w->A(7);
        Player& mate = w->A(4);
        Player& opponent = w->B(5);
        switch (k.from)
        {
        // Falls through so that the opponent holds the ball exactly as in the next case; only the
        // match state differs, which makes it the cause of the unchanged morale.
        case FROM_OPPONENT_FEET_OUT_OF_PLAY:
            c.m_nState = MATCH_THROWIN;
            c.m_nSubStep = 3;
            [[fallthrough]];
        case FROM_OPPONENT_FEET:
            opponent.TakeBall();
            break;
        case FROM_OPPONENT_TOUCH:
            c.m_pLastToucher = &opponent;
            break;
        case FROM_MATE_FEET:
            mate.TakeBall();
            break;
        case FROM_MATE_TOUCH:
            c.m_pLastToucher = &mate;
            break;
        // The last toucher is a mate as in the case above, so the extra 10 comes only from the
        // receiver being listed as the one-two passer.
        case FROM_ONE_TWO:
            c.m_pLastToucher = &mate;
            c.m_apOneTwoPasser[0] = &p;
            break;
        case FROM_OWN_TOUCH:
            c.m_pLastToucher = &p;
            break;
        }
        // Set after the switch, because the TakeBall calls in it apply the same morale rule and
        // would shift the starting values.
        w->manager.m_aTeams[0].m_nMorale = 50;
        w->manager.m_aTeams[1].m_nMorale = 50;
        p.TakeBall();
        EXPECT_EQ(w->manager.m_aTeams[0].m_nMorale, k.own) << "case " << k.from;
        EXPECT_EQ(w->manager.m_aTeams[1].m_nMorale, k.other) << "case " << k.from;
        EXPECT_EQ(c.m_pHolder, &p) << "case " << k.from;
    }
}

TEST(PlayerFramework, FoulsByKindAndPlace)
{
    struct Case
    {
        int kind;
        int fouler;
        int victimX;
        bool booked;
        int state;
    };
    // Team A (side 1) defends the goal at -x.
    const Case cases[] = {
        {1, 3, 0, false, MATCH_FREEKICK},   {1, 3, -100000, false, MATCH_PENALTY},
        {2, 3, 0, true, MATCH_CARD},        {2, 0, 0, false, MATCH_FREEKICK},
        {3, 3, -100000, false, MATCH_CARD},
    };
    for (const Case& c : cases)
    {
        auto w = MakeWorld();
        Player& fouler = w->A(c.fouler);
        Player& victim = w->B(8);
        victim.m_Pos = Vec3{c.victimX, 0, 0};
        fouler.CommitFoul(c.kind, &victim);
        EXPECT_EQ(w->Context().m_nState, c.state) << c.kind;
        EXPECT_EQ(w->manager.m_aTeams[0].m_anStatistics[STAT_YELLOW_CARDS], c.booked ? 1 : 0);
        if (c.state == MATCH_PENALTY)
        {
            // The restart value for a penalty is the sign of the end it is taken at, here -1 for
            // the goal at -x, and not a pitch coordinate.
            EXPECT_EQ(w->Context().m_nRestartX, -1);
        }
    }
}

TEST(PlayerFramework, SecondBookingIsAPlainFoul)
{
    auto w = MakeWorld();
    Player& fouler = w->A(4);
    // Cards are stored by squad slot, not by the index used to fetch the player. Writing the
    // earlier booking here directly leaves the statistic at 0, so the last check shows that the
    // second one is not counted either.
    w->manager.m_aTeams[0].m_aCards[fouler.m_pInfo->m_uSquadSlot].nYellow = 1;
    fouler.CommitFoul(2, &w->B(8));
    EXPECT_EQ(w->Context().m_nState, MATCH_FREEKICK);
    EXPECT_EQ(w->manager.m_aTeams[0].m_anStatistics[STAT_YELLOW_CARDS], 0);
}
