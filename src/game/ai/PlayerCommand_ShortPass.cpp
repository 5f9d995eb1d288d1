#include "game/ai/PlayerCommand_ShortPass.h"

// Placeholder: finishes at once.
void PlayerCommand_ShortPass::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_ShortPass::Execute()
{
    SetFinished(true);
}
