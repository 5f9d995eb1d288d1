/*
 * Offers five ways to play and maps the cursor row to a menu mode and a screen. kItems and
 * kChoices are matched by index, so a new item needs an entry in both and a larger kItemCount.
 * OnSelect forwards to OnLeftSoftKey, so both inputs make the same choice.
 */
#include "frontend/CPlayMenuScreen.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "game/competition/CCupLeague.h"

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
    // Each item: the menu mode it sets (the qualifying sets the competition instead) and the
    // screen it opens.
    static constexpr struct
    {
        int mode, screen;
    } kChoices[kItemCount] = {{MENU_MODE_CUPS, SCREEN_COMPETITION_SELECT},
                              {MENU_MODE_LEAGUES, SCREEN_COMPETITION_SELECT},
                              {MENU_MODE_NONE, SCREEN_COMPETITION_LOAD},
                              {MENU_MODE_SHOOTOUT, SCREEN_MATCH_TEAMS},
                              {MENU_MODE_TRAINING, SCREEN_TEAM_SELECT}};
    if (m_nCursor < 0 || m_nCursor >= kItemCount)
        return;
    // The load screen identifies the qualifying row. Its MENU_MODE_NONE entry is not stored, so
    // m_nMenuMode keeps its earlier value; another row opening this screen would be treated as the
    // qualifying too.
    if (kChoices[m_nCursor].screen == SCREEN_COMPETITION_LOAD)
    {
        if (CMatchController* pController = GetMatchController())
            pController->m_CupLeague.SetType(CCupLeague::kQualifying);
    }
    else
        m_pManager->m_nMenuMode = kChoices[m_nCursor].mode;
    // The mode or competition type is set before the switch, so that the opened screen can rely on
    // it.
    m_pManager->SwitchScreenHighlighted(kChoices[m_nCursor].screen);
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
