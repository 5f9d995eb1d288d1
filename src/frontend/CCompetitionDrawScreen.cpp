/*
 * Lets the player fill the places of a competition by hand, with the focus going back and forth
 * between a team grid and a page of places. Selecting in the grid moves the focus to the places;
 * selecting a place stores the team through SetTeamSlot and returns to the grid. The grid
 * position, page, row and half persist across these steps, and RowSlot turns the last three into
 * an index into the competition's slots. The left soft key completes the draw and builds the
 * fixtures; the right one steps back, and from the grid it resets the competition and leaves.
 */
#include "frontend/CCompetitionDrawScreen.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/Log.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/CTeamSelectScreen.h"
#include "frontend/CompetitionScreens.h"
#include "frontend/MenuSpriteAnim.h"
#include "frontend/TouchLayout.h"
#include "game/competition/CCupLeague.h"
#include "game/data/TeamInfo.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Positions for one screen layout; x values for the flag, name and marker are relative to the
// panel, while those of the grid are relative to the screen.
struct DrawLayout
{
    int nPanelWidth;
    int nColumns;
    int nCellWidth;
    int nFlagX, nNameX, nMarkerX;
    int nGroupTop, nGroupHeight;
    int nGridTop, nGridHeight;
    int nGridX, nGridY;
    int nFirstRowOffset;
    int nHeaderY;
    int nLabelsY;
    int nSeparatorY; // -1: none
};

// Indexed by GetLayoutColumn(), as is kTickerBands, so the rows of both tables must stay in the
// same order.
constexpr DrawLayout kLayouts[4] = {
    {220, 6, 30, 20, 70, 160, 40, 115, 158, 120, 35, 190, 34, 45, 65, 60},
    {300, 8, 33, 50, 110, 200, 30, 100, 133, 87, 34, 159, 20, 33, 49, -1},
    {220, 6, 30, 20, 70, 160, 55, 120, 178, 120, 35, 212, 10, 60, 74, 0},
    {300, 8, 33, 50, 110, 200, 30, 100, 133, 87, 34, 159, 10, 33, 55, -1},
};
constexpr int kTickerBands[4][4] = {
    {0, 280, 240, 16}, {0, 224, 261, 16}, {0, 299, 240, 16}, {59, 224, 261, 16}};
constexpr int kRowStep = 18;
constexpr int kGridRowStep = 21;
constexpr int kFlagCursorSlot = 1;
constexpr int kArrowSlot = 2;
constexpr int kBlinkPhases = 6;
constexpr int kQualifyingPages = CCupLeague::kQualifyingGroups;
// With 4 rows to a page this gives 8 pages, so the page arithmetic still works for an unknown
// type.
constexpr int kUnknownTypeTeams = 32;
} // namespace

CCompetitionDrawScreen::CCompetitionDrawScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    // The two items are the two values of Focus, so the inherited cursor doubles as the focus.
    m_nItemCount = 2;
    // The array has no initialiser of its own, and NameText takes any value other than kNoName for
    // a name already read.
    std::fill(std::begin(m_anTeamNameText), std::end(m_anTeamNameText), kNoName);
}

CCupLeague* CCompetitionDrawScreen::Cup() const
{
    return GetCompetition(m_pApp);
}

bool CCompetitionDrawScreen::IsQualifying() const
{
    const CCupLeague* pCup = Cup();
    return pCup != nullptr && pCup->m_bVariant != 0;
}

int CCompetitionDrawScreen::Columns() const
{
    return kLayouts[GetLayoutColumn()].nColumns;
}

TeamGroupRange CCompetitionDrawScreen::Range() const
{
    const CCupLeague* pCup = Cup();
    const int type = pCup != nullptr ? pCup->m_nType : CCupLeague::kNone;
    // A missing competition or a type out of range falls back to the first entry, so the grid
    // still has a valid range.
    return CTeamSelectScreen::kGroupRanges[type >= 0 && type < CCupLeague::kTypeCount ? type : 0];
}

// Counts the pages OnKey1 and OnKey3 cycle through. They take a remainder by this value, so it
// must not be zero.
int CCompetitionDrawScreen::PageCount() const
{
    if (IsQualifying())
        return kQualifyingPages;
    const CCupLeague* pCup = Cup();
    const int type = pCup != nullptr ? pCup->m_nType : CCupLeague::kNone;
    if (type < 0 || type >= CCupLeague::kTypeCount)
    {
        DebugPrint("Unknown Cup/League type!\n");
        return kUnknownTypeTeams / kRows;
    }
    return CCupLeague::GetTeamCount(type) / kRows;
}

// Qualifying groups are larger than a page and are shown in two halves, so RowPosition adds 4 for
// the second half. In a group of eight on page 1, row 2 of the second half is 2 + 4 + 8 = 14.
// Otherwise a page is a whole group and m_nHalf stays 0: row 2 on page 3 is 2 + 4 * 3 = 14.
int CCompetitionDrawScreen::RowSlot(int row) const
{
    const int groupSize = IsQualifying() ? CCupLeague::kQualifyingGroupSize : kRows;
    return RowPosition(row) + groupSize * m_nGroup;
}

bool CCompetitionDrawScreen::PlaceExists(int row) const
{
    return !IsQualifying() || !CCupLeague::IsGapSlot(CCupLeague::kQualifying, RowSlot(row));
}

// Looks at the very last slot of the current group: if it is a gap the half ends at row 2,
// otherwise at row 3. The answer has meaning only in the qualifying.
int CCompetitionDrawScreen::LastRowOfSecondHalf() const
{
    const int gap = CCupLeague::kQualifyingGroupSize * (m_nGroup + 1) - 1;
    return CCupLeague::IsGapSlot(CCupLeague::kQualifying, gap) ? kRows - 2 : kRows - 1;
}

int CCompetitionDrawScreen::GridTeam() const
{
    return CScreenManager::TeamIdOfCell(m_nGridGroup, m_nGridIndex);
}

int CCompetitionDrawScreen::NameText(int teamId)
{
    if (teamId < 0 || teamId >= 256)
        return kNoName;
    // A reference into the cache, so the assignment below also stores the name. Without a device
    // or database the entry keeps kNoName, and a later call tries again.
    int& text = m_anTeamNameText[teamId];
    if (text == kNoName)
    {
        TeamInfo info = {};
        if (CDevice* pDevice = CDevice::GetInstance(); pDevice != nullptr && pDevice->m_pDatabase)
        {
            pDevice->LoadTeamInfo(teamId, &info);
            text = info.m_nNameText;
        }
    }
    return text;
}

void CCompetitionDrawScreen::Enter()
{
    m_nBlink = m_nGroup = m_nGroupRow = m_nHalf = 0;
    m_pManager->SetSpriteAnim(kFlagCursorSlot, MENU_ANIM_FLAG_CURSOR);
    m_pManager->SetSpriteAnim(kArrowSlot, MENU_ANIM_BLINK_ARROW);
    // The first group of the range is the starting point; with a competition, the lookup below is
    // given the human's team to find its cell.
    m_nGridGroup = Range().nFirst;
    m_nGridIndex = 0;
    if (const CCupLeague* pCup = Cup())
    {
        CScreenManager::FindTeamGroup(pCup->m_nHumanTeam, m_nGridGroup, m_nGridIndex);
        // The result is not needed: the call puts the human team's name in the cache before the
        // first draw.
        NameText(pCup->m_nHumanTeam);
    }
}

void CCompetitionDrawScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CCompetitionDrawScreen::PrevItem()
{
    if (m_nCursor == FOCUS_GROUP)
    {
        // Going up from the top row in the qualifying flips to the other half and lands on its
        // last place: row 3 in the first half, row 2 or 3 in the second. Other competitions wrap
        // within the page, (0 + 3) % 4 = 3.
        if (IsQualifying() && m_nGroupRow == 0)
        {
            m_nHalf ^= 1;
            m_nGroupRow = m_nHalf == 0 ? kRows - 1 : LastRowOfSecondHalf();
        }
        else
            m_nGroupRow = (m_nGroupRow + kRows - 1) % kRows;
    }
    else if (m_nCursor == FOCUS_GRID)
        TeamGridUp(m_nGridGroup, m_nGridIndex, Columns());
}

void CCompetitionDrawScreen::NextItem()
{
    if (m_nCursor == FOCUS_GROUP)
    {
        // The second half may end one row early. Row 3 is tested as well, so the cursor turns over
        // even if it stands past a shortened end.
        const bool bHalfEnd =
            m_nHalf == 0 ? m_nGroupRow == kRows - 1
                         : m_nGroupRow == kRows - 1 || m_nGroupRow == LastRowOfSecondHalf();
        if (IsQualifying() && bHalfEnd)
        {
            m_nHalf ^= 1;
            m_nGroupRow = 0;
        }
        else
            m_nGroupRow = (m_nGroupRow + 1) % kRows;
    }
    else if (m_nCursor == FOCUS_GRID)
        TeamGridDown(m_nGridGroup, m_nGridIndex, Columns());
}

void CCompetitionDrawScreen::OnLeft()
{
    const int n = CScreenManager::GroupCellCount(m_nGridGroup);
    // The group size is added before the remainder so that the index cannot go negative: from 0 in
    // a group of 8, 7. A group without cells is skipped, as the remainder would divide by zero.
    if (m_nCursor == FOCUS_GRID && n > 0)
        m_nGridIndex = (m_nGridIndex - 1 + n) % n;
}

void CCompetitionDrawScreen::OnRight()
{
    const int n = CScreenManager::GroupCellCount(m_nGridGroup);
    if (m_nCursor == FOCUS_GRID && n > 0)
        m_nGridIndex = (m_nGridIndex + 1) % n;
}

void CCompetitionDrawScreen::OnKey1()
{
    if (m_nCursor == FOCUS_GROUP)
    {
        const int pages = PageCount();
        m_nGroup = (m_nGroup - 1 + pages) % pages;
        // Row and half carry over to the new page, whose last place may not exist; one step up is
        // then enough, since a group lacks at most its last place.
        if (!PlaceExists(m_nGroupRow))
            --m_nGroupRow;
    }
    else if (m_nCursor == FOCUS_GRID)
        TeamGridPrevGroup(m_nGridGroup, m_nGridIndex, Range());
}

void CCompetitionDrawScreen::OnKey3()
{
    if (m_nCursor == FOCUS_GROUP)
    {
        m_nGroup = (m_nGroup + 1) % PageCount();
        if (!PlaceExists(m_nGroupRow))
            --m_nGroupRow;
    }
    else if (m_nCursor == FOCUS_GRID)
        TeamGridNextGroup(m_nGridGroup, m_nGridIndex, Range());
}

void CCompetitionDrawScreen::OnSelect()
{
    CCupLeague* pCup = Cup();
    if (pCup == nullptr)
        return;
    const int team = GridTeam();
    if (m_nCursor == FOCUS_GRID)
    {
        // The two teams that go straight to the finals take no part in the qualifying.
        if (IsQualifying() &&
            (team == CCupLeague::kSeededTeamA || team == CCupLeague::kSeededTeamB))
            return;
        // Reads the name now, so that it is cached when the row starts to blink with this team.
        NameText(team);
        m_nCursor = FOCUS_GROUP;
        return;
    }
    if (!PlaceExists(m_nGroupRow))
        return;
    // The human's team keeps its place.
    if (pCup->m_aSlots[RowSlot(m_nGroupRow)] != pCup->m_nHumanTeam)
        pCup->SetTeamSlot(team, m_nGroup, RowPosition(m_nGroupRow));
    // The focus goes back to the grid even if the place was the human's and nothing was stored.
    m_nCursor = FOCUS_GRID;
}

void CCompetitionDrawScreen::OnRightSoftKey()
{
    CCupLeague* pCup = Cup();
    if (pCup == nullptr)
        return;
    if (m_nCursor == FOCUS_GRID)
    {
        // The type decides where to go, so it is read before Reset runs.
        m_pManager->SwitchScreenHighlighted(
            pCup->m_nType == CCupLeague::kFinals ? SCREEN_MAIN_MENU : SCREEN_PLAY_MENU);
        pCup->Reset();
    }
    else if (CountPlacedTeams() == 0)
        OnSelect();
    else
        m_nCursor = FOCUS_GRID;
}

void CCompetitionDrawScreen::OnLeftSoftKey()
{
    CCupLeague* pCup = Cup();
    if (pCup == nullptr)
        return;
    // The order matters: the empty places must be filled before the fixtures are made from the
    // teams, and the round is looked at only after that.
    pCup->DrawTeams();
    pCup->LoadTeamStrengths(true);
    m_pManager->m_nMenuMode = MENU_MODE_NONE;
    pCup->MakeFixtures();
    int next = SCREEN_FIXTURES;
    // A cup already at a knockout round opens on the bracket and an earlier one on the fixtures. A
    // league goes to the hub, except for the qualifying variant, which keeps the fixtures.
    if (!pCup->IsLeague())
        next = pCup->m_nRound >= CCupLeague::kFirstKnockoutRound ? SCREEN_CUP_BRACKET
                                                                 : SCREEN_FIXTURES;
    else if (pCup->m_bVariant == 0)
        next = SCREEN_COMPETITION_HUB;
    m_pManager->SwitchScreenHighlighted(next);
}

void CCompetitionDrawScreen::OnTouch()
{
    const bool bPressed = ScanNewPress(
        [this](const TouchZone& zone)
        {
            switch (zone.action)
            {
            case TOUCH_SELECT:
                if (m_nCursor != FOCUS_GROUP || zone.param < 0 || zone.param >= kRows)
                    break;
                // A first tap on a row moves the cursor there and a second one selects it.
                if (zone.param == m_nGroupRow)
                    OnSelect();
                else
                {
                    // Starts one row above and steps down, so NextItem's half rules apply. Row 0
                    // starts from -1; a tap on the missing row 3 of a short half starts at 2 and
                    // turns over to row 0 of the first half.
                    m_nGroupRow = zone.param - 1;
                    NextItem();
                }
                break;
            case TOUCH_PREV:
                PrevItem();
                break;
            case TOUCH_NEXT:
                NextItem();
                break;
            case TOUCH_LEFT_SOFT_KEY:
                OnLeftSoftKey();
                break;
            case TOUCH_RIGHT_SOFT_KEY:
                OnRightSoftKey();
                break;
            case TOUCH_KEY1:
            case TOUCH_KEY3:
                // These zones carry the panel they belong to and work only while that panel has
                // the focus.
                if (zone.param != m_nCursor)
                    break;
                zone.action == TOUCH_KEY1 ? OnKey1() : OnKey3();
                break;
            case TOUCH_FOCUS:
                if (zone.param == FOCUS_GROUP || zone.param == FOCUS_GRID)
                    m_nCursor = zone.param;
                break;
            default:
                break;
            }
            return true;
        });
    // Runs after the zones, so a press that just gave the grid the focus can also pick a cell. The
    // screen is checked because a soft key may already have switched away.
    if (!bPressed || m_nCursor != FOCUS_GRID || m_pManager->GetCurrentScreen() != this)
        return;
    const DrawLayout& l = kLayouts[GetLayoutColumn()];
    if (m_pManager->PickGridCell(PenX() - l.nGridX, PenY() - l.nGridY, m_nGridGroup,
                                 m_nGridIndex) == 5)
        OnSelect();
}

int CCompetitionDrawScreen::CountPlacedTeams() const
{
    const CCupLeague* pCup = Cup();
    if (pCup == nullptr)
        return 0;
    // The team count is capped at the array size, so the scan stays inside m_aSlots.
    const int n = std::min(pCup->m_nTeamCount, CCupLeague::kMaxSlots);
    return int(std::count_if(pCup->m_aSlots, pCup->m_aSlots + n,
                             [](uint8_t team) { return team != CCupLeague::kEmpty; }));
}

void CCompetitionDrawScreen::DrawGroupRow(CGraphics& g, int teamId, int x, int y)
{
    const DrawLayout& l = kLayouts[GetLayoutColumn()];
    const CCupLeague* pCup = Cup();
    int group = -1, index = -1;
    // An empty place gets no text, and its flag is drawn with group and index left at -1.
    if (teamId != CCupLeague::kEmpty)
    {
        if (m_pFontSmall != nullptr)
        {
            const bool bHuman = pCup != nullptr && teamId == pCup->m_nHumanTeam;
            m_pFontSmall->DrawText(g, NameText(teamId), x + l.nNameX, y + 12,
                                   CFont::kLeft | CFont::kTop);
            m_pFontSmall->DrawText(g, bHuman ? kHumanText : kComputerText, x + l.nMarkerX, y + 12,
                                   CFont::kLeft | CFont::kTop);
        }
        CScreenManager::FindTeamGroup(teamId, group, index);
    }
    m_pManager->DrawFlag(g, group, index, x + l.nFlagX, y + 8);
}

void CCompetitionDrawScreen::MarkPlacedTeams(CGraphics& g)
{
    const CCupLeague* pCup = Cup();
    if (pCup == nullptr)
        return;
    const DrawLayout& l = kLayouts[GetLayoutColumn()];
    g.m_uColor = 0xA0FFFFFF;
    const int n = std::min(pCup->m_nTeamCount, CCupLeague::kMaxSlots);
    for (int s = 0; s < n; ++s)
    {
        if (pCup->m_aSlots[s] == CCupLeague::kEmpty)
            continue;
        int group = -1, i = -1;
        CScreenManager::FindTeamGroup(pCup->m_aSlots[s], group, i);
        // Only teams in the group on show get a pale patch over their flag. With 6 columns, index
        // 9 is column 3 of row 1, so the patch starts 3 * 30 - 1 = 89 right of and 21 - 1 = 20
        // below the grid's corner.
        if (group == m_nGridGroup)
            g.FillRect(l.nGridX + (i % l.nColumns) * l.nCellWidth - 1,
                       l.nGridY + (i / l.nColumns) * kGridRowStep - 1, 23, 16);
    }
}

void CCompetitionDrawScreen::DrawBody(CGraphics& g)
{
    const CCupLeague* pCup = Cup();
    if (pCup == nullptr)
        return;
    const DrawLayout& l = kLayouts[GetLayoutColumn()];
    const int w = m_pApp->m_nScreenWidth;
    const int x0 = (w - l.nPanelWidth) / 2;
    g.m_uColor = 0xA0E0E0E0;
    m_pManager->DrawBox(g, x0, l.nGroupTop, l.nPanelWidth, l.nGroupHeight);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x0 - 1, l.nGroupTop - 1, l.nPanelWidth + 1, l.nGroupHeight + 1);

    if (m_pFontSmall != nullptr)
        m_pFontSmall->SetPalette(1);
    const bool bGroupFocus = m_nCursor == FOCUS_GROUP;
    for (int r = 0; r < kRows; ++r)
    {
        // The focused place is left out here and drawn further down, so that it can blink.
        if ((bGroupFocus && r == m_nGroupRow) || !PlaceExists(r))
            continue;
        DrawGroupRow(g, pCup->m_aSlots[RowSlot(r)], x0,
                     l.nGroupTop + l.nFirstRowOffset + kRowStep * r);
    }

    // The page's name between its two arrows.
    if (m_pMenuSprite != nullptr)
    {
        // The arrows stand at equal distances from the middle. For a screen 240 wide, a bar of 100
        // and arrows of 10, they are placed at 60 and 180, around a bar from 70 to 170.
        const int w14 = m_pMenuSprite->GetAnimFrameWidth(MENU_ANIM_NAME_BAR);
        const int w29 = m_pMenuSprite->GetAnimFrameWidth(MENU_ANIM_LEFT_ARROW);
        const int w30 = m_pMenuSprite->GetAnimFrameWidth(MENU_ANIM_RIGHT_ARROW);
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_NAME_BAR, 0, (w - w14) / 2, l.nHeaderY, 0);
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_BLINK_ARROW, 0, (w - w29 - w14 - 10) / 2,
                                      l.nHeaderY + 2, 1);
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_BLINK_ARROW, 0, (w + w30 + w14 + 10) / 2,
                                      l.nHeaderY + 2, 0);
    }
    ++m_pManager->m_nBlinkCounter;
    if (m_pFontSmall != nullptr && m_pFontSmall->m_nHideLevel <= 5)
    {
        // The group text is cut at 40 characters, which leaves room for the suffix; page 1 in its
        // second half reads B-2.
        char header[64];
        const char* szGroup = StringInGame::GetText(kGroupText);
        if (IsQualifying())
            std::snprintf(header, sizeof header, "%.40s %c-%d", szGroup, 'A' + m_nGroup,
                          m_nHalf + 1);
        else
            std::snprintf(header, sizeof header, "%.40s %c", szGroup, 'A' + m_nGroup);
        m_pFontSmall->DrawString(g, header, w / 2, l.nHeaderY + 8,
                                 CFont::kHCenter | CFont::kVCenter);
    }

    // The place under the cursor blinks with the team that would go there.
    if (bGroupFocus)
    {
        // Phases 0 to 2 show the row and 3 to 5 leave it blank. The phase advances once per draw,
        // so the blink follows the frame rate.
        if (m_nBlink < kBlinkPhases / 2)
        {
            const int slotTeam = pCup->m_aSlots[RowSlot(m_nGroupRow)];
            // The human's place keeps showing his own team, since OnSelect will not replace it.
            const int candidate = slotTeam == pCup->m_nHumanTeam ? slotTeam : GridTeam();
            const int y = l.nGroupTop + l.nFirstRowOffset + kRowStep * m_nGroupRow;
            if (m_pMenuSprite != nullptr)
                m_pMenuSprite->PaintAnim(g, kArrowSlot, x0 + 10, y + 8, 0);
            DrawGroupRow(g, candidate, x0, y);
        }
        m_nBlink = (m_nBlink + 1) % kBlinkPhases;
    }

    if (l.nSeparatorY >= 0 && m_pMenuSprite != nullptr)
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_ROW_BAR, 0,
                                      (w - m_pMenuSprite->GetAnimFrameWidth(MENU_ANIM_ROW_BAR)) / 2,
                                      l.nSeparatorY, 0);
    if (m_pFontSmall != nullptr)
    {
        m_pFontSmall->DrawText(g, kNameLabelText, x0 + l.nNameX, l.nLabelsY,
                               CFont::kLeft | CFont::kTop);
        m_pFontSmall->DrawText(g, kControlLabelText, x0 + l.nMarkerX, l.nLabelsY,
                               CFont::kLeft | CFont::kTop);
    }

    g.m_uColor = 0xA0E0E0E0;
    m_pManager->DrawBox(g, x0, l.nGridTop, l.nPanelWidth, l.nGridHeight);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x0 - 1, l.nGridTop - 1, l.nPanelWidth + 1, l.nGridHeight + 1);
    m_pManager->DrawTeamGrid(g, m_nGridGroup, m_nGridIndex, l.nGridX, l.nGridY, Range().nCount > 1,
                             false);
    // Has to follow the grid, or the flags would cover the patches.
    MarkPlacedTeams(g);

    // A translucent white box over the panel without the focus makes it look faded; it is drawn
    // after both panels so that it covers their contents.
    g.m_uColor = 0xA0FFFFFF;
    if (bGroupFocus)
        m_pManager->DrawBox(g, x0 - 1, l.nGridTop - 1, l.nPanelWidth + 1, l.nGridHeight + 1);
    else
        m_pManager->DrawBox(g, x0 - 1, l.nGroupTop - 1, l.nPanelWidth + 1, l.nGroupHeight + 1);
    DrawTicker(g, kTickerText, kTickerBands);
}
