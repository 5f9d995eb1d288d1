/*
 * Replaces whatever the player is doing with the throw-in state and finishes once that state is
 * done. Start resets the phase and copies the parameter, so Execute can hand it over on its first
 * tick.
 */
#include "game/player/PlayerCommand_ThrowIn.h"
#include "game/player/Player.h"

namespace
{
constexpr int kBeforeState = 0;
constexpr int kRunning = 1;
constexpr int kDone = 2;
} // namespace

void PlayerCommand_ThrowIn::Start(const void* param)
{
    PlayerCommand::Start(param);
    m_nPhase = kBeforeState;
    // A null parameter gives a default-built one, and the throw still goes ahead.
    m_Param = param ? *static_cast<const ThrowInParam*>(param) : ThrowInParam{};
}

void PlayerCommand_ThrowIn::Execute()
{
    Player& p = *m_pPlayer;
    switch (m_nPhase)
    {
    case kBeforeState:
        if (p.m_pState && !p.m_pState->IsFinished())
            p.m_pState->SetFinished(true);
        p.ChangeState(STATE_THROWIN, &m_Param);
        m_nPhase = kRunning;
        break;
    case kRunning:
        if (p.IsStateDone())
        {
            SetFinished(true);
            m_nPhase = kDone;
        }
        break;
    default:
        break;
    }
}
