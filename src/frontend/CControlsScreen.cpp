/*
 * Shows one of two constant pages of texts, wrapped and stacked below each other. PrevItem() and
 * NextItem() set m_nPage, and DrawBody() picks the page and the arrow from it. Touch reaches the
 * same two methods: OnTouch() leaves a fresh press to the base class and a held pen to OnHold(),
 * which counts frames in m_nHoldFrames. DrawBackground() draws the box that the texts are laid out
 * in.
 */
#include "frontend/CControlsScreen.h"

#include "app/CApp.h"
#include "app/CStylus.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kTitleText = 1055;

struct PageText
{
    int nText, nIndent;
};
// nHeader is the text number of the heading. nTexts says how many of the eight entries are in use;
// the second page fills six, and the rest are zeros that must not be drawn.
struct Page
{
    int nHeader;
    int nTexts;
    PageText aTexts[8];
};
constexpr Page kPageTable[CControlsScreen::kPages] = {
    {3,
     8,
     {{1062, 0}, {1063, 15}, {1064, 0}, {1065, 15}, {1066, 0}, {1067, 15}, {1068, 0}, {1069, 15}}},
    {4, 6, {{1062, 0}, {1063, 15}, {1072, 0}, {1073, 15}, {1074, 15}, {1075, 15}}}};

constexpr int kUpArrowSlot = 6, kDownArrowSlot = 7;
constexpr int kFlipped = 2;
constexpr int kTextTop = 83;
constexpr int kLineStep = 10;
constexpr int kTextGap = 5;
} // namespace

CControlsScreen::CControlsScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    // OnLeftSoftKey() does nothing on this screen, so its key is hidden.
    m_bShowLeftSoftKey = 0;
    m_uSoundFlags = kSoundPrev | kSoundNext | kSoundBack;
}

void CControlsScreen::Enter()
{
    m_nPage = 0;
    m_pManager->SetSpriteAnim(1, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(2, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(3, MENU_ANIM_FOCUS_ROW_BAR);
    m_pManager->SetSpriteAnim(4, MENU_ANIM_BAR);
    m_pManager->SetSpriteAnim(5, MENU_ANIM_FOCUS_BAR);
    m_pManager->SetSpriteAnim(kUpArrowSlot, MENU_ANIM_LIST_ARROW);
    m_pManager->SetSpriteAnim(kDownArrowSlot, MENU_ANIM_LIST_ARROW);
}

void CControlsScreen::PrevItem()
{
    // The page is set and not counted down, so a call on the first page changes nothing, though
    // the sound still plays.
    m_nPage = 0;
    PlayMenuSound(kEffectBrowse);
}

void CControlsScreen::NextItem()
{
    m_nPage = 1;
    PlayMenuSound(kEffectBrowse);
}

void CControlsScreen::OnTouch()
{
    const CStylus* pPen = m_pApp->m_pStylus;
    if (pPen == nullptr || !pPen->m_bDown)
        return;
    if (pPen->IsNewPress())
    {
        // The base class handles the press itself; the count restarts so that the hold is measured
        // from this press.
        CMenuScreen::OnTouch();
        m_nHoldFrames = 0;
        return;
    }
    OnHold();
}

void CControlsScreen::OnHold()
{
    // OnTouch() has already tested the stylus for null, so OnHold() must not be called without
    // that test.
    const CStylus& pen = *m_pApp->m_pStylus;
    const TouchLayout* pLayout = m_pApp->GetTouchLayout(m_nTouchVariant);
    if (pLayout == nullptr)
        return;
    // The first zone under the pen decides; only the page zones count the hold.
    pLayout->ScanAt(pen.m_nX, pen.m_nY,
                    [this](const TouchZone& zone)
                    {
                        // Other zones leave the count as it is, so a pen that slides off a page
                        // zone and back goes on counting from there.
                        if (zone.action != TOUCH_PREV && zone.action != TOUCH_NEXT)
                            return true;
                        // After a press the count goes from 0 to 4 in four held frames, and the
                        // fifth turns the page.
                        if (m_nHoldFrames > kHoldRepeat)
                        {
                            if (zone.action == TOUCH_PREV)
                                PrevItem();
                            else
                                NextItem();
                            // Restarting at 1 counts the current frame: three more frames bring
                            // the count to 4 and the next one turns again, a period of four.
                            m_nHoldFrames = 1;
                        }
                        else
                            ++m_nHoldFrames;
                        return true;
                    });
}

void CControlsScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_OPTIONS);
}

void CControlsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CControlsScreen::DrawBackground(CGraphics& g)
{
    CMenuScreen::DrawBackground(g);
    const int w = m_pApp->m_nScreenWidth;
    // An odd remainder is added to the widths below to keep the margins equal: at width 241 the
    // frame runs from 7 to 234, leaving 7 on either side.
    const int c = (w - 206) / 2, odd = (w - 206) % 2;
    const bool bPortrait = m_pManager->IsPortrait();
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, c - 10, 33, 226 + odd, bPortrait ? 235 : 175);
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, c - 5, 38, 216 + odd, bPortrait ? 225 : 165);
}

void CControlsScreen::DrawBody(CGraphics& g)
{
    const int w = m_pApp->m_nScreenWidth;
    const Page& page = kPageTable[m_nPage == 1 ? 1 : 0];
    g.m_uColor = 0xFF000000;
    if (m_pFontMedium != nullptr)
    {
        m_pFontMedium->SetPalette(1);
        m_pFontMedium->DrawText(g, page.nHeader, 120, 55, CFont::kHCenter | CFont::kTop);
    }
    if (m_pFontSmall != nullptr)
    {
        m_pFontSmall->SetPalette(1);
        int lines = 0;
        for (int i = 0; i < page.nTexts; ++i)
        {
            const PageText& t = page.aTexts[i];
            const char* szText = StringInGame::GetText(t.nText);
            // The indent is taken off the width as well as added to the left edge, so indented
            // texts keep the same right edge as the others.
            const int wrapped = m_pFontSmall->WrapText(szText, 2 * (w - 138) - t.nIndent);
            // Each text starts below all lines wrapped so far plus one gap per earlier text: after
            // a first text of two lines the second starts at 83 + 20 + 5 = 108.
            m_pFontSmall->DrawWrapped(g, szText, t.nIndent + (w - 206) / 2 + 2,
                                      kTextTop + kLineStep * lines + kTextGap * i,
                                      CFont::kLeft | CFont::kTop, 0);
            lines += wrapped;
        }
    }
    if (m_pMenuSprite == nullptr)
        return;
    // The arrow points to the other page: up at the top on the second page, down near the bottom
    // on the first, where the same animation is drawn flipped.
    if (m_nPage == 1)
        m_pMenuSprite->PaintAnim(g, kUpArrowSlot, w / 2, 41, 0);
    else
        m_pMenuSprite->PaintAnim(g, kDownArrowSlot, w / 2, m_pManager->IsPortrait() ? 260 : 140,
                                 kFlipped);
}
