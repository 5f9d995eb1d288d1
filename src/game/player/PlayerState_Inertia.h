// State 13 "INERTIA": the ball holder's slow-down after a run. The ball is pushed a few
// metres ahead, the player decelerates behind it and may trap it or turn with it.
#pragma once
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_Inertia : public PlayerState
{
public:
    int GetId() const override { return STATE_INERTIA; }
    const char* GetName() const override { return "INERTIA"; }
    void Init(Player* owner) override;
    void Enter(const void* param) override; // no parameter
    void Update() override;

private:
    // True when the holder's keys or a trap or turn with the ball end the tick.
    bool PlayHeldBall(int want);
    void ChaseBall();
    void FollowBall();

    int32_t m_bFastBreak = 0;
    int32_t m_nTicks = 0;
    int32_t m_nDecelFrames = 0;
};
