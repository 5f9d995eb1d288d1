// CMatchScene: the HUD's radar, player panels, shot-power gauge with its goal bar, the
// event pictures, the replay panel, the soft-key hint and the speed panel.
#include "match/CMatchScene.h"

#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/KeyBits.h"
#include "app/StringInGame.h"
#include "game/CMatchController.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/player/ShotRange.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"
#include "match/CMatchCamera.h"
#include "match/HudDrawing.h"
#include "match/MatchCaption.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// Draws the match HUD over the finished scene: radar, player panels, shot gauge, event pictures,
// replay controls and small hints, laid out from the application's screen width and height. The
// radar works in two steps, with UpdateRadar storing screen points that DrawRadar later paints, so
// the update has to come first. DrawPowerGauge refreshes the gauge value before painting, and
// DrawGoalBar relies on that value to decide whether the aim marker may move. Slide, scroll, hold
// and marker counters advance inside the drawing calls, so their speed follows the number of
// draws.
constexpr int kRadarW = 89, kRadarH = 57;
constexpr int kRadarSlideFrames = 15;
constexpr int kRadarSlide = 60;
constexpr int kMarkA = 37, kMarkB = 38, kMarkBall = 19;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kOpaque = 0xFF000000; // sprites and text after a translucent fill
constexpr uint32_t kPanelOutline = 0xFF606060;
constexpr uint32_t kPanelEmpty = 0x80808080;
constexpr uint32_t kPanelBar = 0x80408080;
constexpr int kGaugeHoldFrames = 10;
constexpr int kComputerControl = 2;
constexpr int32_t kKindShortPass = 0x200000;
constexpr int32_t kKindLongPass = 0x100000;
constexpr int32_t kKindShot = 0x400000;
constexpr int32_t kKindSpecialA = int32_t(0x80100000u);
constexpr int32_t kKindSpecialB = int32_t(0x80200000u);
constexpr int32_t kGoalLineSim = 0x21000;
constexpr int32_t kGoalBarReach = 89600;
constexpr int kAimMarkerLimit = 10;
// Event pictures: the event sprite's animation of each caption row, -1 none.
constexpr int kEventAnims[20] = {-1, 4, 0, 6, 8, 9, 6, 7, 3, 1, 5, 3, 6, 3, 6, -1, -1, -1, -1, 6};
constexpr int kFreeKickDelay = 190;
// The replay panel's play button: modules playing / paused, plain and shown pressed.
constexpr int kPlayModules[2][2] = {{17, 1}, {35, 0}};
// The soft-key hint by layout column.
constexpr int kHintAnim[4] = {23, 24, 23, 24};
constexpr int kHintX[4] = {10, 310, 10, 10};
constexpr int kHintY[4] = {310, 230, 0, 10};
constexpr int kHintFlags[4] = {2, 0, 0, 1};

bool IsTrainingType(int type)
{
    return type == 5 || type == 7 || type == 8;
}

// Returns what is left of 100 after both fatigue amounts, with anything under 10 shown as empty.
// Fatigue of 60 and 25 leaves 15, while 60 and 31 leave 9, which becomes 0. A player without a
// match record counts as fully fit.
int Stamina(const Player& p)
{
    if (p.m_pMatchRec == nullptr)
        return 100;
    const int s = 100 - p.m_pMatchRec->m_nExtraFatigue - p.m_pMatchRec->m_nTimeFatigue;
    return s < 10 ? 0 : s;
}
} // namespace

void CMatchScene::UpdateRadar(Player* /*pHuman*/)
{
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    const int bx = (W - kRadarW) / 2;
    // Render x from -8448 to 8448 spans the radar's width. For example, x = 0 gives 528 * 89 /
    // 1056 = 44, the column where DrawRadar puts the halfway line.
    const auto pointX = [bx](int x) { return bx + ((x >> 4) + 528) * kRadarW / 1056; };
    // Depth works the same way over -5376 to 5376: z = 0 gives 336 * 57 / 672 = 28, so y is H -
    // 39, the centre of the circle.
    const auto pointY = [H](int z) { return ((z >> 4) + 336) * kRadarH / 672 + H - 67; };
    const Vec3& ball = m_pMatch->m_pBall->m_vRenderPos;
    m_nBallRadarX = pointX(ball.x);
    // The ball is held inside the radar at top and bottom, whereas players below are limited at
    // the bottom edge alone; x is not limited for either.
    m_nBallRadarY = std::clamp(pointY(ball.z), H - 67, H - 10);
    const TeamManager& teams = *m_pMatch->m_pTeamManager;
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < kTeamPlayers; ++i)
        {
            const Vec3& p = teams.m_aTeams[t].m_aPlayers[i].m_RenderPos;
            // Team 0 fills the first kTeamPlayers entries and team 1 the next ones; DrawRadar
            // indexes the array by the same formula.
            m_aRadarPos[t * kTeamPlayers + i] = {pointX(p.x), std::min(pointY(p.z), H - 10)};
        }
}

void CMatchScene::DrawRadar(CGraphics& g)
{
    const MatchContext& c = m_pMatch->m_pTeamManager->m_Context;
    const int state = c.m_nState;
    if (state == MATCH_PENALTY || state == MATCH_PERIODEND ||
        (state >= MATCH_INTRO && state <= MATCH_INTRO + 2) || IsShootout() ||
        m_pMatch->m_bReplay != 0)
    {
        // Resetting the counter while the radar is hidden makes it slide in again from below the
        // next time it is shown.
        m_nRadarSlide = 0;
        return;
    }
    const int s = m_nRadarSlide;
    // The offset shrinks from 60 to 0: s = 0 gives 60, s = 8 gives 30, s = 15 gives 4, and from 16
    // on the radar rests in place. It is added to every y below, so marks travel with the frame.
    const int off = s > kRadarSlideFrames ? 0 : kRadarSlide - (s * kRadarSlide >> 4);
    ++m_nRadarSlide;
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    const int x1 = (W - kRadarW) / 2, y1 = H + off;
    g.m_uColor = 0x40000000;
    g.FillRect(x1, y1 - 67, kRadarW, kRadarH);
    g.m_uColor = kWhite;
    g.DrawRect(x1, y1 - 67, kRadarW, kRadarH);
    g.DrawRect(x1, y1 - 53, 14, 28);
    g.DrawRect(x1 + 75, y1 - 53, 14, 28);
    g.DrawCircle(x1 + 44, y1 - 39, 11);
    g.DrawLine(x1 + 44, y1 - 67, x1 + 44, y1 - 10);
    const TeamManager& teams = *m_pMatch->m_pTeamManager;
    const auto mark = [&](int team, int i)
    {
        // Players whose control value is 0 get no mark, although UpdateRadar still stores a point
        // for them.
        if (teams.m_aTeams[team].m_aPlayers[i].m_nControl == 0)
            return;
        const RadarPoint& p = m_aRadarPos[team * kTeamPlayers + i];
        m_pArrowSprite->PaintFrame(g, team == 0 ? kMarkA : kMarkB, p.x, p.y + off, 1);
    };
    // Match type 5 marks just the first player of team 1. Team 1 is painted before team 0 and the
    // ball last, so the ball stays visible where marks overlap.
    if (m_pApp->m_nMatchType == 5)
        mark(1, 0);
    else
        for (int i = 0; i < kTeamPlayers; ++i)
            mark(1, i);
    for (int i = 0; i < kTeamPlayers; ++i)
        mark(0, i);
    m_pArrowSprite->PaintFrame(g, kMarkBall, m_nBallRadarX + 1, m_nBallRadarY + 1 + off, 1);
}

// Draws one player's name over a stamina bar, at the right for a team on side 0 and at the left
// otherwise. During a replay the panel is wider, moves to the middle and shows a full bar. A null
// player or team draws nothing, so callers may pass an unresolved subject.
void CMatchScene::DrawPlayerPanel(CGraphics& g, Player* pPlayer)
{
    if (pPlayer == nullptr || pPlayer->m_pTeam == nullptr)
        return;
    const bool bReplay = m_pCamera != nullptr && m_pCamera->m_nType == CAMERA_REPLAY;
    const int r = bReplay ? 1 : 0;
    const int L = pPlayer->m_pTeam->m_nSide == 0 ? 1 : 0;
    if (L && IsTrainingType(m_pApp->m_nMatchType))
        return;
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    const int d = 20 * r + (W - 115) / 2;
    const int x = L ? W - d - 9 : 8;
    const int shift = W == 320 ? 90 : 70;
    // The shift brings either side's panel to about the same central place. At W = 240 the replay
    // width d is 82, so the left panel goes from 8 to 78 and the right one from 149 to 79,
    // matching the name centred on W / 2.
    const int c = !bReplay ? 0 : (L ? -shift : shift);
    const int y0 = H - 40 * r;
    const int h = bReplay ? 14 : 11;
    g.m_uColor = kPanelOutline;
    g.DrawRect(x + c, y0 - 25, d, h);
    const int p = bReplay ? 100 : Stamina(*pPlayer);
    // The filled and empty parts together cover d - 1 pixels inside the outline. With d = 62 and
    // stamina 50, b is 61 * 50 / 100 = 30 and the empty part is 31 wide.
    const int b = (d - 1) * std::max(p, 1) / 100;
    g.m_uColor = kPanelEmpty;
    g.FillRect(x + 1 + c + b, y0 - 24, d - b - 1, h - 1);
    g.m_uColor = kPanelBar;
    g.FillRect(x + 1 + c, y0 - 24, b, h - 1);
    CFont* pFont = m_pApp->m_pFontSmall;
    if (pFont == nullptr || pPlayer->m_pInfo == nullptr)
        return;
    g.m_uColor = kOpaque;
    // The extra zeroed byte ends the string even when the name fills all kPlayerNameSize bytes of
    // its field.
    char szName[kPlayerNameSize + 1] = {};
    std::memcpy(szName, pPlayer->m_pInfo->m_szName, kPlayerNameSize);
    pFont->SetPalette(0);
    if (bReplay)
    {
        pFont->DrawStringIfShown(g, szName, W / 2, y0 - 22, CFont::kHCenter);
        return;
    }
    pFont->Measure(szName);
    // Measure leaves its result in the font object, so the width is read before anything else can
    // measure with the same font.
    const int width = pFont->m_nMeasuredWidth;
    // Each side keeps its own scroll position between draws. A name that fits stays at 0; a longer
    // one moves left a pixel per draw until it has fully gone, then re-enters at the right edge.
    // With d = 62 and a width of 80 it runs from 0 to -80 and then jumps to 62.
    int& scroll = m_anNameScroll[L];
    if (width <= d - 2)
        scroll = 0;
    else if (--scroll < -width)
        scroll = d;
    // The clip keeps a scrolling name from spilling past the panel's outline.
    CScopedClip clip(g, x + 1 + c, y0 - 24, d - 1, h - 1);
    pFont->DrawStringIfShown(g, szName, x + 1 + c + scroll, y0 - 24, CFont::kLeft);
}

void CMatchScene::DrawPenaltyPanel(CGraphics& g, Player* pPlayer)
{
    if (pPlayer == nullptr || pPlayer->m_pInfo == nullptr)
        return;
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    g.m_uColor = kPanelOutline;
    g.DrawRect(8, H - 22, W - 18, 12);
    g.m_uColor = kPanelEmpty;
    g.FillRect(9, H - 21, W - 20, 11);
    g.m_uColor = kOpaque;
    CFont* pFont = m_pApp->m_pFontSmall;
    if (pFont == nullptr)
        return;
    char szName[kPlayerNameSize + 1] = {};
    std::memcpy(szName, pPlayer->m_pInfo->m_szName, kPlayerNameSize);
    pFont->SetPalette(0);
    pFont->DrawStringIfShown(g, szName, 11, H - 20, CFont::kLeft);
    char szLine[96];
    const PlayerInfo& info = *pPlayer->m_pInfo;
    // The precisions bound the three texts to 50 bytes, which leaves room in the 96-byte buffer
    // for both numbers and the separators, whatever the language's texts are.
    std::snprintf(szLine, sizeof szLine, "%.20s %d/%.20s %d %.10s", StringInGame::GetText(80),
                  int(info.m_uAge), StringInGame::GetText(81), int(info.m_uHeight),
                  StringInGame::GetText(292));
    pFont->DrawStringIfShown(g, szLine, W - 9, H - 20, CFont::kRight);
}

// Chooses whose panel to show. The penalty test comes before the replay test, so a penalty or
// shootout keeps the single wide panel for the kicker even while a replay runs.
void CMatchScene::DrawPlayerPanels(CGraphics& g)
{
    TeamManager& teams = *m_pMatch->m_pTeamManager;
    const MatchContext& c = teams.m_Context;
    if (c.m_nState == MATCH_PERIODEND ||
        (c.m_nState >= MATCH_INTRO && c.m_nState <= MATCH_INTRO + 2))
        return;
    if (c.m_nState == MATCH_PENALTY || IsShootout())
    {
        DrawPenaltyPanel(g, c.m_pRestartTaker);
        return;
    }
    if (m_pMatch->m_bReplay != 0)
    {
        // The scorer takes precedence. Without one, replay view 6 shows the player in the card
        // slot of the restart team's opponent, and view 7 shows the offside player; otherwise the
        // subject stays null and no panel appears.
        Player* pSubject = c.m_pScorer;
        if (pSubject == nullptr && m_pCamera != nullptr)
        {
            if (m_pCamera->m_nReplayView == 6 && c.m_pRestartTeam != nullptr)
            {
                const Team* pFouling = c.m_pRestartTeam->m_pOpponent;
                // The slot is checked at both ends because it directly indexes the team's player
                // array; a negative value means no player is picked.
                if (pFouling != nullptr && pFouling->m_nCardSlot >= 0 &&
                    pFouling->m_nCardSlot < kTeamPlayers)
                    pSubject = const_cast<Player*>(&pFouling->m_aPlayers[pFouling->m_nCardSlot]);
            }
            else if (m_pCamera->m_nReplayView == 7)
                pSubject = c.m_pOffsidePlayer;
        }
        DrawPlayerPanel(g, pSubject);
        return;
    }
    const Team& human = *GetHumanTeam();
    DrawPlayerPanel(g, teams.GetNearestPlayer(1 - human.m_nIndex));
    DrawPlayerPanel(g, GetHumanPlayer());
}

// Sets the gauge length in pixels from the kick being charged, or from the ordered kick of a
// computer-controlled player on the ball. Being on the ball includes being the restart taker for
// the human team, since the holder may not be set to him then.
void CMatchScene::UpdateGaugeValue(Player* pHuman)
{
    const MatchContext& c = m_pMatch->m_pTeamManager->m_Context;
    const Team* pHumanTeam = GetHumanTeam();
    const bool bKicker =
        pHuman != nullptr && c.m_pRestartTaker == pHuman && c.m_pRestartTeam == pHumanTeam;
    const bool bOnBall = pHuman != nullptr && (c.m_pHolder == pHuman || bKicker);
    const CAimControl* pAim =
        bOnBall && pHuman->m_pInput != nullptr ? pHuman->m_pInput->m_pAim : nullptr;
    // A computer-controlled kicker shows the kick he was ordered to make.
    const bool bComputer =
        bOnBall && pHuman->m_nControl == kComputerControl && c.m_ComputerShot.nKind != 0;
    if (!bComputer && (pAim == nullptr || pAim->m_bCharging == 0))
    {
        // After charging ends the last value stays for ten more draws and is cleared on the
        // eleventh, when the hold falls below 0. Pinning the hold at -1 stops it from counting
        // down without end.
        if (--m_nGaugeHold < 0)
        {
            m_nGaugeHold = -1;
            m_nGaugeValue = 0;
        }
        return;
    }
    m_nGaugeHold = kGaugeHoldFrames;
    // The ordered kick is tested first because pAim may be null when the computer is kicking.
    const int32_t kind = bComputer ? c.m_ComputerShot.nKind : pAim->m_nOrderCode;
    const int power = bComputer ? c.m_ComputerShot.uPower : int(pAim->m_uPower);
    const int state = c.m_nState;
    // Kicks that do not apply to the gauge leave through these returns with the previous value
    // untouched, though the hold has already been refilled.
    if (kind == kKindShortPass)
        return;
    const bool bSpecial = kind == kKindShot || kind == kKindSpecialA || kind == kKindSpecialB;
    if (bSpecial && (state == MATCH_CORNER || state == MATCH_THROWIN))
        return;
    if ((bSpecial || kind == kKindLongPass) && (state == MATCH_KICKOFF || state == MATCH_GOAL))
        return;
    const int e = (m_pApp->m_nScreenWidth - 115) / 2;
    // Power is a percentage of the gauge width e, with a floor of 5 so a charge shows at once. At
    // W = 240, e is 62: power 50 gives 31 pixels and power 0 gives 3. DrawPowerGauge must compute
    // the same e.
    m_nGaugeValue = e * std::max(power, 5) / 100;
}

// Converts a shot's target range into bar pixels: P is where the goal mouth starts and G is how
// wide it is. With e = 62, a range of -200 to 200 and a mouth of -30 to 30 after the shifts, G is
// 62 * 60 / 400 = 9 and P is 62 * 170 / 400 = 26.
void CMatchScene::GoalBarSegment(const ShotRange& range, int e, int& G, int& P)
{
    // Dropping the low 8 bits first keeps the products with e small. Adding absolute values gives
    // a true width for ranges that have zero between their ends.
    const int a = range.nMinZ >> 8, b = range.nMaxZ >> 8;
    const int lo = range.nMouthMinZ >> 8, hi = range.nMouthMaxZ >> 8;
    const int span = std::abs(a) + std::abs(b);
    // A range of no width draws the whole bar as the goal.
    G = span > 0 ? e * (std::abs(lo) + std::abs(hi)) / span : e;
    P = span > 0 ? e * std::abs(a - lo) / span : 0;
}

void CMatchScene::DrawGoalBar(CGraphics& g, Player* pHuman, int x, int e)
{
    const int H = m_pApp->m_nScreenHeight;
    const Team& human = *GetHumanTeam();
    ShotRange range;
    GetShotTargetRange(pHuman, &range);
    int G = 0, P = 0;
    GoalBarSegment(range, e, G, P);
    g.m_uColor = kWhite;
    g.DrawRect(x, H - 42, e + 1, 4);
    g.m_uColor = 0x8F000000;
    g.FillRect(x + 1, H - 41, e, 3);
    g.m_uColor = 0xFFE0E000;
    g.FillRect(x + 1 + P, H - 41, G, 3);
    // The marker is mirrored for side 0 in the picture alone; m_nAimMarker itself keeps its sign.
    const int m = human.m_nSide == 0 ? -m_nAimMarker : m_nAimMarker;
    // Marker values -10 to 10 spread over 21 steps, so with e = 62 the value 0 lands at 62 * 10 /
    // 21 = 29 and 10 lands at 59, still within the bar.
    m_pInterfaceSprite->PaintFrame(g, 6, x + e * (m + 10) / 21, H - 44, 0);
    const KeyBits held = m_pApp->m_pKeyInput->m_nKeys;
    // The marker freezes while select is held or the gauge shows a value. The gauge's hold
    // therefore also keeps the chosen aim still for a few draws after release.
    if (m_nGaugeValue != 0 || (held & kKeyGroupSelect) != 0)
        return;
    // The marker sweeps by 2 per draw and turns round at either limit, so one crossing from -10 to
    // 10 takes ten draws.
    m_nAimMarker += m_bAimDir ? 2 : -2;
    if (m_nAimMarker >= kAimMarkerLimit)
    {
        m_nAimMarker = kAimMarkerLimit;
        m_bAimDir = 0;
    }
    else if (m_nAimMarker <= -kAimMarkerLimit)
    {
        m_nAimMarker = -kAimMarkerLimit;
        m_bAimDir = 1;
    }
}

void CMatchScene::DrawPowerGauge(CGraphics& g)
{
    const MatchContext& c = m_pMatch->m_pTeamManager->m_Context;
    const int state = c.m_nState;
    if (state == MATCH_PERIODEND || state == MATCH_FULLTIME ||
        (state >= MATCH_INTRO && state <= MATCH_INTRO + 3) ||
        (state == MATCH_PLAY && IsShootout()) || m_pMatch->m_bReplay != 0)
        return;
    const Team* pHumanTeam = GetHumanTeam();
    // During a penalty the gauge belongs to the human team's kick alone, so it is left out when
    // the opponents, or nobody, hold the ball.
    if (state == MATCH_PENALTY && (c.m_pHolder == nullptr || c.m_pHolder->m_pTeam != pHumanTeam))
        return;
    Player* pHuman = GetHumanPlayer();
    UpdateGaugeValue(pHuman);
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    const int e = (W - 115) / 2;
    const int x = pHumanTeam->m_nSide != 0 ? 9 : W - e - 9;
    const bool bPortrait = HudLayoutColumn(m_pApp) % 2 == 0;
    g.m_uColor = kOpaque;
    if (m_nGaugeValue > 0)
    {
        // The full-length picture is drawn but clipped to the gauge value, which makes it grow
        // without being stretched. The frame picture follows so that it lies on top.
        CScopedClip clip(g, x + 2, H - 31, m_nGaugeValue, 10);
        m_pInterfaceSprite->PaintFrame(g, bPortrait ? 0 : 3, x, H - 32, 0);
    }
    m_pInterfaceSprite->PaintFrame(g, bPortrait ? 1 : 5, x, H - 32, 0);
    const bool bKicker =
        pHuman != nullptr && c.m_pRestartTaker == pHuman && c.m_pRestartTeam == pHumanTeam;
    const bool bOnBall = pHuman != nullptr && (c.m_pHolder == pHuman || bKicker);
    if ((state == MATCH_PLAY || state == MATCH_PENALTY) && bOnBall)
    {
        // The goal attacked is at positive x for side 1 and negative x for side 0. Just the
        // distance along x counts: for side 1 the goal bar appears from x = 135168 - 89600 =
        // 45568.
        const int goalX = pHumanTeam->m_nSide == 1 ? kGoalLineSim : -kGoalLineSim;
        if (std::abs(goalX - pHuman->m_Pos.x) <= kGoalBarReach)
            DrawGoalBar(g, pHuman, x, e);
    }
    // The aim control receives the marker here on each draw that gets this far, even when the goal
    // bar itself is not shown.
    if (pHuman != nullptr && pHuman->m_pInput != nullptr && pHuman->m_pInput->m_pAim != nullptr)
        pHuman->m_pInput->m_pAim->m_nAimMarker = m_nAimMarker;
}

// Slides an event picture in from the right, holds it in the centre and slides it out to the left,
// timed by the ticks spent in the current match state. Rows tied to a certain state are dropped
// once the match has left it.
void CMatchScene::DrawEventCaption(CGraphics& g, int row)
{
    if (row < 0 || row >= int(sizeof kEventAnims / sizeof kEventAnims[0]) || kEventAnims[row] < 0)
        return;
    const MatchContext& c = m_pMatch->m_pTeamManager->m_Context;
    const int state = c.m_nState;
    if ((row == 5 && state != MATCH_PERIODEND) || (row == 8 && state != MATCH_FREEKICK) ||
        (row == 9 && state != MATCH_CORNER) || (row == 10 && state != MATCH_THROWIN) ||
        (row == 19 && IsShootoutOnly()))
        return;
    int t = c.m_nStateTicks;
    // The free-kick row runs on a delayed clock, so it is visible from state tick 211 to 269
    // instead of 21 to 79.
    if (row == 8)
        t -= kFreeKickDelay;
    if (t < 21 || t > 79)
        return;
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    int offset = 0;
    // At W = 240 the offset goes from 224 at tick 21 to 16 at tick 34, is 0 from 35 to 65, then
    // runs from -16 at 66 to -224 at 79.
    if (t <= 34)
        offset = W - (t - 20) * W / 15;
    else if (t >= 66)
        offset = -(t - 65) * W / 15;
    g.m_uColor = kOpaque;
    m_pEventSprite->PaintAnimFrame(g, kEventAnims[row], 0, W / 2 + offset, H / 2, 0);
    // Start is called on every visible draw, not just the first; row 7 shows its picture without a
    // caption.
    if (row != 7 && m_pCaption != nullptr)
        m_pCaption->Start(row);
}

void CMatchScene::DrawReplayPanel(CGraphics& g)
{
    if (m_nReplayMode == 0 || m_pReplaySprite == nullptr)
        return;
    const int W = m_pApp->m_nScreenWidth, H = m_pApp->m_nScreenHeight;
    // Frame 0 sets the size for centring whichever button frame is painted, so the panel does not
    // shift when a button is pressed.
    const int x = (W - m_pReplaySprite->GetFrameWidth(0)) / 2;
    const int y = H - m_pReplaySprite->GetFrameHeight(0) - 5;
    g.m_uColor = kOpaque;
    m_pReplaySprite->PaintFrame(g, m_nReplayButton, x, y, 0);
    const int pressed = m_nReplayButton == 1 ? 1 : 0;
    // This is a column of kPlayModules, where 0 stands for playing. Mode 2 with button 1 picks
    // module 35; mode 1 with button 0 picks module 1.
    const int playing = m_nReplayMode == 2 ? 0 : 1;
    m_pReplaySprite->PaintModule(g, kPlayModules[pressed][playing], x + 36, y + 10, 0);
}

void CMatchScene::DrawSoftKeyHint(CGraphics& g)
{
    // The column indexes four-entry tables, so it has to stay within 0 to 3.
    const int col = HudLayoutColumn(m_pApp);
    g.m_uColor = kOpaque;
    m_pArrowSprite->PaintAnimFrame(g, kHintAnim[col], 0, kHintX[col], kHintY[col], kHintFlags[col]);
}

void CMatchScene::DrawSpeedPanel(CGraphics& g)
{
    g.m_uColor = 0xC0C0C0C0;
    g.FillRect(2, 40, 100, 10);
    g.m_uColor = kOpaque;
    CFont* pFont = m_pApp->m_pFontSmall;
    if (pFont == nullptr)
        return;
    pFont->DrawStringIfShown(g, "Speed:", 5, 40, 0);
    pFont->DrawStringIfShown(g, "1400", 60, 40, 0);
}
