/*
 * Moves a cursor over a grid of team flags and hands the chosen team to training or to a
 * competition. The cursor lives in m_pSlot as a group and an index; after a move RefreshTeam
 * brings the slot's team up to date, and OnLeftSoftKey reads only that team id. GetRangeRow limits
 * the groups on offer by menu mode and competition type. On confirming, the menu mode decides
 * whether the teams are drawn here, taken from the fixed list or left to the draw screen. LoadStep
 * must run before Enter, which already uses the slot.
 */
#include "frontend/CTeamSelectScreen.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CStylus.h"
#include "app/Log.h"
#include "frontend/CScreenManager.h"
#include "frontend/CTeamSlot.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CGraphics.h"
#include "match/CMatch.h"

// Rows 0..12 by competition type, then training and the fixed list.
const TeamGroupRange CTeamSelectScreen::kGroupRanges[15] = {
    {0, 6}, {7, 6},  {0, 3},  {4, 1}, {3, 1}, {5, 1},  {7, 1}, {8, 1},
    {9, 1}, {10, 1}, {11, 1}, {0, 6}, {0, 3}, {0, 13}, {13, 1}};

namespace
{
constexpr int kGridCursorSlot = 1;

bool IsSeededTeam(int teamId)
{
    return teamId == CCupLeague::kSeededTeamA || teamId == CCupLeague::kSeededTeamB;
}
} // namespace

CTeamSelectScreen::CTeamSelectScreen(CScreenManager* pManager) : CMenuScreen(pManager) {}

// Defined here because the header only declares CTeamSlot, and unique_ptr needs the complete type
// to delete it.
CTeamSelectScreen::~CTeamSelectScreen() = default;

int CTeamSelectScreen::LoadStep()
{
    m_pSlot = std::make_unique<CTeamSlot>();
    return 1;
}

// The grid moves need the column count of the layout in use: six in even layout columns, eight in
// odd ones.
int CTeamSelectScreen::Columns() const
{
    return GetLayoutColumn() % 2 == 0 ? 6 : 8;
}

// Both conditions count: another competition type in the same menu mode still gets the ordinary
// grid and its own range row.
bool CTeamSelectScreen::IsFixedListMode() const
{
    const CMatchController* pController = GetMatchController();
    return m_pManager->m_nMenuMode == MENU_MODE_FIXED_GROUPS && pController != nullptr &&
           pController->m_CupLeague.m_nType == CCupLeague::kFinals;
}

// Training and the fixed list are tested before the type, as they override it. Without a
// controller, or with a type outside the table's range, the training row serves, so the index into
// kGroupRanges stays valid.
int CTeamSelectScreen::GetRangeRow() const
{
    if (m_pManager->m_nMenuMode == MENU_MODE_TRAINING)
        return kTrainingRange;
    if (IsFixedListMode())
        return kFixedListRange;
    const CMatchController* pController = GetMatchController();
    const int type = pController != nullptr ? pController->m_CupLeague.m_nType : CCupLeague::kNone;
    return type >= 0 && type < CCupLeague::kTypeCount ? type : kTrainingRange;
}

void CTeamSelectScreen::Enter()
{
    m_nCursor = 0;
    m_pSlot->m_nIndex = 0;
    m_pSlot->m_nTeamId = 0;
    // The group must be set before RefreshTeam, which loads the team from the slot's cell.
    m_pSlot->m_nGroup = Range().nFirst;
    m_pManager->SetSpriteAnim(kGridCursorSlot, MENU_ANIM_FLAG_CURSOR);
    RefreshTeam();
}

// Every change of the slot's group or index has to be followed by this call, or confirming would
// use the team focused before.
void CTeamSelectScreen::RefreshTeam()
{
    LoadFocusedTeam(*m_pSlot);
}

void CTeamSelectScreen::Update()
{
    CMenuScreen::Update();
    const CStylus* pPen = m_pApp->m_pStylus;
    // Tested after the base Update, so a press is ignored if this screen is no longer the current
    // one.
    if (pPen == nullptr || !pPen->IsNewPress() || m_pManager->GetCurrentScreen() != this)
        return;
    const TeamScreenLayout& l = kTeamScreenLayouts[GetLayoutColumn()];
    // The pen position is passed relative to the grid's corner. A result of 5 confirms the team
    // already loaded in the slot; any other result loads the focused team afresh.
    if (m_pManager->PickGridCell(pPen->m_nX - l.nGridX, pPen->m_nY - l.nGridY, m_pSlot->m_nGroup,
                                 m_pSlot->m_nIndex) == 5)
        OnLeftSoftKey();
    else
        RefreshTeam();
}

void CTeamSelectScreen::PrevItem()
{
    TeamGridUp(*m_pSlot, Columns());
    RefreshTeam();
}

void CTeamSelectScreen::NextItem()
{
    TeamGridDown(*m_pSlot, Columns());
    RefreshTeam();
}

void CTeamSelectScreen::OnLeft()
{
    TeamGridLeft(*m_pSlot, Columns(), Range());
    RefreshTeam();
}

void CTeamSelectScreen::OnRight()
{
    TeamGridRight(*m_pSlot, Columns(), Range());
    RefreshTeam();
}

void CTeamSelectScreen::OnKey1()
{
    TeamGridPrevGroup(*m_pSlot, Range());
    RefreshTeam();
}

void CTeamSelectScreen::OnKey3()
{
    TeamGridNextGroup(*m_pSlot, Range());
    RefreshTeam();
}

void CTeamSelectScreen::OnLeftSoftKey()
{
    CMatchController* pController = GetMatchController();
    // RandomDraw and FixedGroups use the controller without a test of their own and rely on this
    // one.
    if (pController == nullptr || pController->m_Links.m_pManager == nullptr)
        return;
    const int teamId = m_pSlot->m_nTeamId;
    if (m_pManager->m_nMenuMode == MENU_MODE_TRAINING)
    {
        // Training puts the team straight into team 0 and leaves the competition alone.
        pController->m_Links.m_pManager->m_aTeams[0].LoadTeamData(
            teamId, CDevice::GetInstance()->GetDatabase());
        m_pManager->SwitchScreenHighlighted(SCREEN_TRAINING_MENU);
        return;
    }
    CCupLeague& cup = pController->m_CupLeague;
    // A seeded team is not stored in the qualifying, so the human team chosen before stays in
    // place.
    if (cup.m_nType == CCupLeague::kQualifying && IsSeededTeam(teamId))
        DebugPrint("Don't select seed Team in europe cup pre mode \n");
    else
        cup.SetHumanTeam(teamId);
    // With m_bVariant set, a seeded team starts none of the three draws below. The screen stays
    // open and another team can be chosen.
    const bool bSeededInQualifying = cup.m_bVariant != 0 && IsSeededTeam(teamId);
    switch (m_pManager->m_nMenuMode)
    {
    case MENU_MODE_RANDOM_DRAW:
        if (!bSeededInQualifying)
            RandomDraw();
        break;
    case MENU_MODE_FIXED_GROUPS:
        if (!bSeededInQualifying)
            FixedGroups();
        break;
    case MENU_MODE_MANUAL_DRAW:
        if (!bSeededInQualifying)
            m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_DRAW);
        break;
    default:
        break;
    }
}

void CTeamSelectScreen::RandomDraw()
{
    CCupLeague& cup = GetMatchController()->m_CupLeague;
    // The switch in OnLeftSoftKey has already read the mode. From here on, a further confirm would
    // reach its default case and start no second draw.
    m_pManager->m_nMenuMode = MENU_MODE_NONE;
    // The teams are drawn before their strengths are loaded, and the qualifying groups are set up
    // before any fixtures are made.
    cup.DrawTeams();
    cup.LoadTeamStrengths(true);
    if (cup.m_bVariant != 0)
        cup.InitQualifyingGroups();
    if (cup.IsLeague())
    {
        cup.MakeLeagueFixtures();
        // A league opens on its fixtures when m_bVariant is set and on the hub otherwise.
        m_pManager->SwitchScreenHighlighted(cup.m_bVariant != 0 ? SCREEN_FIXTURES
                                                                : SCREEN_COMPETITION_HUB);
    }
    else
    {
        cup.MakeCupFixtures();
        // The round is read after the fixtures are made. One before the first knockout round still
        // has group matches to list; a later one opens the bracket.
        m_pManager->SwitchScreenHighlighted(cup.GetRound() < CCupLeague::kFirstKnockoutRound
                                                ? SCREEN_FIXTURES
                                                : SCREEN_CUP_BRACKET);
    }
}

void CTeamSelectScreen::FixedGroups()
{
    CCupLeague& cup = GetMatchController()->m_CupLeague;
    // With m_bVariant set the fixed list is not used. Otherwise entry 4 * g + j fills place j of
    // group g, so entry 9 goes to group 2, place 1.
    if (cup.m_bVariant != 0)
        cup.InitQualifyingGroups();
    else
    {
        // The fixed list, row by row, is the four groups of four.
        for (int g = 0; g < CScreenManager::kFixedTeamCount / 4; ++g)
            for (int j = 0; j < 4; ++j)
                cup.SetTeamSlot(CScreenManager::kFixedTeams[4 * g + j], g, j);
        // A league makes its fixtures straight from the slots just filled; a cup first runs the
        // draw and loads the strengths.
        if (cup.IsLeague())
            cup.MakeLeagueFixtures();
        else
        {
            cup.DrawTeams();
            cup.LoadTeamStrengths(true);
            cup.MakeCupFixtures();
        }
    }
    m_pManager->SwitchScreenHighlighted(SCREEN_FIXTURES);
}

void CTeamSelectScreen::OnRightSoftKey()
{
    const CMatchController* pController = GetMatchController();
    // Training has no competition choice to go back to, and without a controller there is no
    // competition to pass on.
    if (m_pManager->m_nMenuMode == MENU_MODE_TRAINING || pController == nullptr)
        m_pManager->SwitchScreenHighlighted(SCREEN_MAIN_MENU);
    else
        m_pManager->BackToCompetitionChoice(pController->m_CupLeague);
}

void CTeamSelectScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CTeamSelectScreen::DrawBody(CGraphics& g)
{
    const TeamScreenLayout& l = kTeamScreenLayouts[GetLayoutColumn()];
    const int screenWidth = m_pApp->m_nScreenWidth;
    const int w = l.nPanelWidth;
    const int x0 = (screenWidth - w) / 2;
    g.m_uColor = 0xA0FFFFFF;
    // The panel takes the middle half of the width: for w = 240 the box starts at x0 + 60 and is
    // 120 wide, and the frame starts one pixel further left.
    m_pManager->DrawBox(g, x0 + w / 4, l.nPanelTop, w / 2, l.nPanelHeight);
    g.m_uColor = 0xA0E0E0E0;
    g.FillRect(x0 + w / 4, l.nPanelTop + l.nBandOffset, w / 2 + 2, 13);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x0 + (w + 1) / 4 - 1, l.nPanelTop - 1, (w + 6) / 2,
                          l.nPanelHeight + 1);
    m_pManager->DrawTeamBox(g, *m_pSlot, (screenWidth - w / 2) / 2, l.nPanelTop, 1);
    DrawTeamGridBox(*m_pManager, g, l, screenWidth);
    // Has to follow the same test as GetRangeRow, so that the grid drawn matches the group the
    // cursor moves in.
    if (IsFixedListMode())
        m_pManager->DrawStarTeamGrid(g, m_pSlot->m_nIndex, l.nGridX, l.nGridY);
    else
        m_pManager->DrawTeamGrid(g, m_pSlot->m_nGroup, m_pSlot->m_nIndex, l.nGridX, l.nGridY,
                                 Range().nCount > 1, true);
}
