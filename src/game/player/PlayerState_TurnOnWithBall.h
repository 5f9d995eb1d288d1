// State 18 "TURNONWITHBALL": turn on the spot or on the run while keeping the ball,
// pushing it into the new direction at the contact frame; the player leaves the turn
// at the speed he entered it.
#pragma once
#include "game/player/PlayerState_BallAction.h"
#include <cstdint>

class PlayerState_TurnOnWithBall : public PlayerState_BallAction
{
public:
    int GetId() const override { return STATE_TURNONWITHBALL; }
    const char* GetName() const override { return "TURNONWITHBALL"; }
    void Enter(const void* param) override; // BallActionParam
    void Update() override;

private:
    void PlayBall();
    void RunOn();

    int32_t m_nEntrySpeed = 0;
};
