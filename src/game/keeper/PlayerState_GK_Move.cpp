/*
 * Walks the goalkeeper by setting his velocity and facing each tick, while the order's hook
 * decides whether the walk goes on. Enter copies the order and takes the first step; after that
 * Update asks the hook and then calls Step, which picks up a flagged new target and covers part of
 * the straight line to it. Once the distance is used up, the hook's answer to the arrival message
 * decides whether he still counts as walking. A stance chosen at a stop may wait in
 * m_nPendingAction until the running clip ends.
 */
#include "game/keeper/PlayerState_GK_Move.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/keeper/KeeperActions.h"
#include "game/keeper/KeeperTools.h"
#include "game/player/Player.h"
#include "game/team/Team.h"
#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kKeeperMaxX = kGoalLineX - 256; // a walk never aims past this
// A full turn is 0x10000, so 4096 is 22.5 degrees.
constexpr int kSideStepAngle = 4096;          // a way this far off the facing is side-stepped
constexpr int kTurnPerTick = 4096;
constexpr int kSideStepExtra = 100;
} // namespace

// Without a context or a ball the answer is KEEPER_STAND; a keeper without a team is tested
// against side 0.
int PlayerState_GK_Move::StanceAction(const Player& keeper)
{
    const CBall* ball = keeper.m_pContext ? keeper.m_pContext->m_pBall : nullptr;
    const int side = keeper.m_pTeam ? keeper.m_pTeam->m_nSide : 0;
    return ball && IsBallInPenaltyArea(ball->m_vPos, side) ? KEEPER_GUARD : KEEPER_STAND;
}

int PlayerState_GK_Move::SendHook(int message)
{
    return m_Order.pfnHook ? m_Order.pfnHook(m_Order, message) : 1;
}

void PlayerState_GK_Move::Enter(const void* param)
{
    if (!param)
    {
        // No walk to make: the decision maker chooses again.
        SendHook(GKMOVE_NO_ORDER);
        SetFinished(true);
        return;
    }
    PlayerState::Enter(param);
    m_Order = *static_cast<const GkMoveOrder*>(param);
    m_nTicks = 0;
    m_nPendingAction = KEEPER_NO_ACTION;
    SetFinished(false);
    SendHook(GKMOVE_ENTERED);
    // The owner must be set before Step, because an arrival there can reach OnBehaviourExit, which
    // dereferences it.
    m_Order.pOwner = this;
    Step();
}

void PlayerState_GK_Move::Update()
{
    // The order matters: the hook may flag a new target that Step then reads in the same tick, and
    // an answer of 0 skips Step.
    const bool walking = m_Order.pfnHook && SendHook(GKMOVE_STEP) != 0 && Step() != 0;
    if (!walking && static_cast<uint32_t>(m_nAnimFrame) >= static_cast<uint32_t>(m_nAnimFrames))
    {
        ApplyPendingAction();
        SetFinished(true);
    }
    const int state = m_pPlayer->m_pContext->m_nState;
    if (state == MATCH_GOALKICK || state == MATCH_CORNER)
    {
        OnBehaviourExit(m_Order, GKMOVE_ARRIVED);
        SetFinished(true);
    }
    if (m_nAnimFrame == m_nAnimFrames)
    {
        m_nAnimFrame = 0;
        ApplyPendingAction();
    }
    else
        m_nAnimFrame += 1;
    m_nTicks += 1;
}

void PlayerState_GK_Move::StartMoveAction(int action)
{
    m_pPlayer->SetAnimation(action);
    m_nAnimFrame = 0;
    // A clip of 20 frames gives 18: the counter runs from 0 to 18 and Update then wraps it to 0.
    m_nAnimFrames = ActionFrames(m_pView, action) - 2;
}

void PlayerState_GK_Move::ApplyPendingAction()
{
    if (m_nPendingAction != KEEPER_NO_ACTION && m_nPendingAction != m_pPlayer->m_nActionId)
        StartMoveAction(m_nPendingAction);
    m_nPendingAction = KEEPER_NO_ACTION;
}

int PlayerState_GK_Move::Step()
{
    Player& k = *m_pPlayer;
    if (m_nRemaining <= 0 && !m_Order.bNewTarget)
        return m_Order.pfnHook ? m_Order.pfnHook(m_Order, GKMOVE_ARRIVED) : 0;
    if (m_Order.bNewTarget)
    {
        m_Order.vTarget.x = std::clamp(m_Order.vTarget.x, -kKeeperMaxX, kKeeperMaxX);
        const Vec3 d = VecSub(m_Order.vTarget, k.m_Pos);
        if (Vec3Length(d) < 1)
        {
            // bNewTarget stays set here, so the next Step measures the distance again.
            SendHook(GKMOVE_AT_TARGET);
            return 0;
        }
        m_Destination = m_Order.vTarget;
        m_Order.bNewTarget = 0;
        m_Way = d;
        m_nRemaining = Vec3Length(d);
        m_uWayAngle = HeadingOf(d.x, d.z);
    }
    const int f = k.m_uAngle;
    const Vec3& look = m_Order.vLookAt;
    const int lookAngle = HeadingOf(look.x - k.m_Pos.x, look.z - k.m_Pos.z);
    const int dw = SignedAngle(m_uWayAngle - f);
    const int dl = SignedAngle(lookAngle - f);
    int speed;
    if (std::abs(dw) < kSideStepAngle)
    {
        if (k.m_nActionId != KEEPER_FASTRUN)
            StartMoveAction(KEEPER_FASTRUN);
        speed = k.m_Motion.m_nSpeedSprint;
    }
    else
    {
        const int action = dw < 0 ? KEEPER_SIDESTEP_MIRRORED : KEEPER_SIDESTEP;
        if (k.m_nActionId != action)
            StartMoveAction(action);
        speed = k.m_Motion.m_nSpeedJog + kSideStepExtra;
    }
    int facing;
    // He turns at most 4096 a tick, so a half turn takes eight ticks; a smaller remainder is
    // closed in one go.
    if (std::abs(dl) < kTurnPerTick)
        facing = lookAngle;
    else
        facing = dl > 0 ? f + kTurnPerTick : f - kTurnPerTick;
    // The last step is shortened: with 130 left at speed 100 he gets 100, then 30, and the
    // following Step reports the arrival.
    const int s = std::min(speed, m_nRemaining);
    m_nRemaining -= s;
    k.m_nSpeed = s;
    if (s != 0)
        SetVectorLength(&k.m_Vel, s, m_Way.x, m_Way.z);
    else
        k.m_Vel = Vec3{0, 0, 0};
    k.m_uAngle = static_cast<uint16_t>(facing & 0xFFFF);
    k.m_uDir = static_cast<uint16_t>(k.m_uAngle >> 12);
    return 1;
}

int PlayerState_GK_Move::OnBehaviourExit(GkMoveOrder& order, int message)
{
    if (message != GKMOVE_ARRIVED)
        return 1;
    PlayerState_GK_Move& state = *order.pOwner;
    Player& k = *state.m_pPlayer;
    k.m_nSpeed = 0;
    k.m_Vel = Vec3{0, 0, 0};
    const int stance = StanceAction(k);
    if (k.m_nActionId == stance)
        return 0;
    const int other = stance == KEEPER_STAND ? KEEPER_GUARD : KEEPER_STAND;
    // A run or side-step plays out before the stance starts, while a change from one stance to the
    // other is made at once.
    if (state.m_nAnimFrame != state.m_nAnimFrames && k.m_nActionId != other)
        state.m_nPendingAction = stance;
    else
        state.StartMoveAction(stance);
    return 0;
}
