// Command 15 "PRESS".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_Press : public PlayerCommand
{
public:
    const char* GetName() const override { return "PRESS"; }
    int GetId() const override { return COMMAND_PRESS; }
    void Execute() override;
    void Start(const void* param) override;
};
