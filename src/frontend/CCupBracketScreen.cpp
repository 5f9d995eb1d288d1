/*
 * Draws a knock-out tree by walking the competition's bracket array from the final outwards.
 * DrawBody() starts one DrawBranch() per half; each works down the levels, recursing into the left
 * leg and looping on into the right one, until it reaches a team. Level 0 is the first knock-out
 * round and TopLevel() the final. The two halves share m_nChampionSide, which the upper half works
 * out, so it has to be drawn first.
 */
#include "frontend/CCupBracketScreen.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/CompetitionScreens.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/competition/CCupLeague.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

const int CCupBracketScreen::kPanelX[4] = {5, 20, 5, 20};
const int CCupBracketScreen::kPanelY[4] = {50, 35, 70, 93};

namespace
{
constexpr int kLargeKnockout = 16;
constexpr int kSmallKnockout = 8;
// Bar widths by level, with 0 for the final. Each is half the next one up, which keeps
// neighbouring subtrees apart: with 16 teams the outermost flags lie 54 + 27 + 13 = 94 from the
// middle.
constexpr int kLargeBars[4] = {27, 54, 108, 0};
constexpr int kSmallBars[3] = {49, 98, 0};
constexpr int kMarkerSlot = 1;
} // namespace

CCupBracketScreen::CCupBracketScreen(CScreenManager* pManager) : CMenuScreen(pManager) {}

int CCupBracketScreen::KnockoutTeams() const
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    // A missing competition counts as a small knock-out, so the layout helpers have valid values
    // without one.
    return pCup != nullptr && pCup->m_nTeamCount == 32 ? kLargeKnockout : kSmallKnockout;
}

int CCupBracketScreen::TopLevel() const
{
    return KnockoutTeams() == kLargeKnockout ? 3 : 2;
}

int CCupBracketScreen::BarWidth(int level) const
{
    if (level < 0 || level > TopLevel())
        return 0;
    return KnockoutTeams() == kLargeKnockout ? kLargeBars[level] : kSmallBars[level];
}

int CCupBracketScreen::VerticalStep() const
{
    // Both sizes reach nearly the same height in each half: four steps of 20 make 80, three steps
    // of 27 make 81, within the 100 that half the panel offers.
    return KnockoutTeams() == kLargeKnockout ? 20 : 27;
}

int CCupBracketScreen::LevelStart(int level) const
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    // The entries of level d + 1 are the winners of level d, so DrawBranch() also asks for the
    // level above the final.
    return pCup != nullptr ? pCup->BracketStart(level + CCupLeague::kFirstKnockoutRound) : 0;
}

int CCupBracketScreen::Entry(int i) const
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    return pCup != nullptr && i >= 0 && i < CCupLeague::kMaxSlots ? pCup->m_aOrder[i]
                                                                  : CCupLeague::kEmpty;
}

void CCupBracketScreen::Enter()
{
    m_pManager->SetSpriteAnim(kMarkerSlot, MENU_ANIM_FLAG_CURSOR);
    // Zero means not yet known; the next drawing of a played final sets it, and it then holds
    // until the screen is entered again.
    m_nChampionSide = 0;
    // Opened from the hub the screen offers the right soft key, otherwise the left one. Both lead
    // to the hub, but OnSelect() uses the left and so does nothing in the first case.
    const bool bFromHub = m_pManager->m_nMenuMode == MENU_MODE_HUB_TABLE;
    m_bShowRightSoftKey = bFromHub ? 1 : 0;
    m_bShowLeftSoftKey = bFromHub ? 0 : 1;
    const CCupLeague* pCup = GetCompetition(m_pApp);
    const int type = pCup != nullptr ? pCup->m_nType : CCupLeague::kNone;
    m_nTitleText = type < CCupLeague::kFirstLeague || type == CCupLeague::kQualifying ? 44 : 45;
}

void CCupBracketScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, m_nTitleText);
}

void CCupBracketScreen::OnLeftSoftKey()
{
    if (m_bShowLeftSoftKey)
        m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_HUB);
}

void CCupBracketScreen::OnRightSoftKey()
{
    if (m_bShowRightSoftKey)
        m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_HUB);
}

void CCupBracketScreen::DrawBackground(CGraphics& g)
{
    CMenuScreen::DrawBackground(g);
    const int c = GetLayoutColumn();
    g.m_uColor = 0xA0E0E0E0;
    m_pManager->DrawBox(g, kPanelX[c] + 5, kPanelY[c] + 5, kPanelWidth - 10, kPanelHeight - 10);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, kPanelX[c], kPanelY[c], kPanelWidth, kPanelHeight);
}

void CCupBracketScreen::DrawThickHLine(CGraphics& g, int x1, int x2, int y)
{
    for (int d = -1; d <= 1; ++d)
        g.DrawLine(x1, y + d, x2, y + d);
}

void CCupBracketScreen::DrawThickVLine(CGraphics& g, int x, int y1, int y2)
{
    for (int d = -1; d <= 1; ++d)
        g.DrawLine(x + d, y1, x + d, y2);
}

void CCupBracketScreen::DrawBody(CGraphics& g)
{
    const int c = GetLayoutColumn();
    const int cx = kPanelX[c] + kPanelWidth / 2;
    const int cy = kPanelY[c] + kPanelHeight / 2;
    const int n = KnockoutTeams() / 2;
    // With 16 teams the upper half takes bracket positions 0 to 7 and the lower half 8 to 15.
    DrawBranch(g, cx, cy, -1, TopLevel(), 0, n);
    DrawBranch(g, cx, cy, 1, TopLevel(), n, n);
}

void CCupBracketScreen::DrawBranch(CGraphics& g, int x, int y, int side, int level, int first,
                                   int count)
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr)
        return;
    const int round = pCup->m_nRound;
    const int top = TopLevel();
    int d = level, f = first, n = count;
    while (d >= 0 && n > 0)
    {
        const int w = BarWidth(d);
        const int x0 = x - w / 2, x1 = x + w / 2;
        const int y1 = y + side * VerticalStep();
        const int h = n / 2;
        // Level 0 counts as played once the round number is 4 or more, level 1 from 5 on.
        const bool bPlayed = d + 3 < round;
        // The tie's winner, and the team that came through its left leg.
        const int winner = Entry(LevelStart(d + 1) + f / n);
        // An entry of level d covers h positions and its winner n. For d = 1, f = 4, n = 4 the
        // winner is entry 1 of level 2 and the left team entry 2 of level 1.
        const int left = h > 0 ? Entry(LevelStart(d) + f / h) : CCupLeague::kEmpty;
        uint32_t leftColour = kLineColour, rightColour = kWinnerColour;
        if (winner == left && bPlayed)
        {
            leftColour = kWinnerColour;
            rightColour = kLineColour;
        }
        // For the upper half f / n is 0, the champion's entry, and a match with its own finalist
        // means side -1. The lower half would look one entry too far, so it relies on the value
        // set here.
        if (d == top && m_nChampionSide == 0 && bPlayed)
            m_nChampionSide = leftColour == kWinnerColour ? -1 : 1;
        if (!bPlayed)
            leftColour = rightColour = kLineColour;
        g.m_uColor = rightColour;
        DrawThickHLine(g, x, x1, y);
        DrawThickVLine(g, x1, y, y1);
        g.m_uColor = leftColour;
        DrawThickHLine(g, x, x0, y);
        DrawThickVLine(g, x0, y, y1);
        if (w == 0)
        {
            // The final's stub follows the champion's side alone.
            if (d == top)
            {
                g.m_uColor = m_nChampionSide == side ? kWinnerColour : kLineColour;
                DrawThickHLine(g, x, x0, y);
                DrawThickVLine(g, x0, y, y1);
            }
            // The final does not split the range: the half keeps its n positions and goes on one
            // level down from the end of the stub.
            --d;
            y = y1;
            continue;
        }
        // The recursion draws the left subtree with the first h positions; the loop then takes the
        // right leg with the remaining h.
        DrawBranch(g, x0, y1, side, d - 1, f, h);
        f += h;
        n = h;
        --d;
        x = x1;
        y = y1;
    }
    // The range ran out above level 0, so there is no single team to show.
    if (d >= 0)
        return;
    // A leaf: the team's flag, marked when it is the human's.
    const int slot = Entry(f);
    // An entry gives a slot and the slot gives the team; a slot outside the table becomes kEmpty
    // and is not used as an index.
    const int team = slot < CCupLeague::kMaxSlots ? pCup->m_aSlots[slot] : CCupLeague::kEmpty;
    m_pManager->DrawTeamFlag(g, team, x - 10, y - 7);
    if (team == pCup->m_nHumanTeam && m_pMenuSprite != nullptr)
        m_pMenuSprite->PaintAnim(g, kMarkerSlot, x - 14, y - 12, 0);
}
