/*
 * SPECIALDRIBBLE state that performs no move; Enter and Update only report completion.
 */
#include "game/ai/PlayerState_SpecialDribble.h"

// Placeholder: finishes at once.
void PlayerState_SpecialDribble::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_SpecialDribble::Update()
{
    SetFinished(true);
}
