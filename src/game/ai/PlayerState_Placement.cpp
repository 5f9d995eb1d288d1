/*
 * PLACEMENT state that positions nothing and is complete when Enter returns.
 */
#include "game/ai/PlayerState_Placement.h"

// Placeholder: finishes at once.
void PlayerState_Placement::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_Placement::Update()
{
    SetFinished(true);
}
