/*
 * RUNON state that starts no run and finishes as it is entered.
 */
#include "game/ai/PlayerState_RunOn.h"

// Placeholder: finishes at once.
void PlayerState_RunOn::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_RunOn::Update()
{
    SetFinished(true);
}
