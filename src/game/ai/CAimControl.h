// The human's aim control: turns the fire key into pass and shot orders.
// Placeholder: holds the fields the player and the controller use; aiming itself
// replaces it here.
#pragma once
#include <cstdint>

class CInputController;

class CAimControl
{
public:
    explicit CAimControl(CInputController* owner) : m_pOwner(owner) {}
    virtual ~CAimControl() = default;

    void Update() {}
    void ClearAim() { m_nOrderCode = 0; }
    void ClearOneTwo() {}
    void ClearOrder() { m_nOrderCode = 0; }
    // The seven order words; 1 when an order is ready. Stand-in: no order is ever ready,
    // the words carry the code alone.
    int GetOrder(int32_t out[7]) const
    {
        for (int i = 0; i < 7; ++i)
            out[i] = 0;
        out[0] = m_nOrderCode;
        return 0;
    }

    CInputController* m_pOwner;
    int32_t m_bOrderReady = 0; // the order below is complete and may be read
    int32_t m_nOrderCode = 0;  // 0x200000 short pass, 0x100000 long pass, 0x400000 shot
    uint32_t m_uPower = 0;     // low 16 bits, 0..100
    uint32_t m_uPenaltyAimX = 1;
    uint32_t m_uPenaltyAimY = 0;
    int32_t m_nAimMarker = 0;
    int32_t m_bModifier = 0;
    int32_t m_bShotAimed = 0;
};
