/*
 * WAIT state that counts no time; it is finished upon entry.
 */
#include "game/ai/PlayerState_Wait.h"

// Placeholder: finishes at once.
void PlayerState_Wait::Enter(const void* param)
{
    // Swapping these two calls would leave m_bFinished cleared after entry.
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_Wait::Update()
{
    SetFinished(true);
}
