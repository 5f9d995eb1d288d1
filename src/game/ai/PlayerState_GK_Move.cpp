/*
 * GK_MOVE state that leaves position untouched and completes during Enter itself.
 */
#include "game/ai/PlayerState_GK_Move.h"

// Placeholder: finishes at once.
void PlayerState_GK_Move::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_GK_Move::Update()
{
    SetFinished(true);
}
