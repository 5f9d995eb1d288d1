// CMatchScene: the HUD drawn over the match by DrawHud: the score bar and the shoot-out
// tally with the league flags, the letterbox, the intro panels with the line-ups, and the
// arrows and names over the human's players.
#include "match/CMatchScene.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/FrontendPictures.h"
#include "game/CMatchController.h"
#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"
#include "match/CMatchCamera.h"
#include "match/HudDrawing.h"
#include "match/MatchCaption.h"

#include <cstdio>
#include <cstring>

namespace
{
// The top byte is the opacity: the bar lets the match show through, kBlack does not.
constexpr uint32_t kBarColour = 0xA0333333;
constexpr uint32_t kBlack = 0xFF000000;
constexpr int kTeamNameText = 426;
constexpr int kShortNameText = 634;
constexpr int kSkipText = 947;
constexpr int kFormationText = 298;
constexpr int kAgeText = 80;
constexpr int kRoleText = 5;
constexpr int kStadiumNameText = 16;
constexpr int kStadiums = 9;
constexpr int kWeatherTexts[3] = {25, 118, 119};
constexpr int kLetterbox = 35;
// Short-name ids where the flag atlases begin, and the atlases' pictures.
constexpr int kFlagThresholds[7] = {634, 720, 740, 760, 780, 800, 818};
// In the order of kFlagThresholds: the group found there is the index here.
constexpr const char* kFlagPictures[7] = {"menu_flag_national.gtx", "menu_flag_England.gtx",
                                          "menu_flag_Italian.gtx",  "menu_flag_French.gtx",
                                          "menu_flag_Spanish.gtx",  "menu_flag_Bungesliga.gtx",
                                          "menu_flag_other.gtx"};
// The skip text by layout column.
constexpr int kSkipX[4] = {235, 315, 5, 5};
// HudLayoutColumn picks the column, so these four tables must keep the same order.
constexpr int kSkipY[4] = {295, 13, 13, 217};
constexpr int kSkipAnchor[4] = {CFont::kRight, CFont::kRight, CFont::kLeft, CFont::kLeft};
constexpr int kSkipReplayLift[4] = {25, 0, -25, 0};
// The intro panels' ticks.
constexpr int kVersusStart = 150;
constexpr int kVersusNames = 191;
constexpr int kFirstLineup = 300;
constexpr int kSecondLineup = 750;
constexpr int kIntroEnd = 1150;
// The last tick of the first line-up gives (749 - 300) / 34 = 13 and of the second (1149 - 750) /
// 30 = 13, so both teams run through the same steps.
constexpr int kFirstLineupStep = 34;
constexpr int kSecondLineupStep = 30;

// Match types that show neither the score bar nor the shoot-out tally.
bool IsTrainingType(int type)
{
    return type == 5 || type == 7 || type == 8;
}

void Palette(CFont* pFont, int palette)
{
    if (pFont != nullptr)
        pFont->SetPalette(palette);
}

// A player's name, terminated.
void NameOf(const Player& player, char (&szName)[kPlayerNameSize + 1])
{
    // The stored name may fill all its bytes without an end mark; the cleared extra byte ends the
    // copy. A player without a record gets an empty name.
    std::memset(szName, 0, sizeof szName);
    if (player.m_pInfo != nullptr)
        std::memcpy(szName, player.m_pInfo->m_szName, kPlayerNameSize);
}
} // namespace

void CMatchScene::FormatClock(int32_t clock, char* szOut, int size)
{
    // The clock counts 6000 to the minute and 100 to the second: 16550 gives 02:45. A negative
    // clock shows 00:00.
    const int32_t c = clock < 0 ? 0 : clock;
    std::snprintf(szOut, size_t(size), "%02d:%02d", int(c / 6000), int(c % 6000 / 100));
}

void CMatchScene::LeagueFlagOf(int shortNameId, int& group, int& row)
{
    // Takes the last atlas whose first id is not above the given one: 745 falls in the atlas from
    // 740, row 5. The first atlas starts at row 1, so 634 gives row 1. An id well below 634 gives
    // a negative row, which DrawLeagueFlag refuses.
    group = 0;
    for (int g = 0; g < 7; ++g)
        if (shortNameId >= kFlagThresholds[g])
            group = g;
    row = shortNameId - kFlagThresholds[group] + (group == 0 ? 1 : 0);
}

void CMatchScene::LoadLeagueFlag(int team)
{
    int group = 0, row = 0;
    // Short names lie in team order from 634, so team id 100 becomes 734: the second atlas, row
    // 14.
    LeagueFlagOf(m_pMatch->m_pTeamManager->m_aTeams[team].m_nTeamId + kShortNameText, group, row);
    m_anLeagueFlagIndex[team] = row;
    m_apLeagueFlags[team] = LoadPalettedPicture(kFlagPictures[group], group == 0);
}

void CMatchScene::DrawLeagueFlag(CGraphics& g, int team, int x, int y)
{
    const CPalettedImage* pAtlas = m_apLeagueFlags[team].get();
    const int row = m_anLeagueFlagIndex[team];
    // Draws nothing without a picture, or when the row would lie outside it.
    if (pAtlas == nullptr || row < 0 || (row + 1) * CScreenManager::kFlagHeight > pAtlas->m_uHeight)
        return;
    g.DrawRegion(*pAtlas, 0, row * CScreenManager::kFlagHeight, CScreenManager::kFlagWidth,
                 CScreenManager::kFlagHeight, 0, x, y, 0);
}

void CMatchScene::DrawShootoutMark(CGraphics& g, int result, int x, int y)
{
    if (m_pApp->m_pFontMedium != nullptr)
        m_pApp->m_pFontMedium->DrawStringIfShown(g, result == 1 ? "O" : "X", x, y,
                                                 CFont::kHCenter | CFont::kVCenter);
}

void CMatchScene::DrawScoreBar(CGraphics& g)
{
    const TeamManager& teams = *m_pMatch->m_pTeamManager;
    CFont* pFont = m_pApp->m_pFontMedium;
    g.m_uColor = kBarColour;
    g.FillRect(18, 2, 131, 14);
    // Black, opaque: the flags and digits are not blended; the digits in the light palette.
    g.m_uColor = kBlack;
    Palette(pFont, 0);
    DrawLeagueFlag(g, 0, 60, 2);
    DrawLeagueFlag(g, 1, 108, 2);
    char szText[32];
    FormatClock(teams.m_Context.m_nClock, szText, sizeof szText);
    if (pFont != nullptr)
        pFont->DrawStringIfShown(g, szText, 20, 4, 0);
    // Team A's goals after its flag, team B's before its own: the five spaces between them
    // would put B's on its flag in our font.
    if (pFont == nullptr)
        return;
    std::snprintf(szText, sizeof szText, "%d", int(teams.m_aTeams[0].m_nGoals));
    pFont->DrawStringIfShown(g, szText, 87, 4, 0);
    std::snprintf(szText, sizeof szText, "%d", int(teams.m_aTeams[1].m_nGoals));
    // Anchored at its right edge, so a second digit grows to the left, away from the flag at 108.
    pFont->DrawStringIfShown(g, szText, 106, 4, CFont::kRight);
}

void CMatchScene::DrawShootoutTally(CGraphics& g)
{
    const MatchContext& c = m_pMatch->m_pTeamManager->m_Context;
    CFont* pFont = m_pApp->m_pFontMedium;
    g.m_uColor = kBarColour;
    g.FillRect(18, 3, 120, 31);
    g.m_uColor = kBlack;
    DrawLeagueFlag(g, 0, 19, 4);
    DrawLeagueFlag(g, 1, 19, 19);
    Palette(pFont, 0);
    // Five kicks a side make a round. After the tenth the remainder is 0 and the rows start again
    // empty; the marks are then read from slot 0 once more.
    const int shown = c.m_nShootoutKicks % 10;
    for (int k = 0; k < 5; ++k)
    {
        const int x = 51 + 15 * k;
        // Kicks alternate, so even slots fill the first team's row and odd slots the second's.
        // With three kicks shown, slots 0 and 2 stand above and slot 1 below.
        if (2 * k < shown)
            DrawShootoutMark(g, c.m_anShootout[2 * k], x, 11);
        if (2 * k + 1 < shown)
            DrawShootoutMark(g, c.m_anShootout[2 * k + 1], x, 26);
    }
    if (pFont == nullptr)
        return;
    const TeamManager& teams = *m_pMatch->m_pTeamManager;
    char szGoals[16];
    std::snprintf(szGoals, sizeof szGoals, "%d", int(teams.m_aTeams[0].m_nGoals));
    pFont->DrawStringIfShown(g, szGoals, 127, 11, CFont::kHCenter | CFont::kVCenter);
    std::snprintf(szGoals, sizeof szGoals, "%d", int(teams.m_aTeams[1].m_nGoals));
    pFont->DrawStringIfShown(g, szGoals, 127, 26, CFont::kHCenter | CFont::kVCenter);
}

void CMatchScene::DrawLetterbox(CGraphics& g)
{
    const MatchContext& c = m_pMatch->m_pTeamManager->m_Context;
    const int state = c.m_nState, t = c.m_nStateTicks;
    const bool bReplay = m_pMatch->m_bReplay != 0;
    // Shown in the intro state and the two after it, at the end of a period, late in a card, in
    // ticks 10 to 299 of a goal, and throughout a replay.
    const bool bShown = (state >= MATCH_INTRO && state <= MATCH_INTRO + 2) ||
                        state == MATCH_PERIODEND || (state == MATCH_CARD && t > 80) ||
                        (state == MATCH_GOAL && t >= 10 && t <= 299) || bReplay;
    if (!bShown)
        return;
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    g.m_uColor = kBlack;
    g.FillRect(0, 0, W, kLetterbox);
    g.FillRect(0, H - kLetterbox, W, kLetterbox);
    CFont* pFont = m_pApp->m_pFontMedium;
    // The skip text waits out the first 50 ticks of a period's end, although the bars are already
    // there.
    if (pFont != nullptr && !(state == MATCH_PERIODEND && t < 50))
    {
        const int col = HudLayoutColumn(m_pApp);
        // The lift is subtracted from y: in column 0 the text moves from 295 to 270, in column 2
        // from 13 down to 38.
        const int lift = m_nReplayMode != 0 ? kSkipReplayLift[col] : 0;
        pFont->SetPalette(0);
        pFont->DrawText(g, kSkipText, kSkipX[col], kSkipY[col] - lift, kSkipAnchor[col]);
    }
    if (bReplay && m_pApp->m_pFontLarge != nullptr)
    {
        m_pApp->m_pFontLarge->SetPalette(0);
        m_pApp->m_pFontLarge->DrawStringIfShown(g, "R", 5, 5, 0);
    }
}

void CMatchScene::DrawIntro(CGraphics& g)
{
    const MatchContext& c = m_pMatch->m_pTeamManager->m_Context;
    const int t = c.m_nStateTicks;
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    CFont* pFont = m_pApp->m_pFontMedium;
    const TeamManager& teams = *m_pMatch->m_pTeamManager;
    g.m_uColor = kBlack;
    // The state's tick alone picks the panel: weather and stadium before 150, the two teams before
    // 300, one line-up before 750, the other before 1150, then the caption.
    if (t < kVersusStart)
    {
        const CMatchController& controller = *m_pMatch->m_pController;
        // An unknown weather falls back to 0, since the value indexes both the text table and the
        // sprite. Sprite frame 0 is the panel under the stadium name, so weather frames start at
        // 1.
        const int weather =
            controller.m_nWeather >= 0 && controller.m_nWeather <= 2 ? controller.m_nWeather : 0;
        const int h = m_pWeatherSprite->GetFrameHeight(weather + 1);
        m_pWeatherSprite->PaintFrame(g, weather + 1, 10, H - h - 3, 0);
        m_pWeatherSprite->PaintFrame(g, 0, W - m_pWeatherSprite->GetFrameWidth(0) - 10, 3, 0);
        if (pFont == nullptr)
            return;
        pFont->SetPalette(0);
        pFont->DrawText(g, kWeatherTexts[weather], 69, H - 21, CFont::kHCenter | CFont::kTop);
        pFont->DrawNumber(g, m_nIntroFigureA, 120, H - 21, CFont::kLeft | CFont::kTop);
        char szFigure[16];
        std::snprintf(szFigure, sizeof szFigure, "%d", int(m_nIntroFigureB));
        pFont->DrawStringIfShown(g, szFigure, 166, H - 21, CFont::kRight | CFont::kTop);
        const int stadium = controller.m_nStadium;
        if (stadium >= 0 && stadium < kStadiums)
            pFont->DrawText(g, kStadiumNameText + stadium, W - 74, 8,
                            CFont::kHCenter | CFont::kTop);
    }
    else if (t < kFirstLineup)
    {
        const int x0 = (W - 240) / 2;
        m_pVsGoalSprite->PaintAnim(g, 0, x0, 0, 0);
        // The animation plays by itself for 41 ticks before the flags and names join it.
        if (t < kVersusNames)
            return;
        CScreenManager& manager = *m_pApp->m_pScreenManager;
        manager.DrawTeamFlag(g, teams.m_aTeams[0].m_nTeamId, x0 + 15, 92);
        manager.DrawTeamFlag(g, teams.m_aTeams[1].m_nTeamId, x0 + 203, 156);
        if (pFont == nullptr)
            return;
        pFont->SetPalette(1);
        pFont->DrawText(g, teams.m_aTeams[0].m_nTeamId + kTeamNameText, x0 + 38, 92,
                        CFont::kLeft | CFont::kTop);
        pFont->DrawText(g, teams.m_aTeams[1].m_nTeamId + kTeamNameText, x0 + 202, 156,
                        CFont::kRight | CFont::kTop);
    }
    else if (t < kSecondLineup)
        DrawLineup(g, 0, (t - kFirstLineup) / kFirstLineupStep);
    else if (t < kIntroEnd)
        DrawLineup(g, 1, (t - kSecondLineup) / kSecondLineupStep);
    else if (m_pCaption != nullptr)
        m_pCaption->Update();
}

// Draws one team on the small court and, in the strip below, what the step announces: 0 the team,
// 1 its formation, from 2 on one player a step.
void CMatchScene::DrawLineup(CGraphics& g, int team, int step)
{
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    const int x0 = (W - 184) / 2, y0 = (H - 170) / 2;
    g.m_uColor = 0xA0FFFFFF;
    m_pCourtSprite->PaintFrame(g, 0, x0, y0, 0);
    // The court is a trapezium, 124 wide at the top and 184 at the bottom. The device's projection
    // is replaced and not restored here, so later users of it find these values.
    if (CDevice* pDevice = CDevice::GetInstance())
        pDevice->m_MiniMapProjection =
            MiniMapProjection{x0, y0, 184, 110, x0 + 30, y0, 124, x0, y0 + 105, 184, 0, 0};
    const Team& side = m_pMatch->m_pTeamManager->m_aTeams[team];
    for (int i = 0; i < kTeamPlayers; ++i)
    {
        const Player& p = side.m_aPlayers[i];
        const int c = p.m_aZone[0], a = p.m_aZone[1];
        // The first zone value gives the depth down the court: 16 is the top edge, 0 gives 8 * 105
        // * 64 / 1056 = 50 and -16 gives 101.
        const int d = (16 - (c + 16) / 2) * 105 * 64 / 1056;
        // The court's width at that depth, so players close up toward the narrow top: at depth 50
        // it is 152. A second zone value of 4 then lies 28 right of the middle, 0 exactly on it.
        const int u = ((105 - d) * 124 + d * 184) / 105;
        const int y = y0 + d;
        const int x = ((u * a * 64 / 672) >> 1) + 92 + x0;
        const int line = p.m_nLine >= 0 && p.m_nLine <= 3 ? p.m_nLine : 0;
        if (m_pMenuSprite == nullptr)
            continue;
        g.m_uColor = kBlack;
        // The player being announced is animated, the others stand still. In steps 0 and 1 the
        // index is negative and nobody is picked out.
        if (i == step - 2)
            m_pMenuSprite->PaintAnim(g, line, x - 3, y - 3, 0);
        else
            m_pMenuSprite->PaintAnimFrame(g, 22 + line, 0, x - 3, y - 3, 0);
    }
    g.m_uColor = kBlack;
    // One pixel larger than the strip on each side, so only its top and bottom lines fall on the
    // screen.
    g.DrawRect(-1, H - 66, W + 1, 31);
    g.m_uColor = 0xFFFF6C0C;
    g.FillRect(0, H - 65, W, 30);
    g.m_uColor = kBlack;
    if (m_pPhotoSprite != nullptr)
        m_pPhotoSprite->PaintAnimFrame(g, 0, 0, 5, H - 105, 0);
    CFont* pFont = m_pApp->m_pFontMedium;
    if (pFont == nullptr)
        return;
    pFont->SetPalette(0);
    const int y = H - 55;
    constexpr int kLeftTop = CFont::kLeft | CFont::kTop;
    if (step == 0)
    {
        m_pApp->m_pScreenManager->DrawTeamFlag(g, side.m_nTeamId, 60, H - 57);
        pFont->DrawText(g, side.m_nTeamId + kTeamNameText, 90, y, kLeftTop);
    }
    else if (step == 1)
    {
        const FormationRecord* pForm =
            m_pMatch->m_pController->GetFormationRecord(side.m_nFormation);
        if (pForm == nullptr)
            return;
        char szLine[64];
        // The four characters of the record's name become a form such as a-b-c-d. The 40-character
        // limit on the translated word keeps the line within szLine.
        std::snprintf(szLine, sizeof szLine, "%.40s %c-%c-%c-%c",
                      StringInGame::GetText(kFormationText), pForm->m_acName[0], pForm->m_acName[1],
                      pForm->m_acName[2], pForm->m_acName[3]);
        pFont->DrawStringIfShown(g, szLine, 60, y, kLeftTop);
    }
    else if (step <= kTeamPlayers + 1)
    {
        // The branch keeps the index within the team; a step past the last player leaves the strip
        // without text.
        const Player& p = side.m_aPlayers[step - 2];
        const int line = p.m_nLine >= 0 && p.m_nLine <= 3 ? p.m_nLine : 0;
        pFont->DrawText(g, kRoleText + line, 20, y, kLeftTop);
        char szName[kPlayerNameSize + 1];
        NameOf(p, szName);
        pFont->DrawStringIfShown(g, szName, 50, y, kLeftTop);
        char szAge[48];
        std::snprintf(szAge, sizeof szAge, "%.30s:%d", StringInGame::GetText(kAgeText),
                      p.m_pInfo != nullptr ? int(p.m_pInfo->m_uAge) : 0);
        pFont->DrawStringIfShown(g, szAge, W - 5, y, CFont::kRight | CFont::kTop);
    }
}

// Turns the player's stored projection, whose origin is the middle of the screen, into pixels, and
// names the edge he is beyond: 0 none, 1 right, 2 top, 3 left. The lift grows as he comes nearer:
// depth 4000 raises the point by 30, depth 2000 by 60.
void CMatchScene::GetScreenPos(const Player* pPlayer, int& side, int& x, int& y) const
{
    const ProjectedPoint& p = pPlayer->m_Proj;
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    if ((p.flags & kProjectBehind) != 0)
    {
        // Behind the eye the projected point means nothing, so the mark is sent off the screen.
        side = 0;
        x = y = -100;
        return;
    }
    side = 0;
    if ((p.flags & kProjectLeft) != 0)
    {
        x = 0;
        side = 3;
    }
    else if ((p.flags & kProjectRight) != 0)
    {
        x = W - 1;
        side = 1;
    }
    else
        x = p.x + W / 2;
    if ((p.flags & kProjectAbove) != 0)
    {
        y = 4;
        // Left and right take precedence at a corner. Being below sets no side at all, so the
        // upright arrow is used there.
        if (side == 0)
            side = 2;
    }
    else if ((p.flags & kProjectBelow) != 0)
        y = H - 1;
    else
        // A depth of 0 (at the eye) lifts nothing.
        y = p.y - (p.depth > 0 ? 120000 / p.depth : 0) + H / 2;
}

void CMatchScene::DrawPlayerArrow(CGraphics& g, Player* pPlayer, int kind)
{
    int side = 0, x = 0, y = 0;
    GetScreenPos(pPlayer, side, x, y);
    // Each kind has two frames, one for the left and right edges and one for the rest: kind 0 uses
    // 6 and 7, kind 2 uses 10 and 11.
    int frame = (kind + 3) * 2 + (side == 0 || side == 2 ? 1 : 0);
    int flags = 0;
    // At the side edges the arrow is moved in by its own width.
    if (side == 1)
        x -= m_pArrowSprite->GetFrameWidth(frame);
    else if (side == 2)
    {
        y = y - m_pArrowSprite->GetFrameHeight(frame) + 11;
        flags = 2;
    }
    else if (side == 3)
    {
        x += m_pArrowSprite->GetFrameWidth(frame);
        flags = 1;
    }
    g.m_uColor = kBlack;
    m_pArrowSprite->PaintFrame(g, frame, x, y - 5, flags);
}

void CMatchScene::DrawArrowsAndNames(CGraphics& g, Player* pHuman)
{
    const TeamManager& teams = *m_pMatch->m_pTeamManager;
    const MatchContext& c = teams.m_Context;
    // Outside open play the marks wait for sub-step 4; the intro, the line-up and a replay show
    // none.
    if (c.m_nState == MATCH_INTRO || c.m_nState == MATCH_LINEUP || m_pMatch->m_bReplay != 0 ||
        (c.m_nState != MATCH_PLAY && c.m_nSubStep < 4))
        return;
    const Team& human = *GetHumanTeam();
    const int mark = human.m_nPhase;
    // From goal kick to penalty and in the shoot-out the human's player gets his name instead of
    // an arrow, unless his team's phase is -1.
    if ((c.m_nState >= MATCH_GOALKICK && c.m_nState <= MATCH_PENALTY) || IsShootout())
    {
        if (mark == -1 || pHuman == nullptr || m_pApp->m_pFontMedium == nullptr)
            return;
        int side = 0, x = 0, y = 0;
        GetScreenPos(pHuman, side, x, y);
        char szName[kPlayerNameSize + 1];
        NameOf(*pHuman, szName);
        g.m_uColor = kBlack;
        m_pApp->m_pFontMedium->SetPalette(0);
        m_pApp->m_pFontMedium->DrawStringIfShown(g, szName, x, y - 20,
                                                 CFont::kHCenter | CFont::kBottom);
        return;
    }
    if (pHuman != nullptr && pHuman->m_nControl != 0)
    {
        if (mark == -1)
            DrawPlayerArrow(g, pHuman, 1);
        else if (c.m_nState != MATCH_THROWIN)
            DrawPlayerArrow(g, pHuman, 0);
    }
    // The pass target is not marked while the human's own team is taking the restart.
    const bool bKicker = c.m_pRestartTaker != nullptr && c.m_pRestartTeam == &human;
    Player* pTarget = c.m_apPassTarget[human.m_nIndex];
    if (mark != 1 || bKicker || pTarget == nullptr)
        return;
    // Offside is asked only once somebody has touched the ball; a target found offside gets arrow
    // kind 2 instead of 1.
    const bool bOffside =
        c.m_pLastToucher != nullptr && m_pMatch->m_pTeamManager->IsOffside(pTarget, false);
    DrawPlayerArrow(g, pTarget, bOffside ? 2 : 1);
}

void CMatchScene::DrawHud(CGraphics& g, Player* pHuman)
{
    // Order matters, since later parts paint over earlier ones: the top letterbox bar is 35 high
    // and hides the score bar, which ends at 16, and the tally, which ends at 34. The match, its
    // team manager and the application must exist.
    const MatchContext& c = m_pMatch->m_pTeamManager->m_Context;
    if (!IsTrainingType(m_pApp->m_nMatchType))
    {
        if (IsShootout())
            DrawShootoutTally(g);
        else
            DrawScoreBar(g);
    }
    DrawLetterbox(g);
    if (c.m_nState == MATCH_INTRO)
        DrawIntro(g);
    DrawArrowsAndNames(g, pHuman);
}
