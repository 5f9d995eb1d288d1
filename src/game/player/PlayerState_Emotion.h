// State 20 "EMOTION": plays an emotion kind's clip. On the spot (mode 2) a player who
// arrives at speed runs out to a stop as the clip plays; toward a point (mode 0) he
// moves at a constant speed, after slowing to a walk when he was running, until he has
// passed it.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_Emotion : public PlayerState
{
public:
    static constexpr int kGetUpAction = 118;
    static constexpr int kWalkAction = 133;
    static constexpr int kSlowDownAction = 9;
    static constexpr int kWalkSpeed = 175;
    static constexpr int kStillTicks = 15; // kind 6 lies still this long past its clip

    int GetId() const override { return STATE_EMOTION; }
    const char* GetName() const override { return "EMOTION"; }
    void Init(Player* owner) override;
    void Enter(const void* param) override; // EmotionParam
    void Update() override;

    // The action an emotion kind 0..15 plays (kind 9 walking); -1 above 15.
    static int KindAction(int kind);

private:
    void ReadFrameCounts();
    void UpdateOnSpot(int t);
    void UpdateToPoint(int t);

    int32_t m_nFrameCount = 0;
    int32_t m_nTick = 0;
    Vec3 m_Decel{};
    int32_t m_nKind = 0;
    int32_t m_nMode = 2;
    int32_t m_nMoveSpeed = 0;
    int32_t m_nDuration = -1;
    Vec3 m_StartPos{};
    int32_t m_nGetUpFrames = 0;
    int32_t m_nSlowFrames = 0;
    uint8_t m_bGettingUp = 0;
};
