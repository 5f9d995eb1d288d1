// State 3 "RUNON": run straight on in a compass direction or along a vector without a
// target: the human's player while the pad is held, or a computer player chasing the
// ball along its line. Finishes at the clip's frame mark; the command picks what follows.
#pragma once
#include "game/player/PlayerParams.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_RunOn : public PlayerState
{
public:
    int GetId() const override { return STATE_RUNON; }
    const char* GetName() const override { return "RUNON"; }
    void Enter(const void* param) override; // RunOnParam
    void Update() override;

private:
    // True when the run came back over the boundary and was put on it.
    bool HitsBoundary();
    void KeepAway();
    // True when a kick, a turn with the ball or a trap ends the tick.
    bool PlayBallAtFeet();
    void KeepOutOfPenaltyDepth();
    void KeepOnPitch();
    void StopAtBoundary();

    int32_t m_nWantDir = -1;
    int32_t m_nRunFrames = 0;
    RunOnParam m_Param;
};
