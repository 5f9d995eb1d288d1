/*
 * Turns the player toward a point copied in Start. Execute first waits for the current state to
 * end without cutting it short, then enters the turn state and finishes when it is done.
 */
#include "game/player/PlayerCommand_TurnTo.h"
#include "game/player/Player.h"

void PlayerCommand_TurnTo::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_nPhase = 0;
    // Without a point there is nothing to turn to: done at once.
    if (!param)
    {
        SetFinished(true);
        return;
    }
    m_vTarget = *static_cast<const Vec3*>(param);
    SetFinished(false);
}

void PlayerCommand_TurnTo::Execute()
{
    if (m_nPhase == 0)
    {
        if (!m_pPlayer->IsStateDone())
            return;
        m_nPhase = 1;
        const TurnToParam param{m_vTarget, 0};
        m_pPlayer->ChangeState(STATE_TURNTO, &param);
    }
    else if (m_nPhase == 1 && m_pPlayer->IsStateDone())
    {
        SetFinished(true);
        m_nPhase = 2;
    }
}
