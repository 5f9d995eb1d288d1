/*
 * INPUTHANDLE command that reads no input itself; starting or executing it marks it finished.
 */
#include "game/ai/PlayerCommand_InputHandle.h"

// Placeholder: finishes at once.
void PlayerCommand_InputHandle::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_InputHandle::Execute()
{
    SetFinished(true);
}
