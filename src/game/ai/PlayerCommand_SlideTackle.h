// Command 14 "SLIDETACKLE".
// Placeholder: finishes as soon as it is started; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerCommand.h"

class PlayerCommand_SlideTackle : public PlayerCommand
{
public:
    const char* GetName() const override { return "SLIDETACKLE"; }
    int GetId() const override { return COMMAND_SLIDETACKLE; }
    void Execute() override;
    void Start(const void* param) override;
};
