/*
 * Tunes the running match's camera by writing straight into its view table, so a change applies to
 * the camera itself and closing the screen does not undo it. Update() reads the keys each frame
 * and changes the view, the distance or the angle according to the cursor's row, while the speed
 * row is switched through the menu's key handlers. DrawBody() finds its numbers through the same
 * BroadcastCamera() and ViewEntry() as Update(), so the values shown are the ones being edited.
 */
#include "frontend/CDebugCameraScreen.h"

#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/KeyBits.h"
#include "frontend/COrientationSetting.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "match/CMatchCamera.h"

#include <cstdio>

namespace
{
constexpr int kRowTop = 40;
constexpr int kRowHeight = 10;
constexpr int kLabelX = 5;
constexpr int kValueX = 160;
// Indexed by the camera's type, so the order has to follow the view types.
constexpr const char* kViewNames[CMatchCamera::kViews] = {"normal", "near", "far", "follow"};
// The camera's view table: the distances of views 0-3 by orientation, then the angles.
constexpr int kAngleTable = 2 * CMatchCamera::kViews;
} // namespace

CDebugCameraScreen::CDebugCameraScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_nItemCount = kItems;
}

void CDebugCameraScreen::Enter()
{
    m_nCursor = 0;
    m_nItemCount = kItems;
    m_bUnused = 0;
    // The speed display is off each time the screen opens, whatever was chosen before.
    m_pApp->m_bShowPlayerSpeed = 0;
}

CMatchCamera* CDebugCameraScreen::BroadcastCamera() const
{
    CMatchCamera* pCamera = m_pApp->m_pMatchCamera;
    // The type serves as an index into the view table and kViewNames, so other types are turned
    // into null here and callers need only one test.
    return pCamera != nullptr && pCamera->m_nType >= 0 && pCamera->m_nType < CMatchCamera::kViews
               ? pCamera
               : nullptr;
}

int CDebugCameraScreen::ViewEntry(const CMatchCamera& camera) const
{
    // Without an orientation setting the value 1 is assumed, which selects the first entry of the
    // pair.
    const int o = m_pApp->m_pOrientation != nullptr ? m_pApp->m_pOrientation->m_nCurrent : 1;
    // Each view has two neighbouring entries: view 2 uses entry 4 in orientations 1 and 4, and
    // entry 5 in the others. Its angles lie kAngleTable further on, at 12 and 13.
    return camera.m_nType * 2 + (o == 1 || o == 4 ? 0 : 1);
}

void CDebugCameraScreen::ToggleSpeedOnItsRow()
{
    if (m_nCursor == kRowSpeed)
        m_pApp->m_bShowPlayerSpeed = m_pApp->m_bShowPlayerSpeed ? 0 : 1;
}

void CDebugCameraScreen::OnRightSoftKey()
{
    m_pApp->m_bDebugScreenOpen = 0;
}

void CDebugCameraScreen::Update()
{
    CMenuScreen::Update();
    // The frame is counted before the early returns, so the four-frame rhythm runs on whatever row
    // is selected.
    const int frame = m_nFrame++;
    CMatchCamera* pCamera = BroadcastCamera();
    if (pCamera == nullptr || m_pApp->m_pKeyInput == nullptr)
        return;
    const CKeyInput& keys = *m_pApp->m_pKeyInput;
    const int type = pCamera->m_nType;
    if (m_nCursor == kRowView)
    {
        // The view row reads m_nPressed and the value rows below read m_nKeys, which lets a key
        // kept down go on changing a number.
        if (keys.m_nPressed & kKeyRight)
            pCamera->RequestType((type + 1) % CMatchCamera::kViews);
        else if (keys.m_nPressed & kKeyLeft)
            pCamera->RequestType((type + CMatchCamera::kViews - 1) % CMatchCamera::kViews);
        return;
    }
    if (m_nCursor != kRowDistance && m_nCursor != kRowAngle)
        return;
    const int entry = ViewEntry(*pCamera);
    // A reference, so the additions below change the camera's own table.
    int32_t& value = pCamera->m_ViewTable[m_nCursor == kRowAngle ? kAngleTable + entry : entry];
    if (keys.m_nKeys & kKeyRight)
    {
        // The test also catches a negative step left over from the other direction, so a direct
        // change from left to right starts again at 5. With neither key down the step returns to
        // 0.
        if (m_nStep < 1)
            m_nStep = kStep;
        value += m_nStep;
        // The step grows after it has been added. A hold that begins on a frame divisible by 4
        // adds 5 four times and then 10 four times, 60 after eight frames; one that begins later
        // in the cycle grows sooner.
        if (frame % 4 == 3)
            m_nStep += kStep;
    }
    else if (keys.m_nKeys & kKeyLeft)
    {
        if (m_nStep >= 0)
            m_nStep = -kStep;
        value += m_nStep;
        if (frame % 4 == 3)
            m_nStep -= kStep;
    }
    else
        m_nStep = 0;
}

void CDebugCameraScreen::DrawBackground(CGraphics& g)
{
    // The base class's background is not drawn, so the match stays visible through the dark fill.
    g.m_uColor = 0x80000000;
    g.FillRect(0, 0, m_pApp->m_nScreenWidth, m_pApp->m_nScreenHeight);
}

void CDebugCameraScreen::DrawBody(CGraphics& g)
{
    g.m_uColor = 0xC0C0C0C0;
    // The highlight is drawn before the labels, which use the same row formula and so lie on top
    // of it.
    g.FillRect(2, kRowTop + kRowHeight * m_nCursor, m_pApp->m_nScreenWidth, kRowHeight);
    if (m_pFontSmall != nullptr)
    {
        CFont& font = *m_pFontSmall;
        const int anchor = CFont::kLeft | CFont::kTop;
        const auto label = [&](int row, const char* szText, int x)
        {
            // The palette stays set in the font, so each call chooses its own or it would inherit
            // the previous row's.
            font.SetPalette(row == m_nCursor ? 1 : 0);
            font.DrawStringIfShown(g, szText, x, kRowTop + kRowHeight * row, anchor);
        };
        if (const CMatchCamera* pCamera = BroadcastCamera())
        {
            const int entry = ViewEntry(*pCamera);
            char szDistance[16], szAngle[16];
            std::snprintf(szDistance, sizeof szDistance, "%d", int(pCamera->m_ViewTable[entry]));
            std::snprintf(szAngle, sizeof szAngle, "%d",
                          int(pCamera->m_ViewTable[kAngleTable + entry]));
            label(kRowView, "Camera:", kLabelX);
            label(kRowView, kViewNames[pCamera->m_nType], kValueX);
            label(kRowDistance, "Distance:", kLabelX);
            label(kRowDistance, szDistance, kValueX);
            label(kRowAngle, "Angle:", kLabelX);
            label(kRowAngle, szAngle, kValueX);
        }
        else
        {
            // Without a broadcast view there is no table entry to read, so the rows show question
            // marks; the speed row below does not depend on the camera.
            label(kRowView, "Camera:???", kLabelX);
            label(kRowDistance, "Distance:???", kLabelX);
            label(kRowAngle, "Angle:???", kLabelX);
        }
        label(kRowSpeed, "Adjust Player Speed:", kLabelX);
        label(kRowSpeed, m_pApp->m_bShowPlayerSpeed ? "on" : "off", kValueX);
    }
    g.m_uColor = 0xFFC0C0C0;
}

void CDebugCameraScreen::DrawSoftKeys(CGraphics& g)
{
    if (m_pFontMedium == nullptr)
        return;
    // Replaces the inherited soft key drawing with a fixed word, right-aligned two pixels from the
    // screen's edge.
    m_pFontMedium->SetPalette(0);
    m_pFontMedium->DrawStringIfShown(g, "Back", m_pApp->m_nScreenWidth - 2,
                                     m_pApp->m_nScreenHeight - 15, CFont::kRight);
}
