// State 6 "TURNTO": turn to face a point, on the spot with a turn clip for a big turn,
// curving the run for a small one; then resume the paused follow-up state, if any.
#pragma once
#include "game/player/PlayerParams.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class Player;

// A turn of d sectors (|d| > 3) on the spot: the player stops and plays the 90-degree
// clip either way or the 180-degree one (the fast variant above running speed). Returns
// the sectors the clip itself turns the body by.
int StartBigTurn(Player& p, int d);

class PlayerState_TurnTo : public PlayerState
{
public:
    int GetId() const override { return STATE_TURNTO; }
    const char* GetName() const override { return "TURNTO"; }
    void Enter(const void* param) override; // TurnToParam
    void Update() override;

private:
    void End();

    int32_t m_nTargetDir = 0;
    uint8_t m_bBigTurn = 0;
    int32_t m_nDuration = 0;
    int32_t m_nAngleStep = 0;
    int32_t m_nTicks = 0;
    TurnToParam m_Param;
};
