/*
 * RUNTOWITHBALL state that moves neither player nor ball, finishing as soon as entered.
 */
#include "game/ai/PlayerState_RunToWithBall.h"

// Placeholder: finishes at once.
void PlayerState_RunToWithBall::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_RunToWithBall::Update()
{
    SetFinished(true);
}
