// State 11 "TACKLE": the standing tackle that Player::TryTackle chose, action 76 on the
// ground or 34 for a high ball. It wins the ball when the ball is in reach in the
// contact frames and knocks the holder over when the body reaches him (action 76
// only); after a miss the tackler stands for ten ticks before he goes after the ball.
#pragma once
#include "game/player/PlayerState_Challenge.h"

class PlayerState_Tackle : public PlayerState_Challenge
{
public:
    static constexpr int kStandingTackle = 76;
    static constexpr int kRecoveryTicks = 10;

    int GetId() const override { return STATE_TACKLE; }
    const char* GetName() const override { return "TACKLE"; }
    void Enter(const void* param) override; // BallActionParam, follow-up unused
    void Update() override;

    bool IsRecovering() const { return m_bRecovering != 0; }

private:
    void WinBall();

    int32_t m_bRecovering = 0;
};
