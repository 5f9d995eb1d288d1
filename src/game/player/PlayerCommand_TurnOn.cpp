/*
 * Turns the player to a stored direction: Execute waits for the current state to end, enters the
 * turn state once, and finishes when that is done.
 */
#include "game/player/PlayerCommand_TurnOn.h"
#include "game/player/Player.h"

void PlayerCommand_TurnOn::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_nPhase = 0;
    // Without a direction there is nothing to turn to: done at once.
    if (!param)
    {
        SetFinished(true);
        return;
    }
    m_nDir = *static_cast<const int32_t*>(param);
    SetFinished(false);
}

void PlayerCommand_TurnOn::Execute()
{
    Player& p = *m_pPlayer;
    if (m_nPhase == 0)
    {
        // Only a run to a point is cut short; other states are left to end by themselves.
        if (p.m_pState && p.m_pState->GetId() == STATE_RUNTO)
            p.m_pState->SetFinished(true);
        if (!p.IsStateDone())
            return;
        m_nPhase = 1;
        const TurnOnParam param{m_nDir, 0};
        p.ChangeState(STATE_TURNON, &param);
    }
    else if (m_nPhase == 1 && p.IsStateDone())
    {
        SetFinished(true);
        m_nPhase = 2;
    }
}
