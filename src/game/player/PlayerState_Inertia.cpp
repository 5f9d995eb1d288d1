/*
 * Slows a ball holder down with the ball rolling ahead of him, and leaves once another use of the
 * ball comes up. Enter pushes the ball forward and sets a speed between jog and run. While he
 * holds the ball, Update first calls PlayHeldBall, which tries a kick, a move, then a turn or a
 * trap; when that returns false, the clip count runs on and FollowBall keeps him behind the ball.
 * Losing the ball ends the state in STATE_WAIT, as does entering without it.
 */
#include "game/player/PlayerState_Inertia.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/AnimId.h"
#include "game/player/Player.h"
#include <algorithm>

namespace
{
constexpr int kPushReach = 800;
constexpr int kLowBallY = 1280;
// Spread over kPushTicks = 25, the two pushes average 420 and 300 units a tick, measured from the
// player.
constexpr int kSprintPush = 10500;
constexpr int kRunPush = 7500;
constexpr int kPushTicks = 25;
constexpr int kKeepBehind = 800;

enum InertiaAction
{
    ACTION_SPRINT = 2,
    ACTION_SLOW_DOWN = 8,
    ACTION_SPRINT_DECEL = 9,
};

enum TrapMode
{
    TRAP_STOP = 1,
    TRAP_FAST_BREAK = 2,
};

void FaceToward(Player& p, const Vec3& point)
{
    p.m_uDir = static_cast<uint16_t>(GetDirection16(point.x - p.m_Pos.x, point.z - p.m_Pos.z));
    p.m_uAngle = static_cast<uint16_t>(p.m_uDir << 12);
}
} // namespace

void PlayerState_Inertia::Init(Player* owner)
{
    PlayerState::Init(owner);
    m_nDecelFrames = FrameCount(ANIM_DECSPEED) - 1;
}

void PlayerState_Inertia::Enter(const void* param)
{
    PlayerState::Enter(param);
    Player& p = *m_pPlayer;
    if (p.m_pContext->m_pHolder != &p)
        return;
    ClearPadDirection();
    m_bFastBreak = 0;
    // Read before m_nSpeed is replaced below; it picks both the push and the clip.
    const bool fromSprint = p.m_nSpeed > p.m_Motion.m_nSpeedRun;
    if (m_pBall && p.IsBallInReach(kPushReach, p.m_uDir, 0, kLowBallY))
    {
        Vec3 v;
        GetDirectionVector16(&v, fromSprint ? kSprintPush : kRunPush, p.m_uDir);
        m_pBall->RollTo(p.m_Pos.x + v.x, p.m_Pos.z + v.z, kPushTicks, 0);
    }
    m_nTicks = 0;
    p.SetAnimation(fromSprint ? ACTION_SPRINT_DECEL : ACTION_SLOW_DOWN);
    p.m_nSpeed = (p.m_Motion.m_nSpeedRun + p.m_Motion.m_nSpeedJog) / 2;
    GetDirectionVector16(&p.m_Vel, p.m_nSpeed, p.m_uDir);
}

void PlayerState_Inertia::Update()
{
    Player& p = *m_pPlayer;
    const int want = p.m_pInput ? p.m_pInput->GetDirection() : -1;
    // The press is latched, so it still counts when the trap is chosen on a later tick.
    if (p.m_pInput && p.m_pInput->IsKeyPressed(kFastBreakKeys))
        m_bFastBreak = 1;
    if (p.m_pContext->m_pHolder == &p && PlayHeldBall(want))
        return;

    m_nTicks += 1;
    if (m_nTicks >= m_nDecelFrames && p.m_nActionId == ACTION_SPRINT_DECEL)
    {
        m_nTicks = 0;
        p.SetAnimation(ACTION_SLOW_DOWN);
    }
    if (p.m_pContext->m_pHolder != &p)
    {
        SetFinished(true);
        p.ChangeState(STATE_WAIT, nullptr);
        return;
    }
    FollowBall();
}

bool PlayerState_Inertia::PlayHeldBall(int want)
{
    Player& p = *m_pPlayer;
    bool eventPending = false;
    int code = 0;
    if (p.PlayPendingKick(&eventPending, &code))
        return true;
    if (eventPending || code != 0)
    {
        // A kick is waiting but was not played this tick, so he goes for the ball instead of
        // starting a turn or trap.
        ChaseBall();
        return false;
    }
    if (p.HandleMoveInput())
        return true;

    KickSelection sel;
    if (want != -1)
    {
        // A skill move on its way keeps the holder slowing down.
        const uint32_t star = p.m_pInput ? p.m_pInput->m_Star.m_uState : 0;
        // Apart from 0, only an armed star that is no longer new lets the turn go ahead.
        if (star != 0 && !(star == kStarArmed && !p.m_pInput->m_Star.m_bNew))
            return false;
        if (!p.SelectKickAnimation(SELECT_TURN, want, 0, &sel))
        {
            ChaseBall();
            return false;
        }
        SetFinished(true);
        const BallActionParam param = BallActionFrom(sel, TurnWithBallDir(sel, p.m_uDir, want), 0);
        p.ChangeState(STATE_TURNONWITHBALL, &param);
        return true;
    }
    if (!p.SelectKickAnimation(SELECT_TRAP, p.m_uDir, m_bFastBreak ? TRAP_FAST_BREAK : TRAP_STOP,
                               &sel))
        return false;
    SetFinished(true);
    const BallActionParam param = BallActionFrom(sel, p.m_uDir, sel.nTurn);
    p.ChangeState(STATE_TRAP, &param);
    if (!m_bFastBreak)
        return true;
    ClearPadDirection();
    return false;
}

void PlayerState_Inertia::ChaseBall()
{
    Player& p = *m_pPlayer;
    if (!m_pBall)
        return;
    const Vec3& ball = m_pBall->m_vPos;
    // While he is the holder, FollowBall runs next and replaces the velocity, but it takes
    // m_nSpeed as its largest step, so the sprint speed still has effect.
    p.m_nSpeed = p.m_Motion.m_nSpeedSprint;
    SetVectorLength(&p.m_Vel, p.m_nSpeed, ball.x - p.m_Pos.x, ball.z - p.m_Pos.z);
    FaceToward(p, ball);
    p.SetAnimation(ACTION_SPRINT);
}

void PlayerState_Inertia::FollowBall()
{
    Player& p = *m_pPlayer;
    if (!m_pBall)
        return;
    const Vec3& ball = m_pBall->m_vPos;
    const int d = p.m_nBallDist;
    if (d > kKeepBehind)
    {
        // The last step is cut so that he stops 800 short: at speed 300, a distance of 1500 gives
        // a step of 300, but 1000 gives 200.
        const int step = d - p.m_nSpeed > kKeepBehind ? p.m_nSpeed : std::max(d - kKeepBehind, 0);
        SetVectorLength(&p.m_Vel, step, ball.x - p.m_Pos.x, ball.z - p.m_Pos.z);
        FaceToward(p, ball);
        return;
    }
    // Close in, he is placed 800 behind the ball along his facing, and any velocity left over
    // would move him off that spot.
    p.m_Vel = Vec3{0, 0, 0};
    Vec3 v;
    GetDirectionVector16(&v, kKeepBehind, p.m_uDir);
    p.m_Pos = Vec3{ball.x - v.x, 0, ball.z - v.z};
}
