// State 6 "TURNTO": turn to face a point, on the spot with a turn clip for a big turn,
// curving the run for a small one; then resume the paused follow-up state, if any.
#pragma once
#include "game/ai/PlayerParams.h"
#include "game/ai/PlayerState.h"
#include <cstdint>

// The clip of a turn of d sectors (|d| > 3): 90 degrees either way or 180. Returns the
// action and the sectors the clip itself turns the body by.
int PickBigTurnAction(int d, bool fast, int* baseMove);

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
