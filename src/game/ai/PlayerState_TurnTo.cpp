/*
 * TURNTO state whose Enter reads no turn parameters and simply finishes.
 */
#include "game/ai/PlayerState_TurnTo.h"

// Placeholder: finishes at once.
void PlayerState_TurnTo::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_TurnTo::Update()
{
    SetFinished(true);
}
