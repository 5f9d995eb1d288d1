/*
 * FOOL state that finishes on entry, after the base clears its flags.
 */
#include "game/ai/PlayerState_Fool.h"

// Placeholder: finishes at once.
void PlayerState_Fool::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_Fool::Update()
{
    SetFinished(true);
}
