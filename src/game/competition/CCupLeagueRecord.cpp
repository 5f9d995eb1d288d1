// The competition's save record: 422 bytes for the cups and leagues, 638 for the qualifying
// competition and the final tournament after it, little-endian, kept in the competition's
// slot of the save file. A record read back is checked whole before anything is taken from
// it.
#include "game/competition/CCupLeague.h"

#include "app/ByteOrder.h"
#include "app/CSaveData.h"
#include "app/DataPath.h"
#include "app/Log.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace
{
// Copies the running competition to and from a flat block of bytes, field by field through a table
// of offsets, so struct padding and host byte order stay out of the save file. Saving and loading
// share the two tables, and m_bVariant picks one. On the way back Decode fills a plain Record,
// RecordFault tests it, and the members change only after that. What the bytes lack, such as the
// team count, the human's team and the out flag, is then worked out again. The competition must
// already be active with its type set, because the bytes do not name the type.
struct Layout
{
    int nSlots; // slots kept, and standings
    int nClockStep;
    int nDifficulty;
    int nRound;
    int nHumanSlot;
    int nOrder;
    int nStandings;
    int nHumanGoals;
    int nHumanSecond;
    int nForm;
    int nSecondHalf;
    int nDifficultyCopy; // written, not read back
};

// Each field starts where the one before it ends: the order at 36 takes 32 bytes, so the standings
// start at 68, and 32 of them at 8 bytes each end at 324. Bytes 419 and 421 belong to no field.
// Moving an offset would misread files already saved.
constexpr Layout kLayout = {32, 32, 33, 34, 35, 36, 68, 324, 366, 408, 418, 420};
// The order keeps 32 bytes here too, although there are 56 slots, so for the qualifying it is just
// the front part of m_aOrder.
constexpr Layout kVariantLayout = {56, 56, 57, 58, 59, 60, 92, 540, 582, 624, 634, 636};
constexpr int kStandingSize = 8;

// The build stops when a slot count or the standing size changes without the offsets after it; for
// the larger record 92 + 56 * 8 gives 540.
static_assert(kLayout.nStandings + kLayout.nSlots * kStandingSize == kLayout.nHumanGoals);
static_assert(kVariantLayout.nStandings + kVariantLayout.nSlots * kStandingSize ==
              kVariantLayout.nHumanGoals);
static_assert(kLayout.nDifficultyCopy + 2 == CCupLeague::kRecordSize);
static_assert(kVariantLayout.nDifficultyCopy + 2 == CCupLeague::kVariantRecordSize);
// StoreInSave writes the whole record at the slot's offset, so a record larger than its slot would
// run past the slot's end.
static_assert(CCupLeague::kRecordSize == CSaveData::kSlotSize);
static_assert(CCupLeague::kVariantRecordSize == CSaveData::kQualifyingSlotSize);

// The record's contents as read, before they are checked.
struct Record
{
    // Taken from the round byte in the larger record and from the caller in the smaller one, which
    // has no byte for it.
    int nType;
    int nRound;
    uint8_t aSlots[CCupLeague::kMaxSlots];
    uint8_t uClockStep;
    uint8_t uDifficulty;
    uint8_t uHumanSlot;
    uint8_t aOrder[CCupLeague::kSavedOrder];
    CCupLeague::Standing aStandings[CCupLeague::kMaxSlots];
    int16_t anHumanGoals[CCupLeague::kSquadSlots];
    int16_t anHumanSecond[CCupLeague::kSquadSlots];
    int8_t anForm[CCupLeague::kFormValues];
    uint8_t uSecondHalf;
};

void StoreShorts(uint8_t* p, const int16_t* pValues, int count)
{
    // The cast keeps the bit pattern, so -3 is stored as 0xFFFD and LoadShorts turns it back into
    // -3.
    for (int i = 0; i < count; ++i)
        StoreU16LE(p + 2 * i, static_cast<uint16_t>(pValues[i]));
}

void LoadShorts(const uint8_t* p, int16_t* pValues, int count)
{
    for (int i = 0; i < count; ++i)
        pValues[i] = static_cast<int16_t>(LoadU16LE(p + 2 * i));
}

void StoreStanding(uint8_t* p, const CCupLeague::Standing& s)
{
    p[0] = s.uPoints;
    p[1] = s.uWon;
    p[2] = s.uDrawn;
    p[3] = s.uLost;
    StoreU16LE(p + 4, static_cast<uint16_t>(s.nGoalDifference));
    p[6] = s.uGoalsFor;
    p[7] = s.uReserved;
}

CCupLeague::Standing LoadStanding(const uint8_t* p)
{
    // The values follow the declaration order of Standing; moving a field there would mix them up
    // here, mostly without a compile error.
    return {p[0], p[1], p[2], p[3], static_cast<int16_t>(LoadU16LE(p + 4)), p[6], p[7]};
}

Record Decode(const uint8_t* p, int type, bool bVariant)
{
    const Layout& l = bVariant ? kVariantLayout : kLayout;
    Record r{};
    // The smaller record fills just 32 of the 56 slots. The rest must read as empty, because
    // RecordFault refuses any other value beyond the team count.
    std::fill(std::begin(r.aSlots), std::end(r.aSlots), CCupLeague::kEmpty);
    std::memcpy(r.aSlots, p, size_t(l.nSlots));
    r.uClockStep = p[l.nClockStep];
    r.uDifficulty = p[l.nDifficulty];
    const int roundByte = p[l.nRound];
    // The qualifying's slot holds the final tournament once its round byte is above 13.
    r.nType = bVariant ? (roundByte >= CCupLeague::kFinalsRoundBase ? CCupLeague::kFinals
                                                                    : CCupLeague::kQualifying)
                       : type;
    // A round byte of 17 means the finals in round 3. The qualifying's round goes no higher than
    // 7, so the two ranges cannot meet.
    r.nRound = bVariant && roundByte >= CCupLeague::kFinalsRoundBase
                   ? roundByte - CCupLeague::kFinalsRoundBase
                   : roundByte;
    r.uHumanSlot = p[l.nHumanSlot];
    std::memcpy(r.aOrder, p + l.nOrder, sizeof r.aOrder);
    for (int i = 0; i < l.nSlots; ++i)
        r.aStandings[i] = LoadStanding(p + l.nStandings + kStandingSize * i);
    LoadShorts(p + l.nHumanGoals, r.anHumanGoals, CCupLeague::kSquadSlots);
    LoadShorts(p + l.nHumanSecond, r.anHumanSecond, CCupLeague::kSquadSlots);
    std::memcpy(r.anForm, p + l.nForm, sizeof r.anForm);
    r.uSecondHalf = p[l.nSecondHalf];
    return r;
}

// Whether the first count entries are a permutation of 0..count-1.
bool IsPermutation(const uint8_t* pOrder, int count)
{
    bool seen[CCupLeague::kMaxSlots] = {};
    for (int i = 0; i < count; ++i)
    {
        // The range test comes first because the entry is used as an index. Entries below count
        // without a repeat must cover every value, so no second pass is needed.
        if (pOrder[i] >= count || seen[pOrder[i]])
            return false;
        seen[pOrder[i]] = true;
    }
    return true;
}
} // namespace

bool CCupLeague::SaveRecord(void* pOut) const
{
    if (pOut == nullptr)
        return false;
    uint8_t* p = static_cast<uint8_t*>(pOut);
    const Layout& l = m_bVariant != 0 ? kVariantLayout : kLayout;
    std::memcpy(p, m_aSlots, size_t(l.nSlots));
    p[l.nClockStep] = static_cast<uint8_t>(m_nClockStep);
    p[l.nDifficulty] = m_nDifficultyByte;
    // The added 14 is the sole sign in the bytes that this is the final tournament and not the
    // qualifying; Decode takes it off again.
    const int round =
        m_bVariant != 0 && m_nType == kFinals ? m_nRound + kFinalsRoundBase : m_nRound;
    p[l.nRound] = static_cast<uint8_t>(round);
    p[l.nHumanSlot] = m_nHumanSlot;
    std::memcpy(p + l.nOrder, m_aOrder, kSavedOrder);
    for (int i = 0; i < l.nSlots; ++i)
        StoreStanding(p + l.nStandings + kStandingSize * i, m_aStandings[i]);
    StoreShorts(p + l.nHumanGoals, m_anHumanGoals, kSquadSlots);
    StoreShorts(p + l.nHumanSecond, m_anHumanSecond, kSquadSlots);
    std::memcpy(p + l.nForm, m_anForm, sizeof m_anForm);
    p[l.nSecondHalf] = static_cast<uint8_t>(m_bSecondHalf);
    p[l.nDifficultyCopy] = static_cast<uint8_t>(m_nDifficulty);
    return true;
}

namespace
{
// Why a record cannot be a running competition of its type, or null when it can.
const char* RecordFault(const Record& r)
{
    const int type = r.nType;
    // The type must be valid by now; DecodeUsable tests it before it decodes.
    const int n = CCupLeague::GetTeamCount(type);
    if (!CCupLeague::IsClockStep(r.uClockStep) || r.uDifficulty > 2)
        return "match settings";
    const bool league = type >= CCupLeague::kFirstLeague;
    if (r.uSecondHalf > 1 || (!league && r.uSecondHalf != 0))
        return "season half";
    if (league)
    {
        // A half season of 8 teams has rounds 0 to 6. Round 7 means finished and can occur in the
        // second half alone, since PlayLeagueRound goes back to round 0 after the first.
        const int half = type == CCupLeague::kQualifying ? CCupLeague::kQualifyingGroupSize : n;
        if (r.nRound > (r.uSecondHalf != 0 ? half - 1 : half - 2))
            return "round";
    }
    else
    {
        const int first = CCupLeague::FirstRound(type);
        // One round past the last is accepted, because a finished cup is saved with that number.
        if (r.nRound < first || r.nRound > first + CCupLeague::RoundCountOf(type))
            return "round";
    }

    bool used[256] = {};
    for (int s = 0; s < CCupLeague::kMaxSlots; ++s)
    {
        const int team = r.aSlots[s];
        // Slots the type does not use must be empty and, below, all others must hold a permitted
        // team that occurs once.
        if (s >= n || CCupLeague::IsGapSlot(type, s))
        {
            if (team != CCupLeague::kEmpty)
                return "team ids";
            continue;
        }
        if (!CCupLeague::IsTeamInRange(type, team) || used[team])
            return "team ids";
        used[team] = true;
    }
    // With the slots checked above, this ensures that LoadRecord finds a real team when it looks
    // up the human's slot.
    if (r.uHumanSlot >= n || CCupLeague::IsGapSlot(type, r.uHumanSlot))
        return "human slot";

    // The qualifying rebuilds its order; every other order holds slots, the whole list in
    // the groups and leagues, distinct teams in the current knock-out round.
    if (type != CCupLeague::kQualifying)
    {
        const int kept = std::min(n, CCupLeague::kSavedOrder);
        for (int i = 0; i < CCupLeague::kSavedOrder; ++i)
        {
            // All 32 entries are tested, also those past the part in use, because later code uses
            // them as slot indices. In a league of 20 the first 20 must be a permutation and the
            // other 12 need only be below 20.
            if (r.aOrder[i] >= n)
                return "bracket positions";
        }
        if (league || r.nRound < CCupLeague::kFirstKnockoutRound)
        {
            if (!IsPermutation(r.aOrder, kept))
                return "bracket positions";
        }
        else
        {
            // Only the current round is tested for repeats: a winner's slot also stands in the
            // positions of the rounds before, so repeats across rounds are normal.
            const int start = CCupLeague::BracketStartOf(n, r.nRound);
            const int teams = CCupLeague::BracketTeamsOf(n, r.nRound);
            bool seen[CCupLeague::kMaxSlots] = {};
            for (int i = start; i < start + teams; ++i)
            {
                if (seen[r.aOrder[i]])
                    return "bracket positions";
                seen[r.aOrder[i]] = true;
            }
        }
    }
    return nullptr;
}

// The record decoded for a running competition of the type; false, with one log line naming
// the save file, when it cannot be one.
bool DecodeUsable(const void* pIn, int type, bool bVariant, int slotType, Record& r)
{
    if (pIn == nullptr)
        return false;
    const std::string file = DataFilePath(CSaveData::kFileName);
    // An inactive competition arrives here as kNone and is refused before its type can choose a
    // team count.
    if (type < 0 || type >= CCupLeague::kTypeCount)
    {
        LogError("%s: a competition record can only be read for a competition type", file.c_str());
        return false;
    }
    r = Decode(static_cast<const uint8_t*>(pIn), type, bVariant);
    if (const char* fault = RecordFault(r))
    {
        LogError("%s: the competition record of type %d has bad %s: treated as an empty slot",
                 file.c_str(), slotType, fault);
        return false;
    }
    return true;
}
} // namespace

bool CCupLeague::LoadRecord(const void* pIn)
{
    Record r;
    // Everything that can fail happens in this call, which works on the local record, so a refusal
    // leaves the competition untouched.
    if (!DecodeUsable(pIn, m_bActive != 0 ? m_nType : kNone, m_bVariant != 0, GetSaveSlotType(), r))
        return false;

    m_nType = r.nType;
    m_bNoHumanMatch = 0;
    std::copy(std::begin(r.aSlots), std::end(r.aSlots), m_aSlots);
    m_nClockStepByte = r.uClockStep;
    m_nDifficultyByte = r.uDifficulty;
    m_nRound = static_cast<uint8_t>(r.nRound);
    m_nHumanSlot = r.uHumanSlot;
    // The record holds 32 of the 56 entries; clearing first keeps entries of an earlier
    // competition from staying behind them.
    std::fill(std::begin(m_aOrder), std::end(m_aOrder), uint8_t{0});
    std::copy(std::begin(r.aOrder), std::end(r.aOrder), m_aOrder);
    std::copy(std::begin(r.aStandings), std::end(r.aStandings), m_aStandings);
    std::copy(std::begin(r.anHumanGoals), std::end(r.anHumanGoals), m_anHumanGoals);
    std::copy(std::begin(r.anHumanSecond), std::end(r.anHumanSecond), m_anHumanSecond);
    std::copy(std::begin(r.anForm), std::end(r.anForm), m_anForm);
    m_bSecondHalf = r.uSecondHalf;
    m_nClockStep = m_nClockStepByte;
    m_nDifficulty = m_nDifficultyByte;

    // The block size of a league depends on the type and the team count, so both must be set
    // before the round-robin is made.
    m_nTeamCount = GetTeamCount(m_nType);
    if (IsLeague())
        MakeRoundRobin(TableBlockSize());
    LoadTeamStrengths(false);
    // The record keeps the human's slot, not his team.
    m_nHumanTeam = m_aSlots[m_nHumanSlot];
    // Comes last because it reads the round, the order, the human's slot and the team count
    // restored above.
    RestoreOutFlag();
    return true;
}

void CCupLeague::RestoreOutFlag()
{
    m_bOut = 0;
    if (!IsLeague())
    {
        if (m_nRound < kFirstKnockoutRound)
            return;
        const int start = BracketStart(m_nRound);
        const int teams = BracketTeams(m_nRound);
        // Out until the human's slot turns up among the current round's positions. PlayCupRound
        // enters winners there, so a beaten human is missing.
        m_bOut = 1;
        for (int i = start; i < start + teams && i < kMaxSlots; ++i)
        {
            if (IsHumanSlot(m_aOrder[i]))
                m_bOut = 0;
        }
    }
    else if (IsFinished())
        m_bOut = IsHumanInTop(m_nType == kQualifying ? 2 : 1) ? 0 : 1;
}

bool CCupLeague::StoreInSave(CSaveData& save) const
{
    const int offset = CSaveData::CompetitionSlotOffset(GetSaveSlotType());
    if (m_bActive == 0 || offset < 0)
        return false;
    // Bytes the record does not write keep what the slot held.
    uint8_t record[kVariantRecordSize];
    // The old bytes are read first, then overlaid, then written back; if the read fails, nothing
    // is written.
    const int size = GetRecordSize();
    return save.ReadBlock(offset, record, size) && SaveRecord(record) &&
           save.WriteBlock(offset, record, size);
}

bool CCupLeague::HasSavedRecord(const CSaveData& save) const
{
    const int offset = CSaveData::CompetitionSlotOffset(GetSaveSlotType());
    uint8_t record[kVariantRecordSize];
    Record r;
    // The first byte is the team in slot 0, which a usable record must have. The empty mark there
    // therefore means an unused slot and is answered before DecodeUsable could log it as damaged.
    return m_bActive != 0 && offset >= 0 && save.ReadBlock(offset, record, GetRecordSize()) &&
           record[0] != kEmpty &&
           DecodeUsable(record, m_nType, m_bVariant != 0, GetSaveSlotType(), r);
}

bool CCupLeague::ContinueFromSave(const CSaveData& save)
{
    const int offset = CSaveData::CompetitionSlotOffset(GetSaveSlotType());
    if (m_bActive == 0 || offset < 0)
        return false;
    uint8_t record[kVariantRecordSize];
    if (!save.ReadBlock(offset, record, GetRecordSize()) || record[0] == kEmpty ||
        !LoadRecord(record))
        return false;
    // The fixtures are not in the record and depend on the restored round and order, so they are
    // made after the load.
    MakeFixtures();
    return true;
}
