/*
 * LONGPASS state that strikes no ball; Enter resets flags, then finishes.
 */
#include "game/ai/PlayerState_LongPass.h"

// Placeholder: finishes at once.
void PlayerState_LongPass::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_LongPass::Update()
{
    SetFinished(true);
}
