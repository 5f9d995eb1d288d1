/*
 * Times a ball-playing clip in ticks against its contact frame K, on behalf of the states that
 * derive from it. EnterTimeline loads the contact window, the step and the end tick that the other
 * methods read, so m_Action must be complete before that call and the call must come first.
 * FinishTimeline or EndKick closes the timeline and hands over to the next state. AimFlick
 * rewrites the turn and the final direction in m_Action, so it takes full effect only ahead of
 * EnterTimeline.
 */
#include "game/player/PlayerState_BallAction.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/MatchSound.h"
#include "game/ball/BallMessages.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerAction.h"
#include "game/rules/TeamManager.h"

namespace
{
constexpr int kHeaderSlack = 4;
constexpr int kFlickTicks = 20;
constexpr int kFlickEndSpeed = 100;
} // namespace

void PlayerState_BallAction::EnterTimeline(int endOffset)
{
    Player& p = *m_pPlayer;
    GetAnimationContact(m_Action.nAction, &m_ContactWindow);
    const int k = m_ContactWindow.nFirst;
    // K of 0 would divide by zero, so such an action makes its whole move at once and ends on the
    // first AdvanceTick.
    if (k != 0)
    {
        m_vStep = Vec3{m_Action.vMove.x / k, m_Action.vMove.y / k, m_Action.vMove.z / k};
        // A sector is 4096 angle units: a turn of 2 sectors with K = 8 gives 8192 / 8 = 1024 a
        // tick. The remainder of the division is lost until FaceFinalDir sets the exact angle.
        m_nAngleStep = (m_Action.nTurn << 12) / k;
        m_nEndTick = FrameCount(m_ContactWindow.nAnimId) - endOffset;
    }
    else
    {
        m_vStep = m_Action.vMove;
        m_nAngleStep = m_Action.nTurn << 12;
        m_nEndTick = 1;
    }
    m_nTick = 0;
    m_nStartDir = p.m_uDir;
    p.m_nSpeed = Vec3Length(m_vStep);
    p.m_Vel = m_vStep;
    p.SetAnimation(m_Action.nAction);
}

bool PlayerState_BallAction::CanPlayBall() const
{
    const Player& p = *m_pPlayer;
    const Player* holder = p.m_pContext->m_pHolder;
    return (!holder || holder == &p) &&
           p.IsBallInReach(m_ContactWindow.nReach, m_nStartDir, m_Action.nLow, m_Action.nHigh);
}

void PlayerState_BallAction::TurnBeforeContact()
{
    if (m_nTick < m_ContactWindow.nFirst)
        m_pPlayer->m_uAngle = static_cast<uint16_t>(m_pPlayer->m_uAngle + m_nAngleStep);
}

bool PlayerState_BallAction::AdvanceTick()
{
    m_nTick += 1;
    return m_nTick >= m_nEndTick;
}

void PlayerState_BallAction::FaceFinalDir()
{
    m_pPlayer->m_uDir = static_cast<uint16_t>(m_Action.nFinalDir & 15);
    m_pPlayer->m_uAngle = static_cast<uint16_t>(m_pPlayer->m_uDir << 12);
}

void PlayerState_BallAction::FinishTimeline()
{
    SetFinished(true);
    if (m_Action.nFollowUp != 0)
        m_pPlayer->ForceState(m_Action.nFollowUp);
}

void PlayerState_BallAction::EndKick(bool flicked, const Vec3& flickTarget)
{
    Player& p = *m_pPlayer;
    SetFinished(true);
    p.CancelGetBall();
    p.ClearAimInput();
    if (m_Action.nFollowUp != 0)
        p.ForceState(m_Action.nFollowUp);
    else if (flicked && IsFlickAction(m_Action.nAction))
    {
        RunToWithBallParam run;
        run.vDest = flickTarget;
        run.bForceSprint = 1;
        p.ChangeState(STATE_RUNTOWITHBALL, &run);
    }
}

void PlayerState_BallAction::PushBallAhead(int distance, int direction, int ticks, uint32_t tail)
{
    const Player& p = *m_pPlayer;
    Vec3 v;
    GetDirectionVector16(&v, distance, direction);
    m_pBall->RollTo(p.m_Pos.x + v.x, p.m_Pos.z + v.z, ticks, tail);
}

void PlayerState_BallAction::Flick(Vec3* flickTarget)
{
    Player& p = *m_pPlayer;
    p.TakeBall();
    PlayMatchEffect(EFFECT_SHOOT);
    Vec3 v;
    // The target is 25 ticks of running away, but the ball gets only kFlickTicks = 20 to reach it,
    // so it pulls ahead of him.
    GetDirectionVector16(&v, p.m_Motion.m_nSpeedRun * 25, m_Action.nFinalDir);
    *flickTarget = Vec3{p.m_Pos.x + v.x, 0, p.m_Pos.z + v.z};
    m_pBall->RollTo(flickTarget->x, flickTarget->z, kFlickTicks, RollTail(0, kFlickEndSpeed));
    if (p.m_pInput)
        p.m_pInput->ResetKeys(true, false);
}

void PlayerState_BallAction::AimFlick()
{
    if (!IsFlickAction(m_Action.nAction))
        return;
    // Facing 1, action 42 gives 1 - 2 = -1, which the mask wraps to 15; action 43 gives 3.
    m_Action.nFinalDir = (m_pPlayer->m_uDir + (m_Action.nAction == 42 ? -2 : 2)) & 15;
    m_Action.nTurn = 0;
}

bool PlayerState_BallAction::IsKickTick(int kicked, const char* earlyFormat) const
{
    const int action = m_Action.nAction;
    const int k = m_ContactWindow.nFirst;
    if (action != 38 && action != 60 && action != 61)
        return m_nTick == k;
    // With K = 10 a header can connect on ticks 6 to 14, so the caller has to pass kicked once it
    // has, or the next tick would kick again.
    if (kicked || m_nTick < k - kHeaderSlack || m_nTick > k + kHeaderSlack)
        return false;
    if (m_nTick < k)
        DebugPrint(earlyFormat, k - m_nTick);
    return true;
}

bool PlayerState_BallAction::IsDrill() const
{
    const CMatchController* controller = GetController();
    return controller && controller->m_nMatchMode == MODE_TRAINING;
}
