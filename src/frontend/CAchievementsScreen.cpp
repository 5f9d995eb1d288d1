/*
 * Shows a scrolling list of entries or, while m_bDetail is set, one entry in full. The cursor and
 * m_nFirstVisible are the shared state: PrevItem and NextItem move the window along with the
 * cursor, and the drawing methods read both. Enter has to run first, since it loads the icon
 * sprite and sets the item count and the score; Leave frees the sprite, and the drawing code skips
 * the icons without it. Positions are looked up in kLayouts on each draw, so a change of
 * orientation takes effect with the next frame.
 */
#include "frontend/CAchievementsScreen.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CAchievements.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CImage.h"
#include "graphics/2d/CSprite.h"

#include <cstdio>

namespace
{
constexpr int kTitleText = 989;
constexpr int kPointsText = 948;
constexpr int kUpArrowSlot = 5, kDownArrowSlot = 6;
constexpr int kFlipped = 2;
constexpr int kRowStep = 48;
constexpr uint32_t kOrange = 0x00FF9912;
constexpr uint32_t kGrey = 0x00808080;

// Positions in portrait and in landscape.
struct Layout
{
    int nFirstRowY, nIconX, nTextWidth, nNameX, nLockX, nArrowY;
    int nDetailIconY, nDetailNameY, nDetailTextY;
    int nFooterFromBottom, nFooterFrame, nFooterInset;
    int nBoxX, nBoxY, nBoxExtraHeight;
};
// Index 0 is portrait and index 1 landscape, as chosen by the IsPortrait() tests in the drawing
// methods.
constexpr Layout kLayouts[2] = {
    {65, 20, 150, 135, 200, 60, 50, 105, 180, 45, MENU_FRAME_FOOTER, 40, 10, 40, 0},
    {50, 40, 190, 175, 260, 45, 40, 95, 150, 35, MENU_FRAME_FOOTER_LANDSCAPE, 20, 30, 30, 22}};

// Keeps the top byte of colour and takes the rest from rgb, whose own top byte must be zero:
// 0xFFDEDEE1 with kOrange gives 0xFFFF9912.
uint32_t WithAlphaOf(uint32_t colour, uint32_t rgb)
{
    return (colour & 0xFF000000) | rgb;
}
} // namespace

CAchievementsScreen::CAchievementsScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_bShowLeftSoftKey = 0;
    m_uSoundFlags = 0xFFFF;
}

CAchievementsScreen::~CAchievementsScreen() = default;

int CAchievementsScreen::VisibleRows() const
{
    return m_pManager->IsPortrait() ? 4 : 3;
}

bool CAchievementsScreen::IsEarned(int k) const
{
    // Without an achievements object nothing counts as earned, so the list puts a lock on each
    // row.
    return m_pApp->m_pAchievements != nullptr && m_pApp->m_pAchievements->IsUnlocked(k);
}

void CAchievementsScreen::Enter()
{
    m_pIconSprite = std::make_unique<CSprite>(kIconSprite);
    m_nCursor = 0;
    m_nFirstVisible = 0;
    m_nItemCount = kEntries;
    m_bDetail = 0;
    // The footer draws this copy, which the class does not read again until the next Enter.
    m_nScore = m_pApp->m_pAchievements != nullptr ? m_pApp->m_pAchievements->GetScore() : 0;
    m_pManager->SetSpriteAnim(kUpArrowSlot, MENU_ANIM_LIST_ARROW);
    m_pManager->SetSpriteAnim(kDownArrowSlot, MENU_ANIM_LIST_ARROW);
}

void CAchievementsScreen::Leave()
{
    m_pIconSprite.reset();
}

void CAchievementsScreen::PrevItem()
{
    // The list stops at its ends, so the base class is asked to move only when there is an entry
    // to move to.
    if (m_nCursor <= 0)
        return;
    CMenuScreen::PrevItem();
    if (m_nCursor < m_nFirstVisible)
        m_nFirstVisible = m_nCursor;
}

void CAchievementsScreen::NextItem()
{
    if (m_nCursor >= m_nItemCount - 1)
        return;
    CMenuScreen::NextItem();
    const int rows = VisibleRows();
    // Scrolls just far enough to put the cursor on the last row: with 4 rows starting at entry 0,
    // moving to entry 4 gives 4 - 4 + 1 = 1, so entries 1 to 4 show.
    if (m_nCursor - m_nFirstVisible > rows - 1)
        m_nFirstVisible = m_nCursor - rows + 1;
}

void CAchievementsScreen::OnRightSoftKey()
{
    // Backs out one level at a time: the detail closes to the list with the cursor unchanged, and
    // the list goes to the main menu.
    if (m_bDetail)
        m_bDetail = 0;
    else
        m_pManager->SwitchScreenHighlighted(SCREEN_MAIN_MENU);
}

void CAchievementsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CAchievementsScreen::DrawBackground(CGraphics& g)
{
    CMenuScreen::DrawBackground(g);
    const Layout& l = kLayouts[m_pManager->IsPortrait() ? 0 : 1];
    const int w = m_pApp->m_nScreenWidth - 2 * l.nBoxX;
    const int h = m_pApp->m_nScreenHeight - 90 + l.nBoxExtraHeight;
    g.m_uColor = 0xFFFFFFFF;
    m_pManager->DrawBox(g, l.nBoxX, l.nBoxY, w, h);
    if (m_bDetail)
    {
        // The clip spares the top 60 pixels, so the second box tints just the text part below the
        // icon and name.
        g.SetClip(l.nBoxX, l.nBoxY + 60, w, h - 60);
        g.m_uColor = 0xFFDEDEE1;
        m_pManager->DrawBox(g, l.nBoxX, l.nBoxY, w, h);
        if (g.m_pTarget != nullptr)
            g.SetClip(0, 0, g.m_pTarget->m_uWidth, g.m_pTarget->m_uHeight);
        g.m_uColor = WithAlphaOf(g.m_uColor, kOrange);
        g.FillRect(l.nBoxX, l.nBoxY + 60, w, 20);
    }
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, l.nBoxX, l.nBoxY, w, h);
}

void CAchievementsScreen::DrawBody(CGraphics& g)
{
    const int rows = VisibleRows();
    // The row count follows the orientation, so the window is fitted again before each draw.
    // Turning to portrait with entries 17 to 19 in view gives 20 < 17 + 4, and the window moves
    // back to 16. The test for a negative start comes second because a list shorter than the
    // window would give one.
    if (m_nItemCount < m_nFirstVisible + rows)
        m_nFirstVisible = m_nItemCount - rows;
    if (m_nFirstVisible < 0)
        m_nFirstVisible = 0;
    if (m_bDetail)
        DrawDetail(g);
    else
        DrawList(g);
    DrawFooter(g);
}

void CAchievementsScreen::DrawDetail(CGraphics& g)
{
    const Layout& l = kLayouts[m_pManager->IsPortrait() ? 0 : 1];
    const int w = m_pApp->m_nScreenWidth;
    const int k = m_nCursor;
    // One index serves the icon frame, the name and the description, so all three sets must keep
    // the same order; entry 19 uses texts 920 and 940.
    if (k < 0 || k >= kEntries)
        return;
    if (m_pIconSprite != nullptr)
        m_pIconSprite->PaintFrame(g, k, (w - m_pIconSprite->GetFrameWidth(k)) / 2, l.nDetailIconY,
                                  0);
    if (m_pFontMedium == nullptr)
        return;
    m_pFontMedium->SetPalette(0);
    m_pFontMedium->DrawText(g, kFirstName + k, w / 2, l.nDetailNameY,
                            CFont::kHCenter | CFont::kTop);
    m_pFontMedium->SetPalette(1);
    const char* szText = StringInGame::GetText(kFirstDescription + k);
    // DrawWrapped takes no width, so the text has to be wrapped to 160 pixels first.
    m_pFontMedium->WrapText(szText, 160);
    m_pFontMedium->DrawWrapped(g, szText, w / 2, l.nDetailTextY, CFont::kHCenter | CFont::kVCenter,
                               8);
}

void CAchievementsScreen::DrawList(CGraphics& g)
{
    const Layout& l = kLayouts[m_pManager->IsPortrait() ? 0 : 1];
    const int rows = VisibleRows();
    for (int i = 0; i < rows; ++i)
    {
        const int k = m_nFirstVisible + i;
        if (k < 0 || k >= kEntries)
            break;
        const int y = l.nFirstRowY + kRowStep * i;
        // Only the colour changes here; the bars keep the alpha that g already has.
        g.m_uColor = WithAlphaOf(g.m_uColor, k == m_nCursor ? kOrange : kGrey);
        g.FillRect(l.nIconX, y - 5, 46, 46);
        g.FillRect(l.nIconX + 50, y - 5, l.nTextWidth, 46);
        if (m_pIconSprite != nullptr)
            m_pIconSprite->PaintFrame(g, k, l.nIconX + 2, y, 0);
        if (m_pFontMedium != nullptr)
        {
            const char* szName = StringInGame::GetText(kFirstName + k);
            m_pFontMedium->SetPalette(1);
            m_pFontMedium->WrapText(szName, 120);
            m_pFontMedium->DrawWrapped(g, szName, l.nNameX, y + 20,
                                       CFont::kHCenter | CFont::kVCenter, 6);
        }
        // The lock is painted last so that it lies over the bar and name; its frame follows the
        // icon frames 0 to 19.
        if (!IsEarned(k) && m_pIconSprite != nullptr)
            m_pIconSprite->PaintFrame(g, kLockFrame, l.nLockX, y + 12, 0);
    }
    if (m_pMenuSprite == nullptr)
        return;
    const int w = m_pApp->m_nScreenWidth;
    // Each arrow shows only while the cursor can still move that way. The lower one is the same
    // animation flipped, placed below the last row: 60 + 48 * 4 + 12 = 264 in portrait.
    if (m_nCursor > 0)
        m_pMenuSprite->PaintAnim(g, kUpArrowSlot, w / 2, l.nArrowY - 12, 0);
    if (m_nCursor != m_nItemCount - 1)
        m_pMenuSprite->PaintAnim(g, kDownArrowSlot, w / 2, l.nArrowY + kRowStep * rows + 12,
                                 kFlipped);
}

void CAchievementsScreen::DrawFooter(CGraphics& g)
{
    const Layout& l = kLayouts[m_pManager->IsPortrait() ? 0 : 1];
    if (m_pMenuSprite == nullptr)
        return;
    // The bar is centred by its real frame width, and the label and score are inset equally from
    // its two ends.
    const int width = m_pMenuSprite->GetFrameWidth(l.nFooterFrame);
    const int x = (m_pApp->m_nScreenWidth - width) / 2;
    const int y = m_pApp->m_nScreenHeight - l.nFooterFromBottom;
    m_pMenuSprite->PaintFrame(g, l.nFooterFrame, x, y, 0);
    if (m_pFontMedium == nullptr)
        return;
    char szLabel[128];
    std::snprintf(szLabel, sizeof szLabel, "%s:", StringInGame::GetText(kPointsText));
    char szScore[16];
    std::snprintf(szScore, sizeof szScore, "%d", m_nScore);
    m_pFontMedium->SetPalette(1);
    m_pFontMedium->DrawStringIfShown(g, szLabel, x + l.nFooterInset, y + 7,
                                     CFont::kLeft | CFont::kTop);
    m_pFontMedium->DrawStringIfShown(g, szScore, x + width - l.nFooterInset, y + 7,
                                     CFont::kRight | CFont::kTop);
}
