/*
 * Takes a player to a target point, with modes for a plain run, a given speed, and receiving,
 * chasing or meeting the ball. Enter stores the target and starts either the run or a turn, which
 * pauses this state until Resume. Each Update lets WatchBall play the ball first, then Steer
 * rebuilds the velocity, the mode's limit trims it and CheckArrival ends the run. m_vHeading is
 * the direction of travel, kept apart from the facing so that the player can also move sideways.
 */
#include "game/player/PlayerState_RunTo.h"
#include "app/CKeyInput.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/player/Player.h"
#include "game/team/Team.h"

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\PlayerState_RunTo.cpp";
constexpr int kSlideCancelLine = 453;
constexpr KeyBits kSlideKey = kKeyHash;
constexpr int kArriveFar = 4800;
constexpr int kArriveFast = 1200;
constexpr int kArriveSlow = 600;
constexpr int kNearBall = 4800;
constexpr int kSteerStep = 1800; // Angle16, about 9.9 degrees a tick
constexpr int kChaseLead = 1200;
constexpr int kReceiveAlignment = 1060;
constexpr int kLineMargin = 8000;
constexpr int kTouchReach = 1000;

int Abs(int v)
{
    return v < 0 ? -v : v;
}

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

Vec3 Normalised(Vec3 v)
{
    Vec3NormalizeInPlace(v);
    return v;
}
} // namespace

bool PlayerState_RunTo::IsTurnNeeded() const
{
    const Player& p = *m_pPlayer;
    // Up to three sixteenths, 67.5 degrees, are steered in motion. Facing 15 with the target at 2
    // gives -13, folded to 3, so no turn is needed; a target at 3 needs one.
    const int d = FoldDirectionDiff(
        GetDirection16(m_Param.vTarget.x - p.m_Pos.x, m_Param.vTarget.z - p.m_Pos.z) - p.m_uDir);
    return Abs(d) > 3;
}

// At the easiest level a side without a human never sprints on a plain run.
bool PlayerState_RunTo::IsComputerAtEasiest() const
{
    const Player& p = *m_pPlayer;
    if (p.m_pContext->m_nDifficulty != 0)
        return false;
    const CInputControllerList* list = p.m_pTeam ? p.m_pTeam->m_pInputList : nullptr;
    return !list || list->m_aTeamCount[p.GetTeamIndex() & 1] == 0;
}

void PlayerState_RunTo::Enter(const void* param)
{
    PlayerState::Enter(param);
    // Cleared ahead of the null check, so that entering without a request does not keep the last
    // run's steering.
    m_bSteering = 0;
    m_nWantDir = -1;
    if (!param)
    {
        DebugPrint("Run Need Param\n");
        return;
    }
    m_Param = *static_cast<const RunToParam*>(param);
    m_Param.vTarget.y = 0;
    Player& p = *m_pPlayer;
    m_vHeading = Vec3{0, 0, 0};
    if (IsComputerAtEasiest())
    {
        // In plain mode nSpeed is a switch, 0 for run and anything else for sprint. In
        // RUN_AT_SPEED it is a real speed, so it is capped instead.
        if (m_Param.nMode == RUN_PLAIN)
            m_Param.nSpeed = 0;
        else if (m_Param.nMode == RUN_AT_SPEED && m_Param.nSpeed > p.m_Motion.m_nSpeedRun)
            m_Param.nSpeed = p.m_Motion.m_nSpeedRun;
    }
    const Vec3 d{m_Param.vTarget.x - p.m_Pos.x, -p.m_Pos.y, m_Param.vTarget.z - p.m_Pos.z};
    if (Vec3Length(d) < kArriveFast)
    {
        SetFinished(true);
        ClearPadDirection();
        return;
    }
    p.m_OrderPoint = m_Param.vTarget;
    m_bSteering = 1;
    StartMoving();
}

void PlayerState_RunTo::StartMoving()
{
    // TurnFirst pauses this state and hands over to TURNON with STATE_RUNTO in the request; Resume
    // then measures the angle again. The pause test keeps a waiting run from starting a second
    // turn.
    if (m_Param.bFace && !IsPaused() && IsTurnNeeded())
        TurnFirst();
    else
        StartRun();
}

void PlayerState_RunTo::StartRun()
{
    Player& p = *m_pPlayer;
    const PlayerMotionBlock& m = p.m_Motion;
    const int dx = m_Param.vTarget.x - p.m_Pos.x;
    const int dz = m_Param.vTarget.z - p.m_Pos.z;
    const int d = FoldDirectionDiff(GetDirection16(dx, dz) - p.m_uDir);
    const bool chasing =
        m_Param.nMode == RUN_RECEIVE || m_Param.nMode == RUN_CHASE || m_Param.nMode == RUN_MEET;
    int action;
    int speed;
    // Without bFace the player keeps his facing, so a wide angle becomes a sidestep or backstep at
    // jog speed.
    if (!m_Param.bFace && d >= 3 && d <= 6)
        action = 3, speed = m.m_nSpeedJog;
    else if (!m_Param.bFace && d >= -6 && d <= -3)
        action = 4, speed = m.m_nSpeedJog;
    else if (!m_Param.bFace && (d >= 7 || d <= -7))
        action = 6, speed = m.m_nSpeedJog;
    else if (m_Param.nMode == RUN_PLAIN)
    {
        action = m_Param.nSpeed == 0 ? 1 : 2;
        speed = m_Param.nSpeed == 0 ? m.m_nSpeedRun : m.m_nSpeedSprint;
    }
    else if (m_Param.nMode == RUN_AT_SPEED || (!m_Param.bFace && chasing))
    {
        // The clip changes at the midpoint of run and sprint speed. With 300 and 500, a request of
        // 420 is kept and uses action 2, while 200 is raised to 300 and uses action 1.
        speed = Clamp(m_Param.nSpeed, m.m_nSpeedRun, m.m_nSpeedSprint);
        action = speed < (m.m_nSpeedRun + m.m_nSpeedSprint) / 2 ? 1 : 2;
    }
    else
        action = 2, speed = m.m_nSpeedSprint;
    p.SetAnimation(action);
    p.m_nSpeed = speed;
    SetVectorLength(&p.m_Vel, speed, dx, dz);
    p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
    const Vec3 toTarget{dx, 0, dz};
    if (dx != 0 || dz != 0)
        m_vHeading = Normalised(toTarget);
}

void PlayerState_RunTo::TurnFirst()
{
    Player& p = *m_pPlayer;
    Pause();
    const TurnOnParam turn{
        GetDirection16(m_Param.vTarget.x - p.m_Pos.x, m_Param.vTarget.z - p.m_Pos.z), STATE_RUNTO};
    p.ChangeState(STATE_TURNON, &turn);
}

void PlayerState_RunTo::Resume()
{
    PlayerState::Resume();
    if (m_Param.bFace && IsTurnNeeded())
        TurnFirst();
    else
        StartRun();
}

void PlayerState_RunTo::SetDestination(const Vec3* point)
{
    Player& p = *m_pPlayer;
    m_Param.vTarget = Vec3{point->x, 0, point->z};
    p.m_OrderPoint = m_Param.vTarget;
    if (!m_Param.bFace)
    {
        m_Param.bFace = 1;
        m_bSteering = 1;
        StartMoving();
    }
    m_Param.nMode = RUN_PLAIN;
    m_Param.nSpeed = 1;
    // The velocity is not rebuilt here; the next Steer scales it to this speed.
    p.m_nSpeed = IsComputerAtEasiest() ? p.m_Motion.m_nSpeedRun : p.m_Motion.m_nSpeedSprint;
    m_bSteering = 1;
}

int PlayerState_RunTo::LineFacingDirection() const
{
    const Player& p = *m_pPlayer;
    const Vec3& b = m_pBall->m_vPos;
    // These are the distances to the nearer goal line and touch line. A ball 3000 inside a goal
    // line gives gx 3000.
    const int gx = Abs(b.x >= 0 ? b.x - kGoalLineX : b.x + kGoalLineX);
    const int tz = Abs(b.z >= 0 ? b.z - kTouchLineZ : b.z + kTouchLineZ);
    // Directions 0 and 8 run along z, 4 and 12 along x. Beside a line the way closer to the
    // present facing is chosen: facing 2 at a goal line gives -2, so 0.
    const int f = FoldDirectionDiff(p.m_uDir);
    if (gx >= kLineMargin && tz >= kLineMargin)
        return -1;
    if (gx >= kLineMargin)
        return f >= 0 ? 4 : 12; // along a touch line
    if (tz >= kLineMargin)
        return FoldDirectionDiff(p.m_uDir - 4) < 0 ? 0 : 8; // along a goal line
    // In a corner: always face into the pitch.
    if (gx < tz)
        return b.z < 0 ? 8 : 0;
    return b.x < 0 ? 4 : 12;
}

bool PlayerState_RunTo::WatchBall(bool forcedTurn)
{
    Player& p = *m_pPlayer;
    const MatchContext& c = *p.m_pContext;
    // A true result ends the caller's tick, because the state may have changed and further
    // steering would overwrite the new velocity.
    if (c.m_pHolder && c.m_pHolder != &p)
        return p.MayChallengeHolder() && p.TryTackle();

    if (p.GetCommandId() != COMMAND_TACKLE)
    {
        // An event that could not be carried out, or keys with a non-zero result, block the trap
        // and the turn, and the ball is just touched.
        bool receive = true;
        if (p.m_Event.nCode != 0)
        {
            if (p.TryEvent())
                return true;
            receive = false;
        }
        else
        {
            bool handled = false;
            const int result = p.HandleInputWithBall(&handled);
            if (handled)
                return true;
            receive = result == 0;
        }
        KickSelection sel;
        const bool trap = m_nWantDir == -1;
        if (receive &&
            (trap ? p.SelectKickAnimation(SELECT_TRAP_RUN, p.m_uDir, 0, &sel)
                  : p.SelectKickAnimation(SELECT_TURN, m_nWantDir, forcedTurn ? 1 : 0, &sel)))
        {
            SetFinished(true);
            ClearPadDirection();
            const BallActionParam param = BallActionFrom(
                sel, trap ? p.m_uDir : TurnWithBallDir(sel, p.m_uDir, m_nWantDir), 0);
            p.ChangeState(trap ? STATE_TRAP : STATE_TURNONWITHBALL, &param);
            return true;
        }
    }
    p.TouchBall(kTouchReach, -1);
    return false;
}

void PlayerState_RunTo::Steer()
{
    Player& p = *m_pPlayer;
    const Vec3 desired =
        Normalised(Vec3{m_Param.vTarget.x - p.m_Pos.x, 0, m_Param.vTarget.z - p.m_Pos.z});
    if (m_bSteering && m_Param.bFace)
    {
        Vec3 cross;
        // The sign of y tells which side to turn to. A step is kept while the second product has
        // the same sign; otherwise the target direction was reached or passed and the heading
        // snaps to it. At 25 degrees off, two steps of 9.9 leave 5.2 and the third snaps.
        Vec3Cross(m_vHeading, desired, cross);
        bool snap = cross.y == 0;
        if (!snap)
        {
            const int sign = cross.y > 0 ? 1 : -1;
            Mat34 r;
            Mat34RotateY(sign * kSteerStep, r);
            Vec3 turned;
            Mat34TransformPoint(r, m_vHeading, turned);
            Vec3NormalizeInPlace(turned);
            Vec3Cross(turned, desired, cross);
            // Keep turning while the heading has not swung past the target direction.
            if (sign * cross.y > 0)
                m_vHeading = turned;
            else
                snap = true;
        }
        if (snap)
        {
            // From the next tick the heading follows the target directly, without a turn limit.
            m_bSteering = 0;
            m_vHeading = desired;
        }
    }
    else
        m_vHeading = desired;
    SetVectorLength(&p.m_Vel, p.m_nSpeed, m_vHeading.x, m_vHeading.z);
    if (m_Param.bFace)
    {
        p.m_uDir = static_cast<uint16_t>(GetDirection16(m_vHeading.x, m_vHeading.z));
        p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
    }
}

void PlayerState_RunTo::LimitForReceive()
{
    Player& p = *m_pPlayer;
    const PlayerMotionBlock& m = p.m_Motion;
    if (p.m_nBallDist <= kNearBall)
    {
        DebugPrint("距离过近,不限制接球速度\n");
        return;
    }
    if (!m_pBall->IsPathPlaying() ||
        (m_pBall->m_nMode != KICK_ONE_TWO && m_pBall->m_nMode != KICK_LOFTED))
        return;
    Vec3 landing;
    m_pBall->GetLandingPoint(&landing);
    const Vec3& b = m_pBall->m_vPos;
    if (Vec3Dot(m_vHeading, Normalised(Vec3{landing.x - b.x, landing.y - b.y, landing.z - b.z})) <
        kReceiveAlignment)
        return;
    const Vec3 step{p.m_Pos.x + p.m_Vel.x, p.m_Pos.y + p.m_Vel.y, p.m_Pos.z + p.m_Vel.z};
    Vec3 f;
    ProjectOnLine(&f, &p.m_Pos, &step, &b);
    // The ball's foot on the running line is moved back by four ticks of travel. At 400 a tick, a
    // foot 2500 ahead becomes 900, beyond the step, so there is no limit. One at 1700 becomes 100,
    // which is raised to jog speed, and one at 1500 falls behind the player, which also gives jog
    // speed.
    f = Vec3{f.x - 4 * p.m_Vel.x, f.y - 4 * p.m_Vel.y, f.z - 4 * p.m_Vel.z};
    const int side = SegmentSide(&p.m_Pos, &step, &f);
    if (side == 1)
    {
        DebugPrint("不限制接球速度\n");
        return;
    }
    int speed = m.m_nSpeedJog;
    if (side == 0)
    {
        speed = Vec3Length(Vec3{f.x - p.m_Pos.x, f.y - p.m_Pos.y, f.z - p.m_Pos.z});
        DebugPrint("限制接球速度0,TheorySpeed:%d\n", speed);
        speed = Clamp(speed, m.m_nSpeedJog, m.m_nSpeedSprint);
    }
    else
        DebugPrint("限制接球速度-1\n");
    // m_nSpeed is left alone, so the next Steer starts from the full speed and the limit is worked
    // out anew.
    SetVectorLength(&p.m_Vel, speed, m_vHeading.x, m_vHeading.z);
}

void PlayerState_RunTo::LimitForChase()
{
    Player& p = *m_pPlayer;
    Vec3 lead;
    // The player may run up to a point 1200 past the ball in his own direction. At 400 a tick with
    // the ball 900 behind him, that point is 300 ahead and the step shrinks to 300. With the ball
    // 1300 behind, he stops.
    SetVectorLength(&lead, kChaseLead, p.m_Vel.x, p.m_Vel.z);
    const Vec3& b = m_pBall->m_vPos;
    const Vec3 l{b.x + lead.x, b.y, b.z + lead.z};
    const Vec3 step{p.m_Pos.x + p.m_Vel.x, p.m_Pos.y + p.m_Vel.y, p.m_Pos.z + p.m_Vel.z};
    const int side = SegmentSide(&p.m_Pos, &step, &l);
    if (side == 1)
        return;
    DebugPrint("限制跟球速度\n");
    if (side == 0)
    {
        Vec3 foot;
        ProjectOnLine(&foot, &p.m_Pos, &step, &l);
        p.m_Vel = Vec3{foot.x - p.m_Pos.x, 0, foot.z - p.m_Pos.z};
    }
    else
        p.m_Vel = Vec3{0, 0, 0};
}

void PlayerState_RunTo::LimitForMeet()
{
    Player& p = *m_pPlayer;
    const int dx = m_Param.vTarget.x - p.m_Pos.x;
    const int dz = m_Param.vTarget.z - p.m_Pos.z;
    // Here nSpeed is the index on the ball's path where the two meet. With 40, the ball at 25 and
    // 6000 to go, 15 ticks are left and the speed is 400, held between jog and sprint. At or past
    // that index the old speed stays, which also avoids dividing by zero.
    const int ticksLeft = m_Param.nSpeed - m_pBall->m_nPathIndex;
    if (ticksLeft > 0)
        p.m_nSpeed = Clamp(Vec3Length(Vec3{dx, -p.m_Pos.y, dz}) / ticksLeft, p.m_Motion.m_nSpeedJog,
                           p.m_Motion.m_nSpeedSprint);
    SetVectorLength(&p.m_Vel, p.m_nSpeed, dx, dz);
}

void PlayerState_RunTo::CheckArrival()
{
    Player& p = *m_pPlayer;
    const Vec3& t = m_Param.vTarget;
    const Vec3 toTarget{t.x - p.m_Pos.x, t.y - p.m_Pos.y, t.z - p.m_Pos.z};
    const int d = Vec3Length(toTarget);
    bool arrived = false;
    if (d <= kArriveFar)
    {
        const bool fast = p.m_nSpeed > p.m_Motion.m_nSpeedJog;
        const Vec3 fromPrev{t.x - p.m_PrevPos.x, t.y - p.m_PrevPos.y, t.z - p.m_PrevPos.z};
        // A faster run gets the wider circle, as its steps could jump over a small one. The dot
        // product catches a target passed since the last tick, when the old and new directions to
        // it oppose each other. Exactly on the target a distance test succeeds first, so no null
        // vector is normalised.
        arrived = (fast && d < kArriveFast) || (!fast && d < kArriveSlow) ||
                  Vec3Dot(Normalised(toTarget), Normalised(fromPrev)) < 0;
    }
    if (arrived)
    {
        SetFinished(true);
        ClearPadDirection();
        p.m_Pos = Vec3{t.x, 0, t.z};
        p.m_nSpeed = 0;
        p.m_Vel = Vec3{0, 0, 0};
        return;
    }
    // A step longer than the way left ends on the target instead of beyond it.
    if (d > 0 && Vec3Length(p.m_Vel) > d)
        p.m_Vel = Vec3{toTarget.x, 0, toTarget.z};
}

void PlayerState_RunTo::Update()
{
    Player& p = *m_pPlayer;
    const MatchContext& c = *p.m_pContext;
    bool forcedTurn = false;
    if (p.m_pInput)
    {
        m_nWantDir = p.m_pInput->GetDirection();
        // The run is marked finished, but the tick goes on, so the ball can still be played in the
        // new direction.
        if (m_nWantDir != -1 && m_nWantDir != p.m_uDir && m_Param.bStickBreaks &&
            c.m_nState != MATCH_INTRO)
        {
            p.m_pInput->ResetKeys(true, true);
            if (p.m_pInput->m_pAim)
                p.m_pInput->m_pAim->ClearOrder();
            SetFinished(true);
            ClearPadDirection();
        }
    }
    else
    {
        m_nWantDir = -1;
        // Near a line, a computer player fetching the ball gets a facing forced on him, which
        // makes WatchBall try a turn with the ball instead of a trap.
        if (p.GetCommandId() == COMMAND_GETBALL && p.m_nBallDist <= kNearBall)
        {
            m_nWantDir = LineFacingDirection();
            forcedTurn = m_nWantDir != -1;
        }
    }
    if (WatchBall(forcedTurn))
        return;

    if (p.IsOpponentInPossession() && p.m_nStateId == STATE_RUNTO && p.m_pInput &&
        p.m_pInput->m_pKeys && (p.m_pInput->m_pKeys->m_nPressed & kSlideKey))
    {
        // The old command is cancelled before the slide is ordered; the other way round the cancel
        // would hit the slide.
        p.CancelCommand(kSlideCancelLine, kSourceFile);
        SetFinished(true);
        p.SetCommand(COMMAND_SLIDETACKLE, nullptr);
        return;
    }

    if (m_Param.bFace && !IsPaused() && IsTurnNeeded())
    {
        TurnFirst();
        return;
    }
    // The order matters: Steer sets the full velocity, the limits cut it, and CheckArrival
    // shortens what is left to the remaining distance.
    Steer();
    if (m_Param.nMode == RUN_RECEIVE)
        LimitForReceive();
    else if (m_Param.nMode == RUN_CHASE)
        LimitForChase();
    else if (m_Param.nMode == RUN_MEET)
        LimitForMeet();
    CheckArrival();
}
