// Command 22 "REFEREE_RAISECARD": once the referee's current state has finished, the card
// state runs; the command finishes only when that state is marked finished from outside.
#pragma once
#include "game/player/PlayerCommand.h"
#include "game/rules/CardOrder.h"
#include <cstdint>

class PlayerCommand_Referee_RaiseCard : public PlayerCommand
{
public:
    const char* GetName() const override { return "REFEREE_RAISECARD"; }
    int GetId() const override { return COMMAND_REFEREE_RAISECARD; }
    void Execute() override;
    void Start(const void* param) override; // CardOrder or null

private:
    int32_t m_nPhase = 0; // 0 wait for the current state, 1 card state running, 2 done
    CardOrder m_Order;
};
