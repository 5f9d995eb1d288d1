/*
 * Runs a two-answer question for the screens derived from it: the cursor goes to "no" when they
 * open and again after an interruption, and each answer row is drawn on request.
 */
#include "frontend/CQuitDialog.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kFocusBarSlot = 0;
}

CQuitDialog::CQuitDialog(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_nItemCount = 2;
}

void CQuitDialog::Update()
{
    // The base update runs first, so the reset to "no" below has the last word in that frame.
    CMenuScreen::Update();
    if (m_pManager->m_bResumed)
    {
        m_pManager->m_bResumed = 0;
        m_nCursor = kNo;
    }
}

void CQuitDialog::OpenOnNo()
{
    m_pManager->SetSpriteAnim(kFocusBarSlot, MENU_ANIM_FOCUS_BAR);
    m_nCursor = kNo;
}

void CQuitDialog::DrawAnswer(CGraphics& g, int i, int x, int y)
{
    g.m_uColor = 0xFFFFFFFF;
    DrawItemBar(g, i == m_nCursor, x, y);
    if (m_pFontMedium == nullptr)
        return;
    // The derived screens draw their question in palette 1 of this same font, so the rows must set
    // palette 0 again.
    if (m_pFontMedium->m_pSprite != nullptr)
        m_pFontMedium->m_pSprite->SetPalette(0);
    m_pFontMedium->DrawText(g, i == kYes ? kYesText : kNoText, m_pApp->m_nScreenWidth / 2, y + 6,
                            CFont::kHCenter | CFont::kTop);
}
