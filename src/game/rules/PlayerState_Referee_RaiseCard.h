// State 19 "REFEREE_RAISECARD": the referee stands in front of the booked player, facing
// him, for 60 ticks, then raises the card and holds it; the crowd boos as it goes up.
// The state never finishes by itself.
#pragma once
#include "game/player/PlayerState.h"
#include "game/rules/CardOrder.h"
#include <cstdint>

class PlayerState_Referee_RaiseCard : public PlayerState
{
public:
    static constexpr int kStandTicks = 60;
    static constexpr int kDistance = 12000;     // from the booked player
    static constexpr int kBallDistance = 15000; // the ball, beyond the referee
    static constexpr int kRaiseCardAction = 119;
    static constexpr int kCardCaption = 31;

    int GetId() const override { return STATE_REFEREE_RAISECARD; }
    const char* GetName() const override { return "REFEREE_RAISECARD"; }
    void Enter(const void* param) override; // CardOrder
    void Update() override;

private:
    CardOrder m_Order;
    int32_t m_nTick = 0;
    int32_t m_nFrameCount = 0;
};
