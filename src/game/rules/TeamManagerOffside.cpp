// TeamManager: the offside test and the offside list filled when the ball is played.
#include "game/CMatchController.h"
#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"

namespace
{
constexpr int kAheadOfKicker = 1024;
constexpr int kBeyondLastMan = 1280;
} // namespace

// Tests the player against the last toucher and then against the opponents' rearmost outfield
// player. For side 1, with the kicker at 10000 and that defender at 18000, a player is offside
// from 18000 + 1280 = 19280 on. The line is stored only if setLine is set and the early tests are
// passed.
bool TeamManager::IsOffside(Player* p, bool setLine)
{
    MatchContext& c = m_Context;
    const Player* kicker = c.m_pLastToucher;
    if (!p || !p->m_pTeam || !kicker)
        return false;
    const int x = p->m_Pos.x;
    const int side = p->m_pTeam->m_nSide;
    if (side == 1 ? x < kicker->m_Pos.x + kAheadOfKicker : x > kicker->m_Pos.x - kAheadOfKicker)
        return false;
    if (GetMatchMode() == MODE_TRAINING)
        return false;
    // The halfway line counts as the rearmost defender when all are further up.
    int maxX = 0, minX = 0;
    // Starts at 1, which leaves the goalkeeper out of the line.
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        const Player& d = p->m_pOpponent->m_aPlayers[s];
        if (d.m_nControl == 0)
            continue;
        maxX = d.m_Pos.x > maxX ? d.m_Pos.x : maxX;
        minX = d.m_Pos.x < minX ? d.m_Pos.x : minX;
    }
    if (side == 1)
    {
        if (setLine)
            c.m_nOffsideLine = maxX;
        return x >= 0 && x >= maxX + kBeyondLastMan;
    }
    if (setLine)
        c.m_nOffsideLine = minX;
    return x <= 0 && x <= minX - kBeyondLastMan;
}

void TeamManager::MarkOffside(Team* kickingTeam)
{
    MatchContext& c = m_Context;
    // Cleared before the tests below, so marks from an earlier kick do not outlast a call that
    // returns early.
    ClearOffsideList();
    if (!kickingTeam || GetMatchMode() != MODE_NORMAL || c.m_nState != MATCH_PLAY ||
        !c.m_pLastToucher)
        return;
    // No offside straight from a throw-in.
    if (c.m_nPrevState == MATCH_THROWIN && c.m_pBall &&
        c.m_pBall->m_nKickCount == c.m_nRestartKickCount)
        return;
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = kickingTeam->m_aPlayers[s];
        if (p.m_nControl != 0 && &p != c.m_pLastToucher && IsOffside(&p, true))
            c.m_apOffside[s] = &p;
    }
}
