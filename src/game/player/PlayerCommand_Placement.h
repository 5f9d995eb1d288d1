// Command 17 "PLACEMENT": puts the taker into the PLACEMENT state and, when it ends,
// decides the kick (the human's aim order, or the computer's choice) and hands over to
// the SHORTPASS, LONGPASS or SHOOT command.
#pragma once
#include "game/player/PlayerCommand.h"
#include "game/player/PlayerParams.h"
#include <cstdint>

// How often the computer asks for a kick it can make from a set piece before it plays
// a long ball toward the goal it attacks.
constexpr int kPlacementDecisionTries = 32;

class PlayerCommand_Placement : public PlayerCommand
{
public:
    const char* GetName() const override { return "PLACEMENT"; }
    int GetId() const override { return COMMAND_PLACEMENT; }
    void Execute() override;
    void Start(const void* param) override; // PlacementParam

private:
    void DecideHumanKick();
    void DecideComputerKick();
    void KeeperKick();
    void PenaltyKick();
    void OpenPlayKick();

    PlacementParam m_Param;
    int32_t m_nPhase = 0; // 0 before the state, 2 state running, 3 done
};
