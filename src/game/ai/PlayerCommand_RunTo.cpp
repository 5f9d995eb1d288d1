/*
 * RUNTO command that moves nobody: it is finished once Start returns.
 */
#include "game/ai/PlayerCommand_RunTo.h"

// Placeholder: finishes at once.
void PlayerCommand_RunTo::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_RunTo::Execute()
{
    SetFinished(true);
}
