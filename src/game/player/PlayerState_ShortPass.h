// State 9 "SHORTPASS": a ground pass, the pass that starts a one-two, the return pass of
// a one-two, or a short header, kicked at the contact frame of the clip.
#pragma once
#include "game/player/PlayerState_BallAction.h"
#include <cstdint>

class PlayerState_ShortPass : public PlayerState_BallAction
{
public:
    int GetId() const override { return STATE_SHORTPASS; }
    const char* GetName() const override { return "SHORTPASS"; }
    void Enter(const void* param) override; // ShortPassParam
    void Update() override;

private:
    // 1 when the ball was kicked.
    int Kick();
    void CheckOneTwo();

    int32_t m_bKicked = 0;
    int32_t m_bOneTwoSent = 0;
    ShortPassParam m_Param;
    int32_t m_nKeyTicks = 0;
};
