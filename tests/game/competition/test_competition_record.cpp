// The competition save record: its two layouts at their save-file slots, the round trip of
// every type, the finals in the qualifying's slot, and damaged records refused whole.
#include "app/CSaveData.h"
#include "game/CompetitionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// Bytes that SaveRecord does not write keep the fill value, which lets a test tell a gap from a
// field. The competition must have its type set, since the record size depends on it.
Bytes Save(const CCupLeague& c, uint8_t fill = 0xFF)
{
    Bytes record(size_t(c.GetRecordSize()), fill);
    EXPECT_TRUE(c.SaveRecord(record.data()));
    return record;
}

// A fresh competition world restored from the record, its fixtures made.
std::unique_ptr<CompetitionWorld> Restore(int slotType, const Bytes& record)
{
    // The type has to be set before the load, because a competition without one refuses every
    // record. slotType is the type of the save slot, which for the finals is 12 although the
    // competition itself has type 2. The record has no room for fixtures, so they are made again
    // from the restored state.
    auto w = std::make_unique<CompetitionWorld>();
    EXPECT_TRUE(w->Cup().SetType(slotType));
    EXPECT_TRUE(w->Cup().LoadRecord(record.data()));
    w->Cup().MakeFixtures();
    return w;
}

// Compares the saved state and also what has to be derived from it after a load, such as the
// fixtures, the human's team, the out flag and the statistics tables. A field that a load forgets
// to rebuild fails here.
void ExpectSameCompetition(const CCupLeague& a, const CCupLeague& b)
{
    EXPECT_EQ(a.m_nType, b.m_nType);
    EXPECT_EQ(a.m_nRound, b.m_nRound);
    EXPECT_EQ(a.m_bSecondHalf, b.m_bSecondHalf);
    EXPECT_EQ(a.m_nHumanTeam, b.m_nHumanTeam);
    EXPECT_EQ(a.m_nHumanSlot, b.m_nHumanSlot);
    EXPECT_EQ(a.m_bOut, b.m_bOut);
    EXPECT_EQ(a.IsWon(), b.IsWon());
    EXPECT_EQ(0, std::memcmp(a.m_aSlots, b.m_aSlots, sizeof a.m_aSlots));
    EXPECT_EQ(0, std::memcmp(a.m_aStrength, b.m_aStrength, sizeof a.m_aStrength));
    EXPECT_EQ(a.m_nMatches, b.m_nMatches);
    EXPECT_EQ(0, std::memcmp(a.m_aFixtures, b.m_aFixtures, sizeof a.m_aFixtures));
    EXPECT_EQ(a.m_bHumanHome, b.m_bHumanHome);
    EXPECT_EQ(a.m_nExtraTimeRule, b.m_nExtraTimeRule);
    EXPECT_EQ(a.m_nClockStep, b.m_nClockStep);
    EXPECT_EQ(a.m_nDifficulty, b.m_nDifficulty);
    // This one is an ASSERT because the count sets the length of the comparison below it; a
    // failure leaves this helper but not the calling test.
    ASSERT_EQ(a.m_nGoalStats, b.m_nGoalStats);
    EXPECT_EQ(0, std::memcmp(a.m_aGoalStats, b.m_aGoalStats,
                             sizeof a.m_aGoalStats[0] * size_t(a.m_nGoalStats)));
    EXPECT_EQ(0, std::memcmp(a.m_aRatingStats, b.m_aRatingStats, sizeof a.m_aRatingStats));
}

// Counts newlines, so a last line without one would not be counted.
int LogLines(const std::string& text)
{
    return int(std::count(text.begin(), text.end(), '\n'));
}
} // namespace

TEST(CompetitionRecord, SlotsAndSizesInTheSaveFile)
{
    const struct
    {
        // Slots follow each other from 356 in steps of 422, so type 7 is at 356 + 7 * 422 = 3310
        // and type 12 at 5420. A type outside 0..12 gets offset -1 but still the ordinary size of
        // 422.
        int type, offset, size;
    } cases[] = {{0, 356, 422},   {1, 778, 422},   {2, 1200, 422}, {7, 3310, 422},
                 {11, 4998, 422}, {12, 5420, 638}, {-1, -1, 422},  {13, -1, 422}};
    for (const auto& k : cases)
    {
        EXPECT_EQ(CSaveData::CompetitionSlotOffset(k.type), k.offset) << k.type;
        EXPECT_EQ(CSaveData::CompetitionSlotSize(k.type), k.size) << k.type;
    }
    EXPECT_EQ(CSaveData::CompetitionSlotOffset(12) + 638, CSaveData::kSlotsEnd);
    CCupLeague c;
    c.SetType(11);
    EXPECT_EQ(c.GetRecordSize(), 422);
    c.SetType(12);
    EXPECT_EQ(c.GetRecordSize(), 638);
    EXPECT_FALSE(c.SaveRecord(nullptr));
    EXPECT_FALSE(c.LoadRecord(nullptr));
}

TEST(CompetitionRecord, FieldsLieAtTheirOffsetsLittleEndian)
{
    // Type 0 stands for the layout with 32 team slots, type 12 for the one with 56. The fields
    // keep their order in both; only the offsets move.
    for (const int type : {0, 12})
    {
        CompetitionWorld w;
        w.Start(type, 9, 4);
        CCupLeague& c = w.Cup();
        // The first setting, 1, is stored as a clock step of 45, and the second, 2, is stored as
        // it is.
        c.SetMatchSettings(1, 2);
        w.PlayRound(2, 1);
        // These values need both bytes or a sign: 0x0123 must be stored as 23 01, and -2 as FE FF.
        c.m_anHumanGoals[2] = 0x0123;
        c.m_anHumanSecond[20] = -2;
        c.m_anForm[9] = -7;
        // The fill 0xAB differs from what the fields near the end hold, so the two gaps there can
        // be recognised.
        const Bytes r = Save(c, 0xAB);
        const bool variant = type == 12;
        const int slots = variant ? 56 : 32;
        const int base = variant ? 56 : 32;
        EXPECT_EQ(0, std::memcmp(r.data(), c.m_aSlots, size_t(slots)));
        EXPECT_EQ(r[base], 45);
        EXPECT_EQ(r[base + 1], 2);
        EXPECT_EQ(r[base + 2], 1);
        EXPECT_EQ(r[base + 3], c.m_nHumanSlot);
        EXPECT_EQ(0, std::memcmp(&r[size_t(base + 4)], c.m_aOrder, 32));
        // Four single bytes and 32 bytes of order lie between the team slots and the standings.
        const int standings = base + 36;
        const CCupLeague::Standing& s = c.m_aStandings[c.m_nHumanSlot];
        // Each standing takes eight bytes: points at 0, wins at 1, the signed goal difference in 4
        // and 5, goals scored at 6.
        const uint8_t* p = &r[size_t(standings + 8 * c.m_nHumanSlot)];
        EXPECT_EQ(p[0], 3);
        EXPECT_EQ(p[1], 1);
        EXPECT_EQ(p[4] | p[5] << 8, uint16_t(s.nGoalDifference));
        EXPECT_EQ(p[6], s.uGoalsFor);
        // With 32 slots this is 68 + 256 = 324, with 56 slots 92 + 448 = 540. The 98 bytes from
        // here on complete the 422 and 638 bytes of the record.
        const int goals = standings + 8 * slots;
        EXPECT_EQ(goals, variant ? 540 : 324);
        EXPECT_EQ(r[size_t(goals + 4)], 0x23);
        EXPECT_EQ(r[size_t(goals + 5)], 0x01);
        // The 21 two-byte goal counters fill 42 bytes, and the second table follows them; its
        // member 20 is 40 bytes in.
        EXPECT_EQ(r[size_t(goals + 42 + 40)], 0xFE);
        EXPECT_EQ(r[size_t(goals + 42 + 41)], 0xFF);
        EXPECT_EQ(int8_t(r[size_t(goals + 84 + 9)]), -7);
        EXPECT_EQ(r[size_t(goals + 94)], 0);    // second half
        EXPECT_EQ(r[size_t(goals + 95)], 0xAB); // not written
        EXPECT_EQ(r[size_t(goals + 96)], 2);    // the difficulty's working copy
        EXPECT_EQ(r[size_t(goals + 97)], 0xAB); // not written
    }
}

TEST(CompetitionRecord, TheQualifyingSavesItsRoundAndTheFinalsRoundPlusFourteen)
{
    CompetitionWorld w;
    w.Start(12, 33, 3);
    CCupLeague& c = w.Cup();
    for (int round = 0; round < 5; ++round)
        w.PlayRound(3, 0);
    // Byte 58 is the round: 56 team slots, then clock step, difficulty and round.
    EXPECT_EQ(Save(c)[58], 5);
    while (!c.IsFinished())
        w.PlayRound(3, 0);
    ASSERT_TRUE(c.StartFinals());
    c.MakeFixtures();
    w.PlayRound(3, 0);
    ASSERT_EQ(c.GetRound(), 1);
    // The finals run as type 2 but still belong to slot 12, so they must not land in the slot of
    // an ordinary type 2 cup.
    EXPECT_EQ(c.GetSaveSlotType(), 12);
    const Bytes record = Save(c);
    ASSERT_EQ(record.size(), 638u);
    // Round 1 of the finals is stored as 14 + 1. The added 14 is how a load tells the finals from
    // the qualifying.
    EXPECT_EQ(record[58], 15);

    auto restored = Restore(12, record);
    const CCupLeague& r = restored->Cup();
    EXPECT_EQ(r.m_nType, 2);
    EXPECT_EQ(r.GetRound(), 1);
    EXPECT_EQ(r.m_bVariant, 1);
    EXPECT_EQ(r.m_bActive, 1);
    EXPECT_EQ(r.m_nTeamCount, 16);
    ExpectSameCompetition(c, r);
}

TEST(CompetitionRecord, ACupSavedAfterItsGroupStageKeepsItsWholeBracket)
{
    CompetitionWorld w;
    w.Start(0, 12, 6);
    CCupLeague& c = w.Cup();
    // Rounds 0 to 2 are the group stage, so the fourth round played is the first knock-out round
    // and m_aOrder already holds its winners.
    for (int round = 0; round < 4; ++round)
        w.PlayRound(2, 0);
    ASSERT_EQ(c.GetRound(), 4);
    auto restored = Restore(0, Save(c));
    EXPECT_EQ(0, std::memcmp(restored->Cup().m_aOrder, c.m_aOrder, 32));
    ExpectSameCompetition(c, restored->Cup());
}

TEST(CompetitionRecord, EveryTypeRoundTripsByteForByteAndGoesOnAlike)
{
    for (int type = 0; type < CCupLeague::kTypeCount; ++type)
    {
        // 0 is a competition just started and 20 is more than a cup or the qualifying has, so
        // those are saved finished, while the leagues are by then in their second half.
        for (const int rounds : {0, 1, 2, 20})
        {
            CompetitionWorld w;
            int team = 0;
            // Finds the lowest team of the type; the human then takes the team three above it.
            while (!CCupLeague::IsTeamInRange(type, team))
                ++team;
            w.Start(type, team + 3, uint32_t(type * 10 + rounds));
            CCupLeague& c = w.Cup();
            for (int i = 0; i < rounds && !c.IsFinished(); ++i)
                w.PlayRound(i % 3, 1);
            const Bytes first = Save(c);
            auto restored = Restore(c.GetSaveSlotType(), first);
            // Starting from a copy keeps the unwritten bytes equal, so the comparison is about the
            // written fields alone.
            Bytes again = first;
            restored->Cup().SaveRecord(again.data());
            EXPECT_EQ(again, first) << type << " after " << rounds;
            ExpectSameCompetition(c, restored->Cup());
            if (c.IsFinished())
                continue;
            // Both competitions draw from the same random generator, so it is seeded again before
            // each round. Otherwise the second would go on where the first stopped.
            GameSrand(77);
            w.PlayRound(1, 0);
            GameSrand(77);
            restored->PlayRound(1, 0);
            EXPECT_EQ(Save(c), Save(restored->Cup())) << type << " the next round";
        }
    }
}

TEST(CompetitionRecord, OutAndWonAreTheSameAfterRestoring)
{
    const struct
    {
        int type, team, goalsFor, goalsAgainst;
    } cases[] = {{3, 55, 0, 2}, {4, 61, 2, 0}, {8, 130, 0, 1}, {8, 130, 1, 0}};
    for (const auto& k : cases)
    {
        CompetitionWorld w;
        w.Start(k.type, k.team, 8);
        CCupLeague& c = w.Cup();
        while (!c.IsFinished())
            w.PlayRound(k.goalsFor, k.goalsAgainst);
        auto restored = Restore(k.type, Save(c));
        // The record has no byte for being out or having won. Both must be worked out again from
        // the order, the standings and the round.
        EXPECT_EQ(restored->Cup().m_bOut, c.m_bOut) << k.type << " " << k.goalsFor;
        EXPECT_EQ(restored->Cup().IsWon(), c.IsWon());
        EXPECT_EQ(c.IsWon(), k.goalsFor > k.goalsAgainst);
    }
}

TEST(CompetitionRecord, ADamagedRecordIsRefusedWholeWithOneLogLine)
{
    struct Case
    {
        const char* what;
        int type;
        // Changes one byte or so of a valid record, which leaves that change as the only reason to
        // refuse it.
        std::function<void(Bytes&)> damage;
    };
    // For types below 12 the single fields are at 32 to 35, the order starts at 36 and the
    // second-half flag is at 418; for type 12 the fields are at 56 to 59. An 8-team cup starts at
    // round 3, so round 2 does not exist for it. Type 1 uses slots 0 to 15, which makes 16 the
    // first one beyond. A half of type 6 has rounds 0 to 18. In type 12 the last of a group's
    // eight places may be missing, as at 15 and 23.
    const Case cases[] = {
        {"match length", 0, [](Bytes& r) { r[32] = 0; }},
        {"difficulty", 0, [](Bytes& r) { r[33] = 3; }},
        {"round past the final", 0, [](Bytes& r) { r[34] = 8; }},
        {"a group round of an 8-team cup", 3, [](Bytes& r) { r[34] = 2; }},
        {"human slot", 0, [](Bytes& r) { r[35] = 32; }},
        {"team of another type", 0, [](Bytes& r) { r[4] = 90; }},
        {"team twice", 0, [](Bytes& r) { r[5] = r[4]; }},
        {"empty slot in use", 1, [](Bytes& r) { r[15] = 0xFF; }},
        {"team beyond the slots in use", 1, [](Bytes& r) { r[16] = 200; }},
        {"order beyond the slots", 0, [](Bytes& r) { r[36 + 3] = 40; }},
        {"order entry twice", 6, [](Bytes& r) { r[36 + 1] = r[36]; }},
        {"second half of a cup", 0, [](Bytes& r) { r[418] = 1; }},
        {"round of a league's first half", 6, [](Bytes& r) { r[34] = 19; }},
        {"round between the qualifying and the finals", 12, [](Bytes& r) { r[58] = 10; }},
        {"human in a group's missing place", 12, [](Bytes& r) { r[59] = 15; }},
        {"team in a group's missing place", 12, [](Bytes& r) { r[23] = 11; }},
        {"seeded team in the qualifying", 12, [](Bytes& r) { r[3] = 49; }},
    };
    for (const Case& k : cases)
    {
        CompetitionWorld w;
        int team = 0;
        while (!CCupLeague::IsTeamInRange(k.type, team))
            ++team;
        w.Start(k.type, team, 5);
        w.PlayRound(1, 0);
        CCupLeague& c = w.Cup();
        const Bytes before = Save(c);
        Bytes damaged = before;
        k.damage(damaged);

        testing::internal::CaptureStderr();
        EXPECT_FALSE(c.LoadRecord(damaged.data())) << k.what;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LogLines(log), 1) << k.what << ": " << log;
        EXPECT_NE(log.find(CSaveData::kFileName), std::string::npos) << log;
        // A load has to check the whole record before it changes anything; one field taken over
        // early would show up in this second save.
        EXPECT_EQ(Save(c), before) << k.what << ": nothing was taken from it";
    }

    // The buffer has the full size, so the missing type is the reason for the refusal and not a
    // short record.
    CCupLeague none;
    Bytes record(422, 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(none.LoadRecord(record.data())) << "no competition type set";
    EXPECT_EQ(LogLines(testing::internal::GetCapturedStderr()), 1);
}

TEST(CompetitionRecord, TheSlotKeepsEveryOtherByteOfTheSaveFile)
{
    for (const int type : {5, 12})
    {
        CSaveData save;
        Bytes pattern(size_t(CSaveData::kSize));
        for (size_t i = 0; i < pattern.size(); ++i)
            pattern[i] = uint8_t(i * 7 + 3);
        save.WriteBlock(0, pattern.data(), CSaveData::kSize);
        const int offset = CSaveData::CompetitionSlotOffset(type);
        const int size = CSaveData::CompetitionSlotSize(type);
        // The first byte of a slot is the team in its first place, and 0xFF there marks the slot
        // as empty. The pattern gets the same byte so that it still mirrors the save.
        pattern[size_t(offset)] = 0xFF;
        save.SetByte(offset, 0xFF); // an empty slot
        {
            CompetitionWorld w;
            w.Cup().SetType(type);
            EXPECT_FALSE(w.Cup().ContinueFromSave(save));
        }

        CompetitionWorld w;
        w.Start(type, type == 5 ? 72 : 8, 2);
        w.PlayRound(1, 1);
        ASSERT_TRUE(w.Cup().StoreInSave(save));
        const uint8_t* after = save.GetBuffer();
        for (int i = 0; i < CSaveData::kSize; ++i)
        {
            ASSERT_TRUE((i >= offset && i < offset + size) || after[i] == pattern[size_t(i)])
                << "byte " << i;
        }
        // The record ends with four bytes: second half, gap, difficulty copy, gap. The gaps are
        // therefore the third-last and the last byte in both layouts.
        EXPECT_EQ(after[offset + size - 3], pattern[size_t(offset + size - 3)]) << "not written";
        EXPECT_EQ(after[offset + size - 1], pattern[size_t(offset + size - 1)]) << "not written";

        CompetitionWorld again;
        again.Cup().SetType(type);
        // No MakeFixtures call follows here, unlike in Restore, so ContinueFromSave has to make
        // the fixtures itself for the comparison to hold.
        ASSERT_TRUE(again.Cup().ContinueFromSave(save));
        ExpectSameCompetition(w.Cup(), again.Cup());
    }
}
