// Command 5 "GETBALL".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_GetBall : public PlayerCommand
{
public:
    const char* GetName() const override { return "GETBALL"; }
    int GetId() const override { return COMMAND_GETBALL; }
    void Execute() override;
    void Start(const void* param) override;
};
