/*
 * Asks a yes or no question and carries out the answer under the cursor. The left soft key acts on
 * the cursor: yes opens the settings and initialises the competition, while anything else takes
 * the same path as the right soft key, back to the load screen. DrawBody stacks the question box
 * and two answer bars, and lights the bar that was both touched last and focused.
 */
#include "frontend/CCompetitionConfirmScreen.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/CompetitionScreens.h"
#include "game/competition/CCupLeague.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

#include <algorithm>

namespace
{
constexpr int kBoxWidth = 180;
constexpr int kBoxHeight = 70;
constexpr int kTextWidth = 160;
constexpr int kButtonGap = 10;
} // namespace

void CCompetitionConfirmScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CCompetitionConfirmScreen::OnLeftSoftKey()
{
    if (m_nCursor != kYes)
    {
        OnRightSoftKey();
        return;
    }
    m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_SETTINGS);
    // The switch to the settings happens even without a competition object; only the
    // initialisation depends on it.
    if (CCupLeague* pCup = GetCompetition(m_pApp))
        pCup->Init();
}

void CCompetitionConfirmScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_LOAD);
}

void CCompetitionConfirmScreen::DrawBody(CGraphics& g)
{
    int bw = 0, bh = 0;
    if (m_pMenuSprite != nullptr)
        GetButtonSize(*m_pMenuSprite, bw, bh);
    const int x = (m_pApp->m_nScreenWidth - kBoxWidth) / 2;
    // Centres the whole stack. On a screen 320 high with bars of 30, y is (320 - 60 - 70) / 2 =
    // 95: the frame starts at 85 and the second bar ends at 235, leaving 85 on both sides.
    int y = (m_pApp->m_nScreenHeight - 2 * bh - kBoxHeight) / 2;
    // The question on a light box, as the other questions are, so that it reads over the
    // dark menu background.
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, x + 4, y - 6, kBoxWidth - 8, kBoxHeight - 8);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x, y - 10, kBoxWidth, kBoxHeight);
    g.m_uColor = 0xFF000000;
    if (m_pFontMedium != nullptr)
    {
        m_pFontMedium->SetPalette(1);
        const char* szText = StringInGame::GetText(kMessageText);
        m_pFontMedium->WrapText(szText, kTextWidth);
        if (m_pFontMedium->m_nHideLevel <= 5)
            m_pFontMedium->DrawWrapped(g, szText, x + 10, y + 10, CFont::kLeft | CFont::kTop, 0);
        m_pFontMedium->SetPalette(0);
    }
    if (m_pMenuSprite == nullptr)
        return;
    y += kBoxHeight;
    const int bx = (m_pApp->m_nScreenWidth - bw) / 2;
    for (int i = 0; i < 2; ++i)
    {
        // The answer just tapped lights up as the screen switches.
        const bool bTapped = i == m_nCursor && m_nCursor == m_nLastTouch;
        if (bTapped)
            g.m_nBrightness = std::clamp(m_pManager->m_nSwitchHighlight + 1, -16, 16);
        DrawItemBar(g, i == m_nCursor, bx, y);
        // Reset before the text is drawn and before the next bar, so the highlight stays on the
        // tapped bar alone.
        g.m_nBrightness = 0;
        if (m_pFontMedium != nullptr)
            m_pFontMedium->DrawText(g, i == kYes ? kYesText : kNoText, bx + 20, y + 7,
                                    CFont::kLeft | CFont::kTop);
        y += bh + kButtonGap;
    }
}
