// Command 11 "SHOOT".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_Shoot : public PlayerCommand
{
public:
    const char* GetName() const override { return "SHOOT"; }
    int GetId() const override { return COMMAND_SHOOT; }
    void Execute() override;
    void Start(const void* param) override;
};
