/*
 * Asks whether to end the program and acts on the answer. Yes only raises the application's quit
 * flag; "no" and the right soft key share one way back to the main menu.
 */
#include "frontend/CQuitGameScreen.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

void CQuitGameScreen::OnLeftSoftKey()
{
    if (m_nCursor == kYes)
        m_pApp->m_bQuit = 1;
    else
        OnRightSoftKey();
}

void CQuitGameScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_MAIN_MENU);
}

void CQuitGameScreen::DrawBody(CGraphics& g)
{
    if (m_pMenuSprite == nullptr)
        return;
    const int frame = m_pMenuSprite->GetAnimFrameFrame(MENU_ANIM_BAR, 0);
    const int bw = m_pMenuSprite->GetFrameWidth(frame);
    const int bh = m_pMenuSprite->GetFrameHeight(frame);
    const int w = m_pApp->m_nScreenWidth;
    const int x0 = (w - bw) / 2;
    // The block is the question's 25 pixels, two bars and a gap of 7, so 2 * bh + 32 high. With bh
    // = 24 on a screen 320 high, y0 is 120 and the bars start at 145 and 176.
    const int y0 = (m_pApp->m_nScreenHeight - 2 * bh - 32) / 2;
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, x0 - 5, y0 - 5, bw + 10, 2 * bh + 42);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x0 - 10, y0 - 10, bw + 20, 2 * bh + 52);
    g.m_uColor = 0xFFFFFFFF;
    if (m_pFontMedium != nullptr)
    {
        if (m_pFontMedium->m_pSprite != nullptr)
            m_pFontMedium->m_pSprite->SetPalette(1);
        m_pFontMedium->DrawText(g, kQuestionText, w / 2, y0, CFont::kHCenter | CFont::kTop);
    }
    DrawAnswer(g, kYes, x0, y0 + 25);
    DrawAnswer(g, kNo, x0, y0 + 25 + bh + 7);
}
