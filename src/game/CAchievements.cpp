/*
 * Counts the human's goals, wins and latest results, and turns them into unlocked achievements.
 * Goals arrive through OnGoal during play; OnMatchEnd then records the result, checks what it
 * earned, and copies the record into the save buffer and writes it. Achievements are named by id
 * from 1 on the outside but kept as bits of m_uUnlocked by index from 0, with Report and ReportNew
 * converting between them. Results are recorded in any mode, while goals and unlocks in those two
 * paths need IsRecording to agree.
 */
#include "game/CAchievements.h"

#include "app/ByteOrder.h"
#include "app/CApp.h"
#include "app/CSaveData.h"
#include "game/CMatchController.h"
#include "game/data/PlayerInfo.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"

#include <climits>

namespace
{
// Points of ids 1..20.
constexpr int kPoints[CAchievements::kCount] = {10, 10,  20,  30, 50, 50, 50, 50, 40, 20,
                                                80, 120, 100, 40, 40, 40, 10, 40, 90, 110};
// Five 4-byte numbers fill bytes 0..19 of the block, then each list of five results takes 20
// bytes, which ends the block at 60.
constexpr int kResultsOffset = 20;
constexpr int kCupResultsOffset = 40;
constexpr int kPossessionAbove = 74;
// Limits are compared with > on the new count, so this one is met at 50 wins; the goal milestone
// is compared with the count before the goal, so it is met by the 50th goal.
constexpr int kWinsAbove = 49;
constexpr int kGoalsForMilestone = 49;

int32_t Increment(int32_t value)
{
    // Stops at the maximum, since a signed overflow would be undefined and a wrapped count would
    // turn negative.
    return value < INT32_MAX ? value + 1 : value;
}

int32_t NonNegative(uint32_t raw)
{
    const int32_t value = static_cast<int32_t>(raw);
    return value < 0 ? 0 : value;
}

// Appends r: into the next entry while fewer than five are recorded, otherwise the
// entries move up by one and r goes last.
void AppendResult(CAchievements::Result* pList, int32_t& count, CAchievements::Result r)
{
    // Below five, count is also the index of the next free entry; a count outside 0..4 takes the
    // shifting branch and so cannot index outside the list.
    if (count >= 0 && count < CAchievements::kLastResults)
    {
        pList[count] = r;
    }
    else
    {
        for (int i = 1; i < CAchievements::kLastResults; ++i)
            pList[i - 1] = pList[i];
        pList[CAchievements::kLastResults - 1] = r;
    }
    // The count goes on past five, so it tells how many results were ever appended, not how many
    // are held.
    count = Increment(count);
}

void StoreResults(uint8_t* p, const CAchievements::Result* pList)
{
    for (int i = 0; i < CAchievements::kLastResults; ++i)
    {
        StoreU16LE(p + 4 * i, static_cast<uint16_t>(pList[i].nFor));
        StoreU16LE(p + 4 * i + 2, static_cast<uint16_t>(pList[i].nAgainst));
    }
}

void LoadResults(const uint8_t* p, CAchievements::Result* pList)
{
    for (int i = 0; i < CAchievements::kLastResults; ++i)
    {
        // The cast back to int16_t restores the sign that StoreResults passed through uint16_t.
        pList[i].nFor = static_cast<int16_t>(LoadU16LE(p + 4 * i));
        pList[i].nAgainst = static_cast<int16_t>(LoadU16LE(p + 4 * i + 2));
    }
}

// Tests all five entries, so the callers first check that enough matches were counted. A draw
// fails either way, and with bCleanSheet a 2-1 win fails as well.
bool AllWon(const CAchievements::Result* pList, bool bCleanSheet)
{
    for (int i = 0; i < CAchievements::kLastResults; ++i)
    {
        const CAchievements::Result& r = pList[i];
        if (bCleanSheet ? r.nAgainst != 0 || r.nFor == 0 : r.nAgainst >= r.nFor)
            return false;
    }
    return true;
}

int16_t ClampGoals(int goals)
{
    return static_cast<int16_t>(goals < INT16_MIN   ? INT16_MIN
                                : goals > INT16_MAX ? INT16_MAX
                                                    : goals);
}
} // namespace

void CAchievements::Init(CApp* pApp)
{
    *this = CAchievements{};
    // Set after the assignment, which resets the pointer along with everything else.
    m_pApp = pApp;
}

void CAchievements::Unlock(int index)
{
    if (index < 0 || index >= kCount)
        return;
    // Changes even for an achievement that is already unlocked; only the bit and the timer are
    // reserved for new ones.
    m_nLatest = index + 1;
    const uint32_t bit = 1u << index;
    if ((m_uUnlocked & bit) == 0)
    {
        m_uUnlocked |= bit;
        m_nShowTimer = 0;
    }
}

bool CAchievements::IsUnlocked(int index) const
{
    return index >= 0 && index < kCount && (m_uUnlocked >> index & 1u) != 0;
}

// Recomputed from the bits at each call, so it cannot drift from them; with all 20 unlocked it
// gives 1000.
int CAchievements::GetScore() const
{
    int score = 0;
    for (int index = 0; index < kCount; ++index)
    {
        if (IsUnlocked(index))
            score += kPoints[index];
    }
    return score;
}

int CAchievements::GetPoints(int id)
{
    return id >= 1 && id <= kCount ? kPoints[id - 1] : 0;
}

void CAchievements::Report(int id)
{
    Unlock(id - 1);
}

// Meant for conditions that stay true once met, such as the number of wins: without the test each
// later match would make the old achievement the latest again.
void CAchievements::ReportNew(int id)
{
    if (!IsUnlocked(id - 1))
        Report(id);
}

bool CAchievements::IsRecording() const
{
    const CMatchController* pController =
        m_pApp != nullptr ? m_pApp->GetMatchController() : nullptr;
    const TeamManager* pManager = m_pApp != nullptr ? m_pApp->GetMatchTeamManager() : nullptr;
    // Without a controller or a team manager nothing is recorded. CheckWin relies on this and uses
    // both m_pApp and the manager untested.
    if (pController == nullptr || pManager == nullptr)
        return false;
    return pController->m_nMatchMode == MODE_NORMAL && pManager->m_Context.m_nDifficulty > 0;
}

int CAchievements::HumanSide() const
{
    const CMatchController* pController =
        m_pApp != nullptr ? m_pApp->GetMatchController() : nullptr;
    return pController != nullptr ? pController->m_CupLeague.GetHumanSide() : 0;
}

int CAchievements::CompetitionType() const
{
    const CMatchController* pController =
        m_pApp != nullptr ? m_pApp->GetMatchController() : nullptr;
    if (pController == nullptr)
        return CCupLeague::kNone;
    const CCupLeague& cup = pController->m_CupLeague;
    // m_nType counts only while the competition is active.
    return cup.m_bActive != 0 ? cup.m_nType : CCupLeague::kNone;
}

void CAchievements::OnGoal(const Player* pScorer)
{
    if (!IsRecording())
        return;
    // The milestones compare the count before this goal: 0 means the first goal, 49 the fiftieth.
    // Each is passed once, so Report needs no test for an earlier unlock.
    const int32_t before = m_nGoals;
    m_nGoals = Increment(m_nGoals);
    if (before == 0)
        Report(1);
    else if (before == kGoalsForMilestone)
        Report(11);
    // An own goal of the opponent counts for the team, for none of its players.
    if (pScorer == nullptr || pScorer->m_pInfo == nullptr ||
        (pScorer->m_pTeam != nullptr && pScorer->m_pTeam->m_nIndex != HumanSide()))
        return;
    const int slot = pScorer->m_pInfo->m_uSquadSlot;
    // Guards the array against a slot above 20 and the 16-bit counter against overflow.
    if (slot >= kSquadSlots || m_anSquadGoals[slot] == INT16_MAX)
        return;
    // The comparison sees the value before the increment, so the report comes with the third goal
    // of a slot since ResetSquadGoals, and not again with the fourth.
    if (m_anSquadGoals[slot]++ == 2)
        Report(3);
}

void CAchievements::OnMatchResult(int goalsFor, int goalsAgainst)
{
    if (goalsAgainst < goalsFor)
        m_nWins = Increment(m_nWins);
    const Result r = {ClampGoals(goalsFor), ClampGoals(goalsAgainst)};
    AppendResult(m_aLastResults, m_nResults, r);
    // A competition result goes into both lists, so the cup list keeps its own last five even when
    // other matches are played in between.
    if (CompetitionType() != CCupLeague::kNone)
        AppendResult(m_aLastCupResults, m_nCupResults, r);
}

void CAchievements::OnMatchEnd(int goalsA, int goalsB)
{
    const bool bTeamB = HumanSide() == 1;
    const int goalsFor = bTeamB ? goalsB : goalsA;
    const int goalsAgainst = bTeamB ? goalsA : goalsB;
    // Has to come before the checks, which read counts and lists that include this match.
    OnMatchResult(goalsFor, goalsAgainst);
    if (IsRecording())
    {
        const bool bWin = goalsAgainst < goalsFor;
        if (m_nWins > kWinsAbove)
            ReportNew(12);
        // The win count guards the test: fewer than five wins in all cannot make five in a row.
        if (m_nWins > kLastResults - 1 && AllWon(m_aLastResults, false))
            ReportNew(4);
        if (m_nCupResults > kLastResults - 1 && AllWon(m_aLastCupResults, true))
            ReportNew(15);
        const int type = CompetitionType();
        if (bWin && type != CCupLeague::kNone)
            CheckCompetitionWin(type);
        if (bWin)
            CheckWin();
    }
    // The save is written after unrecorded matches too, because their wins and results were
    // counted above.
    CSaveData* pSave = m_pApp != nullptr ? m_pApp->m_pSaveData : nullptr;
    if (pSave != nullptr)
    {
        // The buffer must hold the new block before it is written out.
        SaveToBuffer(*pSave);
        pSave->ReadWrite(true);
    }
}

// Maps the competition type to an id: 0 to 5, 1 to 8, 2..5 to 6, 6..10 to 7 and 11 to 9; other
// types report nothing.
void CAchievements::CheckCompetitionWin(int type)
{
    if (type == 0)
        Report(5);
    else if (type == 1)
        Report(8);
    else if (type >= 2 && type <= 5)
        Report(6);
    else if (type >= 6 && type <= 10)
        Report(7);
    else if (type == 11)
        Report(9);
    // IsUnlocked takes indices, so 4..8 stand for ids 5..9, the five reported above; together they
    // earn id 13.
    if (IsUnlocked(4) && IsUnlocked(5) && IsUnlocked(6) && IsUnlocked(7) && IsUnlocked(8))
        ReportNew(13);
}

void CAchievements::CheckWin()
{
    const TeamManager* pManager = m_pApp->GetMatchTeamManager();
    if (pManager->PossessionPercent(HumanSide()) > kPossessionAbove)
        Report(14);
    if (pManager->m_Context.m_bStoppage != 0)
        Report(16);
    // Reads the state at the moment of the call, so the match must still be in MATCH_PENALTY when
    // OnMatchEnd runs.
    if (pManager->m_Context.m_nState == MATCH_PENALTY)
        Report(10);
    // Reported last, so id 2 is the latest after each recorded win.
    Report(2);
}

// The latest id, the display timer and the squad goals are not part of the block and last only as
// long as the object.
void CAchievements::SaveToBuffer(CSaveData& save) const
{
    uint8_t aBlock[kBlockSize];
    StoreU32LE(aBlock, m_uUnlocked);
    StoreU32LE(aBlock + 4, static_cast<uint32_t>(m_nWins));
    StoreU32LE(aBlock + 8, static_cast<uint32_t>(m_nGoals));
    StoreU32LE(aBlock + 12, static_cast<uint32_t>(m_nResults));
    StoreU32LE(aBlock + 16, static_cast<uint32_t>(m_nCupResults));
    StoreResults(aBlock + kResultsOffset, m_aLastResults);
    StoreResults(aBlock + kCupResultsOffset, m_aLastCupResults);
    save.WriteBlock(CSaveData::kAchievementsOffset, aBlock, kBlockSize);
}

void CAchievements::LoadFromBuffer(const CSaveData& save)
{
    uint8_t aBlock[kBlockSize];
    // A failed read leaves the present record as it is.
    if (!save.ReadBlock(CSaveData::kAchievementsOffset, aBlock, kBlockSize))
        return;
    m_uUnlocked = LoadU32LE(aBlock);
    m_nWins = NonNegative(LoadU32LE(aBlock + 4));
    m_nGoals = NonNegative(LoadU32LE(aBlock + 8));
    m_nResults = NonNegative(LoadU32LE(aBlock + 12));
    m_nCupResults = NonNegative(LoadU32LE(aBlock + 16));
    LoadResults(aBlock + kResultsOffset, m_aLastResults);
    LoadResults(aBlock + kCupResultsOffset, m_aLastCupResults);
}

void CAchievements::ResetSquadGoals()
{
    // Starts the count towards three goals afresh for every slot.
    for (int16_t& goals : m_anSquadGoals)
        goals = 0;
}
