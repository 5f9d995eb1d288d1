// State 2 "TRAP": control an arriving ball: stop it, push it ahead along the ground,
// knock it on with a directed touch, or head it, at the contact frame of the clip.
#pragma once
#include "game/player/PlayerState_BallAction.h"

class PlayerState_Trap : public PlayerState_BallAction
{
public:
    int GetId() const override { return STATE_TRAP; }
    const char* GetName() const override { return "TRAP"; }
    void Enter(const void* param) override; // BallActionParam
    void Update() override;

private:
    void PlayBall();
    // Action 71 may be cut short by a kick or a turn with the ball.
    void CheckInterrupt();
};
