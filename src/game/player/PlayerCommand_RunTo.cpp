#include "game/player/PlayerCommand_RunTo.h"
#include "game/MatchContext.h"
#include "game/player/Player.h"

void PlayerCommand_RunTo::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_nPhase = 0;
    // Without a target there is nowhere to run: done at once rather than never.
    if (!param)
    {
        SetFinished(true);
        return;
    }
    m_Param = *static_cast<const RunToParam*>(param);
    m_Param.bStickBreaks = 0;
    SetFinished(false);
}

void PlayerCommand_RunTo::Execute()
{
    Player& p = *m_pPlayer;
    if (m_nPhase == 0)
    {
        if (!p.IsStateDone())
            return;
        m_nPhase = 1;
        RunToParam param = m_Param;
        // The one-two passer keeps running to his point whatever the pad says.
        param.bStickBreaks = p.m_pContext->m_apOneTwoPasser[p.GetTeamIndex() & 1] == &p ? 0 : 1;
        p.ChangeState(STATE_RUNTO, &param);
    }
    else if (m_nPhase == 1 && p.IsStateDone())
    {
        SetFinished(true);
        m_nPhase = 2;
    }
}

void PlayerCommand_RunTo::SetDestination(const Vec3* point)
{
    // A run not yet under way takes the new point when it starts.
    if (m_nPhase == 0)
        m_Param.vTarget = Vec3{point->x, 0, point->z};
    else
        m_pPlayer->m_StateRunTo.SetDestination(point);
}
