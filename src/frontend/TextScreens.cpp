/*
 * Three screens of text over a shared framed box, whose place, size and colours come from the
 * TextBox given to each constructor. The message and notice screens draw one fixed text, the
 * notice picked by m_nNotice. The credits roll: Enter resets the position and each DrawBody call
 * advances it, so the speed follows the drawing rate.
 */
#include "frontend/TextScreens.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CImage.h"

namespace
{
constexpr TextBox kMessageBox = {{20, 60, 20, 60},     {70, 40, 90, 40}, {200, 200, 200, 200},
                                 {180, 180, 180, 180}, 0xFFC0C0C0,       0xA0E0E0E0};
constexpr TextBox kNoticeBox = {{20, 60, 20, 60},     {70, 40, 90, 40}, {190, 190, 190, 190},
                                {100, 100, 100, 100}, 0xFFC0C0C0,       0xA0E0E0E0};
constexpr TextBox kCreditsBox = {{20, 10, 10, 10},     {60, 30, 30, 30}, {200, 160, 160, 160},
                                 {200, 160, 160, 160}, 0xFF808080,       0xA0E0E0E0};

constexpr int kMessageTitle = 1020;
constexpr int kMessageText = 1023;
constexpr int kNoticeTitle = 1021;
constexpr int kNoticeTexts[CNoticeScreen::kNotices] = {1022, 1023, 1024};
constexpr int kNoticeWidth = 190;
constexpr int kCreditsTitle = 39;
} // namespace

void CTextScreen::DrawBackground(CGraphics& g)
{
    // The common background goes first, since the frame and the box lie on top of it.
    CMenuScreen::DrawBackground(g);
    const int x = BoxX(), y = BoxY(), w = BoxW(), h = BoxH();
    g.m_uColor = m_Box.uFrameColour;
    m_pManager->DrawFrame(g, x, y, w, h);
    g.m_uColor = m_Box.uBoxColour;
    m_pManager->DrawBox(g, x + 5, y + 5, w - 10, h - 10);
}

CMessageScreen::CMessageScreen(CScreenManager* pManager) : CTextScreen(pManager, kMessageBox)
{
    m_bShowLeftSoftKey = 0;
}

void CMessageScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_MAIN_MENU);
}

void CMessageScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kMessageTitle);
}

void CMessageScreen::DrawBody(CGraphics& g)
{
    if (!m_bShow || m_pFontMedium == nullptr)
        return;
    m_pFontMedium->SetPalette(1);
    // Centred on the screen, not on the box.
    m_pFontMedium->DrawText(g, kMessageText, m_pApp->m_nScreenWidth / 2,
                            m_pApp->m_nScreenHeight / 2, CFont::kHCenter | CFont::kVCenter);
}

CNoticeScreen::CNoticeScreen(CScreenManager* pManager) : CTextScreen(pManager, kNoticeBox) {}

void CNoticeScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kNoticeTitle);
}

void CNoticeScreen::DrawBody(CGraphics& g)
{
    // A notice number outside the table leaves the box empty.
    if (m_pFontMedium == nullptr || m_nNotice < 0 || m_nNotice >= kNotices)
        return;
    const char* szText = StringInGame::GetText(kNoticeTexts[m_nNotice]);
    m_pFontMedium->SetPalette(1);
    // DrawWrapped is given no width, so the same text has to be wrapped just before it.
    m_pFontMedium->WrapText(szText, kNoticeWidth);
    m_pFontMedium->DrawWrapped(g, szText, BoxX() + 10, BoxY() + 30, CFont::kLeft | CFont::kTop, 0);
}

CCreditsScreen::CCreditsScreen(CScreenManager* pManager) : CTextScreen(pManager, kCreditsBox)
{
    m_bShowLeftSoftKey = 0;
    m_bShowRightSoftKey = 1;
    m_uSoundFlags = kSoundBack;
}

void CCreditsScreen::Enter()
{
    m_nScrollOffset = 0;
    m_nFirstLine = StartLine();
}

void CCreditsScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_MAIN_MENU);
}

void CCreditsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kCreditsTitle);
}

int CCreditsScreen::LineTop(int n) const
{
    // The same row arithmetic as in DrawBody: the first line is row 0, and each later line is
    // kRowStep lower. Lines before the first, outside the text or below the box give kNotDrawn.
    const int k = n - m_nFirstLine;
    const int top = BoxY() + kRowStep * k - m_nScrollOffset;
    return n >= 0 && n < kLines && k >= 0 && top < BoxY() + BoxH() ? top : kNotDrawn;
}

void CCreditsScreen::DrawBody(CGraphics& g)
{
    const int x = BoxX(), y = BoxY(), w = BoxW(), h = BoxH();
    g.m_uColor = 0xFFFFFFFF;
    if (m_pFontSmall != nullptr)
    {
        m_pFontSmall->SetPalette(1);
        // Cuts off lines that are partly scrolled past the box's edges.
        g.SetClip(x + 5, y + 5, w - 10, h - 10);
        for (int k = 0; y + kRowStep * k - m_nScrollOffset < y + h; ++k)
        {
            const int n = m_nFirstLine + k;
            // An unused number leaves its row blank. The loop goes on, because rows after a
            // negative number may still have text.
            if (n < 0 || n >= kLines)
                continue;
            const char* szText = StringInGame::GetText(kFirstText + n);
            m_pFontSmall->WrapText(szText, w - 10);
            m_pFontSmall->DrawWrapped(g, szText, x + w / 2 + 1, y + kRowStep * k - m_nScrollOffset,
                                      CFont::kHCenter | CFont::kTop, 0);
        }
        // Opens the clip to the whole target again; otherwise later drawing would stay confined to
        // the box.
        if (g.m_pTarget != nullptr)
            g.SetClip(0, 0, g.m_pTarget->m_uWidth, g.m_pTarget->m_uHeight);
    }
    // Runs even without a font. Offset kRowStep shows the next line exactly where it stands after
    // the change to offset 0, so the roll-over does not jump; each line takes kRowStep + 1 calls.
    if (++m_nScrollOffset > kRowStep)
    {
        m_nScrollOffset = 0;
        // Starts over once the first line is more than one past the last text, when nothing is
        // left in the box.
        if (++m_nFirstLine > kLines)
            m_nFirstLine = StartLine();
    }
}
