// Command 8 "DRIBBLE".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_Dribble : public PlayerCommand
{
public:
    const char* GetName() const override { return "DRIBBLE"; }
    int GetId() const override { return COMMAND_DRIBBLE; }
    void Execute() override;
    void Start(const void* param) override;
};
