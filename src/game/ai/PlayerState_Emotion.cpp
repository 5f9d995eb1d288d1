/*
 * EMOTION state that plays nothing; the finished flag is set on entry.
 */
#include "game/ai/PlayerState_Emotion.h"

// Placeholder: finishes at once.
void PlayerState_Emotion::Enter(const void* param)
{
    PlayerState::Enter(param);
    SetFinished(true);
}

void PlayerState_Emotion::Update()
{
    SetFinished(true);
}
