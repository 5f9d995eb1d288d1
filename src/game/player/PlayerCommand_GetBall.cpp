/*
 * Sends a player after a free ball as a machine of stages, each waiting for a player state to end.
 * Start notes the landing point, Execute has an approach chosen and run, and on arrival the player
 * turns, waits or goes on along the ball's line until he is at the ball. A ball that gets a
 * holder, goes out or changes its path can end the chase early. The exits go through Finish or
 * Cancel, which clear the player's event and release the team's pass target.
 */
#include "game/player/PlayerCommand_GetBall.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/team/Team.h"

namespace
{
constexpr int kFarFromLine = 9600;
constexpr int kHighBall = 1280;
constexpr int kWaitTicks = 8;
constexpr int kPadSlack = 2;

bool IsRunOnTrap(int action)
{
    return action == 72 || action == 73 || action == 74;
}

Vec3 Diff(const Vec3& to, const Vec3& from)
{
    return Vec3{to.x - from.x, to.y - from.y, to.z - from.z};
}
} // namespace

void PlayerCommand_GetBall::Cancel(int line, const char* file)
{
    PlayerCommand::Cancel(line, file);
    Player& p = *m_pPlayer;
    p.m_Event = PlayerEvent{};
    // A chase cut short (a fall, a new order) leaves no pass target behind: one would
    // stop the team sending anybody else, and him again, after the ball.
    Player*& target = p.m_pContext->m_apPassTarget[p.GetTeamIndex() & 1];
    // Another player may have become the target since, and his entry must survive this cancel.
    if (target == &p)
        target = nullptr;
}

void PlayerCommand_GetBall::Finish()
{
    Player& p = *m_pPlayer;
    SetFinished(true);
    m_nStage = STAGE_DONE;
    p.m_Event = PlayerEvent{};
    p.m_pContext->m_apPassTarget[p.GetTeamIndex() & 1] = nullptr;
    // A human's player who has just completed one of these traps passes into the INERTIA state
    // instead of being left in the finished trap.
    if (p.m_pInput && p.m_nStateId == STATE_TRAP && p.IsStateDone() && IsRunOnTrap(p.m_nActionId))
        p.ChangeState(STATE_INERTIA, nullptr);
}

bool PlayerCommand_GetBall::IsHeld() const
{
    return m_pPlayer->m_pContext->m_pHolder != nullptr;
}

void PlayerCommand_GetBall::Start(const void* param)
{
    PlayerCommand::Start(param);
    if (IsHeld() || !m_pBall)
    {
        Finish();
        return;
    }
    m_nStage = STAGE_CHOOSE;
    // PathChanged compares later landing points with this one to notice that the ball was touched
    // or deflected.
    m_pBall->GetLandingPoint(&m_vLandingSeen);
    m_pPlayer->m_bFirstTouchPlanned = 0;
}

bool PlayerCommand_GetBall::BallOutTest()
{
    Player& p = *m_pPlayer;
    // An out ball ends the chase only while he is in RUNTO; a trap or turn under way is left to
    // run out.
    if (OutCode(m_pBall->m_vPos) < 0 || p.m_nStateId != STATE_RUNTO)
        return false;
    p.m_pState->SetFinished(true);
    return true;
}

bool PlayerCommand_GetBall::PathChanged()
{
    Player& p = *m_pPlayer;
    Vec3 landing;
    m_pBall->GetLandingPoint(&landing);
    // Only x and z count, so a change of height alone is no new path. On a real change the run is
    // ended, the order goes back to 1 and the team is asked to plan again; the callers then finish
    // the command.
    if ((landing.x == m_vLandingSeen.x && landing.z == m_vLandingSeen.z) ||
        p.m_nStateId != STATE_RUNTO)
        return false;
    p.m_pState->SetFinished(true);
    p.m_pContext->m_apPassTarget[p.GetTeamIndex() & 1] = nullptr;
    p.m_nOrder = 1;
    p.m_nNewOrder = 1;
    p.m_pContext->m_bReplan = 1;
    return true;
}

void PlayerCommand_GetBall::Stop()
{
    m_pPlayer->m_nSpeed = 0;
    m_pPlayer->m_Vel = Vec3{0, 0, 0};
}

void PlayerCommand_GetBall::Run(int stage, int mode, int speed, int face, const Vec3& target,
                                int stickBreaks)
{
    m_nStage = stage;
    RunToParam run;
    run.nMode = mode;
    run.nSpeed = speed;
    run.bFace = face;
    run.vTarget = target;
    run.bStickBreaks = stickBreaks;
    m_pPlayer->ChangeState(STATE_RUNTO, &run);
}

void PlayerCommand_GetBall::RunForKind()
{
    if (m_Line.nKind == LINE_ROLLING)
        RollingRun(m_nReach, 1);
    else if (m_Line.nKind == LINE_AIR)
        AirRun(m_nReach, 1);
    else
        LandingRun();
}

void PlayerCommand_GetBall::StartApproach()
{
    Player& p = *m_pPlayer;
    // The stage is set before the turn, so that Execute starts the run once the turn is over. A
    // player who already faces the right way runs at once.
    m_nStage = STAGE_TURN_FIRST;
    if (p.m_uDir != p.m_uWantDir)
    {
        Stop();
        const TurnOnParam turn{p.m_uWantDir, 0};
        p.ChangeState(STATE_TURNON, &turn);
        return;
    }
    RunForKind();
}

void PlayerCommand_GetBall::TurnOrWait()
{
    Player& p = *m_pPlayer;
    m_nStage = STAGE_ARRIVED;
    if (p.m_uDir == p.m_uWantDir)
    {
        GoOnAlongLine();
        return;
    }
    int d = FoldDirectionDiff(p.m_uWantDir - p.m_uDir);
    d = d < 0 ? -d : d;
    // Estimated length of the turn by its size in sixteenths: facing 4 and wanting 7 is 3 steps,
    // so the ball is predicted 10 ticks ahead.
    const int turnTicks = d < 2 ? 2 : (d < 6 ? 10 : 16);
    Vec3 ahead;
    m_pBall->GetPredictedPos(turnTicks, &ahead);
    Stop();
    // The ball reaches him before the turn would end: he waits for it as he stands.
    if (SegmentSide(&m_pBall->m_vPos, &ahead, &p.m_Pos) <= 0)
    {
        m_nStage = STAGE_WAIT_BALL;
        m_nTicks = 0;
        p.ChangeState(STATE_WAIT, nullptr);
        return;
    }
    const TurnOnParam turn{p.m_uWantDir, 0};
    p.ChangeState(STATE_TURNON, &turn);
}

void PlayerCommand_GetBall::GoOnAlongLine()
{
    m_nStage = STAGE_RUN_ON;
    Stop();
    RunOnDecision();
}

void PlayerCommand_GetBall::RunOnDecision()
{
    Player& p = *m_pPlayer;
    const Vec3& ball = m_pBall->m_vPos;
    // Not positive means the ball is level with him or past him on its way to the line's end. With
    // the ball at 5000, the end at 9000 and him at 4000 the product is negative and he runs
    // straight at the ball; at 7000 he stays with the line.
    if (Vec3Dot(Diff(p.m_Pos, ball), Diff(m_Line.vTo, ball)) <= 0)
    {
        Run(STAGE_AT_BALL, RUN_PLAIN, 1, 1, ball, 0);
        return;
    }
    if (p.m_pInput)
    {
        HumanRunOn();
        return;
    }
    // A computer player far from the start of the line runs toward it to meet the ball, bounded by
    // that start and his own place. Nearer than that he stands and lets it come.
    if (Vec3Length(Diff(m_Line.vFrom, p.m_Pos)) > kFarFromLine)
    {
        RunOnParam run;
        run.nDir = -1;
        run.vDir = Diff(m_Line.vFrom, p.m_Pos);
        run.bBounded = 1;
        run.vBoundA = m_Line.vFrom;
        run.vBoundB = p.m_Pos;
        p.ChangeState(STATE_RUNON, &run);
        return;
    }
    p.ChangeState(STATE_WAIT, nullptr);
}

void PlayerCommand_GetBall::HumanRunOn()
{
    Player& p = *m_pPlayer;
    const CInputController& input = *p.m_pInput;
    const int pad = input.GetDirection();
    if (pad == -1)
    {
        p.ChangeState(STATE_WAIT, nullptr);
        return;
    }
    const Vec3& a = m_Line.vFrom;
    const Vec3& b = m_Line.vTo;
    const int side = SegmentSide(&a, &b, &p.m_Pos);
    RunOnParam run;
    run.nDir = -1;
    run.bSprint = input.m_bDirActive;
    run.bBounded = 1;
    // A player beyond either end of the segment stretches that bound to his own position, so that
    // he starts inside the stretch he may run.
    run.vBoundA = side == -1 ? p.m_Pos : a;
    run.vBoundB = side == 1 ? p.m_Pos : b;
    const int line = GetDirection16(b.x - a.x, b.z - a.z);
    const bool pathEnded = !m_pBall->IsPathPlaying();
    Vec3 landing;
    m_pBall->GetLandingPoint(&landing);
    // The stick only picks a way along the line. Forward is refused once he is past its end,
    // backward before its start, and a sideways stick makes him wait.
    if (IsDirectionWithin(kPadSlack, pad, line) && side <= 0)
    {
        const bool toLanding = pathEnded || m_pBall->m_nMode == BALL_FREE_FLIGHT;
        run.vDir = Diff(toLanding ? landing : b, p.m_Pos);
        p.ChangeState(STATE_RUNON, &run);
    }
    else if (IsDirectionWithin(kPadSlack, pad, (line + 8) & 15) && side >= 0)
    {
        run.vDir = Diff(pathEnded ? landing : m_pBall->m_vPos, p.m_Pos);
        p.ChangeState(STATE_RUNON, &run);
    }
    else
        p.ChangeState(STATE_WAIT, nullptr);
}

void PlayerCommand_GetBall::ExecuteRun()
{
    Player& p = *m_pPlayer;
    // The order matters: for an out ball the second test is skipped, so no replanning is asked
    // for.
    if (BallOutTest() || PathChanged())
    {
        Finish();
        return;
    }
    if (IsHeld())
    {
        // With the ball held, a finished state or a plain run ends the chase at once, while
        // another state, such as a trap, is allowed to play out first.
        if (p.IsStateDone())
            Finish();
        else if (p.m_nStateId == STATE_RUNTO)
        {
            p.m_pState->SetFinished(true);
            Finish();
        }
        return;
    }
    if (!p.IsStateDone())
    {
        PlayerState_RunTo& run = p.m_StateRunTo;
        const Vec3 target = run.GetParam().vTarget;
        // The run keeps its state and only gets a new destination, so he goes for the ball itself
        // instead of a point it has left.
        if (!run.IsFinished() && IsBehind(&m_pBall->m_vPos, &target, &m_Line.vTo))
            run.SetDestination(&m_pBall->m_vPos);
        return;
    }
    switch (p.m_nStateId)
    {
    case STATE_RUNTO:
    {
        const Player* last = p.m_pContext->m_pLastToucher;
        // A ball nobody has touched counts as his own team's. Then a cross, or a reach other than
        // 2 and 3, lets him go on along the line without first turning or waiting.
        const bool ownBall = !last || last->m_pTeam == p.m_pTeam;
        if ((m_pBall->m_nMode == KICK_CROSS || (m_nReach != 2 && m_nReach != 3)) && ownBall)
            GoOnAlongLine();
        else
            TurnOrWait();
        return;
    }
    case STATE_TURNON:
    case STATE_TURNTO:
        return;
    default:
        Finish();
        return;
    }
}

void PlayerCommand_GetBall::ExecuteLandingRun()
{
    Player& p = *m_pPlayer;
    if (BallOutTest() || PathChanged())
    {
        Finish();
        return;
    }
    // Ending the run here lets the check below close the command instead of having him run on to a
    // landing point that no longer matters.
    if (IsHeld() && !p.IsStateDone() && p.m_nStateId == STATE_RUNTO)
        p.m_pState->SetFinished(true);
    if (p.IsStateDone())
        Finish();
}

void PlayerCommand_GetBall::Execute()
{
    Player& p = *m_pPlayer;
    // Relies on the numeric order of the stages: whatever comes after STAGE_WAIT_BALL has nothing
    // left to do.
    if (m_nStage > STAGE_WAIT_BALL)
        return;
    if (m_nStage == STAGE_GROUND_RUN || m_nStage == STAGE_AIR_RUN)
    {
        ExecuteRun();
        return;
    }
    if (m_nStage == STAGE_LANDING_RUN)
    {
        ExecuteLandingRun();
        return;
    }
    if (m_nStage == STAGE_WAIT_BALL)
    {
        if (IsHeld() || BallOutTest())
            Finish();
        m_nTicks += 1;
        // He waits 8 ticks and gives up on the ninth. The finished check keeps Finish from running
        // twice in one tick.
        if (m_nTicks > kWaitTicks && !IsFinished())
            Finish();
        return;
    }
    if (IsHeld() || BallOutTest())
    {
        Finish();
        return;
    }
    switch (m_nStage)
    {
    case STAGE_CHOOSE:
        // Running states are cut short so that the choice can be made now; other states, such as a
        // kick, are waited for.
        switch (p.m_nStateId)
        {
        case STATE_RUNON:
        case STATE_RUNTO:
        case STATE_RUNTOWITHBALL:
        case STATE_GK_MOVE:
            p.m_pState->SetFinished(true);
            break;
        default:
            break;
        }
        if (p.IsStateDone())
            Choose();
        return;
    case STAGE_TURN_FIRST:
        if (p.IsStateDone())
            RunForKind();
        return;
    case STAGE_ARRIVED:
        if (p.IsStateDone())
            GoOnAlongLine();
        return;
    case STAGE_RUN_ON:
    {
        const int mode = m_pBall->m_nMode;
        // The line is worth following only while the ball is still in one of these kicks or at
        // least 1280 high; otherwise the chase ends even in the middle of a run.
        const bool live = mode == KICK_PASS || mode == KICK_LOB || mode == KICK_ONE_TWO ||
                          mode == KICK_LOFTED || m_pBall->m_vPos.y >= kHighBall;
        if (!live)
            Finish();
        else if (p.IsStateDone())
            RunOnDecision();
        return;
    }
    case STAGE_AT_BALL:
        // A touch on the way (a trap that missed) ends the chase as well: only a turn
        // under the run hands back to it.
        if (p.IsStateDone() && p.m_nStateId != STATE_TURNON && p.m_nStateId != STATE_TURNTO)
            Finish();
        return;
    default:
        return;
    }
}
