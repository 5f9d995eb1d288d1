/*
 * Start passes its parameter to the base class, then marks the command finished.
 */
#include "game/ai/PlayerCommand_Emotion.h"

// Placeholder: finishes at once.
void PlayerCommand_Emotion::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_Emotion::Execute()
{
    // Leaves the command finished, however often it is called.
    SetFinished(true);
}
