/*
 * TACKLE command that ends within Start, after the base class start-up.
 */
#include "game/ai/PlayerCommand_Tackle.h"

// Placeholder: finishes at once.
void PlayerCommand_Tackle::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_Tackle::Execute()
{
    SetFinished(true);
}
