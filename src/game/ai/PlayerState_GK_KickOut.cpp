/*
 * GK_KICKOUT state that kicks nothing; Enter and Update both just set finished.
 */
#include "game/ai/PlayerState_GK_KickOut.h"

// Placeholder: finishes at once.
void PlayerState_GK_KickOut::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_GK_KickOut::Update()
{
    SetFinished(true);
}
