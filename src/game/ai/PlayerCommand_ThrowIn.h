// Command 16 "THROWIN".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_ThrowIn : public PlayerCommand
{
public:
    const char* GetName() const override { return "THROWIN"; }
    int GetId() const override { return COMMAND_THROWIN; }
    void Execute() override;
    void Start(const void* param) override;
};
