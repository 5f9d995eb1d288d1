// Competition rounds: simulated results, the human's result, standings and tables, the end
// of the group stage and the bracket, the winner, the finals and the statistics tables.
#include "game/CompetitionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace
{
// A type 0 cup whose slots 0 and 1 meet in fixture 0; the human is elsewhere.
void OneFixture(CCupLeague& c, int homeStrength, int awayStrength, int round)
{
    // The type comes before Init, and the test values come after it so that they stay. Rounds 0 to
    // 2 are group rounds, where a draw stands; from round 3 on a match needs a winner.
    c.SetType(0);
    c.Init();
    for (int s = 0; s < 32; ++s)
        c.m_aSlots[s] = static_cast<uint8_t>(s);
    // Slot 20 is not in the fixture, so its result is simulated and not taken from a match the
    // human played.
    c.m_nHumanSlot = 20;
    c.m_aStrength[0] = static_cast<uint8_t>(homeStrength);
    c.m_aStrength[1] = static_cast<uint8_t>(awayStrength);
    c.m_nRound = static_cast<uint8_t>(round);
    c.m_nMatches = 1;
    // The fields are home slot, away slot, home goals and away goals. The sides are slots, not
    // team numbers.
    c.m_aFixtures[0] = {0, 1, 0, 0};
}

// A 16-team cup before its last group round, with no fixtures left to play and the
// standings given.
void BeforeGroupStageEnd(CCupLeague& c, int humanSlot)
{
    c.SetType(1);
    c.Init();
    for (int s = 0; s < 16; ++s)
    {
        c.m_aSlots[s] = static_cast<uint8_t>(86 + s);
        c.m_aOrder[s] = static_cast<uint8_t>(s);
    }
    c.m_nHumanSlot = static_cast<uint8_t>(humanSlot);
    // Round 2 is the last of the group rounds 0 to 2, so the next PlayCupRound closes the group
    // stage. With no matches to play, the standings a test has set are ranked just as they are.
    c.m_nRound = 2;
    c.m_nMatches = 0;
}

void SetStanding(CCupLeague& c, int slot, int points, int difference)
{
    c.m_aStandings[slot].uPoints = static_cast<uint8_t>(points);
    c.m_aStandings[slot].nGoalDifference = static_cast<int16_t>(difference);
}
} // namespace

TEST(CompetitionResults, SimulatedScoresFollowTheStrengths)
{
    const struct
    {
        int home, away, round;
        // The ranges are inclusive. For 80 against 40 the mean is 60, the base 6 and the spread 2,
        // giving 4 to 8. At level strength the base 1 gives -1 to 3, and a negative score counts
        // as 0. In the knock-out case 2-2 becomes 3-2, so the home maximum is still 3.
        int homeMin, homeMax, awayMin, awayMax;
    } cases[] = {
        {80, 40, 0, 4, 8, 0, 2}, // (80 - 60) / 3 = 6, -2..2; the weaker 0..2
        {40, 80, 0, 0, 2, 4, 8},
        {50, 50, 0, 0, 3, 0, 2}, // level: the home side is the stronger, base 0 becomes 1
        {50, 50, 3, 0, 3, 0, 2}, // a knock-out draw goes to the stronger
    };
    for (const auto& k : cases)
    {
        CCupLeague c;
        OneFixture(c, k.home, k.away, k.round);
        int lowHome = INT_MAX, highHome = INT_MIN, lowAway = INT_MAX, highAway = INT_MIN;
        // The lowest and highest scores must equal the limits exactly, so there have to be enough
        // seeds for both ends of each range to occur.
        for (uint32_t seed = 1; seed <= 400; ++seed)
        {
            GameSrand(seed);
            const int result = c.SimulateMatch(0);
            const int h = c.m_aFixtures[0].uHomeGoals;
            const int a = c.m_aFixtures[0].uAwayGoals;
            // The result is the home side's points: 3, 1 or 0.
            EXPECT_EQ(result, h > a ? 3 : h == a ? 1 : 0);
            EXPECT_TRUE(k.round < 3 || h != a) << seed;
            lowHome = std::min(lowHome, h);
            highHome = std::max(highHome, h);
            lowAway = std::min(lowAway, a);
            highAway = std::max(highAway, a);
        }
        EXPECT_EQ(lowHome, k.homeMin) << k.home << "-" << k.away;
        EXPECT_EQ(highHome, k.homeMax) << k.home << "-" << k.away;
        EXPECT_EQ(lowAway, k.awayMin) << k.home << "-" << k.away;
        EXPECT_EQ(highAway, k.awayMax) << k.home << "-" << k.away;
    }
}

TEST(CompetitionResults, AKnockoutDrawBecomesAWinForTheStronger)
{
    CCupLeague c;
    OneFixture(c, 50, 56, 0); // the away side is stronger: base (56 - 53) / 3 = 1
    uint32_t seed = 1;
    // Looks for a seed that gives 1-1 in a group round. One exists because the stronger side
    // scores 0 to 3 and the weaker 0 to 2.
    for (;; ++seed)
    {
        GameSrand(seed);
        c.SimulateMatch(0);
        if (c.m_aFixtures[0].uHomeGoals == 1 && c.m_aFixtures[0].uAwayGoals == 1)
            break;
    }
    // The same seed draws the same 1-1 again, but in round 3 the stronger away side gets one more
    // goal, which makes it 1-2 and the result 0.
    c.m_nRound = 3;
    GameSrand(seed);
    EXPECT_EQ(c.SimulateMatch(0), 0);
    EXPECT_EQ(c.m_aFixtures[0].uHomeGoals, 1);
    EXPECT_EQ(c.m_aFixtures[0].uAwayGoals, 2);
}

TEST(CompetitionResults, AnEmptySideGivesNoResult)
{
    CCupLeague c;
    OneFixture(c, 60, 60, 0);
    c.m_aSlots[1] = CCupLeague::kEmpty;
    EXPECT_EQ(c.SimulateMatch(0), -1);
    // Only fixture 0 exists; a number past the last match gives -1 as well.
    EXPECT_EQ(c.SimulateMatch(5), -1);
}

TEST(CompetitionResults, TheHumansMatchTakesTheTeamsGoalsAndCreditsHisOwnScorers)
{
    for (const bool away : {false, true})
    {
        CompetitionWorld w;
        CCupLeague& c = w.Cup();
        OneFixture(c, 70, 70, 0);
        // Moves the human into the fixture, so that the score comes from the match played and the
        // strengths no longer matter.
        c.m_nHumanSlot = away ? 1 : 0;
        c.m_bHumanHome = away ? 0 : 1;
        const int side = away ? 1 : 0;
        // Team 0 is the home side and team 1 the away side, so the human's team changes with the
        // venue.
        Team& human = w.world->manager.m_aTeams[side];
        // SetGoals takes home goals first; the human wins 3-1 at home and 1-3 away.
        w.SetGoals(away ? 1 : 3, away ? 3 : 1);
        human.m_aGoals[0] = GoalRecord{9, static_cast<uint8_t>(side), 100, 255};
        human.m_aGoals[1] = GoalRecord{9, static_cast<uint8_t>(side), 200, 255};
        // The entry stands in the human team's list but carries the other side's number, which
        // marks it as an own goal. It counts in the score of 3, yet member 4 gets nothing.
        human.m_aGoals[2] = GoalRecord{4, static_cast<uint8_t>(1 - side), 300, 255}; // own goal
        EXPECT_EQ(c.SimulateMatch(0), away ? 0 : 3);
        EXPECT_EQ(c.m_aFixtures[0].uHomeGoals, away ? 1 : 3);
        EXPECT_EQ(c.m_aFixtures[0].uAwayGoals, away ? 3 : 1);
        EXPECT_EQ(c.m_anHumanGoals[9], 2) << away;
        EXPECT_EQ(c.m_anHumanGoals[4], 0) << "an own goal credits nobody";
    }
}

TEST(CompetitionTables, ResultsGoIntoTheStandings)
{
    const struct
    {
        int home, away;
        // The values are points, won, drawn, lost, goal difference and goals scored; the last one
        // is not compared. For 0:3 the home side has one defeat and -3, the away side 3 points,
        // one win, +3 and three goals.
        CCupLeague::Standing h, a;
    } cases[] = {
        {2, 1, {3, 1, 0, 0, 1, 2, 0}, {0, 0, 0, 1, -1, 1, 0}},
        {1, 1, {1, 0, 1, 0, 0, 1, 0}, {1, 0, 1, 0, 0, 1, 0}},
        {0, 3, {0, 0, 0, 1, -3, 0, 0}, {3, 1, 0, 0, 3, 3, 0}},
    };
    for (const auto& k : cases)
    {
        CCupLeague c;
        OneFixture(c, 50, 50, 0);
        c.m_aFixtures[0].uHomeGoals = static_cast<uint8_t>(k.home);
        c.m_aFixtures[0].uAwayGoals = static_cast<uint8_t>(k.away);
        c.ApplyResult(0);
        // The fixture joins slots 0 and 1, so the side is also the index of its standing.
        for (int side = 0; side < 2; ++side)
        {
            const CCupLeague::Standing& want = side == 0 ? k.h : k.a;
            const CCupLeague::Standing& got = c.m_aStandings[side];
            EXPECT_EQ(got.uPoints, want.uPoints) << k.home << ":" << k.away << " " << side;
            EXPECT_EQ(got.uWon, want.uWon);
            EXPECT_EQ(got.uDrawn, want.uDrawn);
            EXPECT_EQ(got.uLost, want.uLost);
            EXPECT_EQ(got.nGoalDifference, want.nGoalDifference);
            EXPECT_EQ(got.uGoalsFor, want.uGoalsFor);
        }
    }
}

TEST(CompetitionTables, PointsThenGoalDifferenceWithinEachGroup)
{
    CCupLeague c;
    // The human sits in the last group, because his place can change the order of his own group,
    // as the next test shows.
    BeforeGroupStageEnd(c, 15);
    // Group A: slot 3 most points; 1 and 2 level on points, 2 with the better difference;
    // 0 level with 1 on both, so they keep their order; goals scored are not compared.
    SetStanding(c, 0, 4, 1);
    SetStanding(c, 1, 4, 1);
    SetStanding(c, 2, 4, 2);
    SetStanding(c, 3, 9, 0);
    // Slot 1 has scored more than slot 0 and must still stay behind it.
    c.m_aStandings[1].uGoalsFor = 9;
    c.SortTables();
    EXPECT_EQ(c.m_aTable[0], 3);
    EXPECT_EQ(c.m_aTable[1], 2);
    EXPECT_EQ(c.m_aTable[2], 0);
    EXPECT_EQ(c.m_aTable[3], 1);
    for (int p = 4; p < 8; ++p)
        EXPECT_EQ(c.m_aTable[p], p) << "group B stays apart";
}

TEST(CompetitionTables, AThirdOrFourthLevelWithTheRunnerUpTakesItsPlace)
{
    const struct
    {
        // The runner-up in slot 1 has 4 points and a difference of +1, so just the rows with
        // exactly 4 and 1 let the human through. In the last row slot 2 is level too, and the
        // human in slot 3 passes both.
        int humanPoints, humanDifference, humanSlot;
        bool out;
    } cases[] = {
        {4, 1, 2, false}, // third, level: takes second
        {3, 1, 2, true},  // one point behind
        {4, 0, 2, true},  // a worse difference
        {4, 1, 3, false}, // fourth, level with second and third
    };
    for (const auto& k : cases)
    {
        CCupLeague c;
        BeforeGroupStageEnd(c, k.humanSlot);
        SetStanding(c, 0, 7, 5);
        SetStanding(c, 1, 4, 1);
        SetStanding(c, 2, k.humanSlot == 2 ? k.humanPoints : 4,
                    k.humanSlot == 2 ? k.humanDifference : 1);
        SetStanding(c, 3, k.humanSlot == 3 ? k.humanPoints : 0,
                    k.humanSlot == 3 ? k.humanDifference : -6);
        c.PlayCupRound();
        EXPECT_EQ(c.m_bOut, k.out ? 1 : 0) << k.humanPoints << " " << k.humanSlot;
        EXPECT_EQ(c.m_aTable[1] == k.humanSlot, !k.out);
        EXPECT_EQ(c.GetRound(), 3);
        // The changed table has to reach the draw as well: the human must appear in a fixture
        // exactly when he is not out.
        c.MakeCupFixtures();
        bool inBracket = false;
        for (int i = 0; i < c.m_nMatches; ++i)
            inBracket |=
                c.m_aFixtures[i].uHome == k.humanSlot || c.m_aFixtures[i].uAway == k.humanSlot;
        EXPECT_EQ(inBracket, !k.out);
    }
}

TEST(CompetitionTables, TheFirstKnockoutRoundPairsAWinnerWithTheMirroredRunnerUp)
{
    for (const int type : {1, 0})
    {
        CCupLeague c;
        c.SetType(type);
        c.Init();
        for (int s = 0; s < c.m_nTeamCount; ++s)
        {
            c.m_aSlots[s] = static_cast<uint8_t>(type == 1 ? 86 + s : s);
            c.m_aOrder[s] = static_cast<uint8_t>(s);
        }
        c.m_nHumanSlot = 0;
        c.m_nRound = 2;
        c.PlayCupRound(); // level tables keep their order: slot 4g wins group g, 4g + 1 second
        c.MakeCupFixtures();
        const int groups = c.m_nTeamCount / 4;
        // Two teams from each group, paired up, make as many ties as there are groups: four for 16
        // teams, eight for 32.
        ASSERT_EQ(c.m_nMatches, groups);
        EXPECT_EQ(c.m_nExtraTimeRule, 1);
        for (int j = 0; j < groups; ++j)
        {
            EXPECT_EQ(c.m_aFixtures[j].uHome, 4 * j) << type << " tie " << j;
            // With four groups, the winner of group 0 in slot 0 meets slot 4 * 3 + 1 = 13, the
            // runner-up of the last group; with eight groups it meets slot 29.
            EXPECT_EQ(c.m_aFixtures[j].uAway, 4 * (groups - 1 - j) + 1) << type << " tie " << j;
        }
    }
}

TEST(CompetitionWinner, ACupIsWonAfterItsFinalAndLostByTheFinalsLoser)
{
    const struct
    {
        // wonAt is the round number after the final. The 32-team cup has three group rounds and
        // four knock-out rounds, which makes 7; with 16 teams it is 6. The 8-team types 3 to 5
        // have no groups and begin at round 3, so they reach 6 too.
        int type, team, wonAt;
    } cases[] = {{0, 7, 7}, {1, 120, 6}, {2, 30, 6}, {3, 55, 6}, {4, 61, 6}, {5, 70, 6}};
    for (const auto& k : cases)
    {
        for (const bool loseFinal : {false, true})
        {
            CompetitionWorld w;
            w.Start(k.type, k.team, 9);
            CCupLeague& c = w.Cup();
            while (c.GetRound() < k.wonAt - 1)
            {
                EXPECT_FALSE(c.IsWon());
                w.PlayRound(3, 0);
                EXPECT_EQ(c.m_bOut, 0) << k.type << " round " << c.GetRound();
            }
            ASSERT_EQ(c.m_nMatches, 1) << "the final";
            EXPECT_FALSE(c.IsFinished());
            // The human's goals come first, so 0 and 3 lose the final for him.
            w.PlayRound(loseFinal ? 0 : 3, loseFinal ? 3 : 0);
            EXPECT_EQ(c.GetRound(), k.wonAt);
            EXPECT_TRUE(c.IsFinished());
            EXPECT_EQ(c.IsWon(), !loseFinal) << k.type;
            EXPECT_EQ(c.m_bOut, loseFinal ? 1 : 0);
            EXPECT_EQ(c.m_nMatches, 0);
            // The bracket keeps the survivors of every round in m_aOrder. After the final, the
            // part for the current round begins with the one slot left, the champion.
            const int champion = c.m_aOrder[c.BracketStart(c.GetRound())];
            EXPECT_EQ(champion == c.m_nHumanSlot, !loseFinal);
        }
    }
}

TEST(CompetitionWinner, ALeagueIsWonFirstAndTheQualifyingInTheTopTwo)
{
    for (const int type : {7, 12})
    {
        for (const bool lose : {false, true})
        {
            CompetitionWorld w;
            w.Start(type, type == 7 ? 110 : 20, 5);
            CCupLeague& c = w.Cup();
            while (!c.IsFinished())
            {
                EXPECT_FALSE(c.IsWon());
                // The human wins every match 2-0 or loses every match 0-4, so no tie in the table
                // can blur the outcome.
                w.PlayRound(lose ? 0 : 2, lose ? 4 : 0);
            }
            EXPECT_EQ(c.IsWon(), !lose) << type;
            EXPECT_EQ(c.m_bOut, lose ? 1 : 0);
            EXPECT_EQ(c.m_bSecondHalf, 1);
            EXPECT_EQ(c.GetPlayedRounds(), c.GetRoundCount());
        }
    }
}

TEST(CompetitionWinner, TheWonQualifyingBecomesTheFinalsOfSixteen)
{
    CompetitionWorld w;
    w.Start(12, 33, 3);
    CCupLeague& c = w.Cup();
    c.SetMatchSettings(1, 2);
    EXPECT_FALSE(c.StartFinals()) << "not won yet";
    while (!c.IsFinished())
        w.PlayRound(3, 0);
    ASSERT_TRUE(c.IsWon());
    // Teams 11 and 49 are seeded into the finals. With the first two of seven groups that makes 2
    // + 14 = 16. The set must be built before StartFinals, which replaces the slots and the tables
    // it reads.
    std::set<int> qualified = {11, 49};
    for (int g = 0; g < 7; ++g)
    {
        // Each group has eight places in m_aTable, and an entry is a slot that still has to be
        // turned into a team.
        qualified.insert(c.m_aSlots[c.m_aTable[8 * g]]);
        qualified.insert(c.m_aSlots[c.m_aTable[8 * g + 1]]);
    }
    ASSERT_TRUE(c.StartFinals());
    // The finals are a 16-team cup of type 2; m_bVariant is what sets them apart from an ordinary
    // one.
    EXPECT_EQ(c.m_nType, 2);
    EXPECT_EQ(c.m_bVariant, 1);
    EXPECT_EQ(c.m_bActive, 1);
    EXPECT_EQ(c.m_bLeague, 0);
    EXPECT_EQ(c.m_nTeamCount, 16);
    EXPECT_EQ(c.GetRound(), 0);
    // The match settings chosen before the qualifying must survive the change of type.
    EXPECT_EQ(c.m_nClockStepByte, 45);
    EXPECT_EQ(c.m_nClockStep, 45);
    EXPECT_EQ(c.m_nDifficultyByte, 2);
    EXPECT_EQ(c.m_nDifficulty, 2);
    EXPECT_EQ(c.m_nHumanTeam, 33);
    EXPECT_EQ(c.m_aSlots[c.m_nHumanSlot], 33);
    // Comparing sets leaves the drawn order open, while 16 different teams in 16 slots also rule
    // out a team drawn twice.
    EXPECT_EQ(std::set<int>(c.m_aSlots, c.m_aSlots + 16), qualified);
    EXPECT_EQ(c.m_aSlots[16], CCupLeague::kEmpty);
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(c.m_aOrder[s], s);
    c.MakeFixtures();
    EXPECT_EQ(c.m_nMatches, 8);
    EXPECT_GE(w.HumanFixture(), 0);
}

TEST(CompetitionStatistics, TablesAreSortedWithTheHumansSquadFirstAmongEquals)
{
    CompetitionWorld w;
    w.Start(1, 150, 2);
    CCupLeague& c = w.Cup();
    for (int round = 0; round < 2; ++round)
        w.PlayRound(2, 1);
    // Puts the human's member 3 level with the leading scorer, so that only the tie rule can bring
    // him to the top.
    c.m_anHumanGoals[3] = c.m_aGoalStats[0].nValue;
    c.m_anHumanGoals[18] = 99; // members 16..20 stay at the end, unsorted
    c.BuildStatistics();
    const int goals = c.m_nGoalStats;
    // Two scorers from each of the 15 other teams and all 21 members of the human's squad make 51.
    // The second table takes only 16 of his members, which makes 31.
    ASSERT_EQ(goals, 2 * 15 + 21);
    ASSERT_EQ(c.m_nSecondStats, 15 + 16);
    EXPECT_EQ(c.m_aGoalStats[0].uTeamId, 150) << "the human's member wins the tie";
    EXPECT_EQ(c.m_aGoalStats[0].uSquadSlot, 3);
    // The last five entries are the human's members 16 to 20, outside the sorting. With 51
    // entries, 0 to 45 are in order and 46 to 50 are not, so the 99 goals of member 18 do not move
    // him up.
    for (int i = 1; i < goals - 5; ++i)
        EXPECT_GE(c.m_aGoalStats[i - 1].nValue, c.m_aGoalStats[i].nValue) << i;
    for (int j = 16; j < 21; ++j)
    {
        // The human's squad was added last, from goals - 21 on, so member 16 is still at 46.
        EXPECT_EQ(c.m_aGoalStats[goals - 21 + j].uSquadSlot, j);
        EXPECT_EQ(c.m_aGoalStats[goals - 21 + j].uTeamId, 150);
    }
    for (int i = 1; i < c.m_nSecondStats; ++i)
        EXPECT_GE(c.m_aSecondStats[i - 1].nValue, c.m_aSecondStats[i].nValue);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_GE(c.m_aRatingStats[i].nValue, 700);
        EXPECT_LE(c.m_aRatingStats[i].nValue, 900);
        EXPECT_TRUE(i == 0 || c.m_aRatingStats[i - 1].nValue >= c.m_aRatingStats[i].nValue);
    }
    for (const int8_t form : c.m_anForm)
    {
        EXPECT_GE(form, -100);
        EXPECT_LE(form, 100);
    }
}
