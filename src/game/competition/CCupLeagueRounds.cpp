// The competition's rounds: simulated results of the computer's matches, the human's result
// from the match just played, standings and tables, the knock-out bracket, the winner, the
// form values and the player statistics tables.
#include "game/competition/CCupLeague.h"

#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/CMatchController.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace
{
// Plays a round in one pass: SimulateMatch gives each fixture its goals, ApplyResult adds them to
// the standings, and SortTables ranks each group or league in m_aTable. Standings, strengths and
// fixtures all refer to slots, and m_aSlots turns a slot into a team. In cups the last group round
// turns the table into a bracket in m_aOrder, and each knock-out round appends its winners there.
// AdvanceRound runs the whole sequence, including the step from a won qualifying to the finals.
// m_bOut carries the human's fate between these steps, and the statistics are built separately
// from the totals.
constexpr int kWin = 3;
constexpr int kDraw = 1;
constexpr int kLoss = 0;
constexpr int kRatingBase = 800;
constexpr int kStatsPerList = 5;
constexpr int kFinalsShuffles = 30;

uint8_t AddByte(uint8_t value, int add)
{
    // Stops at 255 instead of wrapping: 254 points plus 3 would otherwise become 1 and drop a
    // leader to the bottom of the table.
    return static_cast<uint8_t>(std::min(int(value) + add, int(UINT8_MAX)));
}

int16_t AddShort(int16_t value, int add)
{
    return static_cast<int16_t>(std::clamp(int(value) + add, int(INT16_MIN), int(INT16_MAX)));
}

int ResultOf(int homeGoals, int awayGoals)
{
    // A home defeat is 0, so callers must test for >= 0, not for nonzero, to tell a played match
    // from the -1 of an unplayable one.
    return homeGoals > awayGoals ? kWin : homeGoals == awayGoals ? kDraw : kLoss;
}

void AddResult(CCupLeague::Standing& s, int goalsFor, int goalsAgainst)
{
    s.uGoalsFor = AddByte(s.uGoalsFor, goalsFor);
    if (goalsFor > goalsAgainst)
    {
        s.uPoints = AddByte(s.uPoints, 3);
        s.uWon = AddByte(s.uWon, 1);
    }
    else if (goalsFor == goalsAgainst)
    {
        s.uPoints = AddByte(s.uPoints, 1);
        s.uDrawn = AddByte(s.uDrawn, 1);
    }
    else
        s.uLost = AddByte(s.uLost, 1);
    s.nGoalDifference = AddShort(s.nGoalDifference, goalsFor - goalsAgainst);
}
} // namespace

// ---- results ---------------------------------------------------------------------------

bool CCupLeague::IsPlayable(int fixture) const
{
    if (fixture < 0 || fixture >= m_nMatches)
        return false;
    const Fixture& f = m_aFixtures[fixture];
    // The range tests come first because the slots are then used as indices. A fixture with an
    // empty side is not an error; it just gets no result.
    return f.uHome < m_nTeamCount && f.uAway < m_nTeamCount && m_aSlots[f.uHome] != kEmpty &&
           m_aSlots[f.uAway] != kEmpty;
}

int CCupLeague::SimulateGoals(int fixture)
{
    if (!IsPlayable(fixture))
        return -1;
    Fixture& f = m_aFixtures[fixture];
    const int sh = m_aStrength[f.uHome];
    const int sa = m_aStrength[f.uAway];
    const bool awayStronger = sh < sa;
    const int strong = awayStronger ? sa : sh;
    // The stronger side's expected goals are a third of its lead over the average. Strengths 80
    // and 50 average 65, so it starts from 5; 60 and 58 give 0, which is raised to 1. Equal
    // strengths treat the home side as the stronger.
    int goals = (strong - (sh + sa) / 2) / 3;
    if (goals == 0)
        goals = 1;
    goals = std::max(goals + RandomRange(-2, 2), 0);
    // The weaker side scores at most 2 whatever the gap, so it wins when the other side's goals
    // fall low enough.
    const int weakGoals = GameRand() % 3;
    // A knock-out tie needs a winner, so a level score gives the stronger side one more goal.
    if (IsKnockoutRound() && goals == weakGoals)
        goals += 1;
    f.uHomeGoals = static_cast<uint8_t>(awayStronger ? weakGoals : goals);
    f.uAwayGoals = static_cast<uint8_t>(awayStronger ? goals : weakGoals);
    return ResultOf(f.uHomeGoals, f.uAwayGoals);
}

int CCupLeague::SimulateMatch(int fixture)
{
    if (!IsPlayable(fixture))
        return -1;
    Fixture& f = m_aFixtures[fixture];
    if (!IsHumanSlot(f.uHome) && !IsHumanSlot(f.uAway))
        return SimulateGoals(fixture);
    // The human's match was just played: home is Team A, away Team B.
    const int home = m_pOwner != nullptr ? m_pOwner->GetGoals(0) : 0;
    const int away = m_pOwner != nullptr ? m_pOwner->GetGoals(1) : 0;
    f.uHomeGoals = static_cast<uint8_t>(std::clamp(home, 0, int(UINT8_MAX)));
    f.uAwayGoals = static_cast<uint8_t>(std::clamp(away, 0, int(UINT8_MAX)));
    // Adds to running totals, so this method may run just once for each human match; a second call
    // would count the goals again.
    AddHumanGoals();
    return ResultOf(f.uHomeGoals, f.uAwayGoals);
}

// Each goal of the human's team scored by one of its own players counts for him; an own
// goal of the opponent counts for nobody.
void CCupLeague::AddHumanGoals()
{
    if (m_pOwner == nullptr)
        return;
    // The controller counts goals by Team A and B, so the human's side follows from whether he is
    // at home.
    const int side = m_bHumanHome != 0 ? 0 : 1;
    for (int i = 0, goals = m_pOwner->GetGoals(side); i < goals; ++i)
    {
        const int slot = m_pOwner->GetGoalScorerSlot(side, i);
        if (slot >= 0)
            m_anHumanGoals[slot] = AddShort(m_anHumanGoals[slot], 1);
    }
}

void CCupLeague::ApplyResult(int fixture)
{
    if (fixture < 0 || fixture >= m_nMatches)
        return;
    const Fixture& f = m_aFixtures[fixture];
    if (f.uHome >= m_nTeamCount || f.uAway >= m_nTeamCount)
        return;
    AddResult(m_aStandings[f.uHome], f.uHomeGoals, f.uAwayGoals);
    AddResult(m_aStandings[f.uAway], f.uAwayGoals, f.uHomeGoals);
}

// ---- tables ------------------------------------------------------------------------------

int CCupLeague::TableBlockSize() const
{
    if (m_nType < kFirstLeague)
        return kCupGroupSize;
    return m_nType == kQualifying ? kQualifyingGroupSize : m_nTeamCount;
}

void CCupLeague::SortTables()
{
    // The ranking is done on a copy, because m_aOrder must keep the draw for the rounds still to
    // come.
    std::copy(m_aOrder, m_aOrder + m_nTeamCount, m_aTable);
    const int block = TableBlockSize();
    if (block <= 0)
        return;
    for (int first = 0; first + block <= m_nTeamCount; first += block)
    {
        for (int j = first; j < first + block; ++j)
        {
            for (int k = j + 1; k < first + block; ++k)
            {
                const Standing& a = m_aStandings[m_aTable[j]];
                const Standing& b = m_aStandings[m_aTable[k]];
                // Points decide, then goal difference; goals scored play no part. Teams level on
                // both may still change places: with A and B on 3 points and C on 6, C swaps with
                // A and the result is C, B, A.
                if (b.uPoints > a.uPoints ||
                    (b.uPoints == a.uPoints && b.nGoalDifference > a.nGoalDifference))
                    std::swap(m_aTable[j], m_aTable[k]);
            }
        }
    }
}

// ---- rounds ------------------------------------------------------------------------------

void CCupLeague::PlayLeagueRound()
{
    if (m_bActive == 0 || !IsLeague() || IsFinished())
        return;
    for (int i = 0; i < m_nMatches; ++i)
    {
        if (SimulateMatch(i) >= 0)
            ApplyResult(i);
    }
    m_bOut = 0;
    SortTables();
    // A half season of n teams has n - 1 rounds numbered from 0, so its last is n - 2: round 6 in
    // a qualifying group of 8, round 18 in a league of 20.
    if (m_nRound == TableBlockSize() - 2)
    {
        if (m_bSecondHalf == 0)
        {
            m_bSecondHalf = 1;
            // Returns before the increment below, so the second half starts at round 0.
            m_nRound = 0;
            UpdateForm();
            return;
        }
        // Needs the table sorted just above. Before this last round nobody counts as out of a
        // league.
        m_bOut = IsHumanInTop(m_nType == kQualifying ? 2 : 1) ? 0 : 1;
    }
    m_nRound += 1;
    UpdateForm();
}

void CCupLeague::PlayCupRound()
{
    if (m_bActive == 0 || IsLeague() || IsFinished())
        return;
    m_bOut = 0;
    if (m_nRound >= kFirstKnockoutRound)
    {
        m_bOut = 1;
        // The winners go right behind the current round's positions. With 16 teams round 3 uses
        // positions 0 to 7, so the winner of fixture i goes to 8 + i and the next round keeps the
        // order of the fixtures.
        const int next = BracketStart(m_nRound) + BracketTeams(m_nRound);
        for (int i = 0; i < m_nMatches; ++i)
        {
            const int result = SimulateMatch(i);
            for (int s = 0; s < m_nTeamCount; ++s)
            {
                // Goals scored are left alone, because BuildStatistics derives the computer teams'
                // scorers from the total of the whole competition.
                m_aStandings[s].uPoints = 0;
                m_aStandings[s].nGoalDifference = 0;
            }
            const Fixture& f = m_aFixtures[i];
            // A tie with an empty side goes to the side that has a team.
            const bool homeWins = result >= 0 ? result == kWin : m_aSlots[f.uHome] != kEmpty;
            if (result >= 0)
                ApplyResult(i);
            const uint8_t winner = homeWins ? f.uHome : f.uAway;
            if (next + i < kMaxSlots)
                m_aOrder[next + i] = winner;
            if (IsHumanSlot(winner))
                m_bOut = 0;
        }
    }
    else
    {
        for (int i = 0; i < m_nMatches; ++i)
        {
            if (SimulateMatch(i) >= 0)
                ApplyResult(i);
        }
        SortTables();
        if (IsLastGroupRound())
        {
            // Must run before the bracket is built, as it may move the human into the second place
            // that BuildBracket copies. Both need the table just sorted.
            CheckGroupStageEnd();
            BuildBracket();
        }
    }
    m_nRound += 1;
    UpdateForm();
}

void CCupLeague::PlayRound()
{
    if (IsLeague())
        PlayLeagueRound();
    else
        PlayCupRound();
}

// A human third or fourth in his group but level with the runner-up on points and goal
// difference takes the runner-up's place; otherwise third or fourth is out.
void CCupLeague::CheckGroupStageEnd()
{
    if (m_nHumanSlot >= m_nTeamCount)
        return;
    // Rounds the slot down to the start of its group: slot 6 gives 4, so its group fills table
    // places 4 to 7.
    const int base = (m_nHumanSlot / kCupGroupSize) * kCupGroupSize;
    int place = 0;
    while (place < kCupGroupSize && m_aTable[base + place] != m_nHumanSlot)
        ++place;
    if (place < 2 || place >= kCupGroupSize)
        return;
    const Standing& human = m_aStandings[m_nHumanSlot];
    const Standing& second = m_aStandings[m_aTable[base + 1]];
    // The swap touches m_aTable alone, and sorting again would undo it.
    if (human.uPoints == second.uPoints && human.nGoalDifference == second.nGoalDifference)
        std::swap(m_aTable[base + 1], m_aTable[base + place]);
    else
        m_bOut = 1;
}

// Group j's winner and runner-up go to positions 2j and 2j + 1; the runners-up of the second
// half of the groups change places so that group j's winner meets the runner-up of group
// G - 1 - j.
void CCupLeague::BuildBracket()
{
    const int groups = m_nTeamCount / kCupGroupSize;
    for (int j = 0; j < groups; ++j)
    {
        // Overwrites the group draw in m_aOrder, so SortTables must not run on this cup
        // afterwards.
        m_aOrder[2 * j] = m_aTable[kCupGroupSize * j];
        m_aOrder[2 * j + 1] = m_aTable[kCupGroupSize * j + 1];
    }
    for (int j = groups / 2; j < groups; ++j)
        std::swap(m_aOrder[2 * j + 1], m_aOrder[m_nTeamCount / 2 - 2 * j - 1]);
}

bool CCupLeague::IsWon() const
{
    if (m_bActive == 0 || m_nType < 0 || m_nType >= kTypeCount)
        return false;
    // The round number stands one past the last round once the final is played, and m_bOut then
    // tells whether the human won it.
    if (!IsLeague())
        return m_nRound == FirstRound(m_nType) + GetRoundCount() && m_bOut == 0;
    if (m_nType == kQualifying)
        return m_nRound == kQualifyingGroupSize - 1 && m_bSecondHalf != 0 && IsHumanInTop(2);
    // A league of 20 ends with the round at 19, in the second half. Without that flag the test
    // would rest on the round number alone.
    return m_bSecondHalf != 0 && m_nRound + 1 == m_nTeamCount && IsHumanInTop(1);
}

void CCupLeague::AdvanceRound()
{
    PlayRound();
    // The finals change the type, slots and round, so they must start before fixtures are made.
    if (m_nType == kQualifying && IsWon())
        StartFinals();
    MakeFixtures();
}

bool CCupLeague::IsHumanInTop(int places) const
{
    const int block = TableBlockSize();
    if (m_nHumanSlot >= m_nTeamCount || block <= 0)
        return false;
    // Ranking is by block, so the human is compared only with places of his own group, or of the
    // whole table in a league.
    const int base = (m_nHumanSlot / block) * block;
    for (int p = 0; p < places && p < block; ++p)
    {
        if (m_aTable[base + p] == m_nHumanSlot)
            return true;
    }
    return false;
}

bool CCupLeague::StartFinals()
{
    if (m_bActive == 0 || m_nType != kQualifying || !IsWon())
        return false;
    // Settings and qualified teams are copied out first, because the set-up below replaces the
    // type, slots and table they come from.
    const uint8_t clockStep = m_nClockStepByte;
    const uint8_t difficulty = m_nDifficultyByte;
    const int humanTeam = m_nHumanTeam;
    uint8_t teams[kFinalsTeams];
    int group = 0;
    for (; group < kQualifyingGroups; ++group)
    {
        teams[2 * group] = m_aSlots[m_aTable[kQualifyingGroupSize * group]];
        teams[2 * group + 1] = m_aSlots[m_aTable[kQualifyingGroupSize * group + 1]];
    }
    // The loop leaves group at 7, so the two seeded teams take entries 14 and 15 behind the 14
    // qualified ones.
    teams[2 * group] = kSeededTeamA;
    teams[2 * group + 1] = kSeededTeamB;
    int human = kEmpty;
    for (int k = 0; k < kFinalsTeams; ++k)
    {
        if (teams[k] == humanTeam)
            human = k;
    }

    SetType(kFinals);
    // Keeps the finals in the qualifying's save slot and in the larger record format.
    m_bVariant = 1;
    Init();
    m_nClockStepByte = clockStep;
    m_nClockStep = clockStep;
    m_nDifficultyByte = difficulty;
    m_nDifficulty = difficulty;
    SetHumanTeam(humanTeam);
    std::copy(teams, teams + kFinalsTeams, m_aSlots);
    for (int i = 0; i < kFinalsShuffles; ++i)
    {
        const int g = GameRand() % kFinalsTeams;
        const int p = GameRand() % kFinalsTeams;
        std::swap(m_aSlots[p], m_aSlots[g]);
        // Follows the human through the swaps: at 4, with draws p = 4 and g = 9, he moves to 9.
        // Equal draws change nothing.
        if (human == p)
            human = g;
        else if (human == g)
            human = p;
    }
    m_nHumanSlot = static_cast<uint8_t>(human);
    m_bOut = 0;
    // Strengths are held by slot, so they are loaded after the shuffle has settled who stands
    // where.
    LoadTeamStrengths(true);
    m_bLeague = 0;
    return true;
}

void CCupLeague::UpdateForm()
{
    const int round = m_nRound;
    for (int8_t& v : m_anForm)
    {
        const int r = GameRand() % 3;
        // A running average of random values -100, 0 and 100, weighted by the round. In round 3 an
        // old 40 and a new 100 give (100 + 120) / 4 = 55. In round 0 the old value drops out. Old
        // values within -100..100 stay there and fit the byte.
        v = static_cast<int8_t>(((r - 1) * 100 + round * v) / (round + 1));
    }
}

// ---- player statistics -----------------------------------------------------------------

void CCupLeague::BuildStatistics()
{
    const uint8_t humanTeam = static_cast<uint8_t>(m_nHumanTeam);
    int goals = 0;
    int second = 0;
    for (int s = 0; s < m_nTeamCount; ++s)
    {
        if (IsHumanSlot(s) || m_aSlots[s] == kEmpty)
            continue;
        const int g = m_aStandings[s].uGoalsFor;
        // Invents scorers from the team's total: 11 goals give 3 + 2 = 5 to squad slot 10 and 3 to
        // slot 9, and the second list gets 1 + 2 = 3 for slot 8. The shares need not add up to the
        // total.
        const int first = g / 3 + g % 3;
        m_aGoalStats[goals++] = {m_aSlots[s], 10, static_cast<int16_t>(first)};
        m_aGoalStats[goals++] = {m_aSlots[s], 9, static_cast<int16_t>(g / 3)};
        m_aSecondStats[second++] = {m_aSlots[s], 8, static_cast<int16_t>(first % 2 + first / 2)};
    }
    for (int j = 0; j < kSquadSlots; ++j)
        m_aGoalStats[goals++] = {humanTeam, static_cast<uint8_t>(j), m_anHumanGoals[j]};
    for (int j = 0; j < kSecondStatsMembers; ++j)
        m_aSecondStats[second++] = {humanTeam, static_cast<uint8_t>(j), m_anHumanSecond[j]};
    m_nGoalStats = goals;
    m_nSecondStats = second;
    // The human's squad members 16..20 stay unsorted at the end of the goals list.
    SortStatistics(m_aGoalStats, goals - (kSquadSlots - kSecondStatsMembers));
    SortStatistics(m_aSecondStats, second);
    for (int i = 0; i < kStatsPerList; ++i)
    {
        // Takes the first five rows of each list, so both must be sorted by now. The form value
        // replaces the row's count, and a player leading both lists appears twice.
        m_aRatingStats[i] = m_aGoalStats[i];
        m_aRatingStats[i].nValue = static_cast<int16_t>(kRatingBase + m_anForm[i]);
        m_aRatingStats[kStatsPerList + i] = m_aSecondStats[i];
        m_aRatingStats[kStatsPerList + i].nValue =
            static_cast<int16_t>(kRatingBase + m_anForm[kStatsPerList + i]);
    }
    SortStatistics(m_aRatingStats, kRatingStatsSize);
}

void CCupLeague::SortStatistics(StatEntry* pEntries, int count) const
{
    for (int i = 0; i < count; ++i)
    {
        for (int k = i + 1; k < count; ++k)
        {
            const StatEntry& a = pEntries[i];
            const StatEntry& b = pEntries[k];
            // On equal values a row of the human's team moves ahead of the others, so his players
            // are not pushed out of the top rows by a tie.
            if (b.nValue > a.nValue || (b.nValue == a.nValue && b.uTeamId == m_nHumanTeam))
                std::swap(pEntries[i], pEntries[k]);
        }
    }
}
