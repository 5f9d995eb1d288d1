#include "frontend/CHostGameScreen.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

#include <algorithm>

namespace
{
constexpr int kFocusBarSlot = 0; // the bar DrawItemBar paints for the cursor row
constexpr int kRowStep = 40;
constexpr int kMaxCountedRows = 8;
constexpr int kTextTop = 7;
// The first row's top above the centred block, by layout column.
constexpr int kTopOffset[4] = {6, 15, 40, 15};
} // namespace

CHostGameScreen::CHostGameScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_nItemCount = kRows;
}

void CHostGameScreen::Enter()
{
    m_nChoice = kChoosing;
    m_nItemCount = kRows;
    // The cursor row glows as on the other menus, whatever the screen before left in slot 0.
    m_pManager->SetSpriteAnim(kFocusBarSlot, MENU_ANIM_FOCUS_BAR);
}

void CHostGameScreen::OnSelect()
{
    if (m_nChoice == kChoosing)
        m_nChoice = m_nCursor == 1 ? kChoseSearch : kChoseHost;
}

void CHostGameScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CHostGameScreen::DrawBody(CGraphics& g)
{
    if (m_nChoice != kChoosing || m_pMenuSprite == nullptr)
        return;
    const int w = m_pApp->m_nScreenWidth;
    const int barWidth = m_pMenuSprite->GetFrameWidth(MENU_FRAME_FOCUS_BAR);
    const int rows = std::min(m_nItemCount, kMaxCountedRows);
    const int top = kTopOffset[GetLayoutColumn()] + (m_pApp->m_nScreenHeight - kRowStep * rows) / 2;
    g.m_uColor = 0xFFFFFFFF;
    for (int i = 0; i < m_nItemCount && i < kRows; ++i)
        DrawItemBar(g, i == m_nCursor, (w - barWidth) / 2, top + kRowStep * i);
    if (m_pFontMedium == nullptr)
        return;
    m_pFontMedium->SetPalette(0);
    for (int i = 0; i < kRows; ++i)
        m_pFontMedium->DrawStringIfShown(g, kRowTexts[i], w / 2, top + kTextTop + kRowStep * i,
                                         CFont::kHCenter | CFont::kTop);
}
