// Command 18 "GK_WAIT".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_GK_Wait : public PlayerCommand
{
public:
    const char* GetName() const override { return "GK_WAIT"; }
    int GetId() const override { return COMMAND_GK_WAIT; }
    void Execute() override;
    void Start(const void* param) override;
    // Whether the human keeper's penalty or face-the-shot behaviour is running.
    bool IsHumanBehaviour() const { return false; }
};
