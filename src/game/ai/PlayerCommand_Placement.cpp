/*
 * PLACEMENT command with no behaviour of its own: Start forwards param, then completes.
 */
#include "game/ai/PlayerCommand_Placement.h"

// Placeholder: finishes at once.
void PlayerCommand_Placement::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_Placement::Execute()
{
    SetFinished(true);
}
