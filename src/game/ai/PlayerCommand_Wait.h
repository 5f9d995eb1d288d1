// Command 1 "WAIT".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_Wait : public PlayerCommand
{
public:
    const char* GetName() const override { return "WAIT"; }
    int GetId() const override { return COMMAND_WAIT; }
    void Execute() override;
    void Start(const void* param) override;
};
