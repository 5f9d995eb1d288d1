// Command 9 "SHORTPASS".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_ShortPass : public PlayerCommand
{
public:
    const char* GetName() const override { return "SHORTPASS"; }
    int GetId() const override { return COMMAND_SHORTPASS; }
    void Execute() override;
    void Start(const void* param) override;
};
