/*
 * Offers two drills and a way back as three rows. OnSelect maps the cursor row to StartDrill with
 * a match type, or to the right soft key's path for the last row. StartDrill prepares both teams
 * in the match controller's team manager before it requests the match scene, while going back
 * resets the match type.
 */
#include "frontend/CTrainingMenuScreen.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

// Text ids by row; their order must match the cursor tests in OnSelect.
const int CTrainingMenuScreen::kItemTexts[kItemCount] = {197, 199, 897};

namespace
{
constexpr int kFocusBarSlot = 0;
constexpr int kFirstRowY = 80;
constexpr int kRowStep = 35;
constexpr int kDrillFormation = 1;
} // namespace

CTrainingMenuScreen::CTrainingMenuScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_nItemCount = kItemCount;
}

void CTrainingMenuScreen::Enter()
{
    m_pManager->SetSpriteAnim(kFocusBarSlot, MENU_ANIM_FOCUS_BAR);
}

void CTrainingMenuScreen::OnSelect()
{
    if (m_nCursor == 0)
        StartDrill(MATCH_TYPE_FIRST_DRILL);
    else if (m_nCursor == 1)
        StartDrill(MATCH_TYPE_FREE_PRACTICE);
    else
        OnRightSoftKey();
}

void CTrainingMenuScreen::OnRightSoftKey()
{
    // Drops a drill's match type, so that it does not stay set once the menu is left.
    m_pApp->m_nMatchType = MATCH_TYPE_NORMAL;
    m_pManager->SwitchScreenHighlighted(SCREEN_PLAY_MENU);
}

void CTrainingMenuScreen::StartDrill(int matchType)
{
    CMatchController* pController = GetMatchController();
    TeamManager* pTeams = pController != nullptr ? pController->m_Links.m_pManager : nullptr;
    // Leaves before anything is changed, so the match type and the teams stay as they were.
    if (pTeams == nullptr)
        return;
    m_pApp->m_nMatchType = matchType;
    Team& human = pTeams->m_aTeams[0];
    Team& opponent = pTeams->m_aTeams[1];
    // Only side 1 is loaded here; side 0 keeps the team it already has. The load comes before the
    // squad order and line-up calls, which are made for both sides.
    opponent.LoadTeamData(kDrillOpponent, CDevice::GetInstance()->GetDatabase());
    human.m_nKitOverride = 0;
    human.m_nDefaultFormation = kDrillFormation;
    for (Team& team : pTeams->m_aTeams)
        team.SetSquadOrder();
    human.SetupLineup();
    opponent.SetupLineup();
    m_pApp->RequestScene(SCENE_MATCH);
}

void CTrainingMenuScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CTrainingMenuScreen::DrawBody(CGraphics& g)
{
    if (m_pMenuSprite == nullptr)
        return;
    const int x = (m_pApp->m_nScreenWidth - m_pMenuSprite->GetFrameWidth(MENU_FRAME_FOCUS_BAR)) / 2;
    if (m_pFontMedium != nullptr && m_pFontMedium->m_pSprite != nullptr)
        m_pFontMedium->m_pSprite->SetPalette(0);
    for (int i = 0; i < kItemCount; ++i)
    {
        // Rows at y = 80, 115 and 150.
        const int y = kFirstRowY + kRowStep * i;
        g.m_uColor = 0xFFFFFFFF;
        DrawItemBar(g, i == m_nCursor, x, y);
        if (m_pFontMedium != nullptr)
            m_pFontMedium->DrawText(g, kItemTexts[i], x + 18, y + 7, CFont::kLeft | CFont::kTop);
    }
}
