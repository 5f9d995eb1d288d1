#include "frontend/CPlayMenuScreen.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/ai/CCupLeague.h"
#include "game/ai/CMatchController.h"

namespace
{
constexpr int kTitleText = 43;
constexpr int kItemCount = 5;
constexpr int kItems[kItemCount] = {49, 50, 47, 202, 109};
constexpr int kListX[4] = {0, 0, 0, 0};
constexpr int kListY[4] = {6, 15, 40, 15};

} // namespace

CPlayMenuScreen::CPlayMenuScreen(CScreenManager* pManager) : CMainMenuScreen(pManager)
{
    m_bShowRightSoftKey = 1;
    m_pListX = kListX;
    m_pListY = kListY;
}

void CPlayMenuScreen::Enter()
{
    if (CMatchController* pController = GetMatchController())
        pController->m_CupLeague.Reset();
    SetItems(kItems, kItemCount);
    m_pManager->SetSpriteAnim(0, MENU_ANIM_FOCUS_BAR);
    m_nCursor = 0;
}

void CPlayMenuScreen::OnSelect()
{
    OnLeftSoftKey();
}

void CPlayMenuScreen::OnLeftSoftKey()
{
    CScreenManager& manager = *m_pManager;
    switch (m_nCursor)
    {
    case 0:
        manager.m_nMenuMode = MENU_MODE_CUPS;
        manager.SwitchScreenHighlighted(SCREEN_COMPETITION_SELECT);
        break;
    case 1:
        manager.m_nMenuMode = MENU_MODE_LEAGUES;
        manager.SwitchScreenHighlighted(SCREEN_COMPETITION_SELECT);
        break;
    case 2:
        if (CMatchController* pController = GetMatchController())
            pController->m_CupLeague.SetType(CCupLeague::kQualifying);
        manager.SwitchScreenHighlighted(SCREEN_COMPETITION_LOAD);
        break;
    case 3:
        manager.m_nMenuMode = MENU_MODE_SHOOTOUT;
        manager.SwitchScreenHighlighted(SCREEN_MATCH_TEAMS);
        break;
    case 4:
        manager.m_nMenuMode = MENU_MODE_TRAINING;
        manager.SwitchScreenHighlighted(SCREEN_TEAM_SELECT);
        break;
    default:
        break;
    }
}

void CPlayMenuScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_MAIN_MENU);
}

void CPlayMenuScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CPlayMenuScreen::DrawBody(CGraphics& g)
{
    DrawList(g);
}
