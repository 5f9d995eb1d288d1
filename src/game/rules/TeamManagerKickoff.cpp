// TeamManager: the teams' kick-off shape, the goal with its replay, and the kick-off.
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/CMatchPresentation.h"
#include "game/MatchSound.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/human/MatchSkip.h"
#include "game/rules/TeamManager.h"
#include "game/team/OrderCode.h"

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\TeamManagerKickoff";
constexpr int kGoalViewTick = 80;
constexpr int kGoalCaptionTick = 20;
constexpr int kGoalCaption = 4;
constexpr int kKickoffCaption = 17;
constexpr int kReplayOfferCaption = 26;
constexpr int kSubstitutedCaption = 23;
constexpr int kWaitTicks = 300;
constexpr int kSkipTapAfter = 9;
constexpr int kReplayOfferTicks = 200;
constexpr int kReplayStartsAfter = 212;
constexpr int kAfterReplayTicks = 260;
constexpr int kOwnGoalReplayView = 8;
// SetupKickoff sets the state ticks to this value, and the three limits below count from it: the
// ball is held for 45 ticks, the computer kicks on the 46th, and a substitution waits for 91.
constexpr int kSetupTicks = 10000;
constexpr int kSubstitutionWaitEnd = 10091;
constexpr int kBallHeldUntil = 10045;
constexpr int kComputerKickTick = 10046;
constexpr int kComputerKickAgainAfter = 10104;

// Values of m_nSubStep. A goal in a normal match goes 0, 1, 3, then 5 if a substitution is
// pending, then 4 and 11; a plain kick-off goes from 0 straight to 3. Step 9 does nothing and is
// reached after the computer's second order.
enum KickoffStep
{
    STEP_WAIT = 0,
    STEP_REPLAY_OFFER = 1,
    STEP_SETUP = 3,
    STEP_KICK = 4,
    STEP_SUBSTITUTION = 5,
    STEP_IDLE = 9,
    STEP_KICK_AGAIN = 11,
};

// A missing player is skipped, so callers may pass a failed lookup. The direction wraps to 0 to
// 15, and the angle is derived from it so that the two agree.
void Place(Player* p, int x, int y, int z, int direction)
{
    if (!p)
        return;
    p->m_Pos = Vec3{x, y, z};
    p->m_uDir = static_cast<uint16_t>(direction & 15);
    p->m_uAngle = static_cast<uint16_t>(Direction16ToAngle(direction & 15));
}

// The computer taker plays the ball to the restart team's player 9.
void OrderKickoffPass(Player* taker, Team* team)
{
    Player* partner = team ? team->GetActivePlayer(9) : nullptr;
    // Only a taker with m_nControl 2 gets the order; for any other value the call does nothing.
    if (!taker || taker->m_nControl != 2 || !partner)
        return;
    taker->m_nOrder = ORDER_TAKE_RESTART;
    taker->m_nNewOrder = ORDER_TAKE_RESTART;
    // The target is where the partner stands at this moment, so he must already be in place.
    taker->m_CoachOrders.Append(COACH_SHORTPASS, partner->m_Pos.x, partner->m_nIndex,
                                partner->m_Pos.z);
}
} // namespace

// Squeezes the player's zone column towards his own goal and then turns it for his side. Outfield
// columns end between -11 and -1, which keeps them in their own half. The player must not be null,
// but he may lack a team and then counts as side 1.
int TeamManager::GetKickoffX(const Player* p) const
{
    const int home = p->m_aZone[0];
    const int row = p->m_aZone[1];
    // Column 4 becomes 20 * 4 / 5 - 16 = 0 for the restart team and 20 * 2 / 3 - 16 = -3 for the
    // other, which therefore stands deeper.
    int c = p->m_pTeam == m_Context.m_pRestartTeam ? (home + 16) * 4 / 5 - 16
                                                   : (home + 16) * 2 / 3 - 16;
    if (p->m_nLine != 0 && c < -11)
        c = -11;
    else if (c > -3 && row > -3 && row < 3)
        c = -3;
    else if (c > -1)
        c = -1;
    const int side = p->m_pTeam ? p->m_pTeam->m_nSide : 1;
    return side == 1 ? c * kCellSize : -(c * kCellSize);
}

// Puts both teams into kick-off shape and drops their orders, the holder, the pass targets and the
// offside list. It overwrites every player's position, so special places have to be set after it,
// as SetupKickoff and PlaceShootoutRows do.
void TeamManager::ResetForKickoff()
{
    for (Team& t : m_aTeams)
        for (Player& p : t.m_aPlayers)
        {
            p.m_nOrder = 0;
            p.m_nNewOrder = 0;
            p.m_bOrderChanged = 0;
            p.m_bOrderSteady = 0;
            const int z = p.m_aZone[1] * kCellSize;
            p.m_Pos = Vec3{GetKickoffX(&p), 0, t.m_nSide == 1 ? z : -z};
            // The heading goes by team index, while the position goes by side. SetupKickoff later
            // turns the players to the ball.
            p.m_uDir = t.m_nIndex == 0 ? 4 : 12;
            p.m_uAngle = t.m_nIndex == 0 ? kAnglePlusX : kAngleMinusX;
            p.m_CoachOrders.Init(&p);
        }
    ResetPlayers();
    if (Player* holder = m_Context.m_pHolder)
        holder->LoseBall();
    ClearPassTargets();
    ClearOffsideList();
}

// Runs the goal state and the kick-off state through the same steps. The local t is the tick count
// at entry, whereas some branches write a new count into the context for the following call.
int TeamManager::HandleGoalOrKickoff()
{
    MatchContext& c = m_Context;
    const int mode = GetMatchMode();
    const bool goal = c.m_nState == MATCH_GOAL;
    const int t = c.m_nStateTicks;
    switch (c.m_nSubStep)
    {
    case STEP_WAIT:
        if (goal)
        {
            if (mode == MODE_NORMAL && t == kGoalViewTick && m_Links.m_pMatch)
                m_Links.m_pMatch->StartGoalView();
            if (mode == MODE_NORMAL && t == kGoalCaptionTick)
                c.m_nCaption = kGoalCaption;
            if (mode == MODE_TRAINING && t > kGoalCaptionTick)
            {
                SetMatchState(MATCH_KICKOFF, &m_aTeams[0], 0, 0);
                c.m_nStateTicks = kWaitTicks;
                return 0;
            }
            ReleaseHolder(6);
        }
        else
        {
            for (Team& team : m_aTeams)
                team.ResetMorale();
            c.m_nCaption = kKickoffCaption;
            // Fills up the wait at once, so a kick-off leaves this step in the same call.
            c.m_nStateTicks = kWaitTicks;
            ReleaseHolder(0);
        }
        // Reads the counter again instead of t, because the kick-off branch has just changed it.
        if (c.m_nStateTicks >= kWaitTicks ||
            (c.m_nStateTicks > kSkipTapAfter && IsSkipTap(MatchKeys())))
        {
            if (goal && mode == MODE_NORMAL)
            {
                c.m_nSubStep = STEP_REPLAY_OFFER;
                c.m_nStateTicks = kReplayOfferTicks;
                c.m_nCaption = kReplayOfferCaption;
            }
            else if (goal && mode == MODE_TRAINING)
                SetMatchState(MATCH_KICKOFF, &m_aTeams[0], 0, 0);
            else
                c.m_nSubStep = STEP_SETUP;
        }
        return 0;
    case STEP_REPLAY_OFFER:
        // The step is entered with the counter at 200, so the offer stands until tick 213.
        if (t <= kReplayStartsAfter)
            return 0;
        if (CMatchPresentation* view = m_Links.m_pMatch; view && view->HasCamera())
        {
            view->SetCameraType(view->GetPrevCameraType());
            view->StartReplay(1);
            // An own goal is shown from the scorer's side.
            const bool ownGoal = c.m_pScorer && c.m_pScorer->m_pTeam == c.m_pRestartTeam;
            view->SetReplayView(ownGoal ? kOwnGoalReplayView : ViewRand() % 5 + 1);
        }
        // Set even without a camera; the kick-off goes on when no replay can be shown.
        c.m_nSubStep = STEP_SETUP;
        c.m_nStateTicks = kAfterReplayTicks;
        return 0;
    case STEP_SETUP:
        SetupKickoff();
        return 0;
    case STEP_SUBSTITUTION:
        // Setting the counter back to 10000 lets the kick step start at 10001, the tick on which
        // it does its entry work.
        if (t >= kSubstitutionWaitEnd)
        {
            c.m_nSubStep = STEP_KICK;
            c.m_nStateTicks = kSetupTicks;
        }
        return 0;
    case STEP_KICK:
        if (t == kSetupTicks + 1)
        {
            if (mode == MODE_NORMAL && m_Links.m_pMatch)
                m_Links.m_pMatch->ResetReplay();
            if (c.m_bSubstituted)
            {
                c.m_nCaption = kSubstitutedCaption;
                c.m_bSubstituted = 0;
                c.m_bSubstitutionPending = 0;
            }
        }
        // The ball is put back on the spot each tick until the computer may kick, so nothing can
        // carry it away before.
        if (t <= kBallHeldUntil && c.m_pBall)
            c.m_pBall->PlaceAt(c.m_nRestartX, c.m_nRestartZ, 0);
        if (t >= kComputerKickTick)
        {
            OrderKickoffPass(c.m_pRestartTaker, c.m_pRestartTeam);
            // Changing the step here makes the first order a single one, with a second chance
            // after tick 10104.
            c.m_nSubStep = STEP_KICK_AGAIN;
        }
        return 0;
    case STEP_KICK_AGAIN:
        // The kick itself ends the state; a human taker may wait as long as he likes.
        if (t > kComputerKickAgainAfter && c.m_pRestartTaker && c.m_pRestartTaker->m_nControl == 2)
        {
            OrderKickoffPass(c.m_pRestartTaker, c.m_pRestartTeam);
            c.m_nSubStep = STEP_IDLE;
        }
        return 0;
    default:
        return 0;
    }
}

void TeamManager::SetupKickoff()
{
    MatchContext& c = m_Context;
    // Without a restart team the first team kicks off. The choice is written back because the kick
    // step reads it from the context.
    Team* team = c.m_pRestartTeam ? c.m_pRestartTeam : &m_aTeams[0];
    c.m_pRestartTeam = team;
    const int s = team->m_nSide;
    ResetMatchKeys();
    c.m_pScorer = nullptr;
    if (c.m_pBall)
        c.m_pBall->m_bHeld = 0;
    ApplySubstitutions();
    if (c.m_pBall)
        c.m_pBall->PlaceAt(c.m_nRestartX, c.m_nRestartZ, 0);
    ResetForKickoff();
    // Needed for UpdateBallInfo, which works out m_uWantDir from the new positions of players and
    // ball. The loop below turns everyone that way.
    UpdatePlay();
    for (Team& t : m_aTeams)
        for (Player& p : t.m_aPlayers)
            Place(&p, p.m_Pos.x, p.m_Pos.y, p.m_Pos.z, p.m_uWantDir);
    const int rx = c.m_nRestartX;
    const int rz = c.m_nRestartZ;
    // For side 1 and a spot at 0, 0 the taker stands at -1024, 2048 and player 9 at 0, -2560; side
    // 0 has the signs reversed.
    Player* taker = team->GetActivePlayer(10);
    Place(taker, s == 1 ? rx - 1024 : rx + 1024, -1, s == 1 ? rz + 2048 : rz - 2048,
          s == 1 ? 2 : 10);
    // Only a taker driven by an input controller has his old command replaced by the input one.
    if (taker && taker->m_pInput)
    {
        taker->ClearAimInput();
        taker->CancelCommand(__LINE__, kSourceFile);
        taker->SetCommand(COMMAND_INPUTHANDLE, nullptr);
    }
    Place(team->GetActivePlayer(9), rx, -1, s == 1 ? rz - 2560 : rz + 2560, s == 1 ? 8 : 0);
    if (GetMatchMode() == MODE_NORMAL)
    {
        Team* opp = team->m_pOpponent;
        Player& o10 = opp->m_aPlayers[10];
        Place(&o10, s == 1 ? 15360 : -15360, -1, s == 1 ? -15360 : 15360, o10.m_uWantDir);
        Player& o9 = opp->m_aPlayers[9];
        const int x9 = s == 1 ? 2560 : -2560;
        const int z9 = s == 1 ? -23040 : 23040;
        // Uses the taker's final place, so the taker has to be placed before this opponent.
        const int toTaker = taker ? GetDirection16(taker->m_Pos.x - x9, taker->m_Pos.z - z9) : 0;
        Place(&o9, x9, -1, z9, toTaker);
    }
    PlayMatchEffect(EFFECT_WHISTLE_SHORT);
    c.m_pRestartTaker = taker;
    if (taker)
        taker->TakeBall();
    ResetPlayers();
    c.m_nStateTicks = kSetupTicks;
    c.m_nSubStep = c.m_bSubstitutionPending ? STEP_SUBSTITUTION : STEP_KICK;
    if (CMatchPresentation* view = m_Links.m_pMatch;
        view && view->HasCamera() && view->GetCameraType() != CAMERA_RETURN)
        view->StartReturn();
}
