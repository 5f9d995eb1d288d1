/*
 * TURNON state that changes no heading and finishes during Enter.
 */
#include "game/ai/PlayerState_TurnOn.h"

// Placeholder: finishes at once.
void PlayerState_TurnOn::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_TurnOn::Update()
{
    SetFinished(true);
}
