/*
 * Wires the match context to the ball, both teams and the referee, and carries out changes of
 * match state. m_Links must be filled before Init, which copies from it into the context and the
 * teams. In normal and training mode SetMatchState zeroes the tick and sub-step counters that the
 * state handlers run on, books possession time and sets captions.
 */
#include "game/ai/TeamManager.h"
#include "app/Log.h"
#include "game/ai/CBall.h"
#include "game/ai/CMatchController.h"

TeamManager::TeamManager()
{
    m_Referee.m_nIndex = -1;
}

int TeamManager::GetMatchMode() const
{
    return m_Links.m_pController ? m_Links.m_pController->m_nMatchMode : MODE_NORMAL;
}

void TeamManager::Init(CBall* ball, const CAnimTable* view)
{
    m_Context.m_pManager = this;
    m_Context.m_pLinks = m_Links.m_pLinkRecord;
    m_Context.m_pBall = ball;
    m_Context.m_pView = view;
    m_aTeams[0].Init(&m_Context, 0);
    m_aTeams[1].Init(&m_Context, 1);
    m_Context.m_pRestartTeam = &m_aTeams[0];
    ClearOffsideList();
    m_Referee.Init(&m_Context, view);
    m_Referee.m_nIndex = -1;
    m_Referee.m_nControl = 2;
    m_Referee.m_Pos = Vec3{0, 0, 0};
}

void TeamManager::ClearOffsideList()
{
    for (Player*& p : m_Context.m_apOffside)
        p = nullptr;
}

bool TeamManager::IsInOffsideList(const Player* player) const
{
    for (const Player* p : m_Context.m_apOffside)
        if (p && p == player)
            return true;
    return false;
}

void TeamManager::SetMatchState(int state, Team* team, int x, int z)
{
    MatchContext& c = m_Context;
    // Period 5 is the shoot-out, where a goal, goal kick or corner must not begin a restart of its
    // own.
    if (c.m_nPeriod == 5 &&
        (state == MATCH_GOAL || state == MATCH_GOALKICK || state == MATCH_CORNER))
        return;
    // A repeated state is dropped whole, so the running tick count, restart team and position
    // survive; only the intro may be entered again.
    if (state == c.m_nState && state != MATCH_INTRO)
    {
        DebugPrint("Matchstate %d set twice\n", state);
        return;
    }
    if (state != 0 && c.m_nState != 0)
        DebugPrint("------------>Old match state %d, new state %d\n", c.m_nState, state);

    const int mode = GetMatchMode();
    if (mode == MODE_TRAINING && m_Links.m_pController)
        m_Links.m_pController->m_nTutorialAction = 0;
    // m_nState is still the old state here, so a penalty's kicker outlasts the change that ends
    // the penalty.
    if (c.m_nState != MATCH_PENALTY)
        c.m_pKicker = nullptr;
    // In other modes a request that gets this far ends in MATCH_PLAY and leaves the counters and
    // restart data alone.
    if (mode != MODE_NORMAL && mode != MODE_TRAINING)
    {
        c.m_nState = MATCH_PLAY;
        return;
    }
    // With rule 2 a goal in period 3 or 4 is turned into the end of the period, so the switch
    // below does not take the goal case.
    if (state == MATCH_GOAL && (c.m_nPeriod == 3 || c.m_nPeriod == 4) && c.m_nExtraTimeRule == 2)
    {
        state = MATCH_PERIODEND;
        team = &m_aTeams[0];
        x = -1;
        z = -1;
    }

    c.m_nPrevState = c.m_nState;
    c.m_nState = state;
    c.m_pRestartTeam = team;
    c.m_pRestartTaker = nullptr;
    c.m_nRestartX = x;
    c.m_nRestartZ = z;
    c.m_apPassTarget[0] = nullptr;
    c.m_apPassTarget[1] = nullptr;

    // Possession is booked to team 0 if its phase is 1, otherwise to team 1. Play entered at clock
    // 1000 and left at 1600 adds 600; moving the start up then keeps a following stoppage from
    // counting that time twice.
    Team& t = m_aTeams[m_aTeams[0].m_nPhase == 1 ? 0 : 1];
    if (state == MATCH_PLAY)
    {
        t.m_nPossessionStart = c.m_nClock;
        c.m_nRestartKickCount = c.m_pBall ? c.m_pBall->m_nKickCount : 0;
    }
    else if (state != MATCH_FULLTIME)
    {
        t.m_nPossessionTime += c.m_nClock - t.m_nPossessionStart;
        t.m_nPossessionStart = c.m_nClock;
    }
    c.m_nStateTicks = 0;
    c.m_nSubStep = 0;
    c.m_nPrevSubStep = -1;

    switch (state)
    {
    case MATCH_GOAL:
        if (c.m_bShotPending)
        {
            c.m_bShotPending = 0;
            // The team passed in is the side that conceded. Its opponent gets the shot only if the
            // last goal record names that opponent, so the record must be written before this
            // call.
            Team* opp = team ? team->m_pOpponent : nullptr;
            if (opp && opp->m_nGoals > 0 &&
                opp->m_aGoals[opp->m_nGoals - 1].uScorerTeam == opp->m_nIndex)
            {
                opp->m_anStatistics[STAT_SHOTS] += 1;
                opp->m_anStatistics[STAT_SHOTS_ON_TARGET] += 1;
            }
        }
        break;
    case MATCH_THROWIN:
        c.m_nCaption = 10;
        break;
    case MATCH_GOALKICK:
        c.m_nCaption = 16;
        break;
    case MATCH_CORNER:
        if (team)
            team->m_anStatistics[STAT_CORNERS] += 1;
        c.m_nCaption = 9;
        break;
    case MATCH_OFFSIDE:
        c.m_nCaption = 7;
        break;
    case MATCH_FREEKICK:
        if (c.m_nSeenState != MATCH_CARD)
            c.m_nCaption = 8;
        break;
    case MATCH_PENALTY:
        if (c.m_nPeriod != 5)
        {
            if (team)
                team->m_anStatistics[STAT_PENALTIES] += 1;
            if (c.m_nSeenState != MATCH_CARD)
                c.m_nCaption = 6;
        }
        else if (c.m_nShootoutKicks == 0)
        {
            m_aTeams[0].m_nSide = 1;
            m_aTeams[1].m_nSide = 0;
            c.m_nCaption = 20;
        }
        break;
    case MATCH_INTRO:
        m_nIntroShot = -1;
        break;
    default:
        break;
    }
}
