/*
 * Shows the competition's table: a whole league, or one group of a cup or the qualifying. Enter
 * sets the row counts and touch layout by kind, and the drawing and stepping methods ask KindOf
 * again for the competition at hand. m_nCursor is the first visible row, not a selected one, and
 * m_nGroup the group shown; keys and touch change them through PrevItem, NextItem and StepGroup.
 * DrawBody picks the layout for the kind, and DrawRow follows a table entry to its slot, team and
 * standing.
 */
#include "frontend/CStandingsScreen.h"

#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/CStylus.h"
#include "app/KeyBits.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/CompetitionScreens.h"
#include "frontend/MenuSpriteAnim.h"
#include "frontend/TouchLayout.h"
#include "game/competition/CCupLeague.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kPanelX[4] = {15, 55, 15, 55};
constexpr int kCupPanelY[4] = {94, 48, 114, 48};
constexpr int kTablePanelY[4] = {63, 32, 83, 32};
constexpr int kPanelWidth = 210;
constexpr int kCupPanelHeight = 143;
constexpr int kTablePanelHeight = 203;
constexpr int kColumns[5] = {60, 90, 120, 150, 180};
constexpr int kUpArrowSlot = 1;
constexpr int kDownArrowSlot = 2;
constexpr int kKeyRepeatFrames = 2;
constexpr int kTouchRepeatFrames = 3;
constexpr int kLeagueRows = 8;
constexpr int kQualifyingRows = 6;
constexpr int kRowStep = 20;
constexpr uint32_t kStripeColour = 0xA0E0E0E0;
} // namespace

CStandingsScreen::CStandingsScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_bShowLeftSoftKey = 0;
    m_uSoundFlags = kSoundBack;
}

CStandingsScreen::Kind CStandingsScreen::KindOf(const CCupLeague& cup) const
{
    // The qualifying is picked out first, since the comparison below would count it as a cup or a
    // league.
    if (cup.m_nType == CCupLeague::kQualifying)
        return KIND_QUALIFYING;
    return cup.m_nType < CCupLeague::kFirstLeague ? KIND_CUP : KIND_LEAGUE;
}

void CStandingsScreen::Enter()
{
    // The slots belong to the shared menu sprite, and the flag grids use slot 1 for their cursor,
    // so both are set on each entry.
    m_pManager->SetSpriteAnim(kUpArrowSlot, MENU_ANIM_LIST_ARROW);
    m_pManager->SetSpriteAnim(kDownArrowSlot, MENU_ANIM_LIST_ARROW);
    m_nCursor = 0;
    m_nGroup = 0;
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr)
        return;
    switch (KindOf(*pCup))
    {
    case KIND_CUP:
        m_nItemCount = pCup->m_nTeamCount;
        m_nTitleText = 44;
        // A cup group is shown whole, which is why PrevItem and NextItem ignore cups.
        m_nRowsPerGroup = m_nVisibleRows = CCupLeague::kCupGroupSize;
        m_nTouchVariant = 1;
        break;
    case KIND_QUALIFYING:
        m_nItemCount = CCupLeague::kQualifyingGroupSize;
        m_nTitleText = 44;
        m_nRowsPerGroup = CCupLeague::kQualifyingGroupSize;
        m_nVisibleRows = kQualifyingRows;
        m_nTouchVariant = 0;
        break;
    case KIND_LEAGUE:
        m_nItemCount = pCup->m_nTeamCount;
        m_nTitleText = 45;
        // A league shorter than eight teams shows just its own rows. m_nRowsPerGroup is left as it
        // was, because StepGroup turns leagues away before reading it.
        m_nVisibleRows = std::min(pCup->m_nTeamCount, kLeagueRows);
        m_nTouchVariant = 0;
        break;
    }
}

void CStandingsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, m_nTitleText);
}

void CStandingsScreen::OnKey()
{
    // The held keys are read, not new presses, so that holding a direction goes on scrolling.
    const KeyBits held = m_pApp->m_pKeyInput != nullptr ? m_pApp->m_pKeyInput->m_nKeys : 0;
    if (held & kKeyGroupUp)
    {
        // Idle frames leave the counter at 3, so the first held frame steps at once. The step
        // leaves it at 1, the next two frames raise it to 3, and the following one steps again:
        // one row every three frames.
        if (m_nKeyRepeat > kKeyRepeatFrames)
        {
            PrevItem();
            m_nKeyRepeat = 0;
        }
        ++m_nKeyRepeat;
    }
    else if (held & kKeyGroupDown)
    {
        if (m_nKeyRepeat > kKeyRepeatFrames)
        {
            NextItem();
            m_nKeyRepeat = 1;
        }
        else
            ++m_nKeyRepeat;
    }
    else
    {
        // The base class sees the keys just when neither direction is held. Setting the counter
        // past the limit makes the next press act without delay.
        CMenuScreen::OnKey();
        m_nKeyRepeat = kKeyRepeatFrames + 1;
    }
}

void CStandingsScreen::OnTouch()
{
    const CStylus* pPen = m_pApp->m_pStylus;
    if (pPen == nullptr)
        return;
    if (pPen->IsNewPress())
    {
        // A new press is handled by the base class, and the repeat starts from 0. While the pen
        // stays down, the fifth held frame in a zone steps; after that the counter restarts at 1
        // and each fourth frame steps.
        m_nTouchRepeat = 0;
        CMenuScreen::OnTouch();
        return;
    }
    const TouchLayout* pLayout = m_pApp->GetTouchLayout(m_nTouchVariant);
    if (!pPen->m_bDown || pLayout == nullptr)
        return;
    pLayout->ScanAt(pPen->m_nX, pPen->m_nY,
                    [this](const TouchZone& zone)
                    {
                        if (zone.action == TOUCH_PREV)
                        {
                            if (m_nTouchRepeat > kTouchRepeatFrames)
                            {
                                PrevItem();
                                m_nTouchRepeat = 0;
                            }
                            ++m_nTouchRepeat;
                        }
                        else if (zone.action == TOUCH_NEXT)
                        {
                            if (m_nTouchRepeat > kTouchRepeatFrames)
                            {
                                NextItem();
                                m_nTouchRepeat = 1;
                            }
                            else
                                ++m_nTouchRepeat;
                        }
                        return true;
                    });
}

void CStandingsScreen::PrevItem()
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup != nullptr && KindOf(*pCup) != KIND_CUP && m_nCursor > 0)
        --m_nCursor;
}

void CStandingsScreen::NextItem()
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr || KindOf(*pCup) == KIND_CUP)
        return;
    // The qualifying's groups B-G have seven teams.
    if (KindOf(*pCup) == KIND_QUALIFYING && m_nGroup != 0 && m_nCursor == 1)
        return;
    // Groups B to G have already stopped at 1 above: seven teams less six visible rows leave one
    // step.
    if (m_nCursor < ScrollLimit())
        ++m_nCursor;
}

void CStandingsScreen::StepGroup(int delta)
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr || KindOf(*pCup) == KIND_LEAGUE || m_nRowsPerGroup <= 0)
        return;
    // At least one group is assumed, so the remainder below can't divide by zero when there are
    // fewer teams than rows.
    const int groups = std::max(1, pCup->m_nTeamCount / m_nRowsPerGroup);
    // Adding the group count keeps a step back from going negative: with 8 groups, group 0 and
    // delta -1 give 7.
    m_nGroup = (m_nGroup + delta + groups) % groups;
    // A scroll position reached in group A may lie past the end of a smaller group, so the new
    // group starts at its top.
    m_nCursor = 0;
}

void CStandingsScreen::OnKey1()
{
    StepGroup(-1);
}

void CStandingsScreen::OnKey3()
{
    StepGroup(1);
}

void CStandingsScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_HUB);
}

void CStandingsScreen::DrawBackground(CGraphics& g)
{
    CMenuScreen::DrawBackground(g);
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr)
        return;
    const int c = GetLayoutColumn();
    const bool bCup = KindOf(*pCup) == KIND_CUP;
    const int y = bCup ? kCupPanelY[c] : kTablePanelY[c];
    const int h = bCup ? kCupPanelHeight : kTablePanelHeight;
    // The box and the frame both use the current colour, so it is set before each: translucent for
    // the panel, opaque for its edge.
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, kPanelX[c], y, kPanelWidth, h);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, kPanelX[c], y, kPanelWidth, h);
}

void CStandingsScreen::DrawRow(CGraphics& g, int entry, int x, int y)
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr || m_pFontSmall == nullptr)
        return;
    if (entry == kHeaderRow)
    {
        // The header uses the same column centres and the same 3 pixel drop as the figures, so the
        // two line up.
        for (int k = 0; k < 5; ++k)
            m_pFontSmall->DrawText(g, kHeaderTexts[k], x + kColumns[k], y + 3,
                                   CFont::kHCenter | CFont::kTop);
        return;
    }
    if (entry < 0 || entry >= CCupLeague::kMaxSlots)
        return;
    // The table holds slot numbers in ranking order, and the slot leads to both the team and its
    // standing. Limiting it to the last slot keeps a larger marker value from reading outside the
    // arrays.
    const int slot = std::min<int>(pCup->m_aTable[entry], CCupLeague::kMaxSlots - 1);
    const int team = pCup->m_aSlots[slot];
    // The flag of the human's team is left out in blink phases 0 to 2; its figures stay visible.
    if (team != pCup->m_nHumanTeam || m_nFlagBlink > 2)
        m_pManager->DrawTeamFlag(g, team, x + 20, y);
    const CCupLeague::Standing& s = pCup->m_aStandings[slot];
    // The order has to match that of the header texts, since both are placed by the same index
    // into kColumns.
    const int values[5] = {s.uPoints, s.uWon, s.uDrawn, s.uLost, s.nGoalDifference};
    for (int k = 0; k < 5; ++k)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%d", values[k]);
        m_pFontSmall->DrawStringIfShown(g, text, x + kColumns[k], y + 3,
                                        CFont::kHCenter | CFont::kTop);
    }
}

void CStandingsScreen::DrawStripes(CGraphics& g, int x, int y, int w, int count)
{
    g.m_uColor = kStripeColour;
    // Stripes 40 apart on rows 20 apart shade every second row. The callers draw them before the
    // rows, which would otherwise be covered.
    for (int k = 0; k < count; ++k)
        g.FillRect(x + 5, y + 40 * k, w - 10, 18);
    g.m_uColor = 0xFFFFFFFF;
}

void CStandingsScreen::DrawGroupHeading(CGraphics& g, int cx, int y)
{
    if (m_pFontSmall == nullptr)
        return;
    char heading[48];
    // The limit of 40 leaves room in the 48 bytes for the space, the letter and the final zero, so
    // a long text can't cut off the letter. Group 2 is shown as C.
    std::snprintf(heading, sizeof heading, "%.40s %c", StringInGame::GetText(kGroupText),
                  'A' + m_nGroup);
    m_pFontSmall->DrawStringIfShown(g, heading, cx, y, CFont::kHCenter | CFont::kTop);
}

void CStandingsScreen::DrawLeague(CGraphics& g, int x, int y, int w, int h)
{
    // Four stripes serve eight rows: they start at y + 28, 68, 108 and 148, behind rows 0, 2, 4
    // and 6 at y + 33, 73, 113 and 153.
    DrawStripes(g, x, y + 28, w, 4);
    DrawRow(g, kHeaderRow, x, y + 13);
    for (int i = 0; i < m_nVisibleRows; ++i)
        DrawRow(g, m_nCursor + i, x, y + 33 + kRowStep * i);
    if (m_pMenuSprite == nullptr)
        return;
    const int ax = m_pApp->m_nScreenWidth / 2 - 5;
    // The arrows show where more rows wait: up once the list has been scrolled, down until the
    // cursor reaches the scroll limit.
    if (m_nCursor > 0)
        m_pMenuSprite->PaintAnim(g, kUpArrowSlot, ax, y + 3, 0);
    if (m_nCursor != ScrollLimit())
        m_pMenuSprite->PaintAnim(g, kDownArrowSlot, ax, y + h - 4, 2);
}

void CStandingsScreen::DrawQualifying(CGraphics& g, const CCupLeague& cup, int x, int y, int w,
                                      int h)
{
    DrawStripes(g, x, y + 33, w, 3);
    DrawRow(g, kHeaderRow, x, y + 16);
    // A group's empty place is passed over.
    const int first = CCupLeague::kQualifyingGroupSize * m_nGroup;
    int drawn = 0, skipped = 0;
    // Runs until the visible rows are filled or the group ends. An empty place advances n but not
    // drawn, so the next team closes the gap.
    for (int n = m_nCursor; n < CCupLeague::kQualifyingGroupSize && drawn < m_nVisibleRows; ++n)
    {
        const int slot = cup.m_aTable[first + n];
        if (slot >= CCupLeague::kMaxSlots || cup.m_aSlots[slot] == CCupLeague::kEmpty)
        {
            ++skipped;
            continue;
        }
        DrawRow(g, first + n, x, y + 36 + kRowStep * drawn++);
    }
    // An empty last place means a group with one team fewer, which has less to scroll.
    const int lastSlot = cup.m_aTable[first + CCupLeague::kQualifyingGroupSize - 1];
    const bool bEighth =
        lastSlot < CCupLeague::kMaxSlots && cup.m_aSlots[lastSlot] != CCupLeague::kEmpty;
    if (m_pMenuSprite == nullptr)
        return;
    const int ax = m_pApp->m_nScreenWidth / 2 - 5;
    if (m_nCursor > 0)
        m_pMenuSprite->PaintAnim(g, kUpArrowSlot, ax, y + 3, 0);
    // The down arrow disappears at the limit less the empty places passed over, and at 1 when the
    // last place is empty, where NextItem stops for the smaller groups.
    if (m_nCursor != ScrollLimit() - skipped && (bEighth || m_nCursor != 1))
        m_pMenuSprite->PaintAnim(g, kDownArrowSlot, ax, y + h - 4, 2);
    const int c = GetLayoutColumn();
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_FOCUS_BAR, 4, x + 28, y + 160, 0);
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_VALUE_BOX, 0, x + 58, y + 165, 0);
    m_pMenuSprite->PaintAnimFrame(g, kSideArrowAnims[c][0], 0, x + 47, y + 167, 0);
    m_pMenuSprite->PaintAnimFrame(g, kSideArrowAnims[c][1], 0, x + 161, y + 167, 0);
    DrawGroupHeading(g, x + w / 2, y + 169);
}

void CStandingsScreen::DrawCup(CGraphics& g, int x, int y, int w)
{
    DrawStripes(g, x, y + 28, w, 2);
    DrawRow(g, kHeaderRow, x, y + 10);
    // Groups lie one after another in the table: with four rows per group, group 2 takes entries 8
    // to 11.
    for (int i = 0; i < CCupLeague::kCupGroupSize; ++i)
        DrawRow(g, i + m_nRowsPerGroup * m_nGroup, x, y + 30 + kRowStep * i);
    if (m_pMenuSprite == nullptr)
        return;
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_FOCUS_BAR, 4, x + 28, y + 110, 0);
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_VALUE_BOX, 0, x + 58, y + 115, 0);
    // This is the counter of the manager's title arrows, and the frame likewise changes after two
    // draws. Drawing both in one frame would double the pace.
    const int step = (m_pManager->m_nBlinkCounter & 2) != 0 ? 1 : 0;
    ++m_pManager->m_nBlinkCounter;
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_BLINK_ARROW, step, x + 47, y + 117, 1);
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_BLINK_ARROW, step, x + 161, y + 117, 0);
    DrawGroupHeading(g, x + w / 2, y + 119);
}

void CStandingsScreen::DrawBody(CGraphics& g)
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr)
        return;
    // The palette stays with the font from whatever was drawn before, so it is chosen again before
    // the rows are written.
    if (m_pFontSmall != nullptr)
        m_pFontSmall->SetPalette(1);
    if (m_pFontMedium != nullptr)
        m_pFontMedium->SetPalette(1);
    const int c = GetLayoutColumn();
    const int x = kPanelX[c];
    switch (KindOf(*pCup))
    {
    case KIND_LEAGUE:
        DrawLeague(g, x, kTablePanelY[c], kPanelWidth, kTablePanelHeight);
        break;
    case KIND_QUALIFYING:
        DrawQualifying(g, *pCup, x, kTablePanelY[c], kPanelWidth, kTablePanelHeight);
        break;
    case KIND_CUP:
        DrawCup(g, x, kCupPanelY[c], kPanelWidth);
        break;
    }
    // The blink advances once per drawn table, after the rows, so they share one phase and the
    // pace follows the drawing.
    m_nFlagBlink = (m_nFlagBlink + 1) % kFlagBlinkPhases;
}
