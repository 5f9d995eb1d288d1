/*
 * Holds the player in the wait state until a tick count has run out and that state is done.
 */
#include "game/player/PlayerCommand_Wait.h"
#include "game/player/Player.h"

void PlayerCommand_Wait::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_nPhase = 0;
    if (param)
    {
        m_nTicks = *static_cast<const int32_t*>(param);
        SetFinished(false);
    }
    else
    {
        m_nTicks = -1;
        SetFinished(true);
    }
}

void PlayerCommand_Wait::Execute()
{
    if (m_nPhase == 0)
    {
        if (m_pPlayer->IsStateDone())
        {
            m_nPhase = 1;
            m_pPlayer->ChangeState(STATE_WAIT, nullptr);
        }
    }
    else if (m_nPhase == 1 && m_pPlayer->IsStateDone() && m_nTicks < 0)
    {
        SetFinished(true);
        m_nPhase = 2;
    }
    // The count also runs while the previous state is ending, and it stops at -1 so that it cannot
    // wrap.
    if (m_nTicks >= 0)
        m_nTicks -= 1;
}
