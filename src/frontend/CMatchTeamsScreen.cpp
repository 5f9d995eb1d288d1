/*
 * Picks two teams from one flag grid and loads them into the match. Keys and taps move the focused
 * slot; Update notices the move, and RefreshFocusedTeam reloads that team and copies it into the
 * home or away slot, as m_nChoiceState says. The first confirmation fixes home, the second runs
 * StartWithTeams. The slots belong to the screen manager, so Enter resets them before use.
 */
#include "frontend/CMatchTeamsScreen.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CStylus.h"
#include "frontend/CScreenManager.h"
#include "frontend/CTeamSlot.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

namespace
{
// By layout column, beside the team screens' places: the versus picture's top and the
// grid's cell width.
constexpr int kVersusTop[4] = {33, 29, 49, 29};
constexpr int kCellWidth[4] = {30, 33, 30, 33};
constexpr int kCellHeight = 21;
constexpr int kGridCursorSlot = 1;
constexpr int kHomeMarkerSlot = 2; // the home team's cell while the away team is chosen
constexpr int kBalanceNeutral = 50;
} // namespace

CTeamSlot& CMatchTeamsScreen::Slot(int n) const
{
    return m_pManager->m_aTeamSlots[n];
}

// Six cells a row in layout columns 0 and 2, eight in 1 and 3. The grid moves and the home marker
// in DrawBody both rely on this count.
int CMatchTeamsScreen::Columns() const
{
    return GetLayoutColumn() % 2 == 0 ? 6 : 8;
}

void CMatchTeamsScreen::Enter()
{
    for (CTeamSlot& slot : m_pManager->m_aTeamSlots)
        slot = CTeamSlot{};
    // Marks the away side as unchosen until the first confirmation, when RefreshFocusedTeam
    // overwrites the mark with a copy of the focused slot.
    Slot(kAwaySlot).m_nIndex = CTeamSlot::kNotChosen;
    m_nChoiceState = CHOOSING_HOME;
    RefreshFocusedTeam();
}

// Copies the whole slot, group and index included, which is how DrawBody later finds the home
// team's cell. m_nChoiceState picks the target, so it must be up to date before the call.
void CMatchTeamsScreen::RefreshFocusedTeam()
{
    CTeamSlot& focused = Slot(kFocusedSlot);
    if (CDevice* pDevice = CDevice::GetInstance())
        pDevice->LoadTeamInfo(focused.m_nTeamId, &focused.m_Info);
    int values[CRadarChart::kAxes];
    TeamChartValues(focused.m_Info.m_auRatings, values);
    focused.m_Chart.SetValues(values, nullptr);
    Slot(m_nChoiceState == CHOOSING_HOME ? kHomeSlot : kAwaySlot) = focused;
    if (m_nChoiceState == CHOOSING_HOME)
        m_pManager->SetSpriteAnim(kGridCursorSlot, MENU_ANIM_FLAG_CURSOR);
    else
    {
        // The moving cursor changes its look for the away choice, and the marker slot takes over
        // the look it had for home.
        m_pManager->SetSpriteAnim(kGridCursorSlot, MENU_ANIM_SECOND_FLAG_CURSOR);
        m_pManager->SetSpriteAnim(kHomeMarkerSlot, MENU_ANIM_FLAG_CURSOR);
    }
}

void CMatchTeamsScreen::Update()
{
    CTeamSlot& focused = Slot(kFocusedSlot);
    // Taken before the base class handles keys and touch zones, so the comparison at the end
    // catches a move from either.
    const int group = focused.m_nGroup, index = focused.m_nIndex;
    CMenuScreen::Update();
    const CStylus* pPen = m_pApp->m_pStylus;
    // The base Update may have switched screens on this same press; the current-screen test keeps
    // that tap from also reaching the grid.
    if (pPen != nullptr && pPen->IsNewPress() && m_pManager->GetCurrentScreen() == this)
    {
        const TeamScreenLayout& l = kTeamScreenLayouts[GetLayoutColumn()];
        // The pen position is passed relative to the grid's corner. A result of 5 confirms the
        // choice like the left soft key.
        if (m_pManager->PickGridCell(pPen->m_nX - l.nGridX, pPen->m_nY - l.nGridY, focused.m_nGroup,
                                     focused.m_nIndex) == 5)
            OnLeftSoftKey();
    }
    if (focused.m_nGroup != group || focused.m_nIndex != index)
    {
        focused.m_nTeamId = CScreenManager::TeamIdOfCell(focused.m_nGroup, focused.m_nIndex);
        RefreshFocusedTeam();
    }
}

void CMatchTeamsScreen::PrevItem()
{
    TeamGridUp(Slot(kFocusedSlot), Columns());
}

void CMatchTeamsScreen::NextItem()
{
    TeamGridDown(Slot(kFocusedSlot), Columns());
}

void CMatchTeamsScreen::OnLeft()
{
    TeamGridLeft(Slot(kFocusedSlot), Columns(), kAllGroups);
}

void CMatchTeamsScreen::OnRight()
{
    TeamGridRight(Slot(kFocusedSlot), Columns(), kAllGroups);
}

void CMatchTeamsScreen::OnKey1()
{
    TeamGridPrevGroup(Slot(kFocusedSlot), kAllGroups);
}

void CMatchTeamsScreen::OnKey3()
{
    TeamGridNextGroup(Slot(kFocusedSlot), kAllGroups);
}

void CMatchTeamsScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(
        m_pManager->m_nMenuMode == MENU_MODE_SHOOTOUT ? SCREEN_PLAY_MENU : SCREEN_MAIN_MENU);
}

void CMatchTeamsScreen::OnLeftSoftKey()
{
    if (m_nChoiceState == CHOOSING_HOME)
    {
        // Changed before the refresh, so home keeps its team and away starts as a copy of it.
        // OnRight then moves the focus on, and the comparison in Update, which is still running
        // when a key or tap leads here, loads the new team into away.
        m_nChoiceState = CHOOSING_AWAY;
        RefreshFocusedTeam();
        OnRight();
        return;
    }
    m_nChoiceState = BOTH_CHOSEN;
    StartWithTeams();
}

void CMatchTeamsScreen::StartWithTeams()
{
    CMatchController* pController = GetMatchController();
    TeamManager* pTeams = pController != nullptr ? pController->m_Links.m_pManager : nullptr;
    if (pTeams == nullptr)
        return;
    CGameDatabase& db = CDevice::GetInstance()->GetDatabase();
    // The record holds the team id plus one: a stored 8 loads team 7.
    pTeams->m_aTeams[0].LoadTeamData(Slot(kHomeSlot).m_Info.m_uTeamIdPlus1 - 1, db);
    pTeams->m_aTeams[1].LoadTeamData(Slot(kAwaySlot).m_Info.m_uTeamIdPlus1 - 1, db);
    pTeams->m_nLevelSetting = kBalanceNeutral;
    if (m_pManager->m_nMenuMode != MENU_MODE_SHOOTOUT)
    {
        m_pManager->SwitchScreenHighlighted(SCREEN_MATCH_SETTINGS);
        return;
    }
    // Only a shoot-out gets here, without passing the match settings. m_bShootoutOnly stays set
    // until the CMenuScene constructor clears it.
    pTeams->m_Context.m_nDifficulty = 0;
    pController->m_bShootoutOnly = 1;
    m_pApp->m_nMatchType = MATCH_TYPE_NORMAL;
    for (Team& team : pTeams->m_aTeams)
        team.SetSquadOrder();
    pTeams->m_aTeams[0].SetupLineup();
    pTeams->m_aTeams[1].SetupLineup();
    m_pApp->RequestScene(SCENE_MATCH);
}

void CMatchTeamsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CMatchTeamsScreen::DrawBody(CGraphics& g)
{
    const TeamScreenLayout& l = kTeamScreenLayouts[GetLayoutColumn()];
    const int screenWidth = m_pApp->m_nScreenWidth;
    const int w = l.nPanelWidth;
    const int x0 = (screenWidth - w) / 2;
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, x0, l.nPanelTop, w, l.nPanelHeight);
    g.m_uColor = 0xA0C0C0C0;
    g.FillRect(x0, l.nPanelTop + l.nBandOffset, w, 14);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x0 - 1, l.nPanelTop - 1, w + 1, l.nPanelHeight + 1);
    g.m_uColor = 0xFF000000;
    g.DrawLine(screenWidth / 2 - 1, l.nPanelTop, screenWidth / 2 - 1,
               l.nPanelTop + l.nPanelHeight - 1);
    m_pManager->DrawTeamBox(g, Slot(kHomeSlot), x0, l.nPanelTop, 0);
    m_pManager->DrawTeamBox(g, Slot(kAwaySlot), x0 + w / 2, l.nPanelTop, 2);
    DrawTeamGridBox(*m_pManager, g, l, screenWidth);
    m_pManager->DrawVersus(g, screenWidth / 2, kVersusTop[GetLayoutColumn()]);
    const CTeamSlot& focused = Slot(kFocusedSlot);
    const CTeamSlot& home = Slot(kHomeSlot);
    const int columns = Columns();
    // The marker is drawn only while the grid shows the home team's group. With six columns of
    // width 30, home index 9 is column 3, row 1: 3 * 30 - 4 = 86 right of the grid's corner and 21
    // - 5 = 16 below it.
    if (m_nChoiceState == CHOOSING_AWAY && focused.m_nGroup == home.m_nGroup &&
        m_pMenuSprite != nullptr)
        m_pMenuSprite->PaintAnim(g, kHomeMarkerSlot,
                                 l.nGridX +
                                     (home.m_nIndex % columns) * kCellWidth[GetLayoutColumn()] - 4,
                                 l.nGridY + (home.m_nIndex / columns) * kCellHeight - 5, 0);
    m_pManager->DrawTeamGrid(g, focused.m_nGroup, focused.m_nIndex, l.nGridX, l.nGridY, true, true);
}
