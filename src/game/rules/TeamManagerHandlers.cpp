// What the handlers of the match states share.
#include "game/rules/TeamManager.h"

// From the given tick of a stoppage an outfield ball holder lets the ball go (not in the
// shoot-out, whose taker keeps it).
void TeamManager::ReleaseHolder(int fromTick)
{
    const MatchContext& c = m_Context;
    if (c.m_nStateTicks >= fromTick && c.m_pHolder && c.m_pHolder->m_nIndex != 0 &&
        c.m_nPeriod != 5)
        c.m_pHolder->LoseBall();
}
