// State 15 "THROWIN": the taker stands on the touchline with the ball above his head; a
// human turns the throw with the pad and picks a receiver through the camera, the
// computer waits out the holding clip; then the throw, and the ball leaves the hands 19
// ticks after the throw started.
#pragma once
#include "game/player/PlayerParams.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class CInputController;

class PlayerState_ThrowIn : public PlayerState
{
public:
    int GetId() const override { return STATE_THROWIN; }
    const char* GetName() const override { return "THROWIN"; }
    void Init(Player* owner) override;
    void Enter(const void* param) override; // ThrowInParam
    void Update() override;

private:
    void ReadClipLengths();
    bool IsReady() const;
    void ClampAngle();
    void StartThrow();
    void Release();

    int32_t m_bCameraView = 0;
    ThrowInParam m_Param;
    CInputController* m_pInput = nullptr;
    Player* m_pReceiver = nullptr;
    int32_t m_bNegativeSide = 0;
    int32_t m_bHolding = 0;
    int32_t m_nTick = 0;
    int32_t m_nThrowEndTick = 0;
    int32_t m_nHoldEndTick = 0;
};
