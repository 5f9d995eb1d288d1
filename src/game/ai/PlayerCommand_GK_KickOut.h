// Command 20 "GK_KICKOUT".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_GK_KickOut : public PlayerCommand
{
public:
    const char* GetName() const override { return "GK_KICKOUT"; }
    int GetId() const override { return COMMAND_GK_KICKOUT; }
    void Execute() override;
    void Start(const void* param) override;
};
