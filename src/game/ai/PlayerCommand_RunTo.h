// Command 3 "RUNTO".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_RunTo : public PlayerCommand
{
public:
    const char* GetName() const override { return "RUNTO"; }
    int GetId() const override { return COMMAND_RUNTO; }
    void Execute() override;
    void Start(const void* param) override;
};
