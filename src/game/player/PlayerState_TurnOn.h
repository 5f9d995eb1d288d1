// State 4 "TURNON": turn to a compass direction (a standing player snaps through one
// sector), then resume the paused follow-up state, if any. A human double-pressing a
// fire key during the turn while the opponent has the ball slides in at once.
#pragma once
#include "game/player/PlayerParams.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_TurnOn : public PlayerState
{
public:
    int GetId() const override { return STATE_TURNON; }
    const char* GetName() const override { return "TURNON"; }
    void Enter(const void* param) override; // TurnOnParam
    void Update() override;

private:
    // True when the slide tackle was started.
    bool CheckSlideTackle();
    void Face(int direction);
    void EndNow();

    uint8_t m_bBigTurn = 0;
    int32_t m_nDuration = 0;
    int32_t m_nAngleStep = 0;
    int32_t m_nTicks = 0;
    TurnOnParam m_Param;
};
