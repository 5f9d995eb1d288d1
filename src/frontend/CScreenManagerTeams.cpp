// CScreenManager: the team groups, team panels and flag grids.
#include "frontend/CScreenManager.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "frontend/CMenuScreen.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

#include <cstdio>

// Groups 0..12 cover the team ids 0..207 in the order 0, 1, 2, 4, 3, 5, 6, 7 .. 12; group 13
// is the fixed list of the team choice grid.
const CScreenManager::TeamGroup CScreenManager::kTeamGroups[kTeamGroupCount] = {
    {0, 1, 24}, {0, 25, 24}, {0, 49, 4}, {0, 61, 8}, {0, 53, 8}, {0, 69, 9}, {0, 78, 9},
    {1, 0, 20}, {2, 0, 20},  {3, 0, 20}, {4, 0, 20}, {5, 0, 18}, {6, 0, 24}, {0, 0, 16}};

// Team ids in cell order, so cell 0 is team 11. Group 13 of the table supplies the cell count for
// these, but its atlas rows don't follow this list, so the flags are drawn by team id.
const int CScreenManager::kFixedTeams[kFixedTeamCount] = {11, 8, 6,  18, 49, 9, 0,  1,
                                                          5,  7, 17, 10, 15, 3, 12, 20};

namespace
{
// Group 4 comes before group 3 because its atlas rows start at 53 and those of group 3 at 61. In
// this order team ids rise with the atlas rows: group 4 holds ids 52 to 59, group 3 holds 60 to
// 67.
constexpr int kGroupOrder[13] = {0, 1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12};
// The first team id of each flag atlas (the national atlas counts from its row 1).
constexpr int kAtlasFirstTeam[CScreenManager::kFlagAtlasCount] = {-1, 86, 106, 126, 146, 166, 184};
constexpr int kFixedGroup = 13;
constexpr int kGroupTitleText = 884;
constexpr int kFixedGridTitleText = 28;
constexpr int kFormationText = 298;
constexpr int kGridCursorSlot = 1;
constexpr int kRowHeight = 21;
// The palette is set on the font's sprite and stays there for later text, so each drawing method
// here picks its own before writing.
void SetFontPalette(CFont* pFont, int palette)
{
    if (pFont != nullptr && pFont->m_pSprite != nullptr)
        pFont->m_pSprite->SetPalette(palette);
}
} // namespace

void CScreenManager::FindTeamGroup(int teamId, int& group, int& index)
{
    if (teamId < 0 || teamId >= kTeamCount)
        return;
    // Each group's count is taken off until the rest fits. Id 62 loses 24, 24 and 4, then the 8 of
    // group 4, and ends as index 2 of group 3.
    for (int g : kGroupOrder)
    {
        if (teamId < kTeamGroups[g].m_uCount)
        {
            group = g;
            index = teamId;
            return;
        }
        teamId -= kTeamGroups[g].m_uCount;
    }
}

int CScreenManager::TeamIdOfCell(int group, int index)
{
    // The fixed teams have no run of consecutive ids, so they come from the list instead of the
    // sum below.
    if (group == kFixedGroup)
        return index >= 0 && index < kFixedTeamCount ? kFixedTeams[index] : -1;
    if (group < 0 || group >= kTeamGroupCount || index < 0 || index >= kTeamGroups[group].m_uCount)
        return -1;
    const TeamGroup& entry = kTeamGroups[group];
    // This undoes FindTeamGroup: index 2 of group 3 gives -1 + 61 + 2 = 62. The -1 is there
    // because row 0 of the national atlas is the blank flag.
    return kAtlasFirstTeam[entry.m_uAtlas] + entry.m_uFirstRow + index;
}

int CScreenManager::GroupCellCount(int group)
{
    return group >= 0 && group < kTeamGroupCount ? kTeamGroups[group].m_uCount : 0;
}

// Draws one slot's flag, name, formation and chart. Type 0 and 2 shift the parts to opposite sides
// and 1 keeps them central. A slot index of 0 or more is a chosen team, kNotChosen shows the blank
// flag, and another negative value a black rectangle.
void CScreenManager::DrawTeamBox(CGraphics& g, const CTeamSlot& slot, int x, int y, int type)
{
    const bool bPortrait = IsPortrait();
    // This is the width of two panels side by side. One panel takes w / 2, so 110 or 150 pixels.
    const int w = bPortrait ? 220 : 300;
    int group = slot.m_nGroup, index = slot.m_nIndex;
    const CMatchController* pController = m_pApp != nullptr && m_pApp->m_pMatch != nullptr
                                              ? m_pApp->m_pMatch->m_pController
                                              : nullptr;
    // In this mode of the finals the flag is found from the slot's team id and not from its stored
    // cell. An id in no group leaves the stored values in place.
    if (pController != nullptr && pController->m_CupLeague.m_nType == CCupLeague::kFinals &&
        m_nMenuMode == MENU_MODE_FIXED_GROUPS)
        FindTeamGroup(slot.m_nTeamId, group, index);
    int fx, mx, infoOffset = 0, flagTop, nameTop, infoLine;
    if (bPortrait)
    {
        static constexpr int kFlagShift[3] = {-8, 0, 8}, kNameShift[3] = {-6, 0, 9};
        // An unknown type counts as 1, which keeps the index inside the shift tables.
        const int t = type >= 0 && type < 3 ? type : 1;
        // The flag is centred in the half width and then shifted: (110 - 21) / 2 = 44, so types 0,
        // 1 and 2 start at x + 36, x + 44 and x + 52.
        fx = x + (w / 2 - kFlagWidth) / 2 + kFlagShift[t];
        mx = x + w / 4 + kNameShift[t];
        flagTop = y + 5;
        nameTop = y + 21;
        infoLine = y + 32;
    }
    else
    {
        if (type == 0)
        {
            // The flag starts at x + 100 and the name is centred at x + 50, in the space to its
            // left.
            fx = x + w / 2 - w / 6;
            mx = (fx + x) / 2;
            infoOffset = -5;
        }
        else if (type == 2)
        {
            fx = x + w / 6 - kFlagWidth;
            // The name is centred between the flag's left edge and the panel's right edge. Both
            // contain x, so halving gives it back once: with the flag at x + 29, (150 + 29) / 2
            // puts the name at x + 89.
            mx = (w / 2 + fx + x) / 2;
            infoOffset = 5;
        }
        else
        {
            fx = x + w / 4 - kFlagWidth / 2;
            mx = x + w / 4;
        }
        flagTop = y + 3;
        nameTop = y + 6;
        infoLine = y + 19;
    }
    CFont* pFont = m_pApp != nullptr ? m_pApp->m_pFontSmall : nullptr;
    SetFontPalette(pFont, 1);
    g.m_uColor = 0xFF000000;
    // The outline is needed here because DrawFlag gives the blank flag no border.
    g.DrawRect(fx - 1, flagTop - 1, kFlagWidth + 1, kFlagHeight + 1);
    const char* szName = "???";
    if (index >= 0)
    {
        DrawFlag(g, group, index, fx, flagTop);
        szName = StringInGame::GetText(slot.m_Info.m_nNameText);
    }
    else if (index == CTeamSlot::kNotChosen)
        DrawFlag(g, -1, 0, fx, flagTop);
    else
        g.FillRect(fx - 1, flagTop - 1, kFlagWidth + 1, kFlagHeight + 1);
    if (pFont != nullptr)
        pFont->DrawStringIfShown(g, szName, mx, nameTop, CFont::kHCenter | CFont::kTop);
    g.m_uColor = 0xFF606060;
    g.DrawLine(x, infoLine, x + w / 2 - 1, infoLine);
    g.DrawLine(x, infoLine + 14, x + w / 2 - 1, infoLine + 14);
    char szInfo[96];
    const char* szLabel = StringInGame::GetText(kFormationText);
    if (index >= 0 && pController != nullptr)
    {
        // The first four characters of the record's name become the figures, so a name starting
        // 4420 reads 4-4-2-0. The record comes from the match controller; without one the line
        // shows question marks even for a chosen team.
        const char* d = pController->GetFormationRecord(slot.m_Info.m_uDefaultFormation)->m_acName;
        std::snprintf(szInfo, sizeof szInfo, "%s %c-%c-%c-%c", szLabel, d[0], d[1], d[2], d[3]);
    }
    else
        std::snprintf(szInfo, sizeof szInfo, "%s ???", szLabel);
    if (pFont != nullptr)
        pFont->DrawStringIfShown(g, szInfo, x + w / 4 + infoOffset, infoLine + 3,
                                 CFont::kHCenter | CFont::kTop);
    if (index >= 0)
        slot.m_Chart.Draw(g, pFont, x + w / 4, infoLine + (bPortrait ? 50 : 48));
}

void CScreenManager::DrawGridTitleBar(CGraphics& g, int y)
{
    CSprite* pSprite = GetMenuSprite();
    if (pSprite == nullptr || m_pApp == nullptr)
        return;
    // The bar sits just above the first row of flags, and the callers write their title into it at
    // y - 19.
    const int barY = y - (IsPortrait() ? 22 : 21);
    pSprite->PaintAnimFrame(
        g, MENU_ANIM_NAME_BAR, 0,
        (m_pApp->m_nScreenWidth - pSprite->GetAnimFrameWidth(MENU_ANIM_NAME_BAR)) / 2, barY, 0);
}

void CScreenManager::DrawTitleArrows(CGraphics& g, int y)
{
    CSprite* pSprite = GetMenuSprite();
    if (pSprite == nullptr || m_pApp == nullptr)
        return;
    const int column = CMenuScreen::LayoutColumnOf(m_pApp);
    const int a = pSprite->GetAnimFrameWidth(kSideArrowAnims[column][0]);
    const int b = pSprite->GetAnimFrameWidth(kSideArrowAnims[column][1]);
    const int t = pSprite->GetAnimFrameWidth(MENU_ANIM_NAME_BAR);
    const int w = m_pApp->m_nScreenWidth;
    // Bit 1 of the counter changes on every second draw: counts 0 and 1 give frame 0, counts 2 and
    // 3 give frame 1. The cup standings advance the same counter.
    const int step = (m_nBlinkCounter & 2) != 0 ? 1 : 0;
    ++m_nBlinkCounter;
    // The side arrows supply the widths for the spacing, while the blinking arrow is what gets
    // painted. On a 240 wide screen with a 150 wide bar and widths of 12, x is 34 and 206, both 86
    // from the middle.
    pSprite->PaintAnimFrame(g, MENU_ANIM_BLINK_ARROW, step, (w - a - t - 10) / 2, y - 22 + 2, 1);
    pSprite->PaintAnimFrame(g, MENU_ANIM_BLINK_ARROW, step, (w + t + b + 10) / 2, y - 22 + 2, 0);
}

void CScreenManager::DrawTeamGrid(CGraphics& g, int group, int cursor, int x, int y, bool bArrows,
                                  bool bGroupTitle)
{
    const int columns = GridColumns(), cellWidth = GridCellWidth();
    const int count = GroupCellCount(group);
    // Cells run row by row. In portrait, cell 8 is column 2 of row 1, drawn at x + 60, y + 21.
    for (int i = 0; i < count; ++i)
        DrawFlag(g, group, i, x + cellWidth * (i % columns), y + kRowHeight * (i / columns));
    CSprite* pSprite = GetMenuSprite();
    // A negative cursor hides the marker. Slot 1 also serves as the standings' up arrow, so a
    // screen with a grid must set its animation again on entering.
    if (pSprite != nullptr && cursor >= 0)
        pSprite->PaintAnim(g, kGridCursorSlot, x + cellWidth * (cursor % columns) - 4,
                           y + kRowHeight * (cursor / columns) - 5, 0);
    DrawGridTitleBar(g, y);
    if (bArrows)
        DrawTitleArrows(g, y);
    const int teamId = TeamIdOfCell(group, cursor);
    // Group titles are consecutive texts, so group 3 takes 887. Team names are addressed by team
    // id, and the test below drops the text when the cursor is on no team.
    const int textId = bGroupTitle ? kGroupTitleText + group : kTeamNameTextBase + teamId;
    CFont* pFont = m_pApp != nullptr ? m_pApp->m_pFontSmall : nullptr;
    SetFontPalette(pFont, 1);
    if (pFont != nullptr && (bGroupTitle || teamId >= 0))
        pFont->DrawStringIfShown(g, StringInGame::GetText(textId), m_pApp->m_nScreenWidth / 2,
                                 y - 19, CFont::kHCenter | CFont::kTop);
}

void CScreenManager::DrawStarTeamGrid(CGraphics& g, int cursor, int x, int y)
{
    const int columns = GridColumns(), cellWidth = GridCellWidth();
    // Going through the team id finds each flag's real group and atlas; drawing the cells of group
    // 13 directly would show atlas rows 0 to 15.
    for (int i = 0; i < kFixedTeamCount; ++i)
        DrawTeamFlag(g, kFixedTeams[i], x + cellWidth * (i % columns),
                     y + kRowHeight * (i / columns));
    CSprite* pSprite = GetMenuSprite();
    if (pSprite != nullptr && cursor >= 0)
        pSprite->PaintAnim(g, kGridCursorSlot, x + cellWidth * (cursor % columns) - 4,
                           y + kRowHeight * (cursor / columns) - 5, 0);
    DrawGridTitleBar(g, y);
    CFont* pFont = m_pApp != nullptr ? m_pApp->m_pFontSmall : nullptr;
    SetFontPalette(pFont, 1);
    if (pFont != nullptr)
        pFont->DrawStringIfShown(g, StringInGame::GetText(kFixedGridTitleText),
                                 m_pApp->m_nScreenWidth / 2 + 2, y - 19,
                                 CFont::kHCenter | CFont::kTop);
}

int CScreenManager::PickGridCell(int x, int y, int group, int& cursor)
{
    const int columns = GridColumns(), cellWidth = GridCellWidth();
    const int rows = IsPortrait() ? 4 : 3;
    // The limits are the right and bottom edges of the last flags: 5 * 30 + 21 = 171 and 4 * 21 -
    // 7 = 77 in portrait, 252 and 56 in landscape.
    if (x < 0 || y < 0 || x > (columns - 1) * cellWidth + kFlagWidth || y > rows * kRowHeight - 7)
        return 0;
    // The gap right of or below a flag belongs to that flag. In portrait a tap at (65, 30) is row
    // 1, column 2, so cell 8.
    const int cell = (y / kRowHeight) * columns + x / cellWidth;
    // Groups with fewer cells than the grid has places leave empty ones, and a tap there keeps the
    // cursor.
    if (cell >= GroupCellCount(group))
        return 0;
    // The first tap on a cell moves the cursor and a second one reports the choice.
    if (cell == cursor)
        return 5;
    cursor = cell;
    return 0;
}

void CScreenManager::BackToCompetitionChoice(const CCupLeague& cup)
{
    if (cup.m_bVariant != 0)
        SwitchScreenHighlighted(SCREEN_PLAY_MENU);
    else if (cup.m_nType == CCupLeague::kFinals)
        SwitchScreenHighlighted(SCREEN_MAIN_MENU);
    else
    {
        // The mode is set before the switch because switching enters the chooser, and screens read
        // the mode to pick their items.
        m_nMenuMode = cup.IsLeague() ? MENU_MODE_LEAGUES : MENU_MODE_CUPS;
        SwitchScreenHighlighted(SCREEN_COMPETITION_SELECT);
    }
}
