// The competition's set-up: types and their teams, the draw, the team strengths, the
// round-robin schedule and each round's fixtures.
#include "game/competition/CCupLeague.h"

#include "app/CDevice.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/data/CGameDatabase.h"
#include "game/data/ClockSteps.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
// The id range is inclusive and often holds more teams than the competition takes; DrawTeams picks
// from it. The first type takes 32 of the 77 ids 0 to 76.
struct TypeInfo
{
    int nTeams;
    int nFirstId;
    int nLastId;
};

constexpr TypeInfo kTypes[CCupLeague::kTypeCount] = {
    {32, 0, 76},    {16, 86, 207}, {16, 0, 51},    {8, 52, 59},    {8, 60, 67},
    {8, 68, 76},    {20, 86, 105}, {20, 106, 125}, {20, 126, 145}, {20, 146, 165},
    {18, 166, 183}, {20, 0, 76},   {56, 0, 51},
};

// One row for each group. 255 fills the last place of every group but the first, the same places
// that IsGapSlot reports.
constexpr uint8_t
    kQualifyingTable[CCupLeague::kQualifyingGroups][CCupLeague::kQualifyingGroupSize] = {
        {1, 4, 6, 22, 21, 23, 50, 51},     {10, 7, 24, 13, 25, 26, 27, 255},
        {15, 29, 18, 28, 30, 32, 31, 255}, {0, 8, 16, 33, 34, 35, 36, 255},
        {9, 19, 20, 2, 38, 37, 39, 255},   {3, 12, 42, 14, 43, 41, 40, 255},
        {17, 44, 5, 46, 47, 45, 48, 255},
};

// Type 2's group fixtures: pairs of order positions for rounds 0..2.
constexpr uint8_t kFinalsPairs[3][8][2] = {
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {10, 11}, {8, 9}, {14, 15}, {12, 13}},
    {{1, 2}, {0, 3}, {5, 6}, {4, 7}, {9, 10}, {8, 11}, {13, 14}, {12, 15}},
    {{0, 2}, {3, 1}, {7, 5}, {4, 6}, {11, 9}, {8, 10}, {15, 13}, {12, 14}},
};

// The other cups' group fixtures: order positions within a group of four for rounds 0..2.
constexpr uint8_t kGroupPairs[3][2][2] = {
    {{0, 1}, {2, 3}},
    {{0, 2}, {1, 3}},
    {{0, 3}, {1, 2}},
};

bool IsKnownType(int type)
{
    return type >= 0 && type < CCupLeague::kTypeCount;
}

bool IsSeededTeam(int teamId)
{
    return teamId == CCupLeague::kSeededTeamA || teamId == CCupLeague::kSeededTeamB;
}

} // namespace

// ---- defaults and types ---------------------------------------------------------------

void CCupLeague::SetDefaults(CMatchController* pOwner)
{
    Reset();
    m_nDifficultyByte = 0;
    m_nDifficulty = 0;
    m_nClockStepByte = kClockSteps[0];
    m_nClockStep = kClockSteps[0];
    m_pOwner = pOwner;
}

// Clears only the type and the active flag. Slots, tables and fixtures keep their old contents
// until the next Init.
void CCupLeague::Reset()
{
    m_nType = kNone;
    m_bActive = 0;
}

// Has to come before Init, which does nothing without an active, known type. An unknown type
// leaves no competition running, even if one was running before.
bool CCupLeague::SetType(int type)
{
    if (!IsKnownType(type))
    {
        LogError("Competition type %d is unknown: no competition started", type);
        Reset();
        return false;
    }
    m_bActive = 1;
    m_nType = type;
    m_bNoHumanMatch = 0;
    m_bVariant = type == kQualifying ? 1 : 0;
    return true;
}

int CCupLeague::GetTeamCount(int type)
{
    // An unknown type gets the largest league size, not 0.
    return IsKnownType(type) ? kTypes[type].nTeams : kMaxLeagueTeams;
}

// Types 3 to 5 have no group stage and enter at the first knockout round.
int CCupLeague::FirstRound(int type)
{
    return type >= 3 && type <= 5 ? kFirstKnockoutRound : 0;
}

// Cups with groups add three group rounds to the knockout: 32 teams play 3, then rounds of 16, 8,
// 4 and 2, which makes 7. Leagues meet twice, so 20 teams give 38 rounds.
int CCupLeague::RoundCountOf(int type)
{
    switch (type)
    {
    case 0:
        return 7;
    case 1:
    case 2:
        return 6;
    case 3:
    case 4:
    case 5:
        return 3;
    case kQualifying:
        return 14;
    default:
        return IsKnownType(type) ? 2 * GetTeamCount(type) - 2 : 0;
    }
}

int CCupLeague::GetRoundCount() const
{
    return RoundCountOf(m_nType);
}

bool CCupLeague::IsTeamInRange(int type, int teamId)
{
    if (!IsKnownType(type) || teamId < kTypes[type].nFirstId || teamId > kTypes[type].nLastId)
        return false;
    // The two seeded teams have ids like the others but take no part in the qualifying.
    return type != kQualifying || !IsSeededTeam(teamId);
}

// Returns m_nTeamCount, not -1, when the team has no slot, so callers compare with the count
// before using the result as an index.
int CCupLeague::FindSlot(int teamId) const
{
    for (int i = 0; i < m_nTeamCount; ++i)
    {
        // Empty slots are skipped, so looking up kEmpty itself also ends in not found.
        if (m_aSlots[i] != kEmpty && m_aSlots[i] == teamId)
            return i;
    }
    return m_nTeamCount;
}

bool CCupLeague::IsLastGroupRound() const
{
    return m_nType >= 0 && m_nType <= 2 && m_nRound == 2;
}

// With groups of eight, slots 15, 23 and so on up to 55 stay empty. Slot 7 is a real place, as the
// first group is full.
bool CCupLeague::IsGapSlot(int type, int slot)
{
    return type == kQualifying && slot >= kQualifyingGroupSize &&
           slot % kQualifyingGroupSize == kQualifyingGroupSize - 1;
}

int CCupLeague::ClockStepOfChoice(int choice)
{
    return choice >= 0 && choice < kClockStepChoices ? kClockSteps[choice] : kClockSteps[0];
}

bool CCupLeague::IsClockStep(int step)
{
    return std::find(std::begin(kClockSteps), std::end(kClockSteps), step) != std::end(kClockSteps);
}

// The round number starts again in a league's second half, so the first half is added: round 4 of
// the second half with 20 teams is 4 + 19 = 23 rounds played.
int CCupLeague::GetPlayedRounds() const
{
    int played = m_nRound - FirstRound(m_nType);
    if (m_bLeague != 0 && m_bSecondHalf != 0)
        played += GetRoundCount() / 2;
    return played;
}

// No competition counts as finished. A league ends in its second half only: with a table block of
// 20, once m_nRound reaches 19.
bool CCupLeague::IsFinished() const
{
    if (m_bActive == 0 || !IsKnownType(m_nType))
        return true;
    if (!IsLeague())
        return m_nRound >= FirstRound(m_nType) + GetRoundCount();
    return m_bSecondHalf != 0 && m_nRound + 1 >= TableBlockSize();
}

// ---- set-up -----------------------------------------------------------------------------

void CCupLeague::Init()
{
    // Everything below is sized by the type, so SetType must have succeeded first.
    if (m_bActive == 0 || !IsKnownType(m_nType))
        return;
    std::fill(std::begin(m_aSlots), std::end(m_aSlots), kEmpty);
    // Choices made earlier are wiped here, and MakeCupFixtures reads these bytes back, so
    // SetMatchSettings belongs after Init.
    m_nClockStepByte = 0;
    m_nDifficultyByte = 0;
    m_nRound = static_cast<uint8_t>(FirstRound(m_nType));
    m_nHumanSlot = 0;
    m_nOpponentSlot = 0;
    std::fill(std::begin(m_aOrder), std::end(m_aOrder), uint8_t{0});
    std::fill(std::begin(m_aTable), std::end(m_aTable), uint8_t{0});
    m_bOut = 0;
    std::fill(std::begin(m_aStandings), std::end(m_aStandings), Standing{});
    std::fill(std::begin(m_anHumanGoals), std::end(m_anHumanGoals), int16_t{0});
    std::fill(std::begin(m_anHumanSecond), std::end(m_anHumanSecond), int16_t{0});
    std::fill(std::begin(m_anForm), std::end(m_anForm), int8_t{0});
    m_bSecondHalf = 0;
    m_nTeamCount = GetTeamCount(m_nType);
    // The human's team is cleared as well and must be set again before the draw.
    m_nHumanTeam = kNoTeam;
    std::fill(std::begin(m_aStrength), std::end(m_aStrength), uint8_t{0});
    if (IsLeague())
        MakeRoundRobin(TableBlockSize());
}

// Each setting is kept twice, as a number and as a byte. Out-of-range input is corrected rather
// than refused: difficulty is held to 0..2 and an unknown length takes the first step.
void CCupLeague::SetMatchSettings(int lengthChoice, int difficulty)
{
    m_nClockStep = ClockStepOfChoice(lengthChoice);
    m_nClockStepByte = static_cast<uint8_t>(m_nClockStep);
    m_nDifficulty = std::clamp(difficulty, 0, 2);
    m_nDifficultyByte = static_cast<uint8_t>(m_nDifficulty);
}

bool CCupLeague::SetHumanTeam(int teamId)
{
    // The range depends on the current type, so the type must be set first. A refused id leaves
    // the former choice in place.
    if (!IsTeamInRange(m_nType, teamId))
    {
        DebugPrint("Wrong Team id set\n");
        return false;
    }
    m_nHumanTeam = teamId;
    return true;
}

// Places a team by hand before the draw. In groups of four, group 2 and position 1 give slot 9.
bool CCupLeague::SetTeamSlot(int teamId, int group, int position)
{
    const int groupSize = m_nType == kQualifying ? kQualifyingGroupSize : kCupGroupSize;
    const int slot = group * groupSize + position;
    if (!IsTeamInRange(m_nType, teamId) || group < 0 || position < 0 || position >= groupSize ||
        slot >= m_nTeamCount || IsGapSlot(slot))
        return false;
    // A team that already has a slot is moved, not copied, so it cannot appear twice. A team it
    // replaces loses its slot and returns to DrawTeams' pool.
    const int previous = FindSlot(teamId);
    if (previous < m_nTeamCount)
        m_aSlots[previous] = kEmpty;
    m_aSlots[slot] = static_cast<uint8_t>(teamId);
    if (teamId == m_nHumanTeam)
        m_nHumanSlot = static_cast<uint8_t>(slot);
    return true;
}

// Seats the human's team first and then fills the remaining slots at random. Teams already placed
// by hand stay, apart from one that may have to make way for the human.
void CCupLeague::DrawTeams()
{
    if (m_bActive == 0 || !IsKnownType(m_nType))
        return;
    const int n = m_nTeamCount;
    if (IsTeamInRange(m_nType, m_nHumanTeam) && FindSlot(m_nHumanTeam) == n)
    {
        // The first empty slot from a random one on; when the user filled every slot by
        // hand, the human's team takes the place of the team in the first usable one.
        const int start = GameRand() % n;
        int chosen = -1;
        for (int step = 0; step < n && chosen < 0; ++step)
        {
            const int j = (start + step) % n;
            if (m_aSlots[j] == kEmpty && !IsGapSlot(j))
                chosen = j;
        }
        // Runs only when the search above found no empty slot. Slot 0 is never a gap, so this
        // always finds a place and chosen is a valid index below.
        for (int step = 0; step < n && chosen < 0; ++step)
        {
            const int j = (start + step) % n;
            if (!IsGapSlot(j))
                chosen = j;
        }
        m_aSlots[chosen] = static_cast<uint8_t>(m_nHumanTeam);
        m_nHumanSlot = static_cast<uint8_t>(chosen);
    }

    uint8_t pool[256];
    int m = 0;
    for (int id = kTypes[m_nType].nFirstId; id <= kTypes[m_nType].nLastId; ++id)
    {
        // Leaves out the human's team, teams that already have a slot and the seeded teams of the
        // qualifying, so no team is drawn twice.
        if (id != m_nHumanTeam && FindSlot(id) == n && IsTeamInRange(m_nType, id))
            pool[m++] = static_cast<uint8_t>(id);
    }
    // Stopping at an empty pool also protects the modulo below from dividing by zero.
    for (int k = 0; k < n && m > 0; ++k)
    {
        if (IsGapSlot(k) || m_aSlots[k] != kEmpty)
            continue;
        const int r = GameRand() % m;
        m_aSlots[k] = pool[r];
        // The last entry fills the hole of the drawn one. With m = 5 and r = 1, pool[4] moves to
        // pool[1] and four teams remain.
        pool[r] = pool[m - 1];
        m -= 1;
    }
}

// The draw has to come first, because strengths are read by slot.
void CCupLeague::DrawAndRate()
{
    DrawTeams();
    LoadTeamStrengths(true);
}

// Uses the fixed groups in place of a draw and overwrites any slots set by hand. Init must have
// set the team count, which FindSlot searches by.
void CCupLeague::InitQualifyingGroups()
{
    std::memcpy(m_aSlots, kQualifyingTable, sizeof kQualifyingTable);
    const int slot = FindSlot(m_nHumanTeam);
    if (m_nHumanTeam != kNoTeam && slot < m_nTeamCount)
        m_nHumanSlot = static_cast<uint8_t>(slot);
    else
    {
        DebugPrint("WARNING!!! Select team not in europe cup pre 2008 team list\n");
        // The human's team is not in the fixed groups, so it gets no slot.
        m_nHumanSlot = kEmpty;
    }
    LoadTeamStrengths(true);
}

// A database set on the object goes before the device's. The result can be null, and callers must
// test it.
CGameDatabase* CCupLeague::Database() const
{
    if (m_pDatabase != nullptr)
        return m_pDatabase;
    CDevice* pDevice = CDevice::GetInstance();
    return pDevice != nullptr && pDevice->m_pDatabase != nullptr ? pDevice->m_pDatabase : nullptr;
}

int CCupLeague::GetTeamStrength(int teamId)
{
    if (teamId == kEmpty)
        return 0;
    // Cleared first, so that a call without a database does not return the strength of the team
    // asked for before.
    m_Info = TeamInfo{};
    if (CGameDatabase* pDatabase = Database())
        pDatabase->LoadTeamInfo(teamId, &m_Info);
    return m_Info.m_uStrength;
}

// With bInitOrder, order and table start as plain slot order; otherwise SortTables ranks them
// after every strength has been read. Empty slots get strength 0.
void CCupLeague::LoadTeamStrengths(bool bInitOrder)
{
    m_bOut = 0;
    for (int i = 0; i < m_nTeamCount; ++i)
    {
        m_aStrength[i] = static_cast<uint8_t>(GetTeamStrength(m_aSlots[i]));
        if (bInitOrder)
        {
            m_aOrder[i] = static_cast<uint8_t>(i);
            m_aTable[i] = static_cast<uint8_t>(i);
        }
        else if (m_nType == kQualifying)
            m_aOrder[i] = static_cast<uint8_t>(i);
    }
    if (!bInitOrder)
        SortTables();
    m_bLeague = IsLeague() ? 1 : 0;
}

// ---- schedules and fixtures --------------------------------------------------------------

void CCupLeague::MakeRoundRobin(int n)
{
    // The schedule array holds kMaxLeagueTeams slots, so a larger n would write past it.
    n = std::clamp(n, 0, kMaxLeagueTeams);
    std::memset(m_aSchedule, 0, sizeof m_aSchedule);
    // Slot 0 meets slot j in round j. Rounds count from 1, and 0 means no match in this cell.
    for (int j = 1; j < n; ++j)
        m_aSchedule[0][j] = static_cast<uint8_t>(j);
    // Only cells with i < j are filled, so each pair appears once. For four slots the rounds come
    // out as 0-1 and 2-3, then 0-2 and 1-3, then 0-3 and 1-2.
    for (int i = 1; i <= n - 2; ++i)
    {
        for (int j = i + 1; j < n; ++j)
        {
            // Starts one round after the pairing in the row above, wraps from n - 1 to 1 and moves
            // on while slot i is already busy. With n = 4, pair 1-3 starts at 4, wraps to 1, where
            // slot 1 meets slot 0, and settles on 2.
            int r = m_aSchedule[i - 1][j] + 1;
            // Every round but one is taken by slot i at most once, so n tries suffice.
            for (int tries = 0; tries < n; ++tries)
            {
                if (r > n - 1)
                    r -= n - 1;
                bool taken = false;
                // Column i above row i holds the rounds in which slot i meets the earlier slots.
                for (int k = 0; k < i && !taken; ++k)
                    taken = m_aSchedule[k][i] == r;
                if (!taken)
                    break;
                r += 1;
            }
            m_aSchedule[i][j] = static_cast<uint8_t>(r);
        }
    }
}

// Turns the schedule's cells for the current round into fixtures. MakeRoundRobin must have filled
// the schedule for the same block size, which Init does.
void CCupLeague::MakeLeagueFixtures()
{
    if (m_bActive == 0 || !IsLeague())
        return;
    // The qualifying's seven groups play the same pairings of their own slots.
    const int n = std::min(TableBlockSize(), kMaxLeagueTeams);
    const int groups = m_nTeamCount / n;
    m_nMatches = m_nTeamCount / 2;
    std::fill(std::begin(m_aFixtures), std::end(m_aFixtures), Fixture{});
    int next = 0;
    for (int i = 0; i < n; ++i)
    {
        for (int j = 0; j < n; ++j)
        {
            // m_nRound counts from 0 and the schedule from 1; unused cells hold 0 and so never
            // match. The second test keeps each group within its n / 2 fixtures.
            if (m_aSchedule[i][j] != m_nRound + 1 || next >= n / 2)
                continue;
            // The schedule holds each pair once with i < j, so swapping the two in the second half
            // gives the return match at the other team's ground.
            const int home = m_bSecondHalf != 0 ? j : i;
            const int away = m_bSecondHalf != 0 ? i : j;
            for (int g = 0; g < groups; ++g)
            {
                // Each group has its own run of n / 2 fixtures: with groups of eight, the second
                // match of group 2 is entry 1 + 2 * 4 = 9.
                Fixture& f = m_aFixtures[next + g * (n / 2)];
                f.uHome = static_cast<uint8_t>(home + g * n);
                f.uAway = static_cast<uint8_t>(away + g * n);
            }
            ++next;
        }
    }
    m_nExtraTimeRule = 0;
    // Reads the fixtures and m_nMatches, so it has to follow the loops above.
    FindHumanFixture();
    BuildStatistics();
}

// The number of teams in a knockout round: 32 teams start with 16 and then 8, 4 and 2, while
// smaller cups start with 8. Rounds before the knockout give 0.
int CCupLeague::BracketTeamsOf(int teamCount, int round)
{
    const int first = teamCount == 32 ? 16 : 8;
    const int shift = round - kFirstKnockoutRound;
    return shift >= 0 && shift < 8 ? first >> shift : 0;
}

// The knockout rounds lie one after another in a single list, so a round starts where the earlier
// ones end. For 32 teams the starts are 0, 16, 24 and 28.
int CCupLeague::BracketStartOf(int teamCount, int round)
{
    int start = 0;
    for (int r = kFirstKnockoutRound; r < round; ++r)
        start += BracketTeamsOf(teamCount, r);
    return start;
}

void CCupLeague::MakeCupFixtures()
{
    if (m_bActive == 0 || IsLeague())
        return;
    // The bytes are the kept settings and overwrite the working values each round.
    m_nDifficulty = m_nDifficultyByte;
    m_nClockStep = m_nClockStepByte;
    std::fill(std::begin(m_aFixtures), std::end(m_aFixtures), Fixture{});
    if (m_nRound >= kFirstKnockoutRound)
    {
        const int start = BracketStart(m_nRound);
        const int teams = BracketTeams(m_nRound);
        // Halving goes on past the final and leaves one team, which must not make a match.
        m_nMatches = teams >= 2 ? teams / 2 : 0;
        for (int i = 0; i < m_nMatches; ++i)
        {
            // Neighbours in the bracket meet, so the order in which winners are written there
            // decides the next round's pairs.
            m_aFixtures[i].uHome = m_aOrder[start + 2 * i];
            m_aFixtures[i].uAway = m_aOrder[start + 2 * i + 1];
        }
        m_nExtraTimeRule = 1;
    }
    else
    {
        m_nMatches = m_nTeamCount / 2;
        for (int i = 0; i < m_nMatches; ++i)
        {
            int home;
            int away;
            if (m_nType == kFinals)
            {
                home = kFinalsPairs[m_nRound][i][0];
                away = kFinalsPairs[m_nRound][i][1];
            }
            else
            {
                // Two matches belong to each group. Match 5 in round 1 is the second of group 2:
                // base 8 and pair {1, 3} give order positions 9 and 11.
                const int base = (i / 2) * kCupGroupSize;
                home = base + kGroupPairs[m_nRound][i % 2][0];
                away = base + kGroupPairs[m_nRound][i % 2][1];
            }
            // The tables give positions in the order; m_aOrder turns them into slots.
            m_aFixtures[i].uHome = m_aOrder[home];
            m_aFixtures[i].uAway = m_aOrder[away];
        }
        m_nExtraTimeRule = 0;
    }
    FindHumanFixture();
    BuildStatistics();
}

void CCupLeague::MakeFixtures()
{
    if (IsLeague())
        MakeLeagueFixtures();
    else
        MakeCupFixtures();
}

// The first fixture of the human's slot gives his opponent and whether he plays at home;
// a human out of the competition has no match this round.
void CCupLeague::FindHumanFixture()
{
    m_bHumanHome = 1;
    m_nOpponentSlot = kEmpty;
    for (int i = 0; i < m_nMatches; ++i)
    {
        const Fixture& f = m_aFixtures[i];
        if (IsHumanSlot(f.uHome) || IsHumanSlot(f.uAway))
        {
            m_bHumanHome = IsHumanSlot(f.uHome) ? 1 : 0;
            m_nOpponentSlot = m_bHumanHome != 0 ? f.uAway : f.uHome;
            break;
        }
    }
    // The range test comes first because kEmpty is not a valid index. Being paired with an empty
    // slot also means no match, which gives each team in a qualifying group of seven its free
    // round.
    m_bNoHumanMatch =
        m_nOpponentSlot >= m_nTeamCount || m_aSlots[m_nOpponentSlot] == kEmpty ? 1 : 0;
}
