#include "game/ai/PlayerCommand_LongPass.h"

// Placeholder: finishes at once.
void PlayerCommand_LongPass::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_LongPass::Execute()
{
    SetFinished(true);
}
