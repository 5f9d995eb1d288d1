/*
 * Start runs the base class's part, then finishes the command without any waiting.
 */
#include "game/ai/PlayerCommand_GK_Wait.h"

// Placeholder: finishes at once.
void PlayerCommand_GK_Wait::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_GK_Wait::Execute()
{
    // Repeats the flag that Start has set.
    SetFinished(true);
}
