/*
 * Lets the player step through formations and attack/defence balances and stores the choice on
 * confirming. Enter reads both from the human team and its manager unless the player returns from
 * the line-up, and OnLeft and OnRight then step them with wrap-around. A formation step reaches
 * the team at once through ShowFormation, while a balance step stays in this object until
 * OnLeftSoftKey writes it outside a match. OnRightSoftKey therefore has only the formation to
 * undo, from m_nKeptFormation. LoadStep must fetch the mini-map before Enter can show a formation.
 */
#include "frontend/CTacticsScreen.h"

#include "app/CApp.h"
#include "app/CDisplay.h"
#include "app/StringInGame.h"
#include "frontend/CFormationMiniMap.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

#include <cstdio>

// The stored setting is one of these attack shares, not its index. DrawBody gives the rest to
// defence: 70 makes gauges of 70 and 30.
const int CTacticsScreen::kBalanceValues[kBalanceCount] = {0, 30, 50, 70, 100};

namespace
{
constexpr int kBalanceNames[CTacticsScreen::kBalanceCount] = {213, 214, 215, 216, 217};
constexpr int kRowLabels[2] = {51, 1056};
constexpr int kAttackGaugeText = 3;
constexpr int kDefenceGaugeText = 4;
constexpr int kSelectorSlot = 4;
constexpr int kRightArrowSlot = 1;
constexpr int kLeftArrowSlot = 2;
constexpr int kRowStep = 40;
// Adds 25 to the green byte of an ARGB colour. Ten steps make 250, so green never carries into
// red.
constexpr int kGaugeCellStep = 0x1900;

int FrameWidthOfAnim(const CSprite& sprite, int anim)
{
    return sprite.GetFrameWidth(sprite.GetAnimFrameFrame(anim, 0));
}
} // namespace

int CTacticsScreen::LoadStep()
{
    // The manager lends the map, so it is fetched once and not deleted here.
    if (m_pMiniMap == nullptr)
        m_pMiniMap = m_pManager->GetFormationMiniMap();
    return 1;
}

// Null without a match controller or team manager, so callers test the result before using it.
Team* CTacticsScreen::GetHumanTeam() const
{
    CMatchController* pController = GetMatchController();
    if (pController == nullptr || pController->m_Links.m_pManager == nullptr)
        return nullptr;
    return &pController->m_Links.m_pManager->m_aTeams[pController->m_CupLeague.GetHumanSide()];
}

// The team index goes in before SetFormation, which is passed only the formation. Without a map
// nothing happens, so the team's formation stays as it was.
void CTacticsScreen::ShowFormation(int formation)
{
    if (m_pMiniMap == nullptr)
        return;
    const CMatchController* pController = GetMatchController();
    m_pMiniMap->m_nTeam = pController != nullptr ? pController->m_CupLeague.GetHumanSide() : 0;
    m_pMiniMap->SetFormation(formation);
}

void CTacticsScreen::Enter()
{
    m_nItemCount = 2;
    m_nCursor = 0;
    const Team* pHuman = GetHumanTeam();
    // Coming back from the line-up keeps the picks and the kept formation from the earlier visit.
    if (m_pManager->m_nPreviousScreen != SCREEN_LINEUP && pHuman != nullptr)
    {
        const int chosen = pHuman->m_nDefaultFormation;
        // An index past the last formation falls back to 0, because it later selects a formation
        // record.
        m_nFormation = chosen < kFormationCount ? chosen : 0;
        const int setting = GetMatchController()->m_Links.m_pManager->m_nLevelSetting;
        // Turns the stored share back into an index: 70 is found at i = 3. A setting that matches
        // no entry leaves index 0.
        m_nBalance = 0;
        for (int i = 0; i < kBalanceCount; ++i)
            if (kBalanceValues[i] == setting)
                m_nBalance = i;
        // Must be read before ShowFormation below loads another formation into the team.
        m_nKeptFormation = pHuman->m_nFormation;
    }
    ShowFormation(m_nFormation);
    m_pManager->SetSpriteAnim(kSelectorSlot, MENU_ANIM_FOCUS_ROW_BAR);
    m_pManager->SetSpriteAnim(kRightArrowSlot, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(kLeftArrowSlot, MENU_ANIM_VALUE_ARROW);
}

void CTacticsScreen::OnLeft()
{
    if (m_nCursor == ROW_FORMATION)
    {
        // Adding the count less one keeps the dividend from going negative, so formation 0 steps
        // back to the last one.
        m_nFormation = (m_nFormation + kFormationCount - 1) % kFormationCount;
        ShowFormation(m_nFormation);
    }
    else
        m_nBalance = (m_nBalance + kBalanceCount - 1) % kBalanceCount;
}

void CTacticsScreen::OnRight()
{
    if (m_nCursor == ROW_FORMATION)
    {
        m_nFormation = (m_nFormation + 1) % kFormationCount;
        ShowFormation(m_nFormation);
    }
    else
        m_nBalance = (m_nBalance + 1) % kBalanceCount;
}

void CTacticsScreen::OnLeftSoftKey()
{
    Team* pHuman = GetHumanTeam();
    // During a match the default formation and level setting stay untouched; the formation itself
    // has already reached the team through ShowFormation.
    if (m_pManager->m_nMenuMode != MENU_MODE_IN_MATCH && pHuman != nullptr)
    {
        pHuman->m_nDefaultFormation = uint8_t(m_nFormation);
        GetMatchController()->m_Links.m_pManager->m_nLevelSetting = kBalanceValues[m_nBalance];
    }
    // Confirming moves the point that a later back returns to.
    m_nKeptFormation = m_nFormation;
    m_pManager->SwitchScreenHighlighted(SCREEN_LINEUP);
}

void CTacticsScreen::OnRightSoftKey()
{
    // Formations only looked at do not stay with the team.
    ShowFormation(m_nKeptFormation);
    if (m_pManager->m_nMenuMode == MENU_MODE_IN_MATCH)
    {
        m_pApp->SetScreenSize(m_pApp->m_pDisplay != nullptr && m_pApp->m_pDisplay->IsLandscape());
        m_pManager->SwitchScreenHighlighted(SCREEN_PAUSE_MENU);
    }
    else
        m_pManager->SwitchScreenHighlighted(SCREEN_KIT_SELECT);
}

void CTacticsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CTacticsScreen::DrawGauge(CGraphics& g, int x, int y, int value, bool bReversed)
{
    // Clears the colour but keeps the caller's alpha for the lines. The gauge leaves m_uColor at
    // this black, so the caller must set its own colour again.
    g.m_uColor &= 0xFF000000;
    const uint32_t black = g.m_uColor;
    g.DrawLine(x, y, x + 62, y);
    g.DrawLine(x, y + 7, x + 62, y + 7);
    g.DrawLine(x, y, x, y + 7);
    g.DrawLine(x + 62, y, x + 62, y + 7);
    // Rounds down to whole cells: 30 fills three, a value below 10 none.
    const int filled = value / 10;
    const uint32_t base = bReversed ? 0xFFFFFF00 : 0xFF0000FF;
    const int step = bReversed ? -kGaugeCellStep : kGaugeCellStep;
    for (int i = 0; i < 10; ++i)
    {
        const int cx = x + 2 + 6 * i;
        if (i < filled)
        {
            // 64 bits hold the unsigned base and a negative step together. Reversed, the cells run
            // from 0xFFFFE600 to 0xFFFF0500, otherwise from 0xFF0019FF to 0xFF00FAFF.
            g.m_uColor = uint32_t(int64_t(base) + int64_t(step) * (i + 1));
            g.FillRect(cx, y + 1, 5, 6);
        }
        // Empty cells get their border too. Neighbours share a line, since cx + 5 is the next
        // cell's cx - 1.
        g.m_uColor = black;
        g.DrawLine(cx - 1, y, cx + 5, y);
        g.DrawLine(cx - 1, y + 7, cx + 5, y + 7);
        g.DrawLine(cx - 1, y, cx - 1, y + 7);
        g.DrawLine(cx + 5, y, cx + 5, y + 7);
    }
}

void CTacticsScreen::DrawBackground(CGraphics& g)
{
    CMenuScreen::DrawBackground(g);
    // DrawBody works out the same centring from 182, so the two must change together.
    const int bx = (m_pApp->m_nScreenWidth - 230) / 2;
    const int by = (m_pApp->m_nScreenHeight - 182) / 2;
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, bx, by + 8, 229, 89);
    m_pManager->DrawFrame(g, bx, by + 103, 229, 88);
    g.m_uColor = 0xA0E0E0E0;
    m_pManager->DrawBox(g, bx + 4, by + 12, 221, 81);
    g.m_uColor = 0xA0FFFFFF;
    g.FillRect(bx + 114, by + 12, 2, 82);
    g.FillRect(bx + 116, by + 52, 111, 2);
    m_pManager->DrawBox(g, bx + 4, by + 107, 221, 80);
}

void CTacticsScreen::DrawBody(CGraphics& g)
{
    const int by = (m_pApp->m_nScreenHeight - 182) / 2;
    const int cx = m_pApp->m_nScreenWidth / 2;
    g.m_uColor = 0xFFFFFFFF;
    if (m_pFontMedium != nullptr && m_pFontMedium->m_pSprite != nullptr)
        m_pFontMedium->m_pSprite->SetPalette(1);
    // On an even screen width cx - 111 is bx + 4 of DrawBackground, so the map ends just before
    // the divider at bx + 114.
    if (m_pMiniMap != nullptr)
        m_pMiniMap->Draw(g, cx - 111, by + 12, 109, 81, -1);
    CFont* pFont = m_pFontMedium;
    const int anchorTop = CFont::kHCenter | CFont::kTop;
    const int anchorNumber = CFont::kRight | CFont::kBottom;
    const int v = kBalanceValues[m_nBalance];
    if (pFont != nullptr)
    {
        pFont->DrawText(g, kAttackGaugeText, cx + 54, by + 18, anchorTop);
        pFont->DrawText(g, kDefenceGaugeText, cx + 54, by + 59, anchorTop);
        pFont->DrawNumber(g, v, cx + 106, by + 45, anchorNumber);
    }
    DrawGauge(g, cx + 15, by + 37, v, true);
    g.m_uColor = 0xFFFFFFFF;
    if (pFont != nullptr)
        pFont->DrawNumber(g, 100 - v, cx + 106, by + 89, anchorNumber);
    DrawGauge(g, cx + 15, by + 79, 100 - v, false);
    if (m_pMenuSprite != nullptr)
    {
        const int w14 = FrameWidthOfAnim(*m_pMenuSprite, MENU_ANIM_NAME_BAR);
        const int w16 = FrameWidthOfAnim(*m_pMenuSprite, MENU_ANIM_FOCUS_ROW_BAR);
        for (int i = 0; i < 2; ++i)
        {
            // The name bars land at by + 127 and by + 167; the values drawn at the end sit two
            // pixels below those tops.
            const int rowY = by + 8 + kRowStep * i;
            g.m_uColor = 0xFFFFFFFF;
            if (i == m_nCursor)
            {
                m_pMenuSprite->PaintAnim(g, kSelectorSlot, cx - w16 / 2, rowY + 117, 0);
                // Starts just past the bar's right edge. Subtracting the half keeps odd widths
                // right: a bar of 101 runs from cx - 50 to cx + 51.
                m_pMenuSprite->PaintAnim(g, kRightArrowSlot, cx + w14 - w14 / 2 + 1, rowY + 121, 0);
                m_pMenuSprite->PaintAnim(g, kLeftArrowSlot, cx - w14 / 2 - 1, rowY + 121, 1);
            }
            else
            {
                g.m_uColor = 0xA0FFFFFF;
                m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_ROW_BAR, 0, cx - w16 / 2, rowY + 117, 0);
            }
            g.m_uColor = 0xFFFFFFFF;
            m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_NAME_BAR, 0, cx - w14 / 2, rowY + 119, 0);
            if (pFont != nullptr)
                pFont->DrawText(g, kRowLabels[i], cx, rowY + 102, anchorTop);
        }
    }
    if (pFont == nullptr)
        return;
    const CMatchController* pController = GetMatchController();
    if (pController != nullptr)
    {
        const char* d = pController->GetFormationRecord(m_nFormation)->m_acName;
        char szName[16];
        // The record's name must begin with four characters: 4312 becomes 4-3-1-2, eight bytes
        // with the terminator.
        std::snprintf(szName, sizeof szName, "%c-%c-%c-%c", d[0], d[1], d[2], d[3]);
        pFont->DrawString(g, szName, cx, by + 129, anchorTop);
    }
    pFont->DrawText(g, kBalanceNames[m_nBalance], cx, by + 169, anchorTop);
}
