/*
 * Answers input questions by walking from the device singleton to the application and on to its
 * key input or stylus object, afresh on each call. While a link of that chain is null, a query
 * answers false and a clear does nothing, so callers need no null checks.
 */
#include "app/InputQueries.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CKeyInput.h"
#include "app/CStylus.h"
#include "app/KeyBits.h"

namespace
{
CKeyInput* KeyInput()
{
    CDevice* pDevice = CDevice::GetInstance();
    CApp* pApp = pDevice != nullptr ? pDevice->GetApp() : nullptr;
    return pApp != nullptr ? pApp->m_pKeyInput : nullptr;
}
} // namespace

bool IsKeyDown(KeyBits mask)
{
    CKeyInput* pInput = KeyInput();
    // One shared bit is enough: kKeyGroupUp matches the up arrow or the digit 2.
    return pInput != nullptr && (pInput->m_nKeys & mask) != 0;
}

bool IsKeyPressed(KeyBits mask)
{
    CKeyInput* pInput = KeyInput();
    return pInput != nullptr && (pInput->m_nPressed & mask) != 0;
}

bool IsAnyKeyPressed()
{
    return IsKeyPressed(kKeyAny);
}

void ClearKeyInput()
{
    if (CKeyInput* pInput = KeyInput())
        pInput->Clear();
}

bool IsNewStylusPress(int32_t* pPoint)
{
    CDevice* pDevice = CDevice::GetInstance();
    CApp* pApp = pDevice != nullptr ? pDevice->GetApp() : nullptr;
    const CStylus* pPen = pApp != nullptr ? pApp->m_pStylus : nullptr;
    if (pPen == nullptr || !pPen->IsNewPress())
        return false;
    if (pPoint != nullptr)
    {
        pPoint[0] = pPen->m_nX;
        pPoint[1] = pPen->m_nY;
    }
    return true;
}

bool PointInRect(const int16_t* pRect, const int32_t* pPoint)
{
    // The right and bottom edges lie outside, so adjoining rectangles share no point: x 10 with w
    // 20 accepts 10 to 29.
    return pRect[0] <= pPoint[0] && pPoint[0] < pRect[0] + pRect[2] && pRect[1] <= pPoint[1] &&
           pPoint[1] < pRect[1] + pRect[3];
}
