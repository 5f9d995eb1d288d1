/*
 * Ends the command within Start, after the base class has received the parameter.
 */
#include "game/ai/PlayerCommand_Dribble.h"

// Placeholder: finishes at once.
void PlayerCommand_Dribble::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_Dribble::Execute()
{
    // Execute only sets the flag again.
    SetFinished(true);
}
