// Command 7 "TURNON".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_TurnOn : public PlayerCommand
{
public:
    const char* GetName() const override { return "TURNON"; }
    int GetId() const override { return COMMAND_TURNON; }
    void Execute() override;
    void Start(const void* param) override;
};
