/*
 * THROWIN state that throws nothing; the base reset precedes its completion.
 */
#include "game/ai/PlayerState_ThrowIn.h"

// Placeholder: finishes at once.
void PlayerState_ThrowIn::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_ThrowIn::Update()
{
    SetFinished(true);
}
