// The per-tick bookkeeping of play: possession, tactics cadence, re-plan requests, the
// pass hint, each player's bearing to the ball, the human's switch requests, the clock,
// the ends of the periods with their pictures and music, and the penalty shoot-out.
#include "app/CSoundManager.h"
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/CMatchPresentation.h"
#include "game/MatchSound.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/human/MatchSkip.h"
#include "game/rules/TeamManager.h"
#include <cstdlib>

namespace
{
constexpr int kTacticsInterval = 16;
constexpr int kReplanDistance = 96;
constexpr int kReplanLimitPlay = 60;
constexpr int kReplanLimitStoppage = 240;
constexpr KeyBits kSwitchKey = 0x800;
constexpr int kFirstHalfEnd = 270000;
constexpr int kSecondHalfEnd = 540000;
constexpr int kExtraFirstEnd = 630000;
constexpr int kExtraSecondEnd = 720000;
constexpr int kPeriodEndViewTick = 90;
constexpr int kPeriodEndTicks = 300;
constexpr int kPeriodEndSkipFrom = 50;
constexpr int kMusicHalfTime = 0;
constexpr int kMusicLost = 1;
constexpr int kMusicOutro = 6;
constexpr int kAddedTimeUnit = 6300;
constexpr int kMiddleThirdX = 45056;
constexpr int kShootoutWaitTicks = 46;
constexpr int kSuddenDeathKick = 10;

Vec3 LandingPoint(CBall* ball)
{
    Vec3 p{};
    if (ball)
        ball->GetLandingPoint(&p);
    return p;
}
} // namespace

// One tick of bookkeeping. The order counts: UpdateReplan reads the change flag that
// UpdatePossession has just set, and the clock comes last because it may end the period and change
// the state. SetupKickoff also calls this to refresh the bearings.
void TeamManager::UpdatePlay()
{
    MatchContext& c = m_Context;
    c.m_nTick += 1;
    UpdatePossession();
    if (c.m_nTick % kTacticsInterval == 0 && c.m_pBall)
        for (Team& t : m_aTeams)
            t.UpdateTactics(t.ColumnOf(c.m_pBall->m_vPos.x));
    UpdateReplan();
    UpdatePassHint();
    UpdateBallInfo();
    if (c.m_pHolder)
        c.m_nHolderTicks += 1;
    CollectSwitchRequests();
    UpdateClock();
}

// Possession is the holder's team index, or 2 while nobody has the ball. A loose ball still leaves
// the last toucher's team in phase 1 and its opponent in phase -1.
void TeamManager::UpdatePossession()
{
    MatchContext& c = m_Context;
    int possession = 2;
    if (c.m_pHolder)
        possession = c.m_pHolder->GetTeamIndex();
    else if (c.m_pLastToucher)
    {
        Team& t = m_aTeams[c.m_pLastToucher->GetTeamIndex()];
        t.m_nPhase = 1;
        t.m_pOpponent->m_nPhase = -1;
    }
    c.m_nPossession = possession;
    c.m_bPossessionChanged = possession != c.m_nPrevPossession;
    c.m_nPrevPossession = possession;
    if (c.m_bPossessionChanged)
    {
        if (possession == 2)
            m_vReplanBall = LandingPoint(c.m_pBall);
        else
        {
            Team& t = m_aTeams[possession];
            // Has to be read before the phases are rewritten below. Phase -1 means the opponent's
            // spell ends now: begun at clock 1000 and ended at 5000, it adds 4000. A team that
            // collects its own loose ball is still in phase 1, and its spell runs on.
            if (t.m_nPhase == -1)
            {
                t.m_nPossessionStart = c.m_nClock;
                t.m_pOpponent->m_nPossessionTime += c.m_nClock - t.m_pOpponent->m_nPossessionStart;
            }
            t.m_nPhase = 1;
            t.m_pOpponent->m_nPhase = -1;
            m_vReplanHolder = c.m_pHolder->m_Pos;
        }
    }
    // During a stoppage the restart team counts as attacking, whoever touched the ball last, so
    // this overrides the phases set above.
    if (c.m_nState != MATCH_PLAY && c.m_pRestartTeam)
    {
        c.m_pRestartTeam->m_nPhase = 1;
        c.m_pRestartTeam->m_pOpponent->m_nPhase = -1;
    }
}

// Asks for a new plan when possession or state changes, when the ball's situation has moved
// enough, or when too many ticks have passed without one.
void TeamManager::UpdateReplan()
{
    MatchContext& c = m_Context;
    c.m_bReplan = c.m_bPossessionChanged || c.m_bStateChanged;
    if (!c.m_bReplan && c.m_nState == MATCH_PLAY)
    {
        if (const Player* h = c.m_pHolder)
        {
            // Each axis is tested by itself in units of 256, so 24576 along x is enough. The
            // reference point moves only when the test succeeds, which lets slow steps add up.
            if (std::abs((h->m_Pos.x - m_vReplanHolder.x) >> 8) >= kReplanDistance ||
                std::abs((h->m_Pos.z - m_vReplanHolder.z) >> 8) >= kReplanDistance)
            {
                c.m_bReplan = 1;
                m_vReplanHolder = h->m_Pos;
            }
        }
        else
        {
            const Vec3 landing = LandingPoint(c.m_pBall);
            // For a loose ball any change of the landing point counts, as after a deflection.
            if (landing.x != m_vReplanBall.x || landing.z != m_vReplanBall.z)
            {
                c.m_bReplan = 1;
                m_vReplanBall = landing;
            }
        }
    }
    const int limit = c.m_nState == MATCH_PLAY ? kReplanLimitPlay : kReplanLimitStoppage;
    // The counter grows on quiet ticks and starts again with each plan, so in play a plan is
    // forced once it has reached 61.
    if (c.m_nReplanTicks > limit)
    {
        c.m_nReplanTicks = 0;
        c.m_bReplan = 1;
    }
    else if (c.m_bReplan)
        c.m_nReplanTicks = 0;
    else
        c.m_nReplanTicks += 1;
}

// The receiver the HUD marks is searched for with the players' pass targeting, which
// joins the pass code; until then no receiver is marked.
void TeamManager::UpdatePassHint()
{
    m_Context.m_pPassHint = nullptr;
}

void TeamManager::UpdateBallInfo()
{
    const CBall* ball = m_Context.m_pBall;
    if (!ball)
        return;
    for (Team& t : m_aTeams)
        for (Player& p : t.m_aPlayers)
        {
            // The difference runs from the player to the ball, so the direction derived from it
            // faces the ball. Height is left out of the distance.
            const int dx = ball->m_vPos.x - p.m_Pos.x;
            const int dz = ball->m_vPos.z - p.m_Pos.z;
            p.m_uWantDir = static_cast<uint16_t>(GetDirection16(dx, dz));
            p.m_nBallDist = Vec3Length(Vec3{dx, 0, dz});
            p.m_bChallenged = 0;
        }
}

void TeamManager::CollectSwitchRequests()
{
    // Cleared ahead of the early return, so a request lasts one tick and none remains during a
    // penalty.
    m_aTeams[0].m_uSwitchRequest = 0;
    m_aTeams[1].m_uSwitchRequest = 0;
    const CInputControllerList* list = m_Links.m_pInputList;
    if (m_Context.m_nState == MATCH_PENALTY || !list)
        return;
    for (int i = 0; i < list->m_nCount && i < kMaxInputControllers; ++i)
    {
        const CInputController* input = list->m_apControllers[i];
        // The team number is used as an array index below, so anything but 0 and 1 is passed over.
        if (!input || (input->m_nTeam != 0 && input->m_nTeam != 1))
            continue;
        if (input->IsKeyPressed(kSwitchKey))
        {
            Team& t = m_aTeams[input->m_nTeam];
            // Each controller has its own bit: the one at list position 2 sets the value 4.
            t.m_uSwitchRequest |= 1u << i;
            t.m_bManualSwitch = 1;
        }
    }
}

// ---- clock, periods and the shoot-out ------------------------------------------------

void TeamManager::UpdateClock()
{
    if (GetMatchMode() != MODE_NORMAL)
        return;
    MatchContext& c = m_Context;
    // The limits are compared for equality, so m_nClockStep must bring the clock exactly onto
    // them; a step across a limit would miss the end of the period. The first two limits open
    // added time, the two of extra time end the period directly.
    if (c.m_bStoppage)
    {
        const int regular = c.m_nClock - c.m_nAddedTime;
        if (regular == kFirstHalfEnd || regular == kSecondHalfEnd)
            EndPeriod();
    }
    else if (c.m_nClock == kFirstHalfEnd || c.m_nClock == kSecondHalfEnd)
        c.m_bStoppage = 1;
    else if (c.m_nClock == kExtraFirstEnd || c.m_nClock == kExtraSecondEnd)
        EndPeriod();
    if (c.m_nState == MATCH_PLAY)
        c.m_nClock += m_nClockStep;
}

// Ends the period only if no attack would be cut short; otherwise it leaves the clock at the limit
// so that UpdateClock asks again on the next tick.
void TeamManager::EndPeriod()
{
    MatchContext& c = m_Context;
    const int x = c.m_pBall ? c.m_pBall->m_vPos.x : 0;
    auto heldBySide = [&](int side)
    {
        return c.m_pHolder && c.m_pLastToucher && c.m_pHolder->m_pTeam &&
               c.m_pLastToucher->m_pTeam && c.m_pHolder->m_pTeam->m_nSide == side &&
               c.m_pLastToucher->m_pTeam->m_nSide == side;
    };
    auto restartBySide = [&](int side)
    {
        return (c.m_nState == MATCH_THROWIN || c.m_nState == MATCH_GOALKICK) && c.m_pRestartTeam &&
               c.m_pRestartTeam->m_nSide == side;
    };
    // Side 0 defends the goal at positive x. With the ball beyond 45056 there, side 0 must hold it
    // and have touched it last, or have a throw-in or goal kick. The other end mirrors this for
    // side 1, and in the middle ordinary play is enough.
    const bool mayEnd = (std::abs(x) <= kMiddleThirdX && c.m_nState == MATCH_PLAY) ||
                        (x > kMiddleThirdX && (heldBySide(0) || restartBySide(0))) ||
                        (x < -kMiddleThirdX && (heldBySide(1) || restartBySide(1)));
    if (!mayEnd)
    {
        // UpdateClock adds a step right after this call, but only in play. Taking it off
        // beforehand keeps the clock on the limit.
        if (c.m_nState == MATCH_PLAY)
            c.m_nClock -= m_nClockStep;
        return;
    }
    if (c.m_bStoppage)
    {
        // The next period starts from the regular time: 282600 with 12600 added goes back to
        // 270000.
        c.m_nClock -= c.m_nAddedTime;
        c.m_bStoppage = 0;
        if (c.m_nClock == kFirstHalfEnd)
            c.m_nAddedTime = ((GameRand() % 5) + 1) * kAddedTimeUnit;
    }
    // Moves the clock off the limit, which would otherwise match again on the next tick.
    c.m_nClock += m_nClockStep;
    SetMatchState(MATCH_PERIODEND, &m_aTeams[0], -1, -1);
}

// Judges the shoot-out after each kick and either ends it or gives the other team the next one.
// The count k is the number of the kick just taken, and team 0 has the even ones.
void TeamManager::RunShootout()
{
    MatchContext& c = m_Context;
    if (c.m_nStateTicks < kShootoutWaitTicks)
        return;
    c.m_nCaption = 21;
    const int k = c.m_nShootoutKicks;
    const int a = m_aTeams[0].m_nGoals;
    const int b = m_aTeams[1].m_nGoals;
    const bool teamAKicked = k % 2 == 0;
    bool decided;
    if (k < kSuddenDeathKick)
    {
        const int rem = (9 - k) / 2;
        // After an even kick team 0 has rem kicks left and team 1 has one more; after an odd kick
        // both have rem. At k = 6 rem is 1, so 4 to 1 is decided, because 4 > 1 + 1 + 1.
        decided = teamAKicked ? (a > b + rem + 1 || a + rem < b) : (b > a + rem || b + rem < a);
    }
    else
        decided = !teamAKicked && a != b;
    if (decided)
    {
        SetMatchState(MATCH_PERIODEND, &m_aTeams[0], -1, -1);
        if (CMatchPresentation* view = m_Links.m_pMatch)
            view->SetCameraType(view->GetPrevCameraType());
        return;
    }
    Team& next = m_aTeams[teamAKicked ? 1 : 0];
    // The kicking team is made side 1 every time, so all these kicks go to the goal at positive x.
    next.m_nSide = 1;
    next.m_pOpponent->m_nSide = 0;
    // Raised before the new state, because SetupPenalty derives the taker and the result slot from
    // it.
    c.m_nShootoutKicks += 1;
    SetMatchState(MATCH_PENALTY, &next, -1, -1);
}

void TeamManager::HandlePeriodEnd()
{
    MatchContext& c = m_Context;
    CMatchController* controller = m_Links.m_pController;
    // Stays false without a controller, and the end is then treated as a half-time.
    const bool over = controller && controller->IsMatchOver();
    if (c.m_nStateTicks == kPeriodEndViewTick)
    {
        if (CMatchPresentation* view = m_Links.m_pMatch; view && GetMatchMode() == MODE_NORMAL)
        {
            if (over)
                view->StartFullTimeView();
            else
                view->StartHalfTimeView();
        }
        if (CSoundManager* sound = GetMatchSoundManager())
        {
            // Looks at team 0 alone: a draw gets the same music as a win.
            const bool lost = m_aTeams[0].m_nGoals < m_aTeams[1].m_nGoals;
            sound->PlayMusic(over ? (lost ? kMusicLost : kMusicOutro) : kMusicHalfTime, false);
        }
    }
    // Unlike ReleaseHolder, this also makes a goalkeeper let go.
    if (c.m_nStateTicks >= 6 && c.m_pHolder)
        c.m_pHolder->LoseBall();
    if (c.m_nStateTicks > kPeriodEndTicks ||
        (c.m_nStateTicks >= kPeriodEndSkipFrom && IsSkipTap(MatchKeys())))
    {
        // After the final whistle the camera is left as it is.
        if (CMatchPresentation* view = m_Links.m_pMatch; view && !over)
            view->SetCameraType(view->GetPrevCameraType());
        if (controller)
            controller->NextPeriod();
    }
}
