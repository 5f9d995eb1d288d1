/*
 * SHOOT state that releases no shot; Update merely sets finished again.
 */
#include "game/ai/PlayerState_Shoot.h"

// Placeholder: finishes at once.
void PlayerState_Shoot::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_Shoot::Update()
{
    SetFinished(true);
}
