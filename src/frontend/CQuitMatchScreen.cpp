/*
 * Turns a yes or no into one of several ways out of a match. Enter fixes the case, competition or
 * friendly, from the match controller, and the left soft key adds the cursor to it to get an
 * action number. The menu mode then decides what that number means, since the question can be
 * opened during a match or after one.
 */
#include "frontend/CQuitMatchScreen.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "game/CMatchController.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

namespace
{
// By layout column.
constexpr int kBoxX[4] = {20, 60, 20, 60};
constexpr int kBoxY[4] = {80, 60, 80, 60};
constexpr int kBoxWidth = 200;
constexpr int kBoxHeight = 120;
// In column 2 the rows start 20 lower than in column 0 though the box is the same: 151 and 181, in
// a box that ends at 200.
constexpr int kRowY[4] = {131, 108, 151, 108};
constexpr int kRowX[4] = {42, 82, 42, 82};
constexpr int kRowStep = 30;
} // namespace

bool CQuitMatchScreen::InMatch() const
{
    return m_pManager->m_nMenuMode == MENU_MODE_IN_MATCH;
}

void CQuitMatchScreen::Enter()
{
    const CMatchController* pController = GetMatchController();
    // Without a controller the question counts as a friendly, so the case is valid in either
    // event.
    m_nCase = pController != nullptr && pController->m_CupLeague.m_bActive != 0 ? kCompetitionCase
                                                                                : kFriendlyCase;
    m_bShowRightSoftKey = InMatch() ? 1 : 0;
    OpenOnNo();
}

void CQuitMatchScreen::PrevItem()
{
    // With two items a step back and a step forward are the same move: 0 becomes 1 and 1 becomes
    // 0.
    m_nCursor = (m_nCursor + 1) % 2;
}

void CQuitMatchScreen::NextItem()
{
    m_nCursor = (m_nCursor + 1) % 2;
}

void CQuitMatchScreen::OnLeftSoftKey()
{
    // Actions 0 and 1 are yes and no for a competition, 2 and 3 for a friendly; the sum is
    // unambiguous only while the cursor stays 0 or 1.
    const int action = m_nCase + m_nCursor;
    if (InMatch())
    {
        if (action == kCompetitionCase + kYes || action == kFriendlyCase + kYes)
        {
            m_pApp->RequestScene(SCENE_MENU);
            // Set before the switch, because SwitchScreen runs the next screen's Enter at once.
            if (action == kCompetitionCase + kYes)
                m_pManager->m_nMenuMode = MENU_MODE_NONE;
            m_pManager->SwitchScreenHighlighted(
                action == kCompetitionCase + kYes ? SCREEN_COMPETITION_HUB : SCREEN_MAIN_MENU);
        }
        else
            m_pManager->SwitchScreenHighlighted(SCREEN_PAUSE_MENU);
        return;
    }
    switch (action)
    {
    case kCompetitionCase + kYes:
        // Enter kept only the case, so the controller is fetched again; if it is null the key does
        // nothing.
        if (const CMatchController* pController = GetMatchController())
            m_pManager->BackToCompetitionChoice(pController->m_CupLeague);
        break;
    case kCompetitionCase + kNo:
        m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_HUB);
        break;
    case kFriendlyCase + kYes:
        m_pManager->SwitchScreenHighlighted(SCREEN_MAIN_MENU);
        break;
    // Action 3, "no" after a friendly.
    default:
        m_pApp->RequestScene(SCENE_MATCH);
        break;
    }
}

void CQuitMatchScreen::OnRightSoftKey()
{
    // The key works only when Enter made it visible, which is during a match.
    if (m_bShowRightSoftKey)
        m_pManager->SwitchScreenHighlighted(SCREEN_PAUSE_MENU);
}

void CQuitMatchScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CQuitMatchScreen::DrawBody(CGraphics& g)
{
    const int c = GetLayoutColumn();
    const int x = kBoxX[c], y = kBoxY[c];
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x, y, kBoxWidth, kBoxHeight);
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, x + 5, y + 5, kBoxWidth - 10, kBoxHeight - 10);
    g.m_uColor = 0xFFFFFFFF;
    if (m_pFontMedium != nullptr)
    {
        if (m_pFontMedium->m_pSprite != nullptr)
            m_pFontMedium->m_pSprite->SetPalette(1);
        const char* szText = StringInGame::GetText(kQuestionText);
        // The text is wrapped to the box less 30 pixels before DrawWrapped draws it.
        m_pFontMedium->WrapText(szText, kBoxWidth - 30);
        m_pFontMedium->DrawWrapped(g, szText, m_pApp->m_nScreenWidth / 2, y + 15, CFont::kHCenter,
                                   0);
    }
    for (int i = 0; i < 2; ++i)
        DrawAnswer(g, i, kRowX[c], kRowY[c] + kRowStep * i);
}
