/*
 * Shows a picture between two centred texts and the bottom of the screen, then moves on to the
 * language choice. Render counts the frames it draws and Update compares that count with
 * kShownFrames, so the display time depends on drawing, not on a clock.
 */
#include "frontend/CPartnerLogoScene.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "frontend/StartupDrawing.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kPartnerText1 = 941;
constexpr int kPartnerText2 = 942;
} // namespace

CPartnerLogoScene::CPartnerLogoScene(CApp* pApp) : CLogoScene(pApp) {}

bool CPartnerLogoScene::LoadStage5()
{
    return LoadPicture("ZEP.gtx");
}

void CPartnerLogoScene::Render()
{
    CApp& app = *m_pApp;
    const int w = app.m_nScreenWidth, h = app.m_nScreenHeight;
    FillScreen(app, false);
    // The picture's lower edge sits a quarter of the height above the bottom: at height 320 a
    // picture 100 high starts at 320 - 100 - 80 = 140.
    if (m_pPicture != nullptr && !m_pPicture->IsEmpty())
        DrawPicture(app, m_pPicture.get(), (w - m_pPicture->m_uWidth) / 2,
                    h - m_pPicture->m_uHeight - h / 4);
    if (CFont* pFont = app.m_pFontMedium)
    {
        if (pFont->m_pSprite != nullptr)
            pFont->m_pSprite->SetPalette(0);
        const char* szText = StringInGame::GetText(kPartnerText1);
        const int lines = pFont->WrapText(szText, w - 15);
        pFont->DrawWrapped(*app.m_pGraphics, szText, w / 2 + 1, h / 4, CFont::kHCenter, 0);
        // The second text follows the wrapped first one at 12 pixels a line: at height 320 with
        // two lines, 80 + 24 = 104.
        pFont->DrawString(*app.m_pGraphics, StringInGame::GetText(kPartnerText2), w / 2,
                          h / 4 + 12 * lines, CFont::kHCenter);
    }
    ++m_nFrameCount;
}

void CPartnerLogoScene::Update()
{
    if (m_nFrameCount <= kShownFrames)
        return;
    // The flag cursor of the language choice.
    if (m_pApp->m_pScreenManager != nullptr)
        m_pApp->m_pScreenManager->SetSpriteAnim(0, MENU_ANIM_LANGUAGE_CURSOR);
    m_pApp->RequestScene(SCENE_LANGUAGE);
}
