// Command 2 "INPUTHANDLE".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_InputHandle : public PlayerCommand
{
public:
    const char* GetName() const override { return "INPUTHANDLE"; }
    int GetId() const override { return COMMAND_INPUTHANDLE; }
    void Execute() override;
    void Start(const void* param) override;
};
