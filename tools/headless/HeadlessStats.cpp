#include "HeadlessStats.h"

#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"

namespace
{
bool IsPassState(int state)
{
    return state == STATE_SHORTPASS || state == STATE_LONGPASS;
}

bool IsTackleState(int state)
{
    return state == STATE_TACKLE || state == STATE_SLIDETACKLE;
}

// A ball on its way from a pass, a long ball or a header (not a shot).
bool IsPassFlight(const CBall& ball)
{
    const int mode = ball.m_nMode;
    return ball.IsPathPlaying() && mode >= KICK_PASS && mode <= KICK_HEADER && mode != KICK_SHOT &&
           mode != KICK_SOFT_SHOT;
}

bool HasWonByTackle(const Player& p)
{
    if (p.m_nStateId == STATE_TACKLE)
        return p.m_StateTackle.IsBallWon();
    return p.m_nStateId == STATE_SLIDETACKLE && p.m_StateSlideTackle.IsBallWon();
}
} // namespace

// The side on the ball is the holder's, or without one the last toucher's. When it
// changes in play, the player who now has it won it by his tackle, by cutting out a pass
// of the other side, or from a loose ball.
void CMatchStats::ObserveSide(const TeamManager& m)
{
    const MatchContext& c = m.m_Context;
    const Player* on = c.m_pHolder ? c.m_pHolder : c.m_pLastToucher;
    const int side = c.m_nState == MATCH_PLAY && on && on->m_pTeam ? on->GetTeamIndex() & 1 : -1;
    if (side >= 0 && m_nSide >= 0 && side != m_nSide)
    {
        if (HasWonByTackle(*on))
            m_anTacklesWon[side] += 1;
        else if (m_bPassFlying)
            m_anInterceptions[side] += 1;
        else
            m_anLooseWon[side] += 1;
    }
    m_nSide = side;
    m_bPassFlying = c.m_pBall && !c.m_pHolder && IsPassFlight(*c.m_pBall);
}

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
            // A tackle is counted as it starts, whether a tackle order or a press began it.
            if (IsTackleState(p.m_nStateId) && !IsTackleState(m_anSeenState[t][s]))
                m_anTackles[t] += 1;
            m_anSeenState[t][s] = p.m_nStateId;
        }
    ObserveSide(m);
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
                     "tackles=%d tackles_won=%d interceptions=%d loose_won=%d\n",
                     'A' + t, team.m_nGoals, s[STAT_SHOTS], s[STAT_SHOTS_ON_TARGET],
                     s[STAT_CORNERS], s[STAT_OFFSIDES], s[STAT_FOULS], s[STAT_YELLOW_CARDS],
                     team.m_nRedCards, possession, m_anPasses[t], m_anCompleted[t], m_anTackles[t],
                     m_anTacklesWon[t], m_anInterceptions[t], m_anLooseWon[t]);
    }
}
