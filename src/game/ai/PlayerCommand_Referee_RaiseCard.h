// Command 22 "REFEREE_RAISECARD".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_Referee_RaiseCard : public PlayerCommand
{
public:
    const char* GetName() const override { return "REFEREE_RAISECARD"; }
    int GetId() const override { return COMMAND_REFEREE_RAISECARD; }
    void Execute() override;
    void Start(const void* param) override;
};
