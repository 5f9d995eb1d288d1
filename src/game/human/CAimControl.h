// The human's aim control: turns the fire key's gestures into kick orders. A tap makes a
// short pass, a double tap or a hold charges the power gauge for a long pass or a shot,
// and at a penalty the pad picks one of nine spots.
#pragma once
#include <cstdint>

class CInputController;
class ShotAim;
struct KickOrder;

enum AimPhase
{
    AIM_IDLE = -1,
    AIM_PRESSED = 0,     // fire pressed, waiting for the release
    AIM_TAPPED = 1,      // released once, waiting for a second press
    AIM_CHARGE = 3,      // charge a shot or a long pass, by where the ball is
    AIM_SHORT_PASS = 4,  // the tap stands: a short pass
    AIM_CHARGE_LONG = 5, // charge a long pass
};

constexpr int kAimPowerMax = 100;

class CAimControl
{
public:
    explicit CAimControl(CInputController* owner);
    virtual ~CAimControl();
    CAimControl(const CAimControl&) = delete;
    CAimControl& operator=(const CAimControl&) = delete;

    // Once a tick for the human-controlled player.
    void Update();
    // 1 with the seven order words copied when an order is ready, else 0 (out untouched).
    int GetOrder(int32_t out[7]) const;
    int GetOrder(KickOrder* out) const;
    void ClearOrder();
    // Forgets that the last short pass asked for a one-two.
    void ClearOneTwo() { m_bModifier = 0; }
    void StartShortPass();
    void SetOwner(CInputController* owner);

    int32_t m_bModifier = 0; // a short pass with a long-pass or shot key held: a one-two
    CInputController* m_pOwner = nullptr;
    int32_t m_bCharging = 0;
    int32_t m_bOrderReady = 0;
    // The order, seven words.
    int32_t m_nOrderCode = 0; // 0x200000 short pass, 0x100000 long pass, 0x400000 shot
    uint32_t m_uPower = 0;    // 0..100
    int32_t m_bPressured = 0; // passes 1; a shot 1 with an opponent near the ball
    int32_t m_nPassKind = 0;  // 1 the clearance, 2 a long pass charged from midfield
    int32_t m_bSpecialShot = 0;
    int32_t m_nOrderFlag = 0;
    uint32_t m_uOrderTicks = 0; // updates since the order was made, 0..0xFFFF
    ShotAim* m_pShotAim = nullptr;
    int32_t m_bShotAimed = 0;
    int32_t m_nAimMarker = 0; // -10..10 across the goal mouth, written by the HUD
    int32_t m_nPowerStep = 10;
    uint16_t m_uPenaltyAimX = 1; // 0 left, 1 centre, 2 right
    uint16_t m_uPenaltyAimY = 1; // 0 high, 1 middle, 2 low
    int32_t m_nTapDelay = 0;
    int32_t m_nPhase = AIM_IDLE;

private:
    void UpdatePenaltySpot();
    void UpdatePhase(bool firePressed, bool fireReleased, bool fireHeld, int state);
    // Starts a charge in phase 3 or 5; true when the update ends with the clearance.
    bool StartCharge();
    // One step of the gauge; true when the order became ready.
    bool ChargeStep(bool fireHeld);
    void MakeShortPass(bool modifier);
    void CountOrderTick();
};
