// CApp: screen size, back-buffer target, fonts, the landscape message, key map and touch.
#include "app/CApp.h"

#include "app/CDevice.h"
#include "app/CDisplay.h"
#include "app/CMemoryStream.h"
#include "app/CScene.h"
#include "app/CStylus.h"
#include "app/InputQueries.h"
#include "app/StringInGame.h"
#include "frontend/COrientationSetting.h"
#include "frontend/CScreenManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSurfaceImage.h"
#include "match/CMatch.h"

#include <cstring>
#include <string>

namespace
{
// One row per orientation, picked by CDisplay::OrientationIndex. The first eight entries walk
// round the edge of the keypad, and each row starts a quarter turn further on: entry 0 is 1, 3, 9
// or 7 for the codes 1, 2, 4 and 8. The last four entries (5, 0, 10, 11) do not turn.
constexpr int kKeyMapRows[4][CApp::kKeyMapSize] = {
    {1, 2, 3, 6, 9, 8, 7, 4, 5, 0, 10, 11},
    {3, 6, 9, 8, 7, 4, 1, 2, 5, 0, 10, 11},
    {9, 8, 7, 4, 1, 2, 3, 6, 5, 0, 10, 11},
    {7, 4, 1, 2, 3, 6, 9, 8, 5, 0, 10, 11},
};
constexpr int kConfirmValue = 5;
} // namespace

// Points the 2D drawing at one of the two back buffers; does nothing when the image or the
// graphics object does not exist yet.
void CApp::TargetBackBuffer(int index, int width, int height)
{
    CSurfaceImage* pImage = m_pDisplay != nullptr ? m_pDisplay->GetImage(index) : nullptr;
    if (pImage == nullptr || m_pGraphics == nullptr)
        return;
    // The third value is the row length in bytes at two bytes per RGB565 pixel: 480 for a width of
    // 240, the same as CDisplay::GetPitch gives.
    pImage->SetSize(width, height, 2 * width);
    m_pGraphics->SetTarget(pImage);
    m_pGraphics->SetClip(0, 0, width, height);
}

// Switches the 2D target, the camera and the 3D surface together, so that all of them work with
// the same width and height. The size members are set first because the later steps read them.
void CApp::SetScreenSize(int landscape)
{
    const int index = landscape != 0 ? CDisplay::kLandscape : CDisplay::kPortrait;
    m_nScreenWidth = CDisplay::GetWidth(index);
    m_nScreenHeight = CDisplay::GetHeight(index);
    TargetBackBuffer(index, m_nScreenWidth, m_nScreenHeight);
    m_camera.InitForScreen(m_nScreenWidth, m_nScreenHeight);
    m_renderDevice.SetCamera(&m_camera);
    // On the kit selection screen the render device keeps the surface it has; the 2D target and
    // the camera have changed by then all the same.
    const bool kitScreen = m_nSceneId == SCENE_MENU && m_pScreenManager != nullptr &&
                           m_pScreenManager->m_nCurrentScreen == SCREEN_KIT_SELECT;
    CDevice* pDevice = CDevice::GetInstance();
    CSurfaceImage* pImage = m_pDisplay != nullptr ? m_pDisplay->GetImage(index) : nullptr;
    if (kitScreen || pDevice == nullptr || pDevice->m_pRenderContext == nullptr ||
        pImage == nullptr)
        return;
    m_renderDevice.ResetSurface(*pDevice->m_pRenderContext, pImage->GetPixels16(), m_nScreenWidth,
                                m_nScreenHeight, m_nScreenWidth);
}

void CApp::DrawLandscapeMessage(int width, int height)
{
    if (m_pGraphics == nullptr)
        return;
    // Clears the low 24 bits and keeps the top eight, so 0xFF336699 becomes 0xFF000000 and the
    // fill is black.
    m_pGraphics->m_uColor &= 0xFF000000;
    m_pGraphics->FillRect(0, 0, width, height);
    if (m_pFontMedium == nullptr)
        return;
    const char* szText = StringInGame::GetText(kLandscapeText);
    // The text is centred on width / 2, so 60 pixels less leave 30 free on each side: at a width
    // of 320 the lines may take 260.
    m_pFontMedium->WrapText(szText, width - 60);
    m_pFontMedium->DrawWrapped(*m_pGraphics, szText, width / 2, height / 2, CFont::kHCenter, 0);
}

// Makes the three fonts first, then gives each font's image its alpha map. The second pass needs
// the images that LoadSprite has set up.
void CApp::LoadFonts()
{
    static constexpr const char* kNames[3] = {"font_s", "font_m", "font_l"};
    CFont** apFonts[3] = {&m_pFontSmall, &m_pFontMedium, &m_pFontLarge};
    for (int i = 0; i < 3; ++i)
    {
        *apFonts[i] = new CFont;
        (*apFonts[i])->LoadSprite(kNames[i]);
    }
    for (int i = 0; i < 3; ++i)
    {
        // The mask name follows from the font name, as in "font_m_mask.gtx"; CMemoryStream looks
        // for it in the resource pack first, then in the data folder.
        const std::string maskName = std::string(kNames[i]) + "_mask.gtx";
        CMemoryStream stream(maskName.c_str());
        CImage* pImage = (*apFonts[i])->GetImage();
        if (pImage != nullptr)
            pImage->LoadAlphaMap(stream, maskName.c_str());
    }
    m_pFontLarge->SetTightSpacing();
}

void CApp::SetKeyMap()
{
    // Without an orientation setting, code 1 is used, which selects row 0, the unturned keypad.
    const int current = m_pOrientation != nullptr ? m_pOrientation->m_nCurrent : 1;
    const int row = CDisplay::OrientationIndex(current);
    std::memcpy(m_anKeyMap, kKeyMapRows[row], sizeof m_anKeyMap);
    // The alternative map starts with -1 in every entry, and m_pKeyMap is set to the main map.
    for (int& key : m_anKeyMapAlt)
        key = -1;
    m_pKeyMap = m_anKeyMap;
}

// Picks the zones for what is on show. The language and sound scenes come first, then a match that
// is not paused; everything else, a paused match included, uses the layout numbered like the
// current screen. Returns null for a variant or layout out of range.
const TouchLayout* CApp::GetTouchLayout(int variant) const
{
    if (m_pScreenManager == nullptr || variant < 0 || variant >= kTouchVariants)
        return nullptr;
    int layout = m_pScreenManager->m_nCurrentScreen;
    const bool matchShown =
        m_nSceneId == SCENE_MATCH && m_pScene != nullptr && m_pScene->m_nStage != CScene::kPaused;
    if (m_nSceneId == SCENE_LANGUAGE)
        layout = TOUCH_LAYOUT_LANGUAGE;
    else if (m_nSceneId == SCENE_SOUND_OPTION)
        layout = TOUCH_LAYOUT_SOUND_OPTION;
    else if (matchShown)
        layout = m_pMatch != nullptr && m_pMatch->m_bReplay != 0 ? TOUCH_LAYOUT_REPLAY
                                                                 : TOUCH_LAYOUT_MATCH;
    if (layout < 0 || layout >= kTouchLayouts)
        return nullptr;
    // The table is flat, with kTouchVariants entries per layout: layout 2, variant 1 is entry 2 *
    // kTouchVariants + 1.
    return &m_pScreenManager->m_aTouchLayouts[layout * kTouchVariants + variant];
}

// Gives the param of the zone under a held stylus, or -1 when the stylus is up, no layout applies
// or no zone accepts the point.
int CApp::HitTouchZone() const
{
    if (m_pStylus == nullptr || !m_pStylus->m_bDown)
        return -1;
    const TouchLayout* pLayout = GetTouchLayout(0);
    if (pLayout == nullptr)
        return -1;
    int result = -1;
    pLayout->ScanAt(m_pStylus->m_nX, m_pStylus->m_nY,
                    [&](const TouchZone& zone)
                    {
                        // Other zones answer for as long as the stylus is down, but the confirm
                        // value counts only on a new press, so holding it does not confirm again
                        // in later frames.
                        if (zone.param == kConfirmValue && !m_pStylus->IsNewPress())
                            return false;
                        result = zone.param;
                        return true;
                    });
    return result;
}
