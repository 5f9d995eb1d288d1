/*
 * The command is over once Start returns; param goes only to the base class.
 */
#include "game/ai/PlayerCommand_Fool.h"

// Placeholder: finishes at once.
void PlayerCommand_Fool::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_Fool::Execute()
{
    SetFinished(true);
}
