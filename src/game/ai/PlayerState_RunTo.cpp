/*
 * RUNTO state that ignores any destination in param and finishes on entry.
 */
#include "game/ai/PlayerState_RunTo.h"

// Placeholder: finishes at once.
void PlayerState_RunTo::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_RunTo::Update()
{
    SetFinished(true);
}
