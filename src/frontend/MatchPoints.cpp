/*
 * Turns a finished normal match into a change of a running total. Update runs Gather, which copies
 * the human side's figures out of the two teams, and then Score, which passes the total through
 * ScoreFrom. ScoreFrom changes no member, so it can also be asked about another total. The order
 * matters: Score uses whatever figures were gathered last.
 */
#include "frontend/MatchPoints.h"

#include "app/CApp.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "match/CMatch.h"

#include <algorithm>

namespace
{
constexpr int kHatTrick = 3;
constexpr int kEvenPossession = 50;

// Goals and assists of the human side's players, and the hat-tricks of each kind.
void CountHatTricks(const Team& team, uint16_t& hatTricks, uint16_t& assistHatTricks)
{
    int goals[kSquadSize] = {}, assists[kSquadSize] = {};
    const int records = std::min(team.m_nGoals, kMaxGoals);
    for (int i = 0; i < records; ++i)
    {
        const GoalRecord& r = team.m_aGoals[i];
        // The count rises only when the tests before it pass, and the hat-trick counts when it
        // reaches exactly 3, so a fourth goal adds nothing. Goals credited to the other team's
        // players are left out.
        if (r.uScorerTeam == team.m_nIndex && r.uScorerSlot < kSquadSize &&
            ++goals[r.uScorerSlot] == kHatTrick)
            ++hatTricks;
        if (r.uAssistSlot < kSquadSize && ++assists[r.uAssistSlot] == kHatTrick)
            ++assistHatTricks;
    }
}
} // namespace

TeamManager* MatchPoints::GetTeamManager() const
{
    if (m_pApp == nullptr || m_pApp->m_pMatch == nullptr ||
        m_pApp->m_pMatch->m_pController == nullptr)
        return nullptr;
    return m_pApp->m_pMatch->m_pController->m_Links.m_pManager;
}

void MatchPoints::Gather()
{
    // Cleared first, so without a team manager the figures are all zero, not those of an earlier
    // match.
    m_uGoalsFor = m_uOwnGoals = m_uGoalsAgainst = m_uFouls = m_uPossession = 0;
    m_uYellowCards = m_uRedCards = m_uHatTricks = m_uAssistHatTricks = 0;
    const TeamManager* pTeams = GetTeamManager();
    if (pTeams == nullptr)
        return;
    const int side = pTeams->m_Links.m_pController->m_CupLeague.GetHumanSide();
    const Team& human = pTeams->m_aTeams[side];
    const Team& other = pTeams->m_aTeams[1 - side];
    m_uGoalsFor = uint16_t(human.m_nGoals);
    m_uGoalsAgainst = uint16_t(other.m_nGoals);
    m_uRedCards = uint16_t(human.m_nRedCards);
    m_uYellowCards = uint16_t(human.m_anStatistics[STAT_YELLOW_CARDS]);
    m_uFouls = uint16_t(human.m_anStatistics[STAT_FOULS]);
    // Neither side had the ball at all: an even share.
    const int64_t both = int64_t(human.m_nPossessionTime) + other.m_nPossessionTime;
    // 64-bit, so that the time multiplied by 100 cannot overflow. The percentage is cut down:
    // times 1 and 2 give 33.
    m_uPossession =
        uint16_t(both > 0 ? int64_t(human.m_nPossessionTime) * 100 / both : kEvenPossession);
    CountHatTricks(human, m_uHatTricks, m_uAssistHatTricks);
    // Own goals stand in the other team's goal list with the human team as scorer. The goal count
    // may exceed the stored records, hence the limit.
    const int records = std::min(other.m_nGoals, kMaxGoals);
    for (int i = 0; i < records; ++i)
        if (other.m_aGoals[i].uScorerTeam == human.m_nIndex)
            ++m_uOwnGoals;
}

// The difficulty factor applies to the whole total, not just to this match's change. From 0, a 3-0
// win with 4 fouls, 55% possession and no cards or hat-tricks gives 2 + 2 + 10 = 14, then 21 at
// difficulty 1 or 42 at difficulty 2.
int MatchPoints::ScoreFrom(int p, int difficulty) const
{
    // Between -4 and 5 the division cuts toward zero: a difference of 3 gives +2, -3 gives -2, and
    // 1 gives nothing.
    const int d = int(m_uGoalsFor) - int(m_uGoalsAgainst);
    if (d <= -11)
        p -= 8;
    else if (d <= -5)
        p -= 6;
    else if (d <= 5)
        p += 2 * (d / 2);
    else if (d <= 10)
        p += 6;
    else
        p += 8;
    const int f = m_uFouls;
    p -= f <= 5 ? 0 : f <= 10 ? 1 : f <= 15 ? 2 : 4;
    const int share = m_uPossession;
    // Too little and too much possession both cost points; 40 to 60 is free, and 95 costs 4.
    p -= share < 10 ? 4 : share < 20 ? 3 : share < 30 ? 2 : share < 40 ? 1 : 0;
    p -= share > 90 ? 4 : share > 80 ? 3 : share > 70 ? 2 : share > 60 ? 1 : 0;
    p += 2 * (m_uHatTricks + m_uAssistHatTricks);
    if (m_uGoalsAgainst == 0)
        p += 2;
    if (m_uFouls == 0)
        p += 2;
    p -= 2 * m_uOwnGoals;
    p -= m_uYellowCards;
    p -= m_uRedCards;
    if (m_uGoalsFor > m_uGoalsAgainst)
        p += 10;
    if (difficulty == 1)
        p = 3 * p / 2;
    else if (difficulty == 2)
        p = 3 * p;
    return p;
}

void MatchPoints::Score()
{
    const TeamManager* pTeams = GetTeamManager();
    m_nPoints = ScoreFrom(m_nPoints, pTeams != nullptr ? pTeams->m_Context.m_nDifficulty : 0);
}

void MatchPoints::Update()
{
    const TeamManager* pTeams = GetTeamManager();
    if (pTeams == nullptr || pTeams->m_Links.m_pController->m_nMatchMode != MODE_NORMAL)
        return;
    Gather();
    Score();
}
