/*
 * GK_GUARD state that moves no keeper and is finished once entered.
 */
#include "game/ai/PlayerState_GK_Guard.h"

// Placeholder: finishes at once.
void PlayerState_GK_Guard::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_GK_Guard::Update()
{
    SetFinished(true);
}
