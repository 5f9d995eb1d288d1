/*
 * Controls an arriving ball on the timeline of one clip. Until the contact tick the player turns;
 * at contact PlayBall picks the touch from the action and the ball's height, and afterwards some
 * actions make him run on at a set pace. Action 71 also looks for a kick or turn at the start of
 * each Update, which can replace this state.
 */
#include "game/player/PlayerState_Trap.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"

namespace
{
constexpr int kHighBall = 1280;
constexpr int kPushTicks = 15;
constexpr int kDrillStep = 12;

// Actions that stop the body at the contact.
bool StopsAtContact(int action)
{
    switch (action)
    {
    case 62:
    case 66:
    case 67:
    case 68:
    case 70:
    case 71:
    case 75:
        return true;
    default:
        return false;
    }
}
} // namespace

void PlayerState_Trap::Enter(const void* param)
{
    PlayerState::Enter(param);
    m_Action = param ? *static_cast<const BallActionParam*>(param) : BallActionParam{};
    EnterTimeline(2);
    m_pPlayer->ClearAimInput();
}

void PlayerState_Trap::PlayBall()
{
    Player& p = *m_pPlayer;
    p.TakeBall();
    const int action = m_Action.nAction;
    const int angle = Direction16ToAngle(m_Action.nFinalDir);
    // Height decides between a ground touch and one in the air, except for action 72, which pushes
    // the ball 7200 units at any height. Below 1280 the default push grows with height: a ball at
    // 600 goes 1800 units.
    const int height = m_pBall->m_vPos.y;
    if (action == 72)
        PushBallAhead(7200, m_Action.nFinalDir, kPushTicks, 0);
    else if (height < kHighBall)
    {
        if (action == 73)
        {
            const int l = Vec3Length(p.m_Vel);
            // One and a half times the player's own speed: 200 gives 400 - 100 = 300. Update sets
            // the jogging pace only after this, so the speed he arrived with counts.
            m_pBall->KickDir(angle, 2 * l - l / 2);
        }
        else if (action == 74)
            m_pBall->KickDir(angle, 800);
        else
            PushBallAhead(height + 1200, m_Action.nFinalDir, kPushTicks, 0);
    }
    else if (action == 73 || action == 74)
        m_pBall->KickDir(angle, 800);
    else if (action == 66)
        m_pBall->KickDir(angle, 500);
    else
        m_pBall->Header(angle);
}

// Tries a waiting event or the pad's kick input first, then a turn with the ball, and last plain
// movement if he holds the ball. An event that fails, or a nonzero input result, rules out the
// turn for this tick.
void PlayerState_Trap::CheckInterrupt()
{
    Player& p = *m_pPlayer;
    const MatchContext& c = *p.m_pContext;
    const int want = p.m_pInput ? p.m_pInput->GetKeyDirection() : -1;
    bool turn = !c.m_pHolder || c.m_pHolder == &p;
    if (turn && p.GetCommandId() != COMMAND_TACKLE)
    {
        if (p.m_Event.nCode != 0)
        {
            if (p.TryEvent())
                return;
            turn = false;
        }
        else
        {
            bool handled = false;
            const int result = p.HandleInputWithBall(&handled);
            if (handled)
                return;
            turn = result == 0;
        }
    }
    KickSelection sel;
    // -1 means no direction is held, so a turn needs the pad.
    if (turn && want != -1 && p.SelectKickAnimation(SELECT_TURN, want, 0, &sel))
    {
        SetFinished(true);
        const BallActionParam param = BallActionFrom(sel, TurnWithBallDir(sel, p.m_uDir, want), 0);
        p.ChangeState(STATE_TURNONWITHBALL, &param);
        return;
    }
    if (c.m_pHolder == &p)
        p.HandleMoveInput();
}

void PlayerState_Trap::Update()
{
    Player& p = *m_pPlayer;
    const int action = m_Action.nAction;
    if (action == 71)
    {
        CheckInterrupt();
        // A kick or a turn started by the check owns the player from here on.
        if (p.m_pState != this)
            return;
    }
    if (IsContactTick())
    {
        if (CanPlayBall())
            PlayBall();
        // The body stops even when the ball could not be played.
        if (StopsAtContact(action))
        {
            p.m_Vel = Vec3{0, 0, 0};
            p.m_nSpeed = 0;
        }
        CMatchController* m = GetController();
        if (action == 75 && m)
            m->CompleteTutorialStep(kDrillStep, kDrillStep + 1, true);
    }
    if (m_nTick < ContactTick())
        TurnBeforeContact();
    else
    {
        // -1 leaves the speed alone. No action that stops at contact is given a pace below, so
        // those players stay still.
        int speed = -1;
        if (action == 72 || action == 1)
            speed = p.m_Motion.m_nSpeedRun;
        else if (action == 73 || action == 74)
            speed = p.m_Motion.m_nSpeedJog;
        else if (action == 2)
            speed = p.m_Motion.m_nSpeedSprint;
        if (speed >= 0)
        {
            p.m_nSpeed = speed;
            GetAngleVector(&p.m_Vel, speed, p.m_uAngle);
        }
    }
    if (AdvanceTick())
    {
        FaceFinalDir();
        p.m_nSpeed = 0;
        p.m_Vel = Vec3{0, 0, 0};
        FinishTimeline();
    }
}
