// Command 10 "LONGPASS".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_LongPass : public PlayerCommand
{
public:
    const char* GetName() const override { return "LONGPASS"; }
    int GetId() const override { return COMMAND_LONGPASS; }
    void Execute() override;
    void Start(const void* param) override;
};
