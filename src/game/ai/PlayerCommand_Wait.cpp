/*
 * WAIT command that holds for no time: Start itself marks it finished.
 */
#include "game/ai/PlayerCommand_Wait.h"

// Placeholder: finishes at once.
void PlayerCommand_Wait::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_Wait::Execute()
{
    SetFinished(true);
}
