/*
 * TRAP state that does not touch the ball, completing on entry.
 */
#include "game/ai/PlayerState_Trap.h"

// Placeholder: finishes at once.
void PlayerState_Trap::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_Trap::Update()
{
    SetFinished(true);
}
