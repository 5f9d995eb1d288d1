// State 16 "PLACEMENT": the ball on its spot and the taker behind it for a free kick,
// goal kick, corner or penalty; the whistle; a human turns the aim and picks a receiver
// until his aim order is ready, the computer waits; then the placement ends and the
// command decides the kick.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerParams.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class CInputController;

class PlayerState_Placement : public PlayerState
{
public:
    int GetId() const override { return STATE_PLACEMENT; }
    const char* GetName() const override { return "PLACEMENT"; }
    void Enter(const void* param) override; // PlacementParam
    void Update() override;

    const PlacementParam& GetParam() const { return m_Param; }
    int GetAim() const { return m_nAim; }

private:
    bool IsReady() const;
    void UpdateHuman();
    void ClampAim();
    void End();

    int32_t m_bCameraView = 0;
    PlacementParam m_Param;
    CInputController* m_pInput = nullptr;
    Player* m_pReceiver = nullptr;
    Vec3 m_vTakerPos{};
    Vec3 m_vAimDir{};
    int32_t m_nAim = 0;
    int32_t m_nAimStart = 0;
    int32_t m_nTick = 0;
    int32_t m_bNegativeSide = 0;
};
