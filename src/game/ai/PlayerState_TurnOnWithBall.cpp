/*
 * TURNONWITHBALL state that turns neither player nor ball, and finishes on entry.
 */
#include "game/ai/PlayerState_TurnOnWithBall.h"

// Placeholder: finishes at once.
void PlayerState_TurnOnWithBall::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_TurnOnWithBall::Update()
{
    SetFinished(true);
}
