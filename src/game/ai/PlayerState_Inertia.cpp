/*
 * INERTIA state that applies no motion; entering it also finishes it.
 */
#include "game/ai/PlayerState_Inertia.h"

// Placeholder: finishes at once.
void PlayerState_Inertia::Enter(const void* param)
{
    // Must come first: the base Enter resets m_bFinished to 0.
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_Inertia::Update()
{
    SetFinished(true);
}
