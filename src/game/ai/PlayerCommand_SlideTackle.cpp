/*
 * SLIDETACKLE command that triggers no tackle, only base start-up followed by completion.
 */
#include "game/ai/PlayerCommand_SlideTackle.h"

// Placeholder: finishes at once.
void PlayerCommand_SlideTackle::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_SlideTackle::Execute()
{
    SetFinished(true);
}
