/*
 * SLIDETACKLE state that starts no slide; finished is set after the base reset.
 */
#include "game/ai/PlayerState_SlideTackle.h"

// Placeholder: finishes at once.
void PlayerState_SlideTackle::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_SlideTackle::Update()
{
    SetFinished(true);
}
