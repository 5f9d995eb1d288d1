/*
 * Start lets the base class set up first, then declares the command finished.
 */
#include "game/ai/PlayerCommand_GK_KickOut.h"

// Placeholder: finishes at once.
void PlayerCommand_GK_KickOut::Start(const void* param)
{
    PlayerCommand::Start(param);
    SetFinished(true);
}

void PlayerCommand_GK_KickOut::Execute()
{
    // Does no work of its own per call.
    SetFinished(true);
}
