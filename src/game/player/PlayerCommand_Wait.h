// Command 1 "WAIT": stand in the WAIT state, for a number of ticks or until replaced.
#pragma once
#include "game/player/PlayerCommand.h"
#include <cstdint>

class PlayerCommand_Wait : public PlayerCommand
{
public:
    const char* GetName() const override { return "WAIT"; }
    int GetId() const override { return COMMAND_WAIT; }
    void Execute() override;
    // param: pointer to the tick count, or null for a wait that is done at once.
    void Start(const void* param) override;

private:
    int32_t m_nPhase = 0;
    int32_t m_nTicks = -1;
};
