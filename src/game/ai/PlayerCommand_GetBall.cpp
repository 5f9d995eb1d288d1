/*
 * GETBALL command that performs no action: both Start and Execute just report completion.
 */
#include "game/ai/PlayerCommand_GetBall.h"

// Placeholder: finishes at once.
void PlayerCommand_GetBall::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_GetBall::Execute()
{
    SetFinished(true);
}
