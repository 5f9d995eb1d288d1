/*
 * SHOOT command that issues no kick; Start and Execute only set finished.
 */
#include "game/ai/PlayerCommand_Shoot.h"

// Placeholder: finishes at once.
void PlayerCommand_Shoot::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_Shoot::Execute()
{
    SetFinished(true);
}
