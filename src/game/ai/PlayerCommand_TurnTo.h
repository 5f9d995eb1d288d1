// Command 6 "TURNTO".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_TurnTo : public PlayerCommand
{
public:
    const char* GetName() const override { return "TURNTO"; }
    int GetId() const override { return COMMAND_TURNTO; }
    void Execute() override;
    void Start(const void* param) override;
};
