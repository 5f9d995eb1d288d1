/*
 * TURNTO command that turns nobody; it is already finished when Start returns.
 */
#include "game/ai/PlayerCommand_TurnTo.h"

// Placeholder: finishes at once.
void PlayerCommand_TurnTo::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_TurnTo::Execute()
{
    SetFinished(true);
}
