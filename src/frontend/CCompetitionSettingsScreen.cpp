/*
 * Edits half length, difficulty and kind of draw as value indices in m_anSettingValue, one per
 * row. Enter sets the starting values and decides how many draws the chosen competition allows,
 * and OnLeft and OnRight step through them. Nothing leaves the screen until OnLeftSoftKey, which
 * gives the first two values to the competition and passes the draw on as the manager's menu mode.
 * Going back drops the edits, since the next Enter starts from the defaults again.
 */
#include "frontend/CCompetitionSettingsScreen.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/CompetitionScreens.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/competition/CCupLeague.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

#include <algorithm>

namespace
{
constexpr int kLengthRow = 0;
constexpr int kDifficultyRow = 1;
constexpr int kDrawRow = 2;
constexpr int kRowStep = 24;
constexpr int kFixedGroups = 2;
} // namespace

CCompetitionSettingsScreen::CCompetitionSettingsScreen(CScreenManager* pManager)
    : CMenuScreen(pManager)
{
    m_nItemCount = kRows;
}

void CCompetitionSettingsScreen::Enter()
{
    std::fill(std::begin(m_anSettingValue), std::end(m_anSettingValue), 0);
    m_pManager->SetSpriteAnim(1, MENU_ANIM_FOCUS_ROW_BAR);
    m_pManager->SetSpriteAnim(2, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(3, MENU_ANIM_VALUE_ARROW);
    // Leagues are drawn at random; the nations cup and its qualifying offer the fixed groups
    // too, and start on them.
    const CCupLeague* pCup = GetCompetition(m_pApp);
    const int type = pCup != nullptr ? pCup->m_nType : CCupLeague::kNone;
    SettingRow& draw = m_aSettingRow[kDrawRow];
    // Sets how many draws can be chosen: three for these competitions, one for leagues and two for
    // the other cups. The count is written on every path because the row keeps it from one visit
    // to the next.
    if ((pCup != nullptr && pCup->m_bVariant != 0) || type == CCupLeague::kFinals)
    {
        m_anSettingValue[kDrawRow] = kFixedGroups;
        draw.nValueCount = 3;
    }
    else
        draw.nValueCount = type >= CCupLeague::kFirstLeague ? 1 : 2;
    // The application's defaults are limited to 0 to 2 before they serve as value indices.
    m_anSettingValue[kLengthRow] = std::clamp(m_pApp->m_nDefaultHalfLength, 0, 2);
    m_anSettingValue[kDifficultyRow] = std::clamp(m_pApp->m_nDefaultSetting2, 0, 2);
}

void CCompetitionSettingsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CCompetitionSettingsScreen::OnLeft()
{
    if (m_nCursor < 0 || m_nCursor >= kRows)
        return;
    const int count = m_aSettingRow[m_nCursor].nValueCount;
    // Wraps backwards without going negative: with three values, 0 becomes (0 + 3 - 1) % 3 = 2. A
    // row with a single value stays at 0, and a count of 0 would divide by zero.
    m_anSettingValue[m_nCursor] = (m_anSettingValue[m_nCursor] + count - 1) % count;
}

void CCompetitionSettingsScreen::OnRight()
{
    if (m_nCursor < 0 || m_nCursor >= kRows)
        return;
    const int count = m_aSettingRow[m_nCursor].nValueCount;
    m_anSettingValue[m_nCursor] = (m_anSettingValue[m_nCursor] + 1) % count;
}

void CCompetitionSettingsScreen::OnLeftSoftKey()
{
    if (CCupLeague* pCup = GetCompetition(m_pApp))
        pCup->SetMatchSettings(m_anSettingValue[kLengthRow], m_anSettingValue[kDifficultyRow]);
    // The draw is not part of SetMatchSettings; it travels in the menu mode, which must be set
    // before the switch to the team selection.
    m_pManager->m_nMenuMode = kDrawModes[std::clamp(m_anSettingValue[kDrawRow], 0, 2)];
    m_pManager->SwitchScreenHighlighted(SCREEN_TEAM_SELECT);
}

void CCompetitionSettingsScreen::OnRightSoftKey()
{
    if (const CCupLeague* pCup = GetCompetition(m_pApp))
        m_pManager->BackToCompetitionChoice(*pCup);
}

void CCompetitionSettingsScreen::DrawBody(CGraphics& g)
{
    if (m_pMenuSprite == nullptr)
        return;
    const int w = m_pApp->m_nScreenWidth;
    const int bw = m_pMenuSprite->GetAnimFrameWidth(MENU_ANIM_ROW_BAR);
    const int c = (w - bw) / 2;
    const int y1 = (m_pApp->m_nScreenHeight - kRowStep * kRows) / 2;
    g.m_uColor = 0xFF808080;
    // The frame reaches 4 pixels beyond the box on all sides. With a width of 240 and a bar of
    // 200, c is 20, the frame runs from 11 to 229 and the box from 15 to 225.
    m_pManager->DrawFrame(g, c - 9, y1 - 14, w - 2 * c + 18, kRowStep * kRows + 18);
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, c - 5, y1 - 10, w - 2 * c + 10, kRowStep * kRows + 10);
    g.m_uColor = 0xFFFFFFFF;
    if (m_pFontSmall != nullptr)
        m_pFontSmall->SetPalette(1);
    for (int r = 0; r < kRows; ++r)
    {
        const int t = kRowStep * r + y1 - 5;
        if (r == m_nCursor)
        {
            m_pMenuSprite->PaintAnim(g, 1, c, t, 0);
            // The arrows appear only where there is something to change, so the draw row of a
            // league shows none.
            if (m_aSettingRow[r].nValueCount > 1)
            {
                m_pMenuSprite->PaintAnim(g, 2, c + 93, t + 4, 1);
                m_pMenuSprite->PaintAnim(g, 3, c + 191, t + 4, 0);
            }
        }
        else
            m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_ROW_BAR, 0, c, t, 0);
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_VALUE_BOX, 0, c + 94, t + 2, 0);
        if (m_pFontSmall == nullptr)
            continue;
        const SettingRow& row = m_aSettingRow[r];
        // Limited by the row's own count, so the text read below cannot come from beyond that
        // row's values.
        const int value = std::clamp(m_anSettingValue[r], 0, row.nValueCount - 1);
        m_pFontSmall->DrawText(g, kSettingTexts[row.nFirstText], c + 6, t + 4,
                               CFont::kLeft | CFont::kTop);
        // A row's texts lie together, first its label and then its values: with a first text of 8,
        // value 2 is entry 8 + 1 + 2 = 11.
        m_pFontSmall->DrawText(g, kSettingTexts[row.nFirstText + 1 + value], c + 96, t + 4,
                               CFont::kLeft | CFont::kTop);
    }
}
