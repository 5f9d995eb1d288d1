/*
 * Plays one step of a dribble: the ball is pushed ahead and the player chases its landing point
 * until it is back in reach of his feet. Enter tries the ways out in a fixed order (kick, turn
 * with the ball, trap, turn towards the ball) and starts the running clip when none of them takes
 * over. Update repeats the kick and turn tests, then uses the ball's height and reach to choose
 * between waiting, ending and running on. Both ask the player for his current input controller, so
 * the checks follow a change between human and computer control during the run.
 */
#include "game/player/PlayerState_RunToWithBall.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/ball/BallMessages.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"

namespace
{
constexpr int kFeetReach = 800;
constexpr int kLowBall = 1280;
constexpr int kHighBandTop = 10240;
// A trap whose window starts at 1279 or lower is refused, so the first accepted value, 1280,
// equals kLowBall.
constexpr int kTrapLowest = 1279;
// In sectors of a 16-part circle: 4 is a quarter turn, and the run ends from 5 sectors on.
constexpr int kWrongWay = 4;
constexpr int kSprintDrillStep = 3;
constexpr int kSprintDrillStarts = 2; // the step completes at the third sprint start

int Abs(int v)
{
    return v < 0 ? -v : v;
}
} // namespace

// `*result` carries HandleInputWithBall's own answer and can matter even when this returns false:
// Update turns only while it is 0. It stays 0 on the kick order path and for a computer player
// without an order.
bool PlayerState_RunToWithBall::Kick(int* result)
{
    Player& p = *m_pPlayer;
    *result = 0;
    if (m_Param.nKickOrder != 0)
        return p.TryKickOrder(m_Param.nKickOrder, m_Param.nPower, m_Param.pKickTarget,
                              &m_Param.vKickTarget);
    if (!p.m_pInput)
        return false;
    bool handled = false;
    *result = p.HandleInputWithBall(&handled);
    return handled;
}

// For a computer player this is the line from the start point to the destination, so it stays
// fixed for the whole run instead of swinging as he nears the goal. For a human, -1 from the pad
// means no direction, and the present facing counts as wanted.
int PlayerState_RunToWithBall::WantedDir() const
{
    const Player& p = *m_pPlayer;
    if (!p.m_pInput)
        return GetDirection16(m_Param.vDest.x - m_vStart.x, m_Param.vDest.z - m_vStart.z);
    const int pad = p.m_pInput->GetKeyDirection();
    return pad == -1 ? p.m_uDir : pad;
}

bool PlayerState_RunToWithBall::TurnCheck()
{
    Player& p = *m_pPlayer;
    const CInputController* input = p.m_pInput;
    if (input && m_Param.nKickOrder == 0 && input->m_pAim && input->m_pAim->m_bOrderReady)
        return false;
    const int want = WantedDir();
    if (want == p.m_uDir || (input && input->m_Star.m_uState != 0))
        return false;
    KickSelection sel;
    if (!p.SelectKickAnimation(SELECT_TURN, want, 0, &sel))
        return false;
    // The run is paused, not finished, because nFollowUp brings the player back to this state
    // after the turn. The turn started from Update finishes the run instead.
    Pause();
    BallActionParam turn = BallActionFrom(sel, want, sel.nTurn);
    turn.nFollowUp = STATE_RUNTOWITHBALL;
    p.ChangeState(STATE_TURNONWITHBALL, &turn);
    return true;
}

// Distance and time both grow with the sprint speed, even for a plain run. At a sprint speed of
// 400, a sprinting human sends the ball 400 * 29 = 11600 ahead with 400 / 40 + 15 = 25 ticks. A
// human pushes along his facing, a computer player straight at the destination.
void PlayerState_RunToWithBall::Push()
{
    const Player& p = *m_pPlayer;
    const int sprint = p.m_Motion.m_nSpeedSprint;
    Vec3 v;
    uint32_t tail;
    if (p.m_pInput)
    {
        GetDirectionVector16(&v, sprint * (m_Param.bSprint ? 29 : 21), p.m_uDir);
        tail = m_Param.bSprint ? RollTail(30, 220) : RollTail(30, 190);
    }
    else
    {
        SetVectorLength(&v, sprint * (m_Param.bSprint ? 27 : 21), m_Param.vDest.x - p.m_Pos.x,
                        m_Param.vDest.z - p.m_Pos.z);
        tail = m_Param.bSprint ? RollTail(30, 200) : RollTail(30, 170);
    }
    m_pBall->RollTo(p.m_Pos.x + v.x, p.m_Pos.z + v.z, sprint / 40 + 15, tail);
}

bool PlayerState_RunToWithBall::TrapCheck()
{
    Player& p = *m_pPlayer;
    KickSelection sel;
    if (!p.SelectKickAnimation(SELECT_TRAP_RUN, p.m_uDir, 0, &sel) || sel.nLow <= kTrapLowest)
        return false;
    SetFinished(true);
    const BallActionParam trap = BallActionFrom(sel, p.m_uDir, 0);
    p.ChangeState(STATE_TRAP, &trap);
    return true;
}

// Relies on Push having run first, so that the landing point is that of the new roll. The player
// is stopped before the turn, and the follow-up state leads back here.
bool PlayerState_RunToWithBall::FaceBallCheck()
{
    Player& p = *m_pPlayer;
    Vec3 landing;
    m_pBall->GetLandingPoint(&landing);
    const int d = GetDirection16(landing.x - p.m_Pos.x, landing.z - p.m_Pos.z);
    if (d == p.m_uDir)
        return false;
    Pause();
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    const TurnOnParam turn{d, STATE_RUNTOWITHBALL};
    p.ChangeState(STATE_TURNON, &turn);
    return true;
}

// Called from Sprint, so a run entered as a sprint, one resumed as a sprint and one speeded up
// midway all count. The restart after waiting under a high ball sets the clip directly and does
// not count.
void PlayerState_RunToWithBall::SprintDrillHook()
{
    CMatchController* m = GetController();
    if (!m || m->m_nMatchMode != MODE_TRAINING || m->m_nTutorialStep != kSprintDrillStep ||
        m->m_bTutorialDone != 0)
        return;
    DebugPrint("m_uStateElapse:%d\n", m->m_nTutorialCount);
    if (m->m_nTutorialCount < kSprintDrillStarts)
        m->m_nTutorialCount += 1;
    else
        m->CompleteTutorialStep(kSprintDrillStep, kSprintDrillStep + 1, false);
}

void PlayerState_RunToWithBall::Sprint()
{
    Player& p = *m_pPlayer;
    p.m_nSpeed = p.m_Motion.m_nSpeedSprint * 95 / 100;
    p.SetAnimation(2);
    SprintDrillHook();
}

// Changes the velocity alone, not the facing. Its length is m_nSpeed, so the speed must be set
// first.
void PlayerState_RunToWithBall::SteerToLanding()
{
    Player& p = *m_pPlayer;
    Vec3 landing;
    m_pBall->GetLandingPoint(&landing);
    SetVectorLength(&p.m_Vel, p.m_nSpeed, landing.x - p.m_Pos.x, landing.z - p.m_Pos.z);
}

void PlayerState_RunToWithBall::RunStep()
{
    Player& p = *m_pPlayer;
    if (m_Param.bSprint)
        Sprint();
    else
    {
        p.m_nSpeed = p.m_Motion.m_nSpeedRun * 95 / 100;
        p.SetAnimation(1);
    }
    SteerToLanding();
}

// After a turn nothing is tested or pushed again; the run goes on with the parameter kept from
// Enter.
void PlayerState_RunToWithBall::Resume()
{
    PlayerState::Resume();
    RunStep();
}

void PlayerState_RunToWithBall::Enter(const void* param)
{
    PlayerState::Enter(param);
    if (!param)
    {
        DebugPrint("Run Need Param\n");
        SetFinished(true);
        return;
    }
    Player& p = *m_pPlayer;
    m_Param = *static_cast<const RunToWithBallParam*>(param);
    m_Param.vDest.y = 0;
    if (p.IsBallHolder() && p.HandleMoveInput())
        return;
    m_vStart = p.m_Pos;
    m_pInput = p.m_pInput;
    // A forced sprint beats the input. Otherwise a human's own input decides, and a computer
    // player keeps the bSprint he was given.
    if (m_Param.bForceSprint)
        m_Param.bSprint = 1;
    else if (p.m_pInput)
        m_Param.bSprint = p.m_pInput->m_bDirActive ? 1 : 0;
    int result = 0;
    if (Kick(&result))
    {
        SetFinished(true);
        return;
    }
    if (TurnCheck())
        return;
    // Out of reach or above 1280 the ball is not pushed, and the player simply runs after it.
    if (p.IsBallInReach(kFeetReach, p.m_uDir, 0, kLowBall))
        Push();
    if (TrapCheck() || FaceBallCheck())
        return;
    RunStep();
}

void PlayerState_RunToWithBall::EndRun()
{
    Player& p = *m_pPlayer;
    SetFinished(true);
    ClearPadDirection();
    // PlayerState_SpecialDribble counts this up, so a dribble step that ends here breaks a chain
    // of skill moves.
    p.m_nSkillMoveCount = 0;
}

void PlayerState_RunToWithBall::Update()
{
    Player& p = *m_pPlayer;
    m_pInput = p.m_pInput;
    if (!p.IsBallHolder())
    {
        DebugPrint("球意外丢失\n");
        EndRun();
        return;
    }
    int result = 0;
    if (Kick(&result))
        return;
    // A run can become a sprint midway. The speed test keeps the clip and the drill count from
    // starting again once he is faster than a run.
    if (p.m_pInput && p.m_nSpeed <= p.m_Motion.m_nSpeedRun && p.m_pInput->m_bDirActive)
        Sprint();
    // With a kick order pending, move input and turns are skipped, so the run lasts until the kick
    // can be made or the ball is back or lost.
    if (m_Param.nKickOrder == 0 && result == 0)
    {
        if (p.HandleMoveInput())
            return;
        const int want = WantedDir();
        KickSelection sel;
        if (want != p.m_uDir && (!p.m_pInput || p.m_pInput->m_Star.m_uState == 0) &&
            p.SelectKickAnimation(SELECT_TURN, want, 0, &sel))
        {
            SetFinished(true);
            const BallActionParam turn = BallActionFrom(sel, want, sel.nTurn);
            p.ChangeState(STATE_TURNONWITHBALL, &turn);
            return;
        }
    }
    // A high ball within the body's own reach makes him stand and wait for it to drop; the return
    // skips the steering that would move him off the spot.
    if (m_pBall->m_vPos.y > kLowBall)
    {
        if (p.IsBallInReach(0, p.m_uDir, 0, kHighBandTop))
        {
            p.m_Vel = Vec3{0, 0, 0};
            p.m_nSpeed = 0;
            p.SetAnimation(0);
            return;
        }
    }
    else if (p.IsBallInReach(kFeetReach, p.m_uDir, 0, kLowBall))
        EndRun();
    else
    {
        // The fold takes the short way round: facing 2 and wanting 13 gives -11, folded to 5,
        // which is over 4 and ends the run.
        if (Abs(FoldDirectionDiff(p.m_uDir - p.m_uWantDir)) > kWrongWay)
            EndRun();
        // The speed is still 0 after waiting under a high ball. Without a new speed SteerToLanding
        // would give a zero velocity and a computer player would stay put.
        if (p.m_nSpeed == 0)
        {
            p.m_nSpeed = p.m_Motion.m_nSpeedSprint * 95 / 100;
            p.SetAnimation(2);
        }
    }
    SteerToLanding();
}
