/*
 * Lays out a centred column of settings rows and the panel round it. RowY and DrawRowsPanel each
 * work out the same centred top, so a change to one must be made in the other, and both need the
 * same row count.
 */
#include "frontend/CRowsScreen.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kFocusRowSlot = 3;
constexpr int kColumnShift = 19; // the rows sit lower in layout column 2
} // namespace

int CRowsScreen::RowX() const
{
    return (m_pApp->m_nScreenWidth - kRowWidth) / 2;
}

int CRowsScreen::RowY(int rows, int r) const
{
    const int top = GetLayoutColumn() == 2 ? 10 + kColumnShift : 10;
    // Five rows on a screen 320 high, outside column 2, start at 10 + (320 - 120) / 2 = 110, and
    // row 2 is at 158.
    return top + (m_pApp->m_nScreenHeight - kRowStep * rows) / 2 + kRowStep * r;
}

void CRowsScreen::DrawBackground(CGraphics& g)
{
    CMenuScreen::DrawBackground(g);
    DrawRowsPanel(g, m_nItemCount);
}

void CRowsScreen::DrawRowsPanel(CGraphics& g, int rows)
{
    const int c = RowX();
    // RowX rounds down, so an odd remainder leaves one more pixel on the right; widening the panel
    // by it keeps both margins equal.
    const int odd = (m_pApp->m_nScreenWidth - kRowWidth) % 2;
    const int y = (m_pApp->m_nScreenHeight - kRowStep * rows) / 2 +
                  (GetLayoutColumn() == 2 ? kColumnShift : 0);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, c - 10, y, 226 + odd, kRowStep * rows + 13);
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, c - 5, y + 5, 216 + odd, kRowStep * rows + 3);
}

void CRowsScreen::DrawRowBar(CGraphics& g, int x, int y, bool bFocused)
{
    if (m_pMenuSprite == nullptr)
        return;
    if (bFocused)
        m_pMenuSprite->PaintAnim(g, kFocusRowSlot, x, y, 0);
    else
    {
        g.m_uColor = 0xA0FFFFFF;
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_ROW_BAR, 0, x, y, 0);
    }
    g.m_uColor = 0xFFFFFFFF;
}
