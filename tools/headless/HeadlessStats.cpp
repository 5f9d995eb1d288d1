#include "HeadlessStats.h"

#include "game/ai/CBall.h"
#include "game/ai/TeamManager.h"

namespace
{
bool IsPassState(int state)
{
    return state == STATE_SHORTPASS || state == STATE_LONGPASS;
}

bool IsTackleCommand(int command)
{
    return command == COMMAND_TACKLE || command == COMMAND_SLIDETACKLE;
}
} // namespace

void CMatchStats::ResolvePass(const Player* next)
{
    if (m_pPasser && next && next != m_pPasser)
    {
        if (next->m_pTeam == m_pPasser->m_pTeam)
            m_anCompleted[m_pPasser->GetTeamIndex() & 1] += 1;
        m_pPasser = nullptr;
    }
}

void CMatchStats::Observe(const TeamManager& m)
{
    const MatchContext& c = m.m_Context;
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < 11; ++s)
        {
            const Player& p = m.m_aTeams[t].m_aPlayers[s];
            const int command = p.GetCommandId();
            if (IsTackleCommand(command) && !IsTackleCommand(m_anSeenCommand[t][s]))
                m_anTackles[t] += 1;
            m_anSeenCommand[t][s] = command;
        }
    if (c.m_nState != MATCH_PLAY)
    {
        m_pPasser = nullptr;
        m_pCountedKick = nullptr;
    }
    ResolvePass(c.m_pHolder);
    const int kicks = c.m_pBall ? c.m_pBall->m_nKickCount : 0;
    if (kicks != m_nSeenKicks)
    {
        m_nSeenKicks = kicks;
        const Player* kicker = c.m_pKicker;
        if (c.m_nState == MATCH_PLAY && kicker && !c.m_pHolder)
        {
            ResolvePass(kicker);
            // One pass per pass state: the receiver's touches later in the passer's
            // state move the kick count too.
            if (IsPassState(kicker->m_nStateId) && kicker != m_pCountedKick)
            {
                m_anPasses[kicker->GetTeamIndex() & 1] += 1;
                m_pPasser = kicker;
                m_pCountedKick = kicker;
            }
        }
    }
    if (m_pCountedKick && !IsPassState(m_pCountedKick->m_nStateId))
        m_pCountedKick = nullptr;
}

void CMatchStats::Summary(FILE* out, const TeamManager& m) const
{
    for (int t = 0; t < 2; ++t)
    {
        const Team& team = m.m_aTeams[t];
        const int16_t* s = team.m_anStatistics;
        const int possession = t == 0 ? m.PossessionPercent() : 100 - m.PossessionPercent();
        std::fprintf(out,
                     "summary team=%c goals=%d shots=%d on_target=%d corners=%d offsides=%d "
                     "fouls=%d yellow=%d red=%d possession%%=%d passes=%d completed=%d "
                     "tackles=%d\n",
                     'A' + t, team.m_nGoals, s[STAT_SHOTS], s[STAT_SHOTS_ON_TARGET],
                     s[STAT_CORNERS], s[STAT_OFFSIDES], s[STAT_FOULS], s[STAT_YELLOW_CARDS],
                     team.m_nRedCards, possession, m_anPasses[t], m_anCompleted[t], m_anTackles[t]);
    }
}
