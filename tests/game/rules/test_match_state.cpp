// The match-state machine: SetMatchState as the only setter with its refusals, captions
// and possession clock; the dispatch results; the bookkeeping of play.
#include "game/MatchFixture.h"

#include "app/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace
{
// Puts the state machine into chosen situations and checks what it leaves in the context, the
// teams and the referee. Tests change state through SetMatchState, then call M().Update() for a
// tick of the state's handler or M().UpdatePlay() for the bookkeeping alone; counters, scores and
// flags are written straight into the context and teams. Several tests return to MATCH_PLAY
// between requests, because a request for the state already held is refused. One test scans the
// source text instead, and the last feeds random requests into a whole match.
class MatchState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World = MakeMatch();
        m_World->LoadTeams(0, 1);
        m_World->controller.StartMatch(0);
    }

    MatchContext& C() { return m_World->Context(); }
    TeamManager& M() { return m_World->manager; }

    BuiltPack m_Pack;
    std::unique_ptr<MatchWorld> m_World;
};

TEST(MatchStateSource, OnlySetMatchStateWritesTheState)
{
    const std::filesystem::path src = std::filesystem::path(STK_TEST_SOURCE_DIR) / ".." / "src";
    // A single = matches and == does not, so comparisons are left out; m_nStateTicks does not
    // match either, because an operator must follow the name. The scan sees raw text, so an
    // assignment in a comment or a default member initialiser written with = counts too.
    const std::regex write(R"(\bm_nState\s*(=[^=]|\+=|-=|\+\+|--))");
    int writers = 0;
    // Throws when the directory is missing, so a wrong path fails the test instead of finding no
    // writers.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        for (auto it = std::sregex_iterator(body.begin(), body.end(), write);
             it != std::sregex_iterator(); ++it)
        {
            EXPECT_EQ(entry.path().filename(), "TeamManager.cpp") << entry.path();
            ++writers;
        }
    }
    EXPECT_EQ(writers, 2) << "the state and its practice-mode form, both in SetMatchState";
}

TEST_F(MatchState, RepeatedStateIsRefusedExceptTheIntro)
{
    M().SetMatchState(MATCH_FREEKICK, &m_World->B(), 1000, 2000);
    C().m_nSubStep = 2;
    C().m_nStateTicks = 55;
    M().SetMatchState(MATCH_FREEKICK, &m_World->A(), 5, 5);
    EXPECT_EQ(C().m_pRestartTeam, &m_World->B());
    EXPECT_EQ(C().m_nRestartX, 1000);
    EXPECT_EQ(C().m_nSubStep, 2);
    EXPECT_EQ(C().m_nStateTicks, 55);

    M().SetMatchState(MATCH_INTRO, &m_World->A(), 0, 0);
    C().m_nStateTicks = 40;
    M().m_nIntroShot = 3;
    M().SetMatchState(MATCH_INTRO, &m_World->A(), 0, 0);
    EXPECT_EQ(C().m_nStateTicks, 0);
    EXPECT_EQ(M().m_nIntroShot, -1);
}

TEST_F(MatchState, ShootoutIgnoresGoalsCornersAndGoalKicks)
{
    M().SetMatchState(MATCH_PLAY, &m_World->A(), -1, -1);
    C().m_nPeriod = 5;
    for (int state : {MATCH_GOAL, MATCH_GOALKICK, MATCH_CORNER})
    {
        M().SetMatchState(state, &m_World->B(), 0, 0);
        EXPECT_EQ(C().m_nState, MATCH_PLAY) << state;
    }
}

TEST_F(MatchState, GoldenGoalEndsTheExtraTimePeriod)
{
    M().SetMatchState(MATCH_PLAY, &m_World->A(), -1, -1);
    C().m_nPeriod = 3;
    C().m_nExtraTimeRule = 2;
    m_World->A().m_nGoals = 1;
    // Turned into a period end, so its own arguments are dropped: the restart team A and the x of
    // -1 checked below still come from the MATCH_PLAY request above.
    M().SetMatchState(MATCH_GOAL, &m_World->B(), 55, 66);
    EXPECT_EQ(C().m_nState, MATCH_PERIODEND);
    EXPECT_EQ(C().m_pRestartTeam, &m_World->A());
    EXPECT_EQ(C().m_nRestartX, -1);
    EXPECT_EQ(C().m_nCaption, 5) << "the golden goal decides";
}

TEST_F(MatchState, CaptionsAndCountersOfTheRestarts)
{
    const struct
    {
        int state, caption;
    } cases[] = {{MATCH_THROWIN, 10}, {MATCH_GOALKICK, 16}, {MATCH_CORNER, 9},
                 {MATCH_OFFSIDE, 7},  {MATCH_FREEKICK, 8},  {MATCH_PENALTY, 6}};
    for (const auto& k : cases)
    {
        M().SetMatchState(MATCH_PLAY, &m_World->A(), -1, -1);
        C().m_nCaption = -1;
        M().SetMatchState(k.state, &m_World->B(), 0, 0);
        EXPECT_EQ(C().m_nCaption, k.caption) << k.state;
        EXPECT_EQ(C().m_nSubStep, 0);
        EXPECT_EQ(C().m_nPrevSubStep, -1);
        EXPECT_EQ(C().m_nPrevState, MATCH_PLAY);
    }
    EXPECT_EQ(m_World->B().m_anStatistics[STAT_CORNERS], 1);
    EXPECT_EQ(m_World->B().m_anStatistics[STAT_PENALTIES], 1);

    // A free kick given right after a card shows no caption.
    M().SetMatchState(MATCH_CARD, &m_World->B(), 0, 0);
    M().Update();
    C().m_nCaption = -1;
    M().SetMatchState(MATCH_FREEKICK, &m_World->B(), 0, 0);
    EXPECT_EQ(C().m_nCaption, -1);
}

TEST_F(MatchState, ShotOnGoalCountsForTheScorersSide)
{
    // The goal's record is in the scoring side's list; the conceding side restarts.
    struct Case
    {
        const char* what;
        bool bPending;
        int scorerTeam;       // team index in the scorer's record of Team A's list
        bool bEarlierOwnGoal; // Team B's list ends with an own goal of Team A
        int shotsA;
    } cases[] = {
        {"a shot of Team A goes in", true, 0, false, 1},
        {"an own goal of Team B", true, 1, false, 0},
        {"no shot was struck", false, 0, false, 0},
        {"the conceding side's own list is not read", true, 1, true, 0},
    };
    for (const Case& c : cases)
    {
        // The expected counts are absolute, so each case needs a new match: the first leaves Team
        // A with one shot and the second expects none.
        m_World->controller.StartMatch(0);
        M().SetMatchState(MATCH_PLAY, nullptr, -1, -1);
        Team& a = m_World->A();
        Team& b = m_World->B();
        a.m_nGoals = 1;
        a.m_aGoals[0] = GoalRecord{3, uint8_t(c.scorerTeam), 1000, 255};
        if (c.bEarlierOwnGoal)
        {
            b.m_nGoals = 1;
            // Names team index 0, which is Team A. Reading this list instead of Team A's would
            // credit Team A with a shot, where 0 is expected.
            b.m_aGoals[0] = GoalRecord{5, 0, 500, 255};
        }
        C().m_bShotPending = c.bPending ? 1 : 0;
        M().SetMatchState(MATCH_GOAL, &b, 0, 0);
        EXPECT_EQ(a.m_anStatistics[STAT_SHOTS], c.shotsA) << c.what;
        EXPECT_EQ(a.m_anStatistics[STAT_SHOTS_ON_TARGET], c.shotsA) << c.what;
        EXPECT_EQ(b.m_anStatistics[STAT_SHOTS], 0) << c.what;
        EXPECT_EQ(C().m_bShotPending, 0) << c.what;
    }
}

TEST_F(MatchState, PeriodEndCaptionByPeriod)
{
    const struct
    {
        int period, caption;
    } cases[] = {{1, 1}, {2, 5}, {3, 1}, {4, 5}};
    for (const auto& k : cases)
    {
        M().SetMatchState(MATCH_PLAY, &m_World->A(), -1, -1);
        C().m_nPeriod = k.period;
        C().m_nExtraTimeRule = 1;
        // Even periods end 2-1 and odd ones 1-1, so periods 2 and 4 are decided and get caption 5.
        m_World->A().m_nGoals = k.period % 2 == 0 ? 2 : 1;
        m_World->B().m_nGoals = 1;
        M().SetMatchState(MATCH_PERIODEND, &m_World->A(), -1, -1);
        EXPECT_EQ(C().m_nCaption, k.caption) << k.period;
    }
    m_World->A().m_nGoals = 1;
    // Leaves MATCH_PERIODEND, the state the last case ended in; without this the request below
    // would be refused as a repeat.
    M().SetMatchState(MATCH_PLAY, &m_World->A(), -1, -1);
    C().m_nPeriod = 2;
    M().SetMatchState(MATCH_PERIODEND, &m_World->A(), -1, -1);
    EXPECT_EQ(C().m_nCaption, 2) << "a draw with extra time to come";
}

TEST_F(MatchState, PossessionTimeAccruesOnlyInPlay)
{
    Team& a = m_World->A();
    Team& b = m_World->B();
    a.m_nPossessionTime = 0;
    b.m_nPossessionTime = 0;
    a.m_nPhase = 1;
    b.m_nPhase = -1;
    // Set before play is entered, because possession time is measured from the clock at entry:
    // 4000 - 1000 gives 3000 for the team in phase 1.
    C().m_nClock = 1000;
    M().SetMatchState(MATCH_PLAY, &a, -1, -1);
    C().m_nClock = 4000;
    M().SetMatchState(MATCH_THROWIN, &a, 0, 0);
    EXPECT_EQ(a.m_nPossessionTime, 3000);
    M().SetMatchState(MATCH_CORNER, &a, 0, 0);
    EXPECT_EQ(a.m_nPossessionTime, 3000) << "the clock stands between two stoppages";
    EXPECT_EQ(b.m_nPossessionTime, 0);
    EXPECT_EQ(M().PossessionPercent(), 100);
    b.m_nPossessionTime = 1000;
    EXPECT_EQ(M().PossessionPercent(), 75);
}

TEST_F(MatchState, PracticeRequestsBecomePlay)
{
    // A world of its own, because the fixture's match was started with 0 and not with the practice
    // mode 3.
    auto w = MakeMatch();
    w->LoadTeams(0, 1);
    w->controller.StartMatch(3);
    w->manager.SetMatchState(MATCH_CORNER, &w->A(), 0, 0);
    EXPECT_EQ(w->Context().m_nState, MATCH_PLAY);
    EXPECT_EQ(w->manager.Update(), 0);
}

TEST_F(MatchState, DispatchResults)
{
    M().SetMatchState(MATCH_PERIODEND, &m_World->A(), -1, -1);
    // 0 lets the rest of the tick run, 1 ends it.
    EXPECT_EQ(M().Update(), 0);
    C().m_nSubStep = 1;
    EXPECT_EQ(M().Update(), 1) << "a period end past its first step ends the tick";
    M().SetMatchState(MATCH_FULLTIME, nullptr, -1, -1);
    EXPECT_EQ(M().Update(), 0);
    M().SetMatchState(77, nullptr, -1, -1);
    EXPECT_EQ(M().Update(), 1);
    EXPECT_EQ(m_World->controller.Update(), 1) << "the tick ends with the handler";
}

TEST_F(MatchState, FirstTickOfAStoppageClearsPendingEvents)
{
    Player& p = m_World->A().m_aPlayers[4];
    p.m_Event.nCode = 5;
    M().SetMatchState(MATCH_THROWIN, &m_World->A(), 0, 0);
    // SetMatchState leaves the counter at 0; the event is cleared by the first Update, which also
    // raises m_bStateChanged for that one tick.
    EXPECT_EQ(C().m_nStateTicks, 0);
    M().Update();
    EXPECT_EQ(p.m_Event.nCode, 0);
    EXPECT_EQ(C().m_nStateTicks, 1);
    EXPECT_EQ(C().m_bStateChanged, 1);
    M().Update();
    EXPECT_EQ(C().m_bStateChanged, 0);
}

TEST_F(MatchState, PossessionAndReplanFollowTheHolder)
{
    M().SetMatchState(MATCH_PLAY, &m_World->A(), -1, -1);
    M().UpdatePlay();
    Player& holder = m_World->B().m_aPlayers[7];
    C().m_pHolder = &holder;
    holder.m_Pos = Vec3{50000, 0, 1000};
    M().UpdatePlay();
    EXPECT_EQ(C().m_nPossession, 1);
    EXPECT_EQ(C().m_bPossessionChanged, 1);
    EXPECT_EQ(C().m_bReplan, 1);
    EXPECT_EQ(m_World->B().m_nPhase, 1);
    EXPECT_EQ(m_World->A().m_nPhase, -1);
    EXPECT_EQ(C().m_nHolderTicks, 1);
    M().UpdatePlay();
    EXPECT_EQ(C().m_bReplan, 0);
    // 96 << 8 is 24576, so x goes from 50000 to 74576, far enough for a new plan before the tick
    // limit.
    holder.m_Pos.x += 96 << 8;
    M().UpdatePlay();
    EXPECT_EQ(C().m_bReplan, 1) << "the holder moved 96 cells' worth";
    EXPECT_EQ(C().m_nReplanTicks, 0);
    // The re-plan above put the counter at 0; 61 updates bring it to 61, and the 62nd re-plans and
    // sets it back to 0.
    for (int i = 0; i < 61; ++i)
        M().UpdatePlay();
    EXPECT_EQ(C().m_nReplanTicks, 61);
    M().UpdatePlay();
    EXPECT_EQ(C().m_bReplan, 1) << "a re-plan at the latest after 60 ticks of play";
    EXPECT_EQ(C().m_nReplanTicks, 0);

    Player& near = m_World->A().m_aPlayers[3];
    // Same z as the ball and 100 further along +x, so the distance is exactly 100 and the way to
    // the ball is straight along -x.
    near.m_Pos = Vec3{m_World->ball.m_vPos.x + 100, 0, m_World->ball.m_vPos.z};
    M().UpdatePlay();
    EXPECT_EQ(M().GetNearestPlayer(0), &near);
    EXPECT_EQ(near.m_nBallDist, 100);
    EXPECT_EQ(near.m_uWantDir, 12) << "the ball lies toward -x";
}

TEST_F(MatchState, KickoffPlacesAreHeldOutsideTheCentreCircle)
{
    const struct
    {
        int line, home, row;
        bool restart;
        int x;
    } cases[] = {{0, -16, 0, true, -131072}, {0, -16, 0, false, -131072},
                 {1, -16, 0, true, -90112},  {2, 2, 0, true, -3 * 8192},
                 {2, 4, 4, true, -8192},     {3, 8, 0, false, -3 * 8192}};
    Team& a = m_World->A();
    for (const auto& k : cases)
    {
        Player& p = a.m_aPlayers[5];
        p.m_nLine = k.line;
        p.m_aZone[0] = static_cast<int8_t>(k.home);
        p.m_aZone[1] = static_cast<int8_t>(k.row);
        C().m_pRestartTeam = k.restart ? &a : &m_World->B();
        EXPECT_EQ(M().GetKickoffX(&p), k.x) << k.line << " " << k.home << " " << k.row;
    }
    Player& b5 = m_World->B().m_aPlayers[5];
    b5.m_nLine = 1;
    b5.m_aZone[0] = -16;
    EXPECT_EQ(M().GetKickoffX(&b5), 90112) << "mirrored for side flag 0";
}

TEST_F(MatchState, RefereeShowsTheCard)
{
    Player* booked = &m_World->A().m_aPlayers[4];
    // Card kind 0 goes with a yellow-card flag of 0, and the raise-card command is set at once,
    // without an Update.
    M().SetRefereeActive(true, booked, 0, &m_World->B().m_aPlayers[2]);
    EXPECT_TRUE(M().IsRefereeActive());
    EXPECT_EQ(m_World->view.m_bYellowCard, 0);
    EXPECT_EQ(M().m_Referee.GetCommandId(), COMMAND_REFEREE_RAISECARD);
    M().SetRefereeActive(false, nullptr, 0, nullptr);
    EXPECT_FALSE(M().IsRefereeActive());
    EXPECT_EQ(M().m_Referee.GetCommandId(), COMMAND_WAIT);
}

TEST_F(MatchState, SmallQueries)
{
    EXPECT_EQ(M().FindLineupIndex(1, 7), 7);
    EXPECT_EQ(M().FindLineupIndex(1, 15), -1);
    EXPECT_EQ(M().FindLineupIndex(2, 0), -1);
    M().SetHalfLength(1);
    EXPECT_EQ(M().m_nClockStep, 45);
    M().SetHalfLength(7);
    // 7 gives the same step as 1. As 1 was set just before, this cannot tell a refused value from
    // one that falls back to 45.
    EXPECT_EQ(M().m_nClockStep, 45);
    M().SetHalfLength(2);
    EXPECT_EQ(M().m_nClockStep, 30);
}
} // namespace

namespace
{
// Requests of every kind at random moments, as the ball and the players make them, with
// random holders: the machine keeps to its states and still reaches full time.
TEST_F(MatchState, RandomRequestsNeverBreakTheMachine)
{
    const int requests[] = {MATCH_GOAL,    MATCH_THROWIN,  MATCH_GOALKICK, MATCH_CORNER,
                            MATCH_OFFSIDE, MATCH_FREEKICK, MATCH_PENALTY,  MATCH_CARD};
    // Fixes the game's own random numbers; r drives the requests apart from them, so a failing run
    // can be repeated.
    GameSrand(99);
    uint32_t r = 12345;
    auto next = [&r]()
    {
        r = r * 1103515245u + 12345u;
        // Drops the low 8 bits, whose periods are short in a power-of-two generator, and yields 0
        // to 65535. The unsigned product wraps by definition.
        return int((r >> 8) & 0xFFFF);
    };
    long ticks = 0;
    while (C().m_nState != MATCH_FULLTIME && ticks < 120000)
    {
        // next() is drawn here only in MATCH_PLAY, so the sequence of requests depends on how the
        // match runs.
        if (C().m_nState == MATCH_PLAY && next() % 40 == 0)
        {
            Team& team = m_World->manager.m_aTeams[next() % 2];
            const int state = requests[next() % 8];
            // The card goes to the opponent of the team that gets the restart, in slots 1 to 10,
            // so never to slot 0.
            if (state == MATCH_CARD)
                team.m_pOpponent->m_nCardSlot = 1 + next() % 10;
            // The restarting team concedes, so its opponent gets the goal. It is added before the
            // request because a golden goal can end the period inside that call.
            if (state == MATCH_GOAL && team.m_pOpponent->m_nGoals < kMaxGoals)
                team.m_pOpponent->m_nGoals += 1;
            // The position spans -131072 to 131068 in x and -65536 to 65534 in the last argument.
            M().SetMatchState(state, &team, next() * 4 - 131072, next() * 2 - 65536);
        }
        if (C().m_nState == MATCH_PLAY && next() % 50 == 0)
        {
            Player& p = m_World->manager.m_aTeams[next() % 2].m_aPlayers[next() % 11];
            if (p.m_nControl != 0)
                C().m_pHolder = &p;
        }
        m_World->Frame();
        ++ticks;
        const int s = C().m_nState;
        ASSERT_TRUE((s >= MATCH_PLAY && s <= MATCH_FULLTIME) || s == MATCH_INTRO ||
                    s == MATCH_LINEUP)
            << s;
        ASSERT_GE(C().m_nPeriod, 1);
        ASSERT_LE(C().m_nPeriod, 5);
    }
    // The cap of 120000 ticks ends a match that is stuck, and this check then fails.
    EXPECT_EQ(C().m_nState, MATCH_FULLTIME) << ticks;
}
} // namespace
