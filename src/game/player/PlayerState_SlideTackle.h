// State 12 "SLIDETACKLE": a sliding tackle, straight (action 80) or to a side (81, 82).
// The slide keeps moving to its last contact frame; it wins the ball in slide reach and
// brings down the opponent its body reaches. A side slide ends facing four sectors
// round. Entered with the slide the selection found, or without one, aimed at where the
// ball will be.
#pragma once
#include "game/player/PlayerState_Challenge.h"

class PlayerState_SlideTackle : public PlayerState_Challenge
{
public:
    static constexpr int kSlideStraight = 80;
    static constexpr int kSlideLeft = 81;
    static constexpr int kSlideRight = 82;

    int GetId() const override { return STATE_SLIDETACKLE; }
    const char* GetName() const override { return "SLIDETACKLE"; }
    void Enter(const void* param) override; // BallActionParam, or null
    void Update() override;

private:
    void AimAtBall();
    int ReachDir() const;
    bool IsInSlideReach(int reachDir) const;
    // 1 when the opposing keeper holds the ball in his hands: any slide on him is a red.
    int KeeperFlag() const;
    void WinBall(int reachDir);
};
