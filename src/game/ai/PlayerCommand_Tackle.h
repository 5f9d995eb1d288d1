// Command 13 "TACKLE".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_Tackle : public PlayerCommand
{
public:
    const char* GetName() const override { return "TACKLE"; }
    int GetId() const override { return COMMAND_TACKLE; }
    void Execute() override;
    void Start(const void* param) override;
};
