// State 1 "WAIT": the resting state of every footballer. Finished from the moment it is
// entered, it still lets a standing player receive or touch a loose ball, challenge the
// opponent on the ball, and shield the ball when he is barged.
#pragma once
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_Wait : public PlayerState
{
public:
    int GetId() const override { return STATE_WAIT; }
    const char* GetName() const override { return "WAIT"; }
    void Enter(const void* param) override;
    void Update() override;

private:
    // Tries the pending kick, the human's keys and a reception; true ends the tick.
    bool PlayLooseOrOwnBall();

    int32_t m_nShieldLength = 0;
    int32_t m_nShieldTicks = 0;
    int32_t m_nWantDir = -1;
};
