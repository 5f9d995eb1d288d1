// Command 7 "TURNON": turn to a compass direction through the TURNON state.
#pragma once
#include "game/player/PlayerCommand.h"
#include <cstdint>

class PlayerCommand_TurnOn : public PlayerCommand
{
public:
    const char* GetName() const override { return "TURNON"; }
    int GetId() const override { return COMMAND_TURNON; }
    void Execute() override;
    void Start(const void* param) override; // the Direction16 (int32_t)

private:
    int32_t m_nPhase = 0;
    int32_t m_nDir = 0;
};
