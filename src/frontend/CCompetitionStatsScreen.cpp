/*
 * Draws one page of player statistics from tables that stay inside the competition's CCupLeague
 * object. Enter() caches a pointer to each table and Leave() drops them, so drawing belongs
 * between the two calls. m_nCursor is the page number: DrawBody() picks the title, the value
 * header and the table by it, and DrawStatRow() the number format. DrawStatRow() also turns an
 * entry's team and squad slot into names through the database.
 */
#include "frontend/CCompetitionStatsScreen.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "frontend/CScreenManager.h"
#include "frontend/CompetitionScreens.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/data/PlayerInfo.h"
#include "game/data/TeamInfo.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

#include <cstdio>
#include <cstdlib>

namespace
{
// Indexed by GetLayoutColumn(), as are the bar positions below. The bar lies 165 or 170 below the
// panel's top, under the last row, which starts at 149.
constexpr int kPanelX[4] = {5, 16, 5, 74};
constexpr int kPanelY[4] = {68, 36, 68, 36};
constexpr int kPanelWidth = 230;
constexpr int kPanelHeight = 195;
constexpr int kBarX[4] = {17, 28, 17, 86};
constexpr int kBarY[4] = {233, 206, 238, 206};
constexpr int kHundredthsPage = 2;
constexpr int kTeams = 208;
constexpr int kLeftArrowSlot = 1;
constexpr int kRightArrowSlot = 2;
constexpr int kBarSlot = 3;
} // namespace

CCompetitionStatsScreen::CCompetitionStatsScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    // The inherited cursor counts pages here, so the item count is the number of pages and not of
    // rows.
    m_nItemCount = kPages;
    m_bShowLeftSoftKey = 0;
    m_uSoundFlags = 0x1C;
}

void CCompetitionStatsScreen::Enter()
{
    m_nCursor = 0;
    // Without a competition the table pointers stay null, which DrawBody() tests before it reads a
    // row.
    if (const CCupLeague* pCup = GetCompetition(m_pApp))
    {
        // The order has to match kPageTitles and kValueHeaders, and the table in hundredths has to
        // stay at kHundredthsPage.
        m_apStatTable[0] = pCup->m_aGoalStats;
        m_apStatTable[1] = pCup->m_aSecondStats;
        m_apStatTable[2] = pCup->m_aRatingStats;
    }
    m_pManager->SetSpriteAnim(kLeftArrowSlot, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(kRightArrowSlot, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(kBarSlot, MENU_ANIM_FOCUS_ROW_BAR);
}

void CCompetitionStatsScreen::Leave()
{
    // The loop variable is a reference to the pointer, so the assignment clears the member array
    // and not a copy.
    for (const CCupLeague::StatEntry*& pTable : m_apStatTable)
        pTable = nullptr;
}

void CCompetitionStatsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CCompetitionStatsScreen::OnRight()
{
    m_nCursor = (m_nCursor + 1) % kPages;
}

void CCompetitionStatsScreen::OnLeft()
{
    // Adding kPages - 1 keeps the left operand of % from going negative: page 0 gives (0 + 2) % 3
    // = 2.
    m_nCursor = (m_nCursor + kPages - 1) % kPages;
}

void CCompetitionStatsScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_HUB);
}

// The sign is printed apart from the digits because integer division would lose it: -5 has the
// whole part 0 and has to read "-0.05".
void CCompetitionStatsScreen::FormatValue(int page, int value, char* szOut, int size)
{
    if (page != kHundredthsPage)
        std::snprintf(szOut, size_t(size), "%d", value);
    else
        std::snprintf(szOut, size_t(size), "%s%d.%02d", value < 0 ? "-" : "", std::abs(value) / 100,
                      std::abs(value) % 100);
}

void CCompetitionStatsScreen::DrawStatRow(CGraphics& g, const CCupLeague::StatEntry& entry, int x,
                                          int y)
{
    CDevice* pDevice = CDevice::GetInstance();
    // An entry with an id out of range leaves its row with the rank alone. The test has to come
    // before the loads, which work out record numbers from these ids.
    if (pDevice == nullptr || pDevice->m_pDatabase == nullptr || entry.uTeamId >= kTeams ||
        entry.uSquadSlot >= kSquadSize || m_pFontSmall == nullptr)
        return;
    TeamInfo team = {};
    PlayerInfo player = {};
    pDevice->LoadTeamInfo(entry.uTeamId, &team);
    // Player records are numbered team by team: slot 3 of team 2 is record 2 * kSquadSize + 3.
    pDevice->LoadClubNationalInfo(entry.uTeamId * kSquadSize + entry.uSquadSlot, &player);
    // The name field is not terminated when it is full.
    char name[kPlayerNameSize + 1];
    // The precision stops the read at the end of the field; the extra byte of the buffer holds the
    // terminator.
    std::snprintf(name, sizeof name, "%.*s", kPlayerNameSize, player.m_szName);
    char value[16];
    FormatValue(m_nCursor, entry.nValue, value, sizeof value);
    m_pFontSmall->DrawStringIfShown(g, name, x + 55, y, CFont::kLeft | CFont::kTop);
    m_pFontSmall->DrawText(g, team.m_nShortNameText, x + 145, y, CFont::kLeft | CFont::kTop);
    m_pFontSmall->DrawStringIfShown(g, value, x + 185, y, CFont::kLeft | CFont::kTop);
}

void CCompetitionStatsScreen::DrawBody(CGraphics& g)
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    const int played = pCup != nullptr ? pCup->GetPlayedRounds() : 0;
    const int c = GetLayoutColumn();
    const int x = kPanelX[c], y = kPanelY[c];
    g.m_uColor = 0xA0E0E0E0;
    m_pManager->DrawBox(g, x + 5, y + 5, kPanelWidth - 10, kPanelHeight - 10);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x, y, kPanelWidth, kPanelHeight);
    const int page = m_nCursor >= 0 && m_nCursor < kPages ? m_nCursor : 0;
    if (m_pMenuSprite != nullptr)
    {
        // PaintAnimFrame() takes an animation and a fixed frame, while PaintAnim() takes one of
        // the slots filled in Enter().
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_FOCUS_ROW_BAR, 0, kBarX[c], kBarY[c], 0);
        m_pMenuSprite->PaintAnim(g, kLeftArrowSlot, kBarX[c] + 15, kBarY[c] + 4, 1);
        m_pMenuSprite->PaintAnim(g, kRightArrowSlot, kBarX[c] + 191, kBarY[c] + 4, 0);
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_NAME_BAR, 0, kBarX[c] + 41, kBarY[c] + 2, 0);
    }
    if (m_pFontMedium != nullptr)
    {
        m_pFontMedium->SetPalette(1);
        m_pFontMedium->DrawText(g, kPageTitles[page], x + kPanelWidth / 2, kBarY[c] + 3,
                                CFont::kHCenter | CFont::kTop);
    }
    if (m_pFontSmall == nullptr)
        return;
    m_pFontSmall->SetPalette(1);
    const int anchor = CFont::kLeft | CFont::kTop;
    m_pFontSmall->DrawText(g, kRankHeader, x + 20, y + 8, anchor);
    m_pFontSmall->DrawText(g, kNameHeader, x + 55, y + 8, anchor);
    m_pFontSmall->DrawText(g, kTeamHeader, x + 145, y + 8, anchor);
    m_pFontSmall->DrawText(g, kValueHeaders[page], x + 185, y + 8, anchor);
    for (int i = 0; i < kRows; ++i)
    {
        const int rowY = y + 23 + 18 * i;
        // A single digit is enough for eight rows; from the tenth row on, '1' + i would no longer
        // be a digit.
        const char rank[2] = {char('1' + i), 0};
        m_pFontSmall->DrawStringIfShown(g, rank, x + 30, rowY, anchor);
        // Until a round has been played the rows show their ranks only.
        if (played >= 1 && m_apStatTable[page] != nullptr)
            DrawStatRow(g, m_apStatTable[page][i], x, rowY);
    }
}
