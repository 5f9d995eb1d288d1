/*
 * Shows the score, both flags and eight rows of statistics, read from the match's TeamManager at
 * each draw. Enter passes the goals to the achievements and updates the match points, while the
 * left soft key moves a running cup on and picks the next screen. The menu mode decides both the
 * target after a shootout and whether values or dashes are shown, so it is cleared only after it
 * has been read. Without a controller or team manager the screen still draws, with dashes for
 * values and no goals or flags.
 */
#include "frontend/CMatchStatsScreen.h"

#include "app/CApp.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/MatchPoints.h"
#include "game/CAchievements.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

#include <cstdio>

namespace
{
// By layout column.
constexpr int kScoreBoxX[4] = {40, 80, 40, 80};
constexpr int kScoreBoxY[4] = {65, 25, 65, 25};
constexpr int kScoreBoxWidth = 160, kScoreBoxHeight = 50;
constexpr int kStatsBoxX[4] = {30, 70, 30, 70};
constexpr int kStatsBoxY[4] = {125, 85, 125, 125};
constexpr int kStatsBoxWidth = 180, kStatsBoxHeight = 130;
constexpr int kCentreX[4] = {120, 160, 120, 160};
// A label of -1 marks the two card rows, where DrawBody puts a coloured icon instead of text.
constexpr int kRowLabels[CMatchStatsScreen::kRows] = {154, 155, 156, 157, 158, -1, -1, 159};
constexpr int kYellowRow = 5;
constexpr int kRedRow = 6;
constexpr int kFreeKickWord = 3; // the statistics word of the free kicks awarded

bool IsShown(const CFont* pFont)
{
    return pFont != nullptr && pFont->m_nHideLevel <= 5;
}

void SetFontPalette(CFont* pFont, int palette)
{
    if (pFont != nullptr && pFont->m_pSprite != nullptr)
        pFont->m_pSprite->SetPalette(palette);
}

void DrawFramedBox(CScreenManager& manager, CGraphics& g, int x, int y, int w, int h)
{
    g.m_uColor = 0xFF808080;
    manager.DrawFrame(g, x, y, w, h);
    g.m_uColor = 0xA0C0C0C0;
    // The fill is inset by 5 pixels on each side: a 160 by 50 frame holds a 150 by 40 box.
    manager.DrawBox(g, x + 5, y + 5, w - 10, h - 10);
}
} // namespace

CMatchStatsScreen::CMatchStatsScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_bShowRightSoftKey = 0;
    m_uSoundFlags = kSoundLeftSoftKey;
}

void CMatchStatsScreen::Enter()
{
    const CMatchController* pController = GetMatchController();
    const TeamManager* pTeams = pController != nullptr ? pController->m_Links.m_pManager : nullptr;
    if (pTeams == nullptr)
        return;
    // Achievements and match points are each optional, and either one works without the other.
    if (m_pApp->m_pAchievements != nullptr)
        m_pApp->m_pAchievements->OnMatchEnd(pTeams->m_aTeams[0].m_nGoals,
                                            pTeams->m_aTeams[1].m_nGoals);
    if (m_pApp->m_pMatchPoints != nullptr)
        m_pApp->m_pMatchPoints->Update();
}

void CMatchStatsScreen::Leave()
{
    m_pManager->m_nMenuMode = MENU_MODE_NONE;
}

bool CMatchStatsScreen::FinishCompetitionRound()
{
    // Uses the controller without a null check, so the caller must first know that a cup is
    // active. Each call advances the round, so it belongs to a single confirmation.
    CCupLeague& cup = GetMatchController()->m_CupLeague;
    cup.AdvanceRound();
    return cup.m_bOut != 0;
}

void CMatchStatsScreen::OnLeftSoftKey()
{
    const CMatchController* pController = GetMatchController();
    const bool bCompetition = pController != nullptr && pController->m_CupLeague.m_bActive != 0;
    // The order of the test matters: the round is advanced only when a cup is active, which also
    // implies that the controller exists.
    if (bCompetition && FinishCompetitionRound())
    {
        m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_OVER);
        return;
    }
    // The mode has to be read before it is cleared below, or a shootout would not lead back to the
    // play menu.
    if (m_pManager->m_nMenuMode == MENU_MODE_SHOOTOUT)
        m_pManager->SwitchScreenHighlighted(SCREEN_PLAY_MENU);
    else
        m_pManager->SwitchScreenHighlighted(bCompetition ? SCREEN_QUIT_MATCH : SCREEN_MAIN_MENU);
    m_pManager->m_nMenuMode = MENU_MODE_NONE;
}

void CMatchStatsScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CMatchStatsScreen::FormatValue(int row, int team, char* szOut, int size) const
{
    const CMatchController* pController = GetMatchController();
    const TeamManager* pTeams = pController != nullptr ? pController->m_Links.m_pManager : nullptr;
    // After a shootout every row shows a dash for both teams, even though the teams exist.
    if (pTeams == nullptr || m_pManager->m_nMenuMode == MENU_MODE_SHOOTOUT)
    {
        std::snprintf(szOut, size_t(size), "%s", StringInGame::GetText(kDashText));
        return;
    }
    const Team& t = pTeams->m_aTeams[team];
    const int16_t* s = t.m_anStatistics;
    switch (row)
    {
    case 0:
        std::snprintf(szOut, size_t(size), "%d(%d)", s[STAT_SHOTS], s[STAT_SHOTS_ON_TARGET]);
        break;
    case 1:
        std::snprintf(szOut, size_t(size), "%d", s[STAT_PENALTIES]);
        break;
    case 2:
        std::snprintf(szOut, size_t(size), "%d", s[kFreeKickWord]);
        break;
    case 3:
        std::snprintf(szOut, size_t(size), "%d", s[STAT_CORNERS]);
        break;
    case 4:
        std::snprintf(szOut, size_t(size), "%d(%d)", s[STAT_FOULS], s[STAT_OFFSIDES]);
        break;
    case kYellowRow:
        std::snprintf(szOut, size_t(size), "%d", s[STAT_YELLOW_CARDS]);
        break;
    case kRedRow:
        // Red cards come from the team's own counter, not from the statistics array like the other
        // counts.
        std::snprintf(szOut, size_t(size), "%d", int(t.m_nRedCards));
        break;
    default:
    {
        const int64_t a = pTeams->m_aTeams[0].m_nPossessionTime;
        // Dividing the sum by 100 first makes the next division yield a percentage: times 540 and
        // 360 give 9, and 540 / 9 = 60. A sum below 100 gives 0 here, which is replaced by 1 to
        // avoid dividing by zero.
        const int64_t total = (a + pTeams->m_aTeams[1].m_nPossessionTime) / 100;
        const int share = int(a / (total != 0 ? total : 1));
        // Team B gets the remainder, so the two figures add up to 100 despite rounding: 60% and
        // 40%.
        std::snprintf(szOut, size_t(size), "%d%%", team == 0 ? share : 100 - share);
        break;
    }
    }
}

void CMatchStatsScreen::DrawCardIcon(CGraphics& g, int cx, int y, uint32_t rgb)
{
    // Keeps the caller's opacity and replaces only the colour, so the card fades with whatever is
    // set in g.
    const uint32_t alpha = g.m_uColor & 0xFF000000;
    g.m_uColor = alpha | rgb;
    g.FillRect(cx - 3, y, 8, 10);
    // With the colour bits at zero the outline is black.
    g.m_uColor = alpha;
    g.DrawLine(cx - 3, y, cx + 5, y);
    g.DrawLine(cx - 3, y + 10, cx + 5, y + 10);
    g.DrawLine(cx - 3, y, cx - 3, y + 10);
    g.DrawLine(cx + 5, y, cx + 5, y + 10);
    // Leaves white at the same opacity, so the card colour does not run into the texts drawn next.
    g.m_uColor = alpha | 0xFFFFFF;
}

void CMatchStatsScreen::DrawBody(CGraphics& g)
{
    const int c = GetLayoutColumn();
    const int cx = kCentreX[c];
    SetFontPalette(m_pFontSmall, 1);
    SetFontPalette(m_pFontMedium, 1);
    DrawFramedBox(*m_pManager, g, kScoreBoxX[c], kScoreBoxY[c], kScoreBoxWidth, kScoreBoxHeight);
    DrawFramedBox(*m_pManager, g, kStatsBoxX[c], kStatsBoxY[c], kStatsBoxWidth, kStatsBoxHeight);
    g.m_uColor = 0xFFFFFFFF;
    const CMatchController* pController = GetMatchController();
    const TeamManager* pTeams = pController != nullptr ? pController->m_Links.m_pManager : nullptr;
    // The middle of the score box, on which the dash and the goals are centred: 65 + 25 = 90 in
    // column 0.
    const int m = kScoreBoxY[c] + kScoreBoxHeight / 2;
    const int centred = CFont::kHCenter | CFont::kVCenter;
    if (IsShown(m_pFontMedium))
    {
        // The dash needs no match data, so it is drawn even without teams.
        m_pFontMedium->DrawString(g, "-", cx, m, centred);
        if (pTeams != nullptr)
        {
            m_pFontMedium->DrawNumber(g, pTeams->m_aTeams[0].m_nGoals, cx - 20, m, centred);
            m_pFontMedium->DrawNumber(g, pTeams->m_aTeams[1].m_nGoals, cx + 20, m, centred);
        }
    }
    if (pTeams != nullptr)
    {
        m_pManager->DrawBigFlag(g, pTeams->m_aTeams[0].m_nTeamId, cx - 64, m - 10, 0);
        m_pManager->DrawBigFlag(g, pTeams->m_aTeams[1].m_nTeamId, cx + 36, m - 10, 0);
    }
    const int top = CFont::kHCenter | CFont::kTop;
    for (int k = 0; k < kRows; ++k)
    {
        // Rows are 15 pixels apart, starting 8 below the box's top: in column 0 the last one is at
        // 125 + 8 + 105 = 238, inside a box that ends at 255.
        const int y = kStatsBoxY[c] + 8 + 15 * k;
        g.m_uColor = 0xFFFFFFFF;
        if (k == kYellowRow || k == kRedRow)
            DrawCardIcon(g, cx, y, k == kYellowRow ? 0xFFFF00 : 0xFF0000);
        // Checked after the icon, so the cards are still drawn when the small font is hidden.
        if (!IsShown(m_pFontSmall))
            continue;
        if (kRowLabels[k] >= 0)
            m_pFontSmall->DrawText(g, kRowLabels[k], cx, y, top);
        // Room enough for the longest form, two 16-bit counts as in "12(5)", which takes at most
        // 14 characters and the terminator.
        char szValue[24];
        for (int team = 0; team < 2; ++team)
        {
            FormatValue(k, team, szValue, sizeof szValue);
            // Team A's values stand 70 pixels left of the labels, team B's 70 pixels right.
            m_pFontSmall->DrawString(g, szValue, team == 0 ? cx - 70 : cx + 70, y, top);
        }
    }
}
