// Command 23 "EMOTION".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_Emotion : public PlayerCommand
{
public:
    const char* GetName() const override { return "EMOTION"; }
    int GetId() const override { return COMMAND_EMOTION; }
    void Execute() override;
    void Start(const void* param) override;
};
