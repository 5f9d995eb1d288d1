/*
 * TURNON command whose param goes only to the base class before completion.
 */
#include "game/ai/PlayerCommand_TurnOn.h"

// Placeholder: finishes at once.
void PlayerCommand_TurnOn::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_TurnOn::Execute()
{
    SetFinished(true);
}
