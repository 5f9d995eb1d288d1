// Command 17 "PLACEMENT".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_Placement : public PlayerCommand
{
public:
    const char* GetName() const override { return "PLACEMENT"; }
    int GetId() const override { return COMMAND_PLACEMENT; }
    void Execute() override;
    void Start(const void* param) override;
};
