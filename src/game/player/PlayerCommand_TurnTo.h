// Command 6 "TURNTO": turn to face a point through the TURNTO state.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerCommand.h"
#include <cstdint>

class PlayerCommand_TurnTo : public PlayerCommand
{
public:
    const char* GetName() const override { return "TURNTO"; }
    int GetId() const override { return COMMAND_TURNTO; }
    void Execute() override;
    void Start(const void* param) override; // the point (Vec3)

private:
    int32_t m_nPhase = 0;
    Vec3 m_vTarget{};
};
