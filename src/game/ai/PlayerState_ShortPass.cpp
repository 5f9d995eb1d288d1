/*
 * SHORTPASS state that plays no pass and completes inside Enter.
 */
#include "game/ai/PlayerState_ShortPass.h"

// Placeholder: finishes at once.
void PlayerState_ShortPass::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_ShortPass::Update()
{
    SetFinished(true);
}
