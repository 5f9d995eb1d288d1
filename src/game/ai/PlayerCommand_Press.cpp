/*
 * PRESS command that completes on Start; Execute only sets finished again.
 */
#include "game/ai/PlayerCommand_Press.h"

// Placeholder: finishes at once.
void PlayerCommand_Press::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_Press::Execute()
{
    SetFinished(true);
}
