// State 7 "SHOOT": a shot at goal, a volley, a header at goal, or one of the two flicks.
// At the contact frame the kick kind follows from the action and the power; a second
// fire press in the first three ticks turns the shot into a flick when one can meet the
// ball. The diving header and the overhead kick end with the get-up clip.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerState_BallAction.h"
#include <cstdint>

class PlayerState_Shoot : public PlayerState_BallAction
{
public:
    int GetId() const override { return STATE_SHOOT; }
    const char* GetName() const override { return "SHOOT"; }
    void Enter(const void* param) override; // ShootParam
    void Update() override;

private:
    // True when the shot became a flick (the state started again).
    bool ReselectOnLatch();
    void Kick();
    void ShotTick();
    void RecoveryTick();

    int32_t m_bFlicked = 0;
    Vec3 m_vFlickTarget{};
    ShootParam m_Param;
    int32_t m_nPhase = 0; // 0 the shot, 1 the recovery clip
};
