/*
 * Turns a player who keeps the ball. Before the contact tick he rotates and may still break off
 * into an event or a kick; at contact PlayBall pushes the ball in the final direction, and from
 * then on RunOn sets his pace for each action. When the timeline ends he gets back the speed saved
 * in Enter, now along the new direction.
 */
#include "game/player/PlayerState_TurnOnWithBall.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"

namespace
{
constexpr int kPushTicks = 15;
} // namespace

void PlayerState_TurnOnWithBall::Enter(const void* param)
{
    PlayerState::Enter(param);
    Player& p = *m_pPlayer;
    m_Action = param ? *static_cast<const BallActionParam*>(param) : BallActionParam{};
    if (p.m_pInput)
        p.m_pInput->ResetKeys(false, true);
    // Saved now because the contact tick and RunOn both overwrite the speed.
    m_nEntrySpeed = p.m_nSpeed;
    EnterTimeline(1);
    p.m_bAngleOverride = 0;
    // The 45-degree touches always end one sector round, whatever the selection said.
    if (m_Action.nAction == 20 || m_Action.nAction == 21)
    {
        // The mask wraps the sector: action 20 from sector 0 ends at 15, action 21 from 15 ends at
        // 0.
        m_Action.nFinalDir = (p.m_uDir + (m_Action.nAction == 20 ? -1 : 1)) & 15;
        m_Action.nTurn = 0;
    }
}

void PlayerState_TurnOnWithBall::PlayBall()
{
    Player& p = *m_pPlayer;
    p.TakeBall();
    const int dir = m_Action.nFinalDir;
    const int sprint = p.m_Motion.m_nSpeedSprint;
    switch (m_Action.nAction)
    {
    case 18:
    case 19:
        PushBallAhead(8400, dir, kPushTicks, RollTail(16, 150));
        break;
    case 20:
    case 21:
        // Distance scales with the player's running speed, so a faster player pushes the ball
        // further in the same 25 ticks.
        PushBallAhead(p.m_Motion.m_nSpeedRun * 26, dir, 25, RollTail(30, 200));
        break;
    case 22:
    case 23:
    case 24:
    case 25:
        PushBallAhead(6000, dir, kPushTicks, RollTail(16, 150));
        break;
    case 26:
    case 27:
        PushBallAhead(600, dir, kPushTicks, 0);
        break;
    case 28:
        PushBallAhead(2400, dir, kPushTicks, 0);
        break;
    case 29:
        // Both distance and time grow with sprint speed: 400 gives 9200 units in 26 ticks.
        PushBallAhead(sprint * 23, dir, sprint / 40 + 16, RollTail(30, 170));
        break;
    case 67:
    case 68:
    case 69:
    case 73:
    case 74:
        m_pBall->KickDir(Direction16ToAngle(dir), 800);
        break;
    default:
        PushBallAhead(6000, dir, kPushTicks, 0);
        break;
    }
}

void PlayerState_TurnOnWithBall::RunOn()
{
    Player& p = *m_pPlayer;
    const PlayerMotionBlock& m = p.m_Motion;
    int speed = m.m_nSpeedJog;
    int dir = m_Action.nFinalDir;
    switch (m_Action.nAction)
    {
    case 1:
    case 18:
    case 19:
    case 20:
    case 21:
    case 29:
        speed = m.m_nSpeedRun;
        break;
    case 2:
        speed = m.m_nSpeedSprint;
        break;
    case 26:
        // Actions 26 and 27 keep drifting the way he faced at the start, at a third and two thirds
        // of jogging pace, while the ball goes in the final direction.
        speed = m.m_nSpeedJog / 3, dir = m_nStartDir;
        break;
    case 27:
        speed = m.m_nSpeedJog * 2 / 3, dir = m_nStartDir;
        break;
    case 28:
        speed = 0;
        break;
    case 67:
    case 68:
    case 69:
        p.m_Vel = Vec3{0, 0, 0};
        p.m_nSpeed = 0;
        return;
    default:
        break;
    }
    p.m_nSpeed = speed;
    GetDirectionVector16(&p.m_Vel, speed, dir);
}

void PlayerState_TurnOnWithBall::Update()
{
    Player& p = *m_pPlayer;
    if (IsContactTick())
    {
        if (CanPlayBall())
            PlayBall();
        p.m_Vel = Vec3{0, 0, 0};
        p.m_nSpeed = 0;
    }
    if (m_nTick < ContactTick())
    {
        TurnBeforeContact();
        bool kicked = false;
        // A waiting event takes precedence; the pad is read only when there is none.
        if (p.m_Event.nCode != 0)
            kicked = p.TryEvent();
        else
            p.HandleInputWithBall(&kicked);
        if (kicked)
        {
            // The turn breaks off here, so the sector is taken from the angle reached so far and
            // the final direction is not applied.
            p.m_uDir = static_cast<uint16_t>(p.m_uAngle >> 12);
            SetFinished(true);
            return;
        }
    }
    else
        RunOn();
    if (AdvanceTick())
    {
        // The angle must be stored before FaceFinalDir changes the facing.
        p.m_nOverrideAngle = static_cast<int16_t>(p.m_uAngle);
        p.m_nOverrideAnimId = p.m_Anim.m_nAnimId;
        p.m_bAngleOverride = 1;
        FaceFinalDir();
        p.m_nSpeed = m_nEntrySpeed;
        GetDirectionVector16(&p.m_Vel, m_nEntrySpeed, m_Action.nFinalDir);
        FinishTimeline();
    }
}
