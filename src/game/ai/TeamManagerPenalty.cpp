// The penalty kick, in play and in the shoot-out.
//
// Placeholder: waits, puts the ball on the spot and resumes play; a shoot-out kick is
// scored by a draw.
#include "app/Random.h"
#include "game/ai/CBall.h"
#include "game/ai/PitchGeometry.h"
#include "game/ai/TeamManager.h"

namespace
{
constexpr int kPlaceholderRestartTicks = 60;
} // namespace

int TeamManager::HandlePenalty()
{
    MatchContext& c = m_Context;
    if (c.m_nStateTicks <= kPlaceholderRestartTicks)
        return 0;
    Team* team = c.m_pRestartTeam ? c.m_pRestartTeam : &m_aTeams[0];
    if (c.m_nPeriod == 5)
    {
        const int scored = GameRand() % 4 != 0 ? 1 : 0;
        c.m_anShootout[c.m_nShootoutKicks % 10] = scored;
        if (scored)
        {
            if (team->m_nGoals < kMaxGoals)
                team->m_aGoals[team->m_nGoals] =
                    GoalRecord{255, uint8_t(team->m_nIndex), c.m_nClock, 255};
            team->m_nGoals += 1;
            if (team->m_nShootoutFirstGoal < 0)
                team->m_nShootoutFirstGoal = team->m_nGoals;
        }
    }
    if (c.m_pBall)
        c.m_pBall->PlaceAt(team->m_nSide == 1 ? kPenaltySpotX : -kPenaltySpotX, 0, 0);
    SetMatchState(MATCH_PLAY, team, -1, -1);
    return 0;
}
