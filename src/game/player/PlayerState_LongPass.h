// State 8 "LONGPASS": a lofted pass or cross, a long header or volley, or one of the two
// flicks that knock the ball past the player and run after it.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerState_BallAction.h"
#include <cstdint>

class PlayerState_LongPass : public PlayerState_BallAction
{
public:
    int GetId() const override { return STATE_LONGPASS; }
    const char* GetName() const override { return "LONGPASS"; }
    void Enter(const void* param) override; // LongPassParam
    void Update() override;

private:
    // 1 when the ball was played.
    int Kick();

    int32_t m_bFlicked = 0;
    Vec3 m_vFlickTarget{};
    int32_t m_bKicked = 0;
    LongPassParam m_Param;
    int32_t m_nTargetHeight = 0;
};
