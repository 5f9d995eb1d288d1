/*
 * REFEREE_RAISECARD state that shows no card; param only reaches the base Enter, which ignores it.
 */
#include "game/ai/PlayerState_Referee_RaiseCard.h"

// Placeholder: finishes at once.
void PlayerState_Referee_RaiseCard::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_Referee_RaiseCard::Update()
{
    SetFinished(true);
}
