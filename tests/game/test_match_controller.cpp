// Match set-up and the tick: every match type between any two teams, the first state and
// the clock, drills, periods, the tactics cadence and the per-match resets.
#include "MatchFixture.h"

#include "app/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
// Gives each test its own pack and a way to start a match. Tests then drive the world either by
// whole frames or by calling the controller and manager directly after setting the state they
// need.
class MatchController : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a pack
    // that did not open.
    void SetUp() override { ASSERT_TRUE(m_Pack.bOpen); }

    // Builds a world, loads both teams and only then starts the match, because StartMatch sets up
    // the teams already loaded. Tests that must change a setting before the start do these steps
    // by hand instead.
    std::unique_ptr<MatchWorld> Start(int type, int a = 0, int b = 1, int human = kNoTeam)
    {
        auto w = MakeMatch(human);
        w->LoadTeams(a, b);
        w->controller.StartMatch(type);
        return w;
    }

    BuiltPack m_Pack;
};

TEST_F(MatchController, EveryTypeTicksBetweenAnyTwoTeams)
{
    // The ids -1 and 208 lie just outside the range at either end and must come out as usable
    // teams; 55 against 55 has a team play itself.
    const struct
    {
        int a, b;
    } pairs[] = {{0, 1}, {207, 100}, {-1, 208}, {55, 55}};
    for (int type = 0; type <= 8; ++type)
        for (const auto& pair : pairs)
        {
            // Seeding from the type and the pair makes a failing combination repeatable. For type
            // 0 with team -1 the sum is negative and wraps to a large unsigned seed, which is well
            // defined.
            GameSrand(uint32_t(type * 31 + pair.a));
            auto w = Start(type, pair.a, pair.b, type % 2 ? 0 : kNoTeam);
            for (int tick = 0; tick < 3000; ++tick)
                w->Frame();
            const MatchContext& c = w->Context();
            EXPECT_GE(w->A().m_nTeamId, 0) << type;
            EXPECT_LT(w->B().m_nTeamId, kTeamCount) << type;
            // The intro and line-up states are tested separately because their values lie above
            // MATCH_FULLTIME.
            EXPECT_TRUE(c.m_nState >= 0 &&
                        (c.m_nState <= MATCH_FULLTIME || c.m_nState == MATCH_INTRO ||
                         c.m_nState == MATCH_LINEUP))
                << type << " " << c.m_nState;
            EXPECT_GE(c.m_nClock, 0);
        }
}

TEST_F(MatchController, EveryTeamIdStartsAndTicks)
{
    // One world serves all the ids, so each start also has to cope with what the match before it
    // left behind.
    auto w = MakeMatch();
    for (int id = 0; id < kTeamCount; ++id)
    {
        // Spreads the opponents over the whole range instead of pairing neighbours: team 0 meets
        // 11 and team 1 meets 48.
        const int other = (id * 37 + 11) % kTeamCount;
        w->LoadTeams(id, other);
        w->controller.StartMatch(id % 9);
        ASSERT_EQ(w->A().m_nTeamId, id);
        ASSERT_EQ(w->B().m_nTeamId, other);
        ASSERT_LT(w->A().m_nFormation, kFormationCount);
        for (int tick = 0; tick < 120; ++tick)
            w->Frame();
        // The position limit, roughly three times the distance from the centre to a goal line,
        // catches players who run away without bound. Players whose control is 0 take no part and
        // are skipped.
        for (const Team& t : w->manager.m_aTeams)
            for (const Player& p : t.m_aPlayers)
                ASSERT_TRUE(p.m_nControl == 0 ||
                            (std::abs(p.m_Pos.x) < 400000 && std::abs(p.m_Pos.z) < 400000))
                    << id << " " << p.m_nIndex;
    }
}

TEST_F(MatchController, PracticeTypesPlayAtOnceWithTheClockStill)
{
    // Type 5 is left out because it runs as training, like types 7 and 8, and starts in the intro
    // instead of in play.
    for (int type : {1, 2, 3, 4, 6})
    {
        auto w = Start(type, 3, 4, 0);
        EXPECT_EQ(w->controller.m_nMatchMode, type);
        EXPECT_EQ(w->controller.m_nTutorialStep, 1);
        EXPECT_EQ(w->Context().m_nState, MATCH_PLAY) << type;
        for (int tick = 0; tick < 500; ++tick)
        {
            w->Frame();
            ASSERT_EQ(w->Context().m_nState, MATCH_PLAY) << type << " " << tick;
            ASSERT_EQ(w->Context().m_nClock, 0) << type;
        }
    }
}

TEST_F(MatchController, PracticeTypesPutOnlyTheirPlayersOnThePitch)
{
    const struct
    {
        // onA and onB are the numbers of active players expected in each team. Type 5 is uneven,
        // with a full team A against a single opponent.
        int type, onA, onB;
    } cases[] = {{1, 1, 0}, {2, 2, 0}, {3, 2, 2}, {4, 1, 1}, {6, 11, 11}, {5, 11, 1}};
    for (const auto& k : cases)
    {
        auto w = Start(k.type, 3, 4, 0);
        EXPECT_EQ(w->A().CountActivePlayers(), k.onA) << k.type;
        EXPECT_EQ(w->B().CountActivePlayers(), k.onB) << k.type;
    }
    auto w = Start(1, 3, 4, 0);
    // Compares the pointers, so the slot must hold the very controller of the world's inputs and
    // not merely some input.
    EXPECT_EQ(w->A().m_aPlayers[10].m_pInput, w->inputs.GetController(0));
}

TEST_F(MatchController, DrillsRunAsTrainingFromTheirFirstStep)
{
    const struct
    {
        // Whichever drill type is asked for, the mode becomes MODE_TRAINING; what tells the drills
        // apart afterwards is the tutorial step.
        int type, step;
    } cases[] = {{7, 2}, {8, 10}, {5, 1}};
    for (const auto& k : cases)
    {
        auto w = Start(k.type);
        EXPECT_EQ(w->controller.m_nMatchMode, MODE_TRAINING);
        EXPECT_EQ(w->controller.m_nTutorialStep, k.step);
        EXPECT_EQ(w->controller.m_bTutorialDone, 1);
        // Training skips the intro and goes to the kick-off in the first tick.
        EXPECT_EQ(w->Context().m_nState, MATCH_INTRO);
        w->Frame();
        EXPECT_EQ(w->Context().m_nState, MATCH_KICKOFF);
        // The human taker holds the ball on the spot until he kicks off.
        for (int tick = 0; tick < 400; ++tick)
            w->Frame();
        EXPECT_EQ(w->Context().m_nState, MATCH_KICKOFF);
        // The kick-off has moved on to its waiting sub-step, so the unchanged state means that it
        // waits for input and not that its set-up is stuck.
        EXPECT_GE(w->Context().m_nSubStep, 4);
        ASSERT_NE(w->Context().m_pHolder, nullptr);
        EXPECT_NE(w->Context().m_pHolder->m_pInput, nullptr);
        EXPECT_EQ(w->Context().m_nClock, 0) << "no clock in training";
    }
}

TEST_F(MatchController, NormalMatchRunsThroughBothHalvesToFullTime)
{
    auto w = Start(0, 10, 20);
    EXPECT_EQ(w->Context().m_nState, MATCH_INTRO);
    EXPECT_EQ(w->Context().m_nPeriod, 1);
    EXPECT_EQ(w->Context().m_nCaption, -1);
    // Starts at a value no clock takes, so the check below fails if the second half never begins.
    int halfTimeClock = -1;
    int lastPeriod = 1;
    int maxClock = 0;
    long ticks = 0;
    // The tick limit ends the loop if the match hangs; the assertion after it then reports the
    // state reached.
    while (w->Context().m_nState != MATCH_FULLTIME && ticks < 100000)
    {
        w->Frame();
        ++ticks;
        maxClock = std::max(maxClock, w->Context().m_nClock);
        if (w->Context().m_nPeriod != lastPeriod)
        {
            // Watching the period after every frame shows that no period is skipped, which the
            // final state alone could not tell.
            EXPECT_EQ(w->Context().m_nPeriod, lastPeriod + 1);
            lastPeriod = w->Context().m_nPeriod;
            if (lastPeriod == 2)
                halfTimeClock = w->Context().m_nClock;
        }
    }
    ASSERT_EQ(w->Context().m_nState, MATCH_FULLTIME);
    EXPECT_EQ(lastPeriod, 2);
    // The clock counts 6000 to the minute, so a half of 45 minutes is 270000, and one tick adds
    // 90. Added time played in the first half must be gone by now, or the second half would begin
    // late.
    EXPECT_EQ(halfTimeClock, 270000 + 90) << "the second half starts after one step";
    EXPECT_GE(maxClock, 540000 + 6300) << "added time is played";
    EXPECT_EQ(w->Context().m_nClock, 540000 + 90) << "and taken off the clock at the end";
    EXPECT_EQ(w->Context().m_nCaption, 5);
}

TEST_F(MatchController, ShorterHalvesAndExtraTimeLeadToTheShootout)
{
    GameSrand(26);
    auto w = Start(0, 10, 20);
    w->manager.SetHalfLength(2);
    w->controller.SetExtraTimeRule(1);
    int maxPeriod = 1;
    long ticks = 0;
    while (w->Context().m_nState != MATCH_FULLTIME && ticks < 200000)
    {
        // The teams are kept level until the shoot-out.
        if (w->Context().m_nPeriod < 5)
            w->B().m_nGoals = w->A().m_nGoals;
        w->Frame();
        ++ticks;
        maxPeriod = std::max(maxPeriod, w->Context().m_nPeriod);
    }
    EXPECT_EQ(w->Context().m_nState, MATCH_FULLTIME);
    EXPECT_EQ(maxPeriod, 5) << "a draw after extra time goes to penalties";
    EXPECT_GT(w->Context().m_nShootoutKicks, 0);
}

TEST_F(MatchController, IsMatchOverByPeriodRuleAndScore)
{
    // Rule 0 ends a draw after period 2, and the other rules go on. In period 3 a lead ends the
    // match under rules 2 and 3, but rule 1 plays period 4 as well. Period 5 always counts as over
    // here, whatever the score.
    const struct
    {
        int period, rule, a, b;
        bool over;
    } cases[] = {{1, 0, 3, 0, false}, {2, 0, 2, 2, true},  {2, 1, 2, 2, false}, {2, 2, 2, 2, false},
                 {2, 3, 2, 2, false}, {2, 1, 2, 1, true},  {3, 1, 3, 2, false}, {3, 2, 3, 2, true},
                 {3, 3, 3, 2, true},  {3, 3, 2, 2, false}, {4, 1, 2, 2, false}, {4, 1, 3, 2, true},
                 {5, 1, 0, 0, true}};
    auto w = MakeMatch();
    for (const auto& k : cases)
    {
        w->Context().m_nPeriod = k.period;
        w->Context().m_nExtraTimeRule = k.rule;
        w->A().m_nGoals = k.a;
        w->B().m_nGoals = k.b;
        EXPECT_EQ(w->controller.IsMatchOver(), k.over) << k.period << " " << k.rule;
    }
}

TEST_F(MatchController, NextPeriodSwapsSidesAndTheOtherTeamKicksOff)
{
    auto w = Start(0);
    // The period is set by hand, so NextPeriod can be checked without playing the halves before
    // it.
    w->Context().m_nPeriod = 1;
    w->controller.NextPeriod();
    EXPECT_EQ(w->Context().m_nPeriod, 2);
    EXPECT_EQ(w->A().m_nSide, 0);
    EXPECT_EQ(w->B().m_nSide, 1);
    EXPECT_EQ(w->Context().m_nState, MATCH_KICKOFF);
    EXPECT_EQ(w->Context().m_pRestartTeam, &w->B());

    // Moving on from period 4 leads to the shoot-out instead of another kick-off, and team A takes
    // the first turn.
    w->Context().m_nPeriod = 4;
    w->controller.NextPeriod();
    EXPECT_EQ(w->Context().m_nPeriod, 5);
    EXPECT_EQ(w->Context().m_nState, MATCH_PENALTY);
    EXPECT_EQ(w->Context().m_pRestartTeam, &w->A());
}

TEST_F(MatchController, TacticsRunOnEverySixteenthTick)
{
    auto w = Start(1, 0, 1, 0);
    Team& a = w->A();
    for (int tick = 1; tick <= 48; ++tick)
    {
        // 99 serves as a marker that the tactics overwrite. It is written again before each tick,
        // so every tick is judged by itself: among the 48, only 16, 32 and 48 may change it.
        for (int s = 1; s < kTeamPlayers; ++s)
            a.m_aPlayers[s].m_nTacticColumn = 99;
        w->manager.UpdatePlay();
        const bool ran = a.m_aPlayers[5].m_nTacticColumn != 99;
        EXPECT_EQ(ran, tick % 16 == 0) << tick;
    }
}

TEST_F(MatchController, StartMatchClearsWhatTheLastMatchLeft)
{
    auto w = Start(0);
    MatchContext& c = w->Context();
    // Every field gets a value that differs from its starting value, so a reset that is left out
    // shows up below.
    for (Team* t : {&w->A(), &w->B()})
    {
        for (int16_t& s : t->m_anStatistics)
            s = 7;
        t->m_nRedCards = 2;
        t->m_nCardSlot = 4;
        t->m_nGoals = 3;
        t->m_aCards[3].nYellow = 2;
        t->m_aLineup[12].uWantedIndex = 3;
        t->m_nGoalRecordCounter = 9;
    }
    c.m_anTail[0] = 5;
    c.m_anTail[1] = 6;
    c.m_anShootout[3] = 1;
    c.m_nShootoutKicks = 6;
    c.m_bShotPending = 1;
    c.m_pHolder = &w->A().m_aPlayers[4];
    c.m_nTick = 1234;
    c.m_nDifficulty = 2;
    w->controller.m_nMinute = 88;
    // The sprint speeds are noted before the clock is moved, as the reference for fresh players.
    std::vector<int> sprint;
    for (Team* t : {&w->A(), &w->B()})
        for (const Player& p : t->m_aPlayers)
            sprint.push_back(p.m_Motion.m_nSpeedSprint);
    // A late clock would make players look tired if StartMatch worked out their speeds before
    // setting the clock back.
    c.m_nClock = 2 * 540000; // the end of extra time

    w->controller.StartMatch(0);
    // n follows the same order of teams and players in which the speeds were collected; changing
    // one loop means changing the other.
    size_t n = 0;
    for (Team* t : {&w->A(), &w->B()})
        for (const Player& p : t->m_aPlayers)
            EXPECT_EQ(p.m_Motion.m_nSpeedSprint, sprint[n++]) << "nobody starts tired";
    for (Team* t : {&w->A(), &w->B()})
    {
        for (int16_t s : t->m_anStatistics)
            EXPECT_EQ(s, 0);
        EXPECT_EQ(t->m_nRedCards, 0);
        EXPECT_EQ(t->m_nCardSlot, -1);
        EXPECT_EQ(t->m_nGoals, 0);
        EXPECT_EQ(t->m_aCards[3].nYellow, 0);
        EXPECT_EQ(t->m_aLineup[12].uWantedIndex, t->m_aLineup[12].uSquadIndex);
        EXPECT_EQ(t->m_aLineup[3].nStarter, 1);
        EXPECT_EQ(t->m_aLineup[15].nStarter, 0);
        // Possession starts at 1 and not 0, so the two teams begin with equal shares and a total
        // that is not zero.
        EXPECT_EQ(t->m_nPossessionTime, 1);
        EXPECT_EQ(t->m_nGoalRecordCounter, 0);
    }
    EXPECT_EQ(c.m_anTail[0], -1);
    EXPECT_EQ(c.m_anTail[1], -1);
    EXPECT_EQ(c.m_anShootout[3], 0);
    EXPECT_EQ(c.m_nShootoutKicks, 0);
    EXPECT_EQ(c.m_bShotPending, 0);
    EXPECT_EQ(c.m_pHolder, nullptr);
    EXPECT_EQ(c.m_nTick, 0);
    EXPECT_EQ(c.m_nDifficulty, 2) << "settings stay";
    EXPECT_EQ(w->controller.m_nMinute, 0);
    // Added time comes in whole blocks of 6300, that is 70 steps of 90, and there are one to three
    // of them.
    EXPECT_EQ(c.m_nAddedTime % 6300, 0);
    EXPECT_GE(c.m_nAddedTime, 6300);
    EXPECT_LE(c.m_nAddedTime, 18900);
}

TEST_F(MatchController, SecondMatchStartsWithFreshPossession)
{
    auto w = Start(0, 10, 20);
    // The first match is really played out, so the possession figures hold what play leaves in
    // them and not values chosen by the test.
    for (long ticks = 0; w->Context().m_nState != MATCH_FULLTIME && ticks < 100000; ++ticks)
        w->Frame();
    ASSERT_EQ(w->Context().m_nState, MATCH_FULLTIME);
    ASSERT_GE(w->Context().m_nClock, 540000);

    w->controller.StartMatch(0);
    for (Team* t : {&w->A(), &w->B()})
    {
        EXPECT_EQ(t->m_nPossessionTime, 1) << "team " << t->m_nIndex;
        EXPECT_EQ(t->m_nPossessionStart, 0) << "team " << t->m_nIndex;
    }
    EXPECT_EQ(w->manager.PossessionPercent(), 50);
}

TEST_F(MatchController, TickReturnsTheNumberOfPairsPushedApart)
{
    auto w = Start(3);
    // A baseline of no contacts, so the pair counted later can only come from the move made below.
    ASSERT_EQ(w->Frame(), 0) << "the practice positions are apart";
    std::vector<Player*> outfield;
    // Slot 0 is left out, and so are players whose control is 0.
    for (Team* t : {&w->A(), &w->B()})
        for (int j = 1; j < kTeamPlayers; ++j)
            if (t->m_aPlayers[j].m_nControl != 0)
                outfield.push_back(&t->m_aPlayers[j]);
    ASSERT_GE(outfield.size(), 2u);
    Player& a = *outfield[0];
    Player& b = *outfield[1];
    // Puts b 500 units from a, close enough to count as a contact. One frame must separate them
    // completely, since the next is expected to find nothing.
    b.m_Pos = a.m_Pos;
    b.m_Pos.x += 500;
    EXPECT_EQ(w->Frame(), 1);
    EXPECT_EQ(w->Frame(), 0) << "and stay apart";
}

TEST_F(MatchController, ShootoutOnlyStartsInThePenaltyStateAgainAndAgain)
{
    auto w = MakeMatch();
    w->LoadTeams(0, 1);
    // The flag has to be set before StartMatch, which reads it to choose the first state. The
    // second round checks that starting again gives the same shoot-out.
    w->controller.m_bShootoutOnly = 1;
    for (int round = 0; round < 2; ++round)
    {
        w->controller.StartMatch(0);
        EXPECT_EQ(w->Context().m_nState, MATCH_PENALTY) << round;
        EXPECT_EQ(w->Context().m_nPeriod, 5);
        EXPECT_EQ(w->Context().m_nSubStep, 3);
        EXPECT_EQ(w->Context().m_nCaption, 20);
        EXPECT_EQ(w->Context().m_pRestartTeam, &w->A());
    }
    long ticks = 0;
    while (w->Context().m_nState != MATCH_FULLTIME && ticks++ < 20000)
        w->Frame();
    EXPECT_EQ(w->Context().m_nState, MATCH_FULLTIME);
    // Shoot-out goals count in the team's goals here, so a finished shoot-out cannot leave them
    // level.
    EXPECT_NE(w->A().m_nGoals, w->B().m_nGoals);
}

TEST_F(MatchController, LevelSettingIsClampedAndBecomesBothLevels)
{
    const struct
    {
        // The setting is held within 0 to 100, and five points are worth one level, falling from
        // 10 to -10. 73 is 23 above the middle: 23 / 5 is 4 with the rest dropped, so the level is
        // -4.
        int setting, stored, level;
    } cases[] = {{0, 0, 10}, {100, 100, -10}, {-40, 0, 10}, {250, 100, -10}, {73, 73, -4}};
    for (const auto& k : cases)
    {
        auto w = MakeMatch();
        w->LoadTeams(0, 1);
        w->manager.SetLevelSetting(k.setting);
        EXPECT_EQ(w->manager.m_nLevelSetting, k.stored);
        w->controller.StartMatch(0);
        EXPECT_EQ(w->A().m_nAttackLevel, k.level) << k.setting;
        EXPECT_EQ(w->A().m_nDefenceLevel, k.level) << k.setting;
    }
    auto w = MakeMatch();
    w->LoadTeams(0, 1);
    w->controller.StartMatch(0);
    const FormationRecord* f = w->controller.GetFormationRecord(w->A().m_nFormation);
    EXPECT_EQ(w->A().m_nAttackLevel, f->m_nAttackLevel) << "50 keeps the formation's levels";
}

TEST_F(MatchController, NewMinuteChecksStaminaOnlyInNormalMatches)
{
    auto w = Start(0);
    w->manager.SetMatchState(MATCH_PLAY, &w->A(), -1, -1);
    // One step of 90 brings the clock to 6000, exactly the first full minute, so a single Update
    // crosses the boundary.
    w->Context().m_nClock = 5910;
    w->controller.m_nMinute = 0;
    Player& p = w->A().m_aPlayers[6];
    // An entry clock far in the past makes the player appear to have been on the pitch for more
    // than 180 minutes, so the check has clear fatigue to find.
    p.m_pMatchRec->m_nEntryClock = -540000 * 2;
    w->controller.Update();
    EXPECT_EQ(w->controller.m_nMinute, 1);
    EXPECT_GT(p.m_pMatchRec->m_nTimeFatigue, 80);
}

TEST_F(MatchController, TutorialStepIsTakenOnce)
{
    auto w = Start(7);
    w->controller.m_nTutorialStep = 7;
    // Starting a drill leaves the step marked as done, so the mark is cleared before an action can
    // be recorded.
    w->controller.m_bTutorialDone = 0;
    EXPECT_TRUE(w->controller.RecordTutorialAction(7));
    EXPECT_TRUE(w->controller.TakeTutorialStep(7));
    EXPECT_FALSE(w->controller.TakeTutorialStep(7));
}
} // namespace

TEST_F(MatchController, CompetitionMatchPlaysByTheCompetitionWithTheHumanAwayInTeamB)
{
    for (const bool away : {false, true})
    {
        auto w = MakeMatch();
        w->LoadTeams(3, 120);
        CCupLeague& cup = w->controller.m_CupLeague;
        ASSERT_TRUE(cup.SetType(0));
        // The human plays in team A at home and in team B away, and the expectations below follow
        // him by reference.
        cup.m_bHumanHome = away ? 0 : 1;
        cup.m_nExtraTimeRule = 1;
        cup.m_nDifficulty = 2;
        cup.m_nClockStep = 30;
        Team& human = away ? w->B() : w->A();
        Team& other = away ? w->A() : w->B();
        const int otherDefault = other.m_TeamInfo.m_uDefaultFormation;
        const int choice = (human.m_TeamInfo.m_uDefaultFormation + 5) % kFormationCount;
        human.m_nDefaultFormation = static_cast<uint8_t>(choice);
        // Gives the other side a formation that StartMatch must discard in favour of its team's
        // own default, while the human's choice has to survive.
        other.m_nDefaultFormation = static_cast<uint8_t>((otherDefault + 7) % kFormationCount);
        w->manager.SetLevelSetting(0);
        GameSrand(11);
        w->controller.StartMatch(0);

        EXPECT_EQ(human.m_nFormation, choice) << away;
        EXPECT_EQ(other.m_nFormation, otherDefault) << away;
        EXPECT_EQ(other.m_nDefaultFormation, otherDefault) << away;
        EXPECT_EQ(human.m_nAttackLevel, 10) << "the level setting goes to the human's side";
        EXPECT_EQ(w->Context().m_nExtraTimeRule, 1);
        EXPECT_EQ(w->Context().m_nDifficulty, 2);
        EXPECT_EQ(w->manager.m_nClockStep, 30);
        EXPECT_GE(w->controller.m_nWeather, 0);
        EXPECT_LE(w->controller.m_nWeather, 2);
        EXPECT_LE(w->controller.m_bNight, 1);
    }
}

TEST_F(MatchController, CompetitionWeatherIsDrawnAndFriendliesKeepTheirs)
{
    int seen[3] = {};
    auto cup = MakeMatch();
    cup->LoadTeams(0, 1);
    cup->controller.m_CupLeague.SetType(6);
    // Each seed gives one draw. At 6, 2 and 2 in 10, sixty draws average 36, 12 and 12, which
    // leaves the comparisons below plenty of room.
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        GameSrand(seed);
        cup->controller.StartMatch(0);
        seen[cup->controller.m_nWeather] += 1;
    }
    EXPECT_GT(seen[0], seen[1]); // 6 in 10 clear, 2 rain, 2 snow
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);

    auto w = MakeMatch();
    w->LoadTeams(0, 1);
    // No competition type is set in this world, so the weather and the extra time rule chosen
    // beforehand must pass through StartMatch unchanged.
    w->controller.m_nWeather = 2;
    w->controller.SetExtraTimeRule(3);
    w->controller.StartMatch(0);
    EXPECT_EQ(w->controller.m_nWeather, 2);
    EXPECT_EQ(w->Context().m_nExtraTimeRule, 3);
}
