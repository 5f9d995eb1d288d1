/*
 * THROWIN command that leaves the ball alone and reports completion from both methods.
 */
#include "game/ai/PlayerCommand_ThrowIn.h"

// Placeholder: finishes at once.
void PlayerCommand_ThrowIn::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_ThrowIn::Execute()
{
    SetFinished(true);
}
