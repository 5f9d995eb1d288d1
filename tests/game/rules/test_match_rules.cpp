// The rules of the match: offside, the shoot-out's decision, the card state, the
// substitutions made at a stoppage and the end of a half.
#include "app/Random.h"
#include "game/PlayFixture.h"
#include "game/player/Player.h"
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
struct MatchRules : ::testing::Test
{
    PlayWorld g;
    TeamManager& m = g.w->manager;
    Team& a = g.w->manager.m_aTeams[0];
    Team& b = g.w->manager.m_aTeams[1];

    // Team B's outfield players stand at these x (the rest far up the pitch).
    void Defenders(int lastX)
    {
        for (int s = 1; s < kTeamPlayers; ++s)
            b.m_aPlayers[s].m_Pos.x = -100000;
        b.m_aPlayers[4].m_Pos.x = lastX;
        b.m_aPlayers[0].m_Pos.x = 130000; // the keeper is not counted
    }
};
} // namespace

TEST_F(MatchRules, OffsideByTheRearmostOutfieldDefenderAndThePasser)
{
    struct Case
    {
        int nLastDefender; // Team B defends +x
        int nPasser;
        int nAttacker;
        bool bOffside;
        int nLine;
    };
    const Case cases[] = {
        {40000, 0, 40000 + 1279, false, 40000},
        {40000, 0, 40000 + 1280, true, 40000},
        // Every defender in the other half: the halfway line is the last man.
        {-100000, -20000, 1279, false, 0},
        {-100000, -20000, 1280, true, 0},
        // Level with the passer (less than 1024 ahead) is never offside.
        {40000, 60000, 60000 + 1023, false, -1},
        {40000, 60000, 60000 + 1024, true, 40000},
    };
    for (const Case& k : cases)
    {
        Defenders(k.nLastDefender);
        a.m_aPlayers[2].m_Pos.x = k.nPasser;
        a.m_aPlayers[9].m_Pos.x = k.nAttacker;
        g.Context().m_pLastToucher = &a.m_aPlayers[2];
        g.Context().m_nOffsideLine = -1;
        EXPECT_EQ(m.IsOffside(&a.m_aPlayers[9], true), k.bOffside) << k.nAttacker;
        EXPECT_EQ(g.Context().m_nOffsideLine, k.nLine) << k.nAttacker;
    }
}

TEST_F(MatchRules, TheShootoutIsDecidedByTheKicksLeft)
{
    struct Case
    {
        int nKick; // the kick just taken, from 0; Team A takes the even ones
        int nA;
        int nB;
        bool bDecided;
    };
    const Case cases[] = {
        {4, 3, 0, false},  // rem 2: 3 > 0 + 2 + 1 fails, Team B kicks
        {5, 3, 0, true},   // rem 2: 0 + 2 < 3
        {9, 4, 4, false},  // level after five each
        {9, 5, 4, true},   // Team B's fifth kick missed
        {10, 6, 5, false}, // sudden death: Team A's kick never decides
        {11, 6, 5, true},  // Team B's kick decides when the goals differ
        {11, 6, 6, false}, // level again
        {0, 0, 0, false},  // the first kick
        {7, 4, 1, true},   // rem 1: 1 + 1 < 4
    };
    for (const Case& k : cases)
    {
        MatchContext& c = g.Context();
        c.m_nPeriod = 5;
        c.m_nState = MATCH_PLAY;
        c.m_nStateTicks = 46;
        c.m_nShootoutKicks = k.nKick;
        a.m_nGoals = k.nA;
        b.m_nGoals = k.nB;
        m.RunShootout();
        if (k.bDecided)
        {
            EXPECT_EQ(c.m_nState, MATCH_PERIODEND) << k.nKick;
            continue;
        }
        EXPECT_EQ(c.m_nState, MATCH_PENALTY) << k.nKick;
        EXPECT_EQ(c.m_nShootoutKicks, k.nKick + 1);
        Team& next = k.nKick % 2 == 0 ? b : a;
        EXPECT_EQ(c.m_pRestartTeam, &next) << k.nKick;
        EXPECT_EQ(next.m_nSide, 1);
        EXPECT_EQ(next.m_pOpponent->m_nSide, 0);
    }
}

TEST_F(MatchRules, TheCardIsShownThenAFreeKickOrAPenaltyFollows)
{
    struct Case
    {
        int nX; // in the fouling team's frame (Team B defends +x)
        int nState;
    };
    const Case cases[] = {{-92160, MATCH_FREEKICK}, {-92161, MATCH_PENALTY}, {0, MATCH_FREEKICK}};
    for (const Case& k : cases)
    {
        b.m_nCardSlot = 5;
        b.m_nCardKind = 0;
        g.Context().m_nState = MATCH_PLAY;
        m.SetMatchState(MATCH_CARD, &a, -k.nX, 1000);
        bool shown = false;
        for (int t = 0; t < 600 && g.Context().m_nState == MATCH_CARD; ++t)
        {
            m.Update();
            shown = shown || m.IsRefereeActive();
        }
        EXPECT_TRUE(shown) << k.nX;
        EXPECT_FALSE(m.IsRefereeActive());
        EXPECT_EQ(g.Context().m_nState, k.nState) << k.nX;
        EXPECT_EQ(g.Context().m_nSubStep, 2);
        EXPECT_EQ(g.Context().m_nRestartX, -k.nX);
        EXPECT_EQ(g.Context().m_pRestartTeam, &a);
    }
}

TEST_F(MatchRules, SubstitutionsAtAStoppage)
{
    for (Team* t : {&a, &b})
    {
        t->SetSquadOrder();
        for (int n = 0; n < kSquadSize; ++n)
            t->m_aLineup[n].nStarter = n < kTeamPlayers ? 1 : 0;
    }
    // A swap with the bench: the pitch slot takes the bench player at once.
    a.m_aLineup[3].uWantedIndex = 14;
    a.m_aLineup[14].uWantedIndex = 3;
    EXPECT_TRUE(m.ApplySubstitutions());
    EXPECT_EQ(a.m_aPlayers[3].m_pInfo, &a.m_aSquad[14]);
    EXPECT_EQ(a.m_aLineup[3].uSquadIndex, 14);
    EXPECT_EQ(a.m_aLineup[14].uSquadIndex, 3);
    // Both have played: the one taken off may not come back and counts against the changes.
    EXPECT_EQ(a.m_aLineup[3].nStarter, 1);
    EXPECT_EQ(a.m_aLineup[14].nStarter, 1);
    EXPECT_EQ(a.m_aLineup[15].nStarter, 0);
    EXPECT_EQ(g.Context().m_bSubstitutionPending, 1);
    EXPECT_FALSE(m.ApplySubstitutions()) << "nothing left to change";

    // A sent-off player is never replaced from the bench: his slot keeps him.
    a.m_aCards[5].bSentOff = 1;
    a.m_aLineup[5].uWantedIndex = 15;
    a.m_aLineup[15].uWantedIndex = 5;
    m.ApplySubstitutions();
    EXPECT_EQ(a.m_aLineup[5].uSquadIndex, 5);
    EXPECT_EQ(a.m_aLineup[5].uWantedIndex, 5);
    EXPECT_EQ(a.m_aPlayers[5].m_pInfo, &a.m_aSquad[5]);

    // Line-up words past the squad are refused.
    a.m_aLineup[7].uWantedIndex = 200;
    EXPECT_FALSE(m.ApplySubstitutions());
    EXPECT_EQ(a.m_aLineup[7].uWantedIndex, 7);
    EXPECT_EQ(a.m_aPlayers[7].m_pInfo, &a.m_aSquad[7]);
}

TEST_F(MatchRules, NoOffsideStraightFromAThrowIn)
{
    Defenders(40000);
    a.m_aPlayers[2].m_Pos.x = 0;
    a.m_aPlayers[9].m_Pos.x = 60000; // well beyond the last defender
    MatchContext& c = g.Context();
    c.m_pLastToucher = &a.m_aPlayers[2];
    c.m_nState = MATCH_PLAY;
    c.m_nPrevState = MATCH_THROWIN;
    c.m_nRestartKickCount = g.Ball().m_nKickCount;
    m.MarkOffside(&a);
    EXPECT_FALSE(m.IsInOffsideList(&a.m_aPlayers[9])) << "the throw itself";
    g.Ball().m_nKickCount += 1; // a team-mate played the ball on
    m.MarkOffside(&a);
    EXPECT_TRUE(m.IsInOffsideList(&a.m_aPlayers[9]));
    c.m_nPrevState = MATCH_FREEKICK;
    c.m_nRestartKickCount = g.Ball().m_nKickCount;
    m.MarkOffside(&a);
    EXPECT_TRUE(m.IsInOffsideList(&a.m_aPlayers[9])) << "from a free kick he is";
}

// ---- the end of a half ---------------------------------------------------------------

TEST(MatchClock, AHalfEndsOnlyWithTheBallSafeAndTheClockStandsStillUntilThen)
{
    enum Who
    {
        NOBODY,
        TEAM_A, // side 1, defends -x
        TEAM_B, // side 0, defends +x
        MIXED,  // held by Team B, last touched by Team A
    };
    struct Case
    {
        int x, state;
        Who holder, restart;
        bool ends;
    };
    const Case cases[] = {
        {0, MATCH_PLAY, NOBODY, NOBODY, true},
        {45056, MATCH_PLAY, NOBODY, NOBODY, true},
        {-45056, MATCH_PLAY, NOBODY, NOBODY, true},
        {45057, MATCH_PLAY, NOBODY, NOBODY, false},
        {-45057, MATCH_PLAY, NOBODY, NOBODY, false},
        {0, MATCH_THROWIN, NOBODY, TEAM_B, false}, // the middle third counts only in play
        {90000, MATCH_PLAY, TEAM_B, NOBODY, true},
        {90000, MATCH_PLAY, TEAM_A, NOBODY, false},
        {90000, MATCH_PLAY, MIXED, NOBODY, false},
        {-90000, MATCH_PLAY, TEAM_A, NOBODY, true},
        {-90000, MATCH_PLAY, TEAM_B, NOBODY, false},
        {90000, MATCH_THROWIN, NOBODY, TEAM_B, true},
        {90000, MATCH_GOALKICK, NOBODY, TEAM_A, false},
        {-90000, MATCH_GOALKICK, NOBODY, TEAM_A, true},
        {-90000, MATCH_THROWIN, NOBODY, TEAM_B, false},
        {-90000, MATCH_CORNER, NOBODY, TEAM_A, false},
    };
    const int added = 2 * 6300;
    for (const Case& k : cases)
    {
        PlayWorld g;
        TeamManager& m = g.w->manager;
        Team& a = m.m_aTeams[0];
        Team& b = m.m_aTeams[1];
        MatchContext& c = g.Context();
        g.PlaceBall(k.x, 0, 0);
        c.m_nState = k.state;
        c.m_bStoppage = 1;
        c.m_nAddedTime = added;
        c.m_nClock = 270000 + added;
        Team* holder = k.holder == TEAM_A ? &a : (k.holder == NOBODY ? nullptr : &b);
        c.m_pHolder = holder ? &holder->m_aPlayers[5] : nullptr;
        c.m_pLastToucher = k.holder == MIXED ? &a.m_aPlayers[5] : c.m_pHolder;
        c.m_pRestartTeam = k.restart == TEAM_A ? &a : (k.restart == TEAM_B ? &b : nullptr);
        for (int tick = 0; tick < 3; ++tick)
            m.UpdateClock();
        const std::string where = std::to_string(k.x) + " state " + std::to_string(k.state);
        if (!k.ends)
        {
            EXPECT_EQ(c.m_nState, k.state) << where;
            EXPECT_EQ(c.m_nClock, 270000 + added) << where;
            EXPECT_EQ(c.m_bStoppage, 1) << where;
            continue;
        }
        EXPECT_EQ(c.m_nState, MATCH_PERIODEND) << where;
        EXPECT_EQ(c.m_nClock, 270000 + 90) << where; // the added time comes off the clock
        EXPECT_EQ(c.m_bStoppage, 0) << where;
    }
}

TEST_F(MatchRules, AddedTimeRunsOutBeforeTheHalfEndsAndTheSecondHalfDrawsItsOwn)
{
    MatchContext& c = g.Context();
    g.PlaceBall(0, 0, 0);
    c.m_nClock = 270000 - 90;
    c.m_nAddedTime = 6300;
    for (int tick = 0; tick < 1 + 6300 / 90; ++tick)
    {
        m.UpdateClock();
        ASSERT_EQ(c.m_nState, MATCH_PLAY) << tick;
        EXPECT_EQ(c.m_bStoppage, tick == 0 ? 0 : 1) << tick;
    }
    m.UpdateClock();
    EXPECT_EQ(c.m_nState, MATCH_PERIODEND);

    // The second half's added time: one to five units, every one of them drawn.
    std::set<int> drawn;
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        GameSrand(seed);
        c.m_nState = MATCH_PLAY;
        c.m_bStoppage = 1;
        c.m_nAddedTime = 6300;
        c.m_nClock = 270000 + 6300;
        m.UpdateClock();
        ASSERT_EQ(c.m_nState, MATCH_PERIODEND);
        drawn.insert(c.m_nAddedTime);
    }
    EXPECT_EQ(drawn, (std::set<int>{6300, 12600, 18900, 25200, 31500}));

    // The end of the second half draws nothing more.
    c.m_nState = MATCH_PLAY;
    c.m_bStoppage = 1;
    c.m_nAddedTime = 12600;
    c.m_nClock = 540000 + 12600;
    m.UpdateClock();
    EXPECT_EQ(c.m_nState, MATCH_PERIODEND);
    EXPECT_EQ(c.m_nClock, 540000 + 90);
    EXPECT_EQ(c.m_nAddedTime, 12600);
}
