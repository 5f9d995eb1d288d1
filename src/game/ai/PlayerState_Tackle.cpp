/*
 * TACKLE state that contests nothing and is finished once Enter returns.
 */
#include "game/ai/PlayerState_Tackle.h"

// Placeholder: finishes at once.
void PlayerState_Tackle::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_Tackle::Update()
{
    SetFinished(true);
}
