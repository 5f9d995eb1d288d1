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

    CInputController* m_pOwner;
    int32_t m_nOrderCode = 0; // 0x200000 short pass, 0x100000 long pass, 0x400000 shot
    uint32_t m_uPenaltyAimX = 1;
    uint32_t m_uPenaltyAimY = 0;
    int32_t m_nAimMarker = 0;
    int32_t m_bModifier = 0;
};
