/*
 * REFEREE_RAISECARD command that completes on Start without reading the card details in param.
 */
#include "game/ai/PlayerCommand_Referee_RaiseCard.h"

// Placeholder: finishes at once.
void PlayerCommand_Referee_RaiseCard::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_Referee_RaiseCard::Execute()
{
    SetFinished(true);
}
