/*
 * Shows a round's pairings as a crawling list and, depending on the menu mode, advances the
 * competition when it is confirmed. Enter derives the group size and rows per group and caches a
 * short-name text for each slot; the row arithmetic and the drawing rely on these, so it has to
 * run first. The scroll position moves inside DrawBody, which ties its speed to the number of
 * frames drawn. Leave resets the menu mode.
 */
#include "frontend/CFixturesScreen.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/CompetitionScreens.h"
#include "game/competition/CCupLeague.h"
#include "game/data/TeamInfo.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CImage.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kPanelX[4] = {20, 60, 20, 60};
constexpr int kPanelY[4] = {65, 28, 65, 28};
constexpr int kPanelWidth = 200;
constexpr int kPanelHeight = 190;
constexpr int kFlagDistance[2] = {47, 40}; // by the parity of the layout column
constexpr int kInset = 6;
constexpr int kDashText = 1;

// A slot has to lie within both the team count and the array; any other gives kEmpty, which
// DrawRow takes as a side to leave out.
int TeamOfSlot(const CCupLeague& cup, int slot)
{
    return slot >= 0 && slot < cup.m_nTeamCount && slot < CCupLeague::kMaxSlots
               ? cup.m_aSlots[slot]
               : CCupLeague::kEmpty;
}
} // namespace

CFixturesScreen::CFixturesScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_bShowRightSoftKey = 0;
    m_uSoundFlags = kSoundLeftSoftKey;
    std::fill(std::begin(m_anShortNameText), std::end(m_anShortNameText), -1);
}

int CFixturesScreen::FirstRowAtStart() const
{
    // With a panel of 190 and rows of 35 this is -(5 + 1) = -6. Row 0 then starts 210 below the
    // panel's top, just out of sight, and the negative rows draw nothing.
    return -(kPanelHeight / kRowHeight + 1);
}

void CFixturesScreen::Enter()
{
    m_nScrollY = 0;
    m_nFirstRow = FirstRowAtStart();
    const CCupLeague* pCup = GetCompetition(m_pApp);
    const bool bVariant = pCup != nullptr && pCup->m_bVariant != 0;
    m_nTeamsPerGroup = bVariant ? CCupLeague::kQualifyingGroupSize : CCupLeague::kCupGroupSize;
    // One heading plus one match for every two teams: a group of 4 takes 3 rows.
    m_nRowsPerGroup = 1 + m_nTeamsPerGroup / 2;
    CDevice* pDevice = CDevice::GetInstance();
    // The cap keeps a larger team count from reading past the slot array.
    const int n = pCup != nullptr ? std::min(pCup->m_nTeamCount, CCupLeague::kMaxSlots) : 0;
    for (int i = 0; i < n; ++i)
    {
        // Cleared before the checks, so that a slot skipped below does not keep the name from an
        // earlier visit.
        m_anShortNameText[i] = 0;
        if (pCup->m_aSlots[i] == CCupLeague::kEmpty || pDevice == nullptr ||
            pDevice->m_pDatabase == nullptr)
            continue;
        TeamInfo info = {};
        pDevice->LoadTeamInfo(pCup->m_aSlots[i], &info);
        m_anShortNameText[i] = info.m_nShortNameText;
    }
}

void CFixturesScreen::Leave()
{
    m_pManager->m_nMenuMode = MENU_MODE_NONE;
}

void CFixturesScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CFixturesScreen::OnLeftSoftKey()
{
    CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup != nullptr && m_pManager->m_nMenuMode == MENU_MODE_HUB_ROUND)
    {
        pCup->AdvanceRound();
        // Tested after AdvanceRound, so that a flag raised by that call leads to the closing
        // screen at once instead of the hub.
        if (pCup->m_bOut != 0)
        {
            m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_OVER);
            return;
        }
    }
    m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_HUB);
}

void CFixturesScreen::DrawBackground(CGraphics& g)
{
    CMenuScreen::DrawBackground(g);
    const int c = GetLayoutColumn();
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, kPanelX[c], kPanelY[c], kPanelWidth, kPanelHeight);
    g.m_uColor = 0xA0E0E0E0;
    m_pManager->DrawBox(g, kPanelX[c] + kInset, kPanelY[c] + kInset, kPanelWidth - 2 * kInset,
                        kPanelHeight - 2 * kInset);
}

int CFixturesScreen::RowCount() const
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr || m_nTeamsPerGroup <= 0)
        return 0;
    // The division drops an incomplete group: 32 teams in groups of 4 with 3 rows each give 8 * 3
    // = 24 rows.
    return pCup->m_nTeamCount / m_nTeamsPerGroup * m_nRowsPerGroup;
}

int CFixturesScreen::FixtureOfRow(int row) const
{
    const int line = row % m_nRowsPerGroup;
    return line == 0 ? -1 : GroupOfRow(row) * (m_nTeamsPerGroup / 2) + line - 1;
}

void CFixturesScreen::DrawRow(CGraphics& g, int row, int cx, int y, int parity)
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr || row < 0 || row >= RowCount() || m_pFontSmall == nullptr)
        return;
    const int fixture = FixtureOfRow(row);
    if (fixture < 0)
    {
        char heading[48];
        // The text is cut at 40 bytes, so with the space, the group letter and the terminator it
        // fits the 48-byte buffer.
        std::snprintf(heading, sizeof heading, "%.40s %c", StringInGame::GetText(kGroupText),
                      'A' + GroupOfRow(row));
        m_pFontSmall->DrawStringIfShown(g, heading, cx, y + 3, CFont::kHCenter | CFont::kTop);
        return;
    }
    if (fixture >= CCupLeague::kMaxFixtures)
        return;
    const CCupLeague::Fixture& f = pCup->m_aFixtures[fixture];
    const int home = TeamOfSlot(*pCup, f.uHome);
    const int away = TeamOfSlot(*pCup, f.uAway);
    const int distance = kFlagDistance[parity];
    // Each side is drawn on its own, so a half-known pairing still shows its team. A team other
    // than kEmpty also proves that the slot number passed the range check, which the name lookup
    // needs.
    if (home != CCupLeague::kEmpty)
    {
        m_pManager->DrawTeamFlag(g, home, cx - distance - 21, y);
        m_pFontSmall->DrawText(g, m_anShortNameText[f.uHome], cx - 9, y + 3,
                               CFont::kRight | CFont::kTop);
    }
    // The dash on the names' line: our font's dash glyph sits at its line's middle.
    if (home != CCupLeague::kEmpty && away != CCupLeague::kEmpty)
        m_pFontSmall->DrawText(g, kDashText, cx, y + 3, CFont::kHCenter | CFont::kTop);
    if (away != CCupLeague::kEmpty)
    {
        m_pManager->DrawTeamFlag(g, away, cx + distance, y);
        m_pFontSmall->DrawText(g, m_anShortNameText[f.uAway], cx + 9, y + 3,
                               CFont::kLeft | CFont::kTop);
    }
}

void CFixturesScreen::DrawBody(CGraphics& g)
{
    const int c = GetLayoutColumn();
    const int px = kPanelX[c], py = kPanelY[c];
    g.m_uColor = 0xFFFFFFFF;
    // Rows enter and leave in part, and the clip cuts them at the inner edge of the frame.
    g.SetClip(px + kInset, py + kInset, kPanelWidth - 2 * kInset, kPanelHeight - 2 * kInset);
    if (m_pFontSmall != nullptr)
        m_pFontSmall->SetPalette(1);
    for (int k = 0;; ++k)
    {
        const int y = py + kRowHeight * k - m_nScrollY;
        if (y >= py + kPanelHeight)
            break;
        DrawRow(g, m_nFirstRow + k, px + kPanelWidth / 2, y, c & 1);
    }
    // Opens the clip to the whole target again, or whatever is drawn next would be cut to the
    // panel.
    if (g.m_pTarget != nullptr)
        g.SetClip(0, 0, g.m_pTarget->m_uWidth, g.m_pTarget->m_uHeight);
    // The offset runs from 0 to 35; the next step sets it back to 0 and moves the list on by one
    // row.
    if (++m_nScrollY > kRowHeight)
    {
        m_nScrollY = 0;
        // By then the last row has left the top: with 24 rows the first row counts up to 24, and
        // instead of 25 it starts over at -6.
        if (++m_nFirstRow > RowCount())
            m_nFirstRow = FirstRowAtStart();
    }
}
