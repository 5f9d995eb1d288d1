// Competition types, the draw and the fixtures of every kind of round.
#include "game/CompetitionFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace
{
// Checks that every slot of the round plays at most once and returns its pairs.
std::vector<std::pair<int, int>> RoundPairs(const CCupLeague& c)
{
    std::vector<std::pair<int, int>> pairs;
    std::set<int> playing;
    for (int i = 0; i < c.m_nMatches; ++i)
    {
        const CCupLeague::Fixture& f = c.m_aFixtures[i];
        // Home and away slots go into the same set, so a slot that is at home in one match and
        // away in another is caught as well. insert reports false in second when the slot was
        // already there.
        EXPECT_TRUE(playing.insert(f.uHome).second) << "slot " << int(f.uHome) << " twice";
        EXPECT_TRUE(playing.insert(f.uAway).second) << "slot " << int(f.uAway) << " twice";
        pairs.emplace_back(f.uHome, f.uAway);
    }
    return pairs;
}
} // namespace

TEST(CompetitionTypes, TeamsRoundsAndTheFirstRoundOfEveryType)
{
    const struct
    {
        int type, teams, rounds, firstRound;
        bool league;
    } cases[] = {
        {0, 32, 7, 0, false},  {1, 16, 6, 0, false}, {2, 16, 6, 0, false},  {3, 8, 3, 3, false},
        {4, 8, 3, 3, false},   {5, 8, 3, 3, false},  {6, 20, 38, 0, true},  {7, 20, 38, 0, true},
        {8, 20, 38, 0, true},  {9, 20, 38, 0, true}, {10, 18, 34, 0, true}, {11, 20, 38, 0, true},
        {12, 56, 14, 0, true},
    };
    for (const auto& k : cases)
    {
        CCupLeague c;
        ASSERT_TRUE(c.SetType(k.type));
        // The variant flag is set by SetType itself, before Init runs.
        EXPECT_EQ(c.m_bVariant, k.type == 12 ? 1 : 0);
        c.Init();
        EXPECT_EQ(c.m_nTeamCount, k.teams) << k.type;
        // Leagues play 2n - 2 rounds: 38 for 20 teams, 34 for 18. Type 12 has seven groups of
        // eight, hence 2 * 7 = 14. The 32-team cup has three group rounds and four knockout
        // rounds.
        EXPECT_EQ(c.GetRoundCount(), k.rounds) << k.type;
        // The eight-team cups begin at round 3 because the numbers 0 to 2 belong to the group
        // rounds they do not have. Their round count is still 3, so it is not an upper bound for
        // the round number.
        EXPECT_EQ(c.GetRound(), k.firstRound) << k.type;
        EXPECT_EQ(c.IsLeague(), k.league) << k.type;
        EXPECT_EQ(CCupLeague::GetTeamCount(k.type), k.teams);
    }
}

TEST(CompetitionTypes, AnUnknownTypeIsRefusedAndNeverWon)
{
    for (const int type : {-1, 13, 200})
    {
        CCupLeague c;
        // A valid type is set first, so the refusal has to clear a working competition and not
        // just leave a new one empty.
        c.SetType(6);
        EXPECT_FALSE(c.SetType(type));
        EXPECT_EQ(c.m_nType, CCupLeague::kNone);
        EXPECT_EQ(c.m_bActive, 0);
        // After a refusal these calls must do nothing harmful: the competition counts as finished
        // but not won, which also ends any loop that waits for IsFinished.
        c.Init();
        c.DrawTeams();
        c.PlayRound();
        EXPECT_FALSE(c.IsWon());
        EXPECT_TRUE(c.IsFinished());
        EXPECT_EQ(c.GetRoundCount(), 0);
        // The static count falls back to 20 for an unknown type, so it cannot be used to tell
        // whether a type exists.
        EXPECT_EQ(CCupLeague::GetTeamCount(type), 20);
    }
}

TEST(CompetitionTypes, TheHumansTeamMustLieInTheTypesRange)
{
    const struct
    {
        int type, team;
        bool accepted;
    } cases[] = {
        {0, 0, true},    {0, 76, true},   {0, 77, false},  {1, 85, false},
        {1, 86, true},   {1, 207, true},  {2, 52, false},  {3, 51, false},
        {3, 59, true},   {5, 76, true},   {10, 183, true}, {10, 184, false},
        {12, 11, false}, {12, 49, false}, {12, 50, true},  {12, 52, false},
    };
    for (const auto& k : cases)
    {
        CCupLeague c;
        c.SetType(k.type);
        c.Init();
        EXPECT_EQ(c.SetHumanTeam(k.team), k.accepted) << k.type << " " << k.team;
        // Most cases sit on the edge of a range, such as 76 and 77 for type 0. Type 12 accepts 50
        // but refuses 11, 49 and 52, so its teams are not one unbroken range. A refused team
        // leaves the human without one.
        EXPECT_EQ(c.m_nHumanTeam, k.accepted ? k.team : CCupLeague::kNoTeam);
    }
}

TEST(CompetitionDraw, EverySlotGetsADistinctTeamOfTheTypeAndTheHumanOne)
{
    for (int type = 0; type < CCupLeague::kTypeCount; ++type)
    {
        for (uint32_t seed = 1; seed <= 6; ++seed)
        {
            CompetitionWorld w;
            int team = 0;
            // Finds the lowest team id of the type. Adding seed % 3 then gives the offsets 1, 2,
            // 0, 1, 2, 0 over the six seeds, which works only while the two ids after the lowest
            // belong to the type too.
            while (!CCupLeague::IsTeamInRange(type, team))
                ++team;
            team += int(seed) % 3;
            w.Start(type, team, seed);
            const CCupLeague& c = w.Cup();
            std::set<int> teams;
            for (int s = 0; s < CCupLeague::kMaxSlots; ++s)
            {
                const int id = c.m_aSlots[s];
                // All slots up to kMaxSlots are visited, so the ones past the team count and the
                // gaps within it are both checked to be empty.
                if (s >= c.m_nTeamCount || CCupLeague::IsGapSlot(type, s))
                {
                    EXPECT_EQ(id, CCupLeague::kEmpty) << type << " slot " << s;
                    continue;
                }
                EXPECT_TRUE(CCupLeague::IsTeamInRange(type, id)) << type << " team " << id;
                EXPECT_TRUE(teams.insert(id).second) << type << " team " << id << " twice";
            }
            EXPECT_EQ(c.m_aSlots[c.m_nHumanSlot], team) << type;
            EXPECT_FALSE(CCupLeague::IsGapSlot(type, c.m_nHumanSlot));
        }
    }
}

TEST(CompetitionDraw, TheQualifyingGroupsAreFixed)
{
    CompetitionWorld w;
    w.Start(12, 44);
    const CCupLeague& c = w.Cup();
    EXPECT_EQ(c.m_aSlots[0], 1);
    EXPECT_EQ(c.m_aSlots[7], 51);
    // A slot of this type is 8 * group + place, so 8 * 6 + 1 = 49 is the second place of the
    // seventh group. Groups after the first have no eighth place, which is why slots 15 and 31 are
    // empty.
    EXPECT_EQ(c.m_aSlots[8 * 6], 17);
    EXPECT_EQ(c.m_aSlots[8 * 6 + 1], 44);
    EXPECT_EQ(c.m_nHumanSlot, 8 * 6 + 1);
    EXPECT_EQ(c.m_aSlots[8 * 3 + 7], CCupLeague::kEmpty);
    EXPECT_GT(c.m_aStrength[0], 0);
    EXPECT_EQ(c.m_aStrength[15], 0); // an empty slot
}

TEST(CompetitionDraw, PlacingByHandMovesATeamAndTheHumanSlotFollows)
{
    CCupLeague c;
    c.SetType(5);
    c.Init();
    c.SetHumanTeam(70);
    // Groups of this cup have four places, so group 1, place 2 is slot 1 * 4 + 2 = 6. The later
    // move to group 0, place 3 gives slot 3 and has to empty slot 6, or the team would stand in
    // the draw twice.
    EXPECT_TRUE(c.SetTeamSlot(70, 1, 2));
    EXPECT_EQ(c.m_nHumanSlot, 6);
    EXPECT_TRUE(c.SetTeamSlot(70, 0, 3));
    EXPECT_EQ(c.m_aSlots[6], CCupLeague::kEmpty);
    EXPECT_EQ(c.m_aSlots[3], 70);
    EXPECT_EQ(c.m_nHumanSlot, 3);
    EXPECT_FALSE(c.SetTeamSlot(70, 2, 0)) << "the cup has two groups";
    EXPECT_FALSE(c.SetTeamSlot(70, 0, 4));
    EXPECT_FALSE(c.SetTeamSlot(60, 0, 0)) << "not a team of this cup";

    CCupLeague q;
    q.SetType(12);
    q.Init();
    EXPECT_TRUE(q.SetTeamSlot(30, 0, 7));
    EXPECT_FALSE(q.SetTeamSlot(31, 1, 7)) << "group B has no eighth place";
    EXPECT_FALSE(q.SetTeamSlot(11, 2, 0));
}

TEST(CompetitionDraw, EverySlotTakenByHandStillGetsTheHuman)
{
    CompetitionWorld w;
    CCupLeague& c = w.Cup();
    c.SetType(5); // nine teams, 68..76, for eight slots
    c.Init();
    c.SetHumanTeam(68);
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(c.SetTeamSlot(69 + i, i / 4, i % 4));
    GameSrand(4);
    c.DrawAndRate();
    EXPECT_EQ(c.m_aSlots[c.m_nHumanSlot], 68);
    std::set<int> teams(c.m_aSlots, c.m_aSlots + 8);
    EXPECT_EQ(teams.size(), 8u);
}

TEST(CompetitionFixtures, ALeagueOfTwentyMeetsEveryPairHomeAndAway)
{
    for (const int type : {6, 10})
    {
        CompetitionWorld w;
        w.Start(type, type == 6 ? 90 : 170);
        const CCupLeague& c = w.Cup();
        const int n = c.m_nTeamCount;
        std::set<std::pair<int, int>> met;
        int rounds = 0;
        while (!c.IsFinished())
        {
            EXPECT_EQ(c.m_nMatches, n / 2);
            EXPECT_EQ(c.m_nExtraTimeRule, 0);
            for (const auto& pair : RoundPairs(c))
                EXPECT_TRUE(met.insert(pair).second) << pair.first << "-" << pair.second;
            w.PlayRound(1, 0);
            ++rounds;
        }
        EXPECT_EQ(rounds, 2 * n - 2) << type;
        EXPECT_EQ(met.size(), size_t(n * (n - 1))) << "every pair, home and away";
        EXPECT_TRUE(c.IsWon()) << "the human won every match";
        EXPECT_EQ(c.GetPlayedRounds(), 2 * n - 2);
    }
}

TEST(CompetitionFixtures, QualifyingGroupsPlayWithinThemselvesAndGapsGiveByes)
{
    CompetitionWorld w;
    w.Start(12, 0);
    const CCupLeague& c = w.Cup();
    std::set<std::pair<int, int>> met;
    int byes = 0;
    while (!c.IsFinished())
    {
        EXPECT_EQ(c.m_nMatches, 28);
        for (const auto& [home, away] : RoundPairs(c))
        {
            EXPECT_EQ(home / 8, away / 8) << home << "-" << away;
            // A match against an empty slot stays in the fixture list and is the other team's bye,
            // so each round still has 28 matches. Six groups with one gap each over 14 rounds make
            // 84 byes.
            byes +=
                c.m_aSlots[home] == CCupLeague::kEmpty || c.m_aSlots[away] == CCupLeague::kEmpty;
            met.insert({home, away});
        }
        w.PlayRound(0, 0);
    }
    // Seven groups with 8 * 7 ordered pairs each make 392, which is 14 rounds of 28 matches.
    EXPECT_EQ(met.size(), size_t(7 * 8 * 7));
    EXPECT_EQ(byes, 6 * 14) << "each of groups B..G has one bye a round";
}

TEST(CompetitionFixtures, CupGroupsMeetOnceAndTheEightTeamCupsStartInTheKnockout)
{
    for (const int type : {0, 1, 2})
    {
        CompetitionWorld w;
        w.Start(type, type == 1 ? 100 : 5);
        const CCupLeague& c = w.Cup();
        std::set<std::pair<int, int>> met;
        for (int round = 0; round < 3; ++round)
        {
            EXPECT_EQ(c.m_nMatches, c.m_nTeamCount / 2);
            EXPECT_EQ(c.IsLastGroupRound(), round == 2);
            for (const auto& [home, away] : RoundPairs(c))
            {
                EXPECT_EQ(home / 4, away / 4) << type;
                // Sorting the two slots makes the pair independent of who is at home, so a return
                // match would fail here as a repeat.
                EXPECT_TRUE(met.insert({std::min(home, away), std::max(home, away)}).second);
            }
            w.PlayRound(1, 1);
        }
        // Four teams make six pairs: 8 groups give 48 for 32 teams, and 4 groups give 24 for 16.
        EXPECT_EQ(met.size(), size_t(c.m_nTeamCount / 4 * 6)) << type;
    }
    for (const int type : {3, 4, 5})
    {
        CompetitionWorld w;
        // Each type needs a human team from its own range, here its lowest or one inside it.
        w.Start(type, type == 3 ? 52 : type == 4 ? 60 : 68);
        const CCupLeague& c = w.Cup();
        EXPECT_EQ(c.GetRound(), 3);
        ASSERT_EQ(c.m_nMatches, 4);
        EXPECT_EQ(c.m_nExtraTimeRule, 1);
        for (int i = 0; i < 4; ++i)
        {
            // Neighbouring slots meet in the first knockout round: 0-1, 2-3, 4-5 and 6-7.
            EXPECT_EQ(c.m_aFixtures[i].uHome, 2 * i);
            EXPECT_EQ(c.m_aFixtures[i].uAway, 2 * i + 1);
        }
    }
}

TEST(CompetitionFixtures, TheHumansOpponentAndWhereHePlays)
{
    CompetitionWorld w;
    w.Start(6, 100, 2);
    CCupLeague& c = w.Cup();
    int home = 0;
    int away = 0;
    while (!c.IsFinished())
    {
        const int f = w.HumanFixture();
        // The index is used as a subscript next, so a round without a match for the human has to
        // stop the test.
        ASSERT_GE(f, 0);
        const CCupLeague::Fixture& fixture = c.m_aFixtures[f];
        const bool atHome = fixture.uHome == c.m_nHumanSlot;
        EXPECT_EQ(c.m_bHumanHome, atHome ? 1 : 0);
        EXPECT_EQ(c.m_nOpponentSlot, atHome ? fixture.uAway : fixture.uHome);
        EXPECT_EQ(c.GetHumanSide(), atHome ? 0 : 1);
        EXPECT_EQ(c.m_bNoHumanMatch, 0);
        (atHome ? home : away) += 1;
        // The human loses every match, yet the league must still give him a fixture in each of its
        // 38 rounds, 19 at home and 19 away.
        w.PlayRound(0, 1);
    }
    EXPECT_EQ(home, 19);
    EXPECT_EQ(away, 19);
}
