// CLineupScreen: the list, the player panel's three pages and their panels.
#include "frontend/CLineupScreen.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "frontend/CFormationMiniMap.h"
#include "frontend/CScreenManager.h"
#include "game/CMatchController.h"
#include "game/team/Team.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

#include <cstdio>
#include <cstring>

namespace
{
// By layout column.
struct LineupLayout
{
    int nFlagX, nFlagY, nListTop, nArrowX, nArrowUpY, nArrowDownY;
    // nPanel is the frame round the list, while nPage in the next line places the panel with the
    // player's pages. In column 0 the frame spans x 4 to 137 and encloses rows drawn from x 7 to
    // 135.
    int nPanelX, nPanelY, nPanelW, nPanelH;
    // nPageArrowY is also the top of the heading text and nHeadingTextX its centre, so the heading
    // stands between the two page arrows.
    int nPageX, nHeadingY, nRightArrowX, nLeftArrowX, nPageArrowY, nHeadingTextX;
    // Page 1 uses the sum of both heights as one panel, so the areas must adjoin under the
    // heading. In column 0 the chart area runs from 145 to 220 and the map area from 220 to 282;
    // in column 1 the map area comes first.
    int nArea0Y, nArea0H, nArea1Y, nArea1H; // page 0's mini-map and chart areas
    // Each heading is 16 high with a box of 20 under it, so the second must start 36 below the
    // first, as 210 and 246 do in column 0.
    int nPositionsY, nAbilitiesY;           // page 2's two headings
    int nMapX, nMapY, nMapW, nMapH, nChartX, nChartY;
    int nBarX, nBarY;
    int nDetailX, nDetailY, nBoxX, nBoxCentreX, nBoxY, nAbilityBoxY, nAbilityY;
};
// The values follow the field order with no names, so a new field needs its value at the same
// place in all four rows. Columns 1 and 3 hold the same values.
constexpr LineupLayout kLayouts[4] = {
    {27, 50,  102, 70,  87,  273, 4,  83,  133, 200, 142, 129, 223, 153, 133, 187, 220, 62, 145,
     75, 210, 246, 137, 223, 100, 58, 188, 184, 142, 152, 146, 135, 142, 187, 226, 263, 268},
    {142, 35,  55,  68,  40, 203, 2,  35,  137, 173, 225, 35,  305, 248, 39,  273, 51,  70, 121,
     86,  135, 171, 228, 55, 83,  58, 275, 163, 225, 58,  233, 50,  225, 273, 151, 187, 193},
    {27, 52,  91,  70,  99,  289, 4,  76,  133, 200, 142, 140, 223, 153, 144, 187, 231, 62, 156,
     75, 225, 281, 137, 234, 100, 58, 188, 195, 142, 163, 146, 150, 142, 187, 241, 290, 283},
    {142, 35,  55,  68,  40, 203, 2,  35,  137, 173, 225, 35,  305, 248, 39,  273, 51,  70, 121,
     86,  135, 171, 228, 55, 83,  58, 275, 163, 225, 58,  233, 50,  225, 273, 151, 187, 193},
};
constexpr int kPanelWidth = 91;
constexpr int kHeadingHeight = 16;
constexpr int kRowStep = 15;
constexpr int kNameClipWidth = 66;
constexpr int kNameScrollEnd = 100;
constexpr int kHeadingText = 1058;
constexpr int kTickerText = 1057;
constexpr int kTickerBands[4][4] = {
    {0, 303, 240, 16}, {0, 224, 261, 16}, {0, 299, 240, 16}, {59, 224, 261, 16}};
// Labels and kBarAttributes are paired by index, so a change of order has to be made in both.
constexpr int kBarLabels[6] = {857, 858, 860, 855, 859, 856};
constexpr int kBarAttributes[6] = {0, 1, 5, 4, 2, 3}; // bytes 22, 23, 27, 26, 24, 25
constexpr int kPositionTexts[4][2] = {{8, 5}, {1, 6}, {2, 7}, {4, 8}}; // role bit, text
constexpr int kPositionsText = 986;
constexpr int kAbilitiesText = 224;
constexpr int kShortText = 985;
constexpr int kAgeText = 80, kHeightText = 81, kWeightText = 82, kCmText = 292, kKgText = 293;
constexpr int kAbilityTickerStart = 45;

// Both the line-up roles and a player's m_uPosition come through here, so the two sets of bits
// must agree. The first match in table order wins: bits 1 and 4 together give text 6. No match
// gives the first entry's text, 5.
int PositionText(int bits)
{
    for (const auto& entry : kPositionTexts)
        if (bits & entry[0])
            return entry[1];
    return kPositionTexts[0][1];
}

void SetFontPalette(CFont* pFont, int palette)
{
    if (pFont != nullptr && pFont->m_pSprite != nullptr)
        pFont->m_pSprite->SetPalette(palette);
}

void DrawOutline(CGraphics& g, int x0, int y0, int x1, int y1)
{
    g.DrawLine(x0, y0, x1, y0);
    g.DrawLine(x0, y1, x1, y1);
    g.DrawLine(x0, y0, x0, y1);
    g.DrawLine(x1, y0, x1, y1);
}
} // namespace

void CLineupScreen::DrawBackground(CGraphics& g)
{
    // Enter sets the target up once for a visit; this check renews it when it goes stale while the
    // screen stays open.
    if (m_Figure.IsTargetStale(*m_pApp))
        m_Figure.SetupTarget(*m_pApp);
    CMenuScreen::DrawBackground(g);
    const LineupLayout& l = kLayouts[GetLayoutColumn()];
    const int px = l.nPageX, w = kPanelWidth;
    g.m_uColor = 0xA0C0C0C0;
    g.FillRect(px, l.nHeadingY, w, kHeadingHeight);
    const int a = l.nPositionsY, b = l.nAbilitiesY;
    if (m_nPage == 0)
    {
        g.m_uColor = 0xA0E0E0E0;
        g.FillRect(px, l.nArea0Y, w, l.nArea0H);
        g.m_uColor = 0xA0FFFFFF;
        g.FillRect(px, l.nArea1Y, w, l.nArea1H);
    }
    else if (m_nPage == 1)
    {
        g.m_uColor = 0xA0E0E0E0;
        g.FillRect(px, l.nHeadingY + kHeadingHeight, w, l.nArea0H + l.nArea1H);
    }
    else
    {
        // The personal details under the heading.
        g.m_uColor = 0xA0E0E0E0;
        // This box fills the gap between the two headings: in column 0 it is 210 - 129 - 16 = 65
        // high.
        g.FillRect(px, l.nHeadingY + kHeadingHeight, w, a - l.nHeadingY - kHeadingHeight);
        g.m_uColor = 0xA0C0C0C0;
        g.FillRect(px, a, w, 16);
        g.m_uColor = 0xA0E0E0E0;
        g.FillRect(px, a + 16, w, 20);
        g.m_uColor = 0xA0C0C0C0;
        g.FillRect(px, b, w, 16);
        g.m_uColor = 0xA0E0E0E0;
        g.FillRect(px, b + 16, w, 20);
    }
    // The outlines come after all the fills, which would otherwise paint over lines that lie on a
    // border between two areas.
    g.m_uColor = 0xFF000000;
    g.DrawRect(px - 1, l.nHeadingY, w + 1, kHeadingHeight);
    if (m_nPage == 0)
    {
        g.DrawRect(px - 1, l.nArea0Y, w + 1, l.nArea0H);
        g.DrawRect(px - 1, l.nArea1Y, w + 1, l.nArea1H);
    }
    else if (m_nPage == 1)
        g.DrawRect(px - 1, l.nHeadingY + kHeadingHeight, w + 1, l.nArea0H + l.nArea1H);
    else
    {
        g.DrawRect(px - 1, l.nHeadingY, w + 1, b + 36 - l.nHeadingY);
        g.DrawRect(px - 1, a, w + 1, 16);
        g.DrawRect(px - 1, b, w + 1, 16);
    }
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, l.nPanelX, l.nPanelY, l.nPanelW, l.nPanelH);
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, l.nPanelX + 2, l.nPanelY + 2, l.nPanelW - 4, l.nPanelH - 4);
}

void CLineupScreen::DrawBody(CGraphics& g)
{
    // The figure goes first, so that the list, the texts and the arrows are drawn over it.
    DrawPreview(g);
    g.m_uColor = 0xFF000000;
    const LineupLayout& l = kLayouts[GetLayoutColumn()];
    const CMatchController* pController = GetMatchController();
    const int side = pController != nullptr ? pController->m_CupLeague.GetHumanSide() : 0;
    const CTeamSlot& slot = m_pManager->m_aTeamSlots[side];
    m_pManager->DrawFlag(g, slot.m_nGroup, slot.m_nIndex, l.nFlagX, l.nFlagY);
    if (m_pManager->IsPortrait() && m_pFontMedium != nullptr)
    {
        // Light letters: the name stands on the dark header, not in a panel.
        SetFontPalette(m_pFontMedium, 0);
        g.m_uColor = 0xFFFFFFFF;
        m_pFontMedium->DrawText(g, slot.m_Info.m_nNameText, l.nFlagX + 26, l.nFlagY, CFont::kLeft);
    }
    DrawList(g);
    g.m_uColor = 0xFFFFFFFF;
    if (m_pMenuSprite != nullptr)
    {
        // Slots 1 to 4 carry the arrow animations chosen in Enter. The list arrows wait until a
        // row has the focus and then show only where there is more to scroll to: with 11 rows the
        // down arrow goes at scroll 10.
        if (m_nFocusedRow >= 0 && m_nScroll > 0)
            m_pMenuSprite->PaintAnim(g, 1, l.nArrowX, l.nArrowUpY, 0);
        if (m_nFocusedRow >= 0 && m_nScroll < kSquad - GetRowCount())
            m_pMenuSprite->PaintAnim(g, 2, l.nArrowX, l.nArrowDownY, 2);
        if (m_nPage < kPages - 1)
            m_pMenuSprite->PaintAnim(g, 3, l.nRightArrowX, l.nPageArrowY - 1, 0);
        if (m_nPage > 0)
            m_pMenuSprite->PaintAnim(g, 4, l.nLeftArrowX, l.nPageArrowY - 1, 1);
    }
    if (m_pFontSmall != nullptr)
    {
        SetFontPalette(m_pFontSmall, 1);
        m_pFontSmall->DrawText(g, kHeadingText, l.nHeadingTextX, l.nPageArrowY,
                               CFont::kHCenter | CFont::kTop);
    }
    DrawPage(g);
    DrawTicker(g, kTickerText, kTickerBands);
}

void CLineupScreen::DrawList(CGraphics& g)
{
    if (m_pHumanTeam == nullptr || m_pFontSmall == nullptr)
        return;
    const LineupLayout& l = kLayouts[GetLayoutColumn()];
    const bool bInMatch = InMatch();
    SetFontPalette(m_pFontSmall, 1);
    const int screenWidth = m_pApp->m_nScreenWidth, screenHeight = m_pApp->m_nScreenHeight;
    for (int r = 0; r < GetRowCount(); ++r)
    {
        const int y = l.nListTop - 1 + kRowStep * r;
        const int p = m_nScroll + r;
        const int member = m_pManager->m_anLineupOrder[p];
        const PlayerInfo* pInfo = GetPlayerAt(p);
        if (pInfo == nullptr)
            continue;
        // The mark's colour wins where mark and focus fall on the same row, as they do just after
        // marking. The mark is a position and scrolls with its player, while the focus is a row of
        // the screen.
        if (p == m_nMarked || r == m_nFocusedRow)
        {
            g.m_uColor = p == m_nMarked ? 0xFFD00000 : 0xFFE09000;
            g.FillRect(7, y, 127, 14);
        }
        else
        {
            const bool bGrey = p >= kStarters || (bInMatch && IsUnavailable(p));
            g.m_uColor = bGrey ? 0xFFD0D0D0 : 0xFFF0F0F0;
            g.FillRect(7, y, 85, 14);
            g.FillRect(94, y, 41, 14);
        }
        g.m_uColor = 0xFFFFFFFF;
        // A starter is labelled with the role of his place in the formation, which can differ from
        // his own position; a bench player is labelled with his own.
        m_pFontSmall->DrawText(g,
                               PositionText(p < kStarters ? m_anRoleFlags[p] : pInfo->m_uPosition),
                               8, y + 3, CFont::kLeft | CFont::kTop);
        // The extra zero byte ends the string even when a name fills all kPlayerNameSize bytes.
        char szName[kPlayerNameSize + 1] = {};
        std::memcpy(szName, pInfo->m_szName, kPlayerNameSize);
        m_pFontSmall->Measure(szName);
        const int nameWidth = m_pFontSmall->m_nMeasuredWidth;
        int nameX = 27;
        if (r == m_nFocusedRow && nameWidth >= kNameClipWidth)
        {
            // A long name in the focused row moves left one pixel a draw. Past 100 the ticker
            // jumps to minus the width, so the name comes in again from the right: at width 80 it
            // restarts at x 27 + 80 = 107, beyond the clip's edge at 92.
            nameX -= m_nNameTicker;
            if (++m_nNameTicker > kNameScrollEnd)
                m_nNameTicker = -nameWidth;
        }
        g.SetClip(26, y, kNameClipWidth, 14);
        m_pFontSmall->DrawString(g, szName, nameX, y + 3, CFont::kLeft | CFont::kTop);
        // Without this the clip of the name would also cut off the status mark and the condition
        // drawn next.
        g.SetClip(0, 0, screenWidth, screenHeight);
        const CardRecord& cards = m_pHumanTeam->m_aCards[member];
        // In a match a booked or unavailable player gets a coloured block in place of his form
        // picture. It takes the size of the sprite's frame 0, so both fill the same spot.
        if (bInMatch && (IsUnavailable(p) || cards.nYellow == 1) && m_pStatusSprite != nullptr)
        {
            g.m_uColor = IsUnavailable(p) ? 0xFFF00000 : 0xFFF0F000;
            g.FillRect(95, y + 1, m_pStatusSprite->GetFrameWidth(0),
                       m_pStatusSprite->GetFrameHeight(0));
            g.m_uColor = 0xFFFFFFFF;
        }
        else if (m_pStatusSprite != nullptr)
            m_pStatusSprite->PaintFrame(g, m_pHumanTeam->m_aMatchRecords[member].m_nForm, 95, y + 1,
                                        0);
        const PlayerMatchRecord& record = m_pHumanTeam->m_aMatchRecords[member];
        // The two fatigue values are taken from 100, and a result below 10 is shown as 0: 100 - 60
        // - 33 leaves 7 and prints 0%.
        int condition = 100 - record.m_nExtraFatigue - record.m_nTimeFatigue;
        if (condition < 10)
            condition = 0;
        m_pFontSmall->DrawNumber(g, condition, 125, y + 3, CFont::kRight | CFont::kTop);
        m_pFontSmall->DrawString(g, "%", 135, y + 3, CFont::kRight | CFont::kTop);
    }
}

void CLineupScreen::DrawAttributeBar(CGraphics& g, int value, int label, int x, int y, int width)
{
    g.m_uColor = 0xFFFFFFFF;
    if (m_pFontSmall != nullptr)
    {
        m_pFontSmall->DrawText(g, label, x + width / 2, y, CFont::kHCenter | CFont::kTop);
        m_pFontSmall->DrawNumber(g, value, x + 5, y + 10, CFont::kLeft | CFont::kTop);
    }
    for (int k = 0; k < 10; ++k)
    {
        // The boxes are 5 pixels apart and outlined from cx - 1 to cx + 4, so neighbours share an
        // upright line.
        const int cx = x + 26 + 5 * k;
        // Box k fills once the value exceeds 10 * k: 45 fills five boxes, 40 fills four and 0
        // none.
        if (value > 10 * k)
        {
            // Each step takes 0x19 from the green byte, turning yellow towards red. At k = 9 green
            // is 255 - 225 = 30, so the subtraction never borrows from the red byte.
            g.m_uColor = 0xFFFFFF00 - 0x1900u * uint32_t(k);
            g.FillRect(cx, y + 12, 4, 5);
        }
        g.m_uColor = 0xFF000000;
        DrawOutline(g, cx - 1, y + 11, cx + 4, y + 17);
    }
}

void CLineupScreen::DrawPage(CGraphics& g)
{
    const LineupLayout& l = kLayouts[GetLayoutColumn()];
    const int p = GetFocusedPosition();
    const PlayerInfo* pInfo = GetPlayerAt(p);
    if (pInfo == nullptr || m_pFontSmall == nullptr)
        return;
    g.m_uColor = 0xFFFFFFFF;
    SetFontPalette(m_pFontSmall, 1);
    const int topLeft = CFont::kLeft | CFont::kTop;
    const int topRight = CFont::kRight | CFont::kTop;
    if (m_nPage == 0)
    {
        // The map highlights starters only: a focused bench player passes -1, and with no focus
        // the default position 10 is used, matching the player whose chart is shown.
        const int highlight = m_nFocusedRow < 0 ? kDefaultRow : p < kStarters ? p : -1;
        if (m_pMiniMap != nullptr)
            m_pMiniMap->Draw(g, l.nMapX, l.nMapY, l.nMapW, l.nMapH, highlight);
        m_Chart.Draw(g, m_pFontSmall, l.nChartX, l.nChartY);
        return;
    }
    if (m_nPage == 1)
    {
        for (int k = 0; k < 6; ++k)
            DrawAttributeBar(g, pInfo->m_auAttributes[kBarAttributes[k]], kBarLabels[k], l.nBarX,
                             l.nBarY + 21 * k, 90);
        return;
    }
    const bool bNarrow = GetLayoutColumn() % 2 == 0;
    const int X = l.nDetailX, Y = l.nDetailY;
    const int unitX = X + (bNarrow ? 83 : 76);
    m_pFontSmall->DrawText(g, kAgeText, X, Y + 15, topLeft);
    m_pFontSmall->DrawNumber(g, pInfo->m_uAge, unitX, Y + 16, topRight);
    m_pFontSmall->DrawText(g, kHeightText, X, Y + 30, topLeft);
    m_pFontSmall->DrawNumber(g, pInfo->m_uHeight, X + (bNarrow ? 66 : 60), Y + 31, topRight);
    m_pFontSmall->DrawText(g, kCmText, X + (bNarrow ? 83 : 77), Y + 31, topRight);
    m_pFontSmall->DrawText(g, kWeightText, X, Y + 45, topLeft);
    m_pFontSmall->DrawNumber(g, pInfo->m_uWeight, X + (bNarrow ? 70 : 63), Y + 46, topRight);
    m_pFontSmall->DrawText(g, kKgText, unitX, Y + 46, topRight);
    m_pFontSmall->DrawText(g, kShortText, X, Y + 60, topLeft);
    // Four bytes are copied into five zeroed ones, so the text is ended even if the field holds no
    // zero.
    char szShort[5] = {};
    std::memcpy(szShort, pInfo->m_szShort, 4);
    m_pFontSmall->DrawString(g, szShort, unitX, Y + 61, topRight);
    const int bx = l.nBoxX, qx = l.nBoxCentreX, by = l.nBoxY;
    m_pFontSmall->DrawText(g, kPositionsText, qx, by - 12, CFont::kHCenter | CFont::kTop);
    // Only the main position's slots 0 to 3 are drawn. UpdateTexts packs them from the front, so
    // the first -1 ends the loop.
    for (int k = 0; k < 4 && m_anLabelCodes[k] > 0; ++k)
    {
        g.m_uColor = 0xA00000FF;
        g.FillRect(bx + 25 * k + 2, by + 2, 23, 16);
        g.m_uColor = 0xFFFFFFFF;
        m_pFontSmall->DrawText(g, m_anLabelCodes[k], bx + 25 * k + 5, by + 5, topLeft);
    }
    const int sy = l.nAbilityY;
    m_pFontSmall->DrawText(g, kAbilitiesText, qx, sy - 18, CFont::kHCenter | CFont::kTop);
    g.SetClip(bx, l.nAbilityBoxY, 90, 20);
    g.m_uColor = 0xFF00FF00;
    // In column 0 the text starts at x 187 + 45 = 232, the right edge of the 90 wide clip, and so
    // slides in from outside the box.
    m_pFontSmall->DrawString(g, m_szAbilityText, qx + m_nAbilityTicker, sy, topLeft);
    g.SetClip(0, 0, m_pApp->m_nScreenWidth, m_pApp->m_nScreenHeight);
    // The run ends once the text, reckoned at 6 pixels a letter, has passed the left edge: 20
    // letters end it below -165. The cast to int matters, as an unsigned length would turn the
    // negative limit into a huge number. The ticker moves only while this page is drawn.
    if (--m_nAbilityTicker < -6 * int(std::strlen(m_szAbilityText)) - kAbilityTickerStart)
        m_nAbilityTicker = kAbilityTickerStart;
}
