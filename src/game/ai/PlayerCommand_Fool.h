// Command 12 "FOOL".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_Fool : public PlayerCommand
{
public:
    const char* GetName() const override { return "FOOL"; }
    int GetId() const override { return COMMAND_FOOL; }
    void Execute() override;
    void Start(const void* param) override;
};
