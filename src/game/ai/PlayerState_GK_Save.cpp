/*
 * GK_SAVE state that attempts no save and reports completion on entry.
 */
#include "game/ai/PlayerState_GK_Save.h"

// Placeholder: finishes at once.
void PlayerState_GK_Save::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_GK_Save::Update()
{
    SetFinished(true);
}
