// The hooks the goalkeeper's behaviours give his GK_MOVE orders: each re-aims or stops
// the walk before every step (message 3) and answers the end of the walk (message 4);
// "stop" is GK_MOVE's own stop into the stance. Messages a hook does not list give 1.
#include "app/FixedMath.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/keeper/KeeperTools.h"
#include "game/keeper/PlayerCommand_GK_Wait.h"
#include "game/keeper/PlayerState_GK_Move.h"
#include "game/player/Player.h"
#include <algorithm>

namespace
{
constexpr int kHookNear = 2560;     // a target this near: look where the ball came from
constexpr int kGroundBallTicks = 7; // the ball this near its intercept: go for it
constexpr int kGroundBallReach = 5121;
constexpr int kFaceShotRefresh = 30; // an intercept further ahead is looked for again
constexpr int kCoverRetarget = 1500;
constexpr int kCoverStop = 1500;
constexpr int kRushLineX = 94720; // 2560 inside the penalty area's front line
constexpr int kRushMaxZ = 47872;  // 2560 inside its side lines

void Retarget(GkMoveOrder& order, const Vec3& target)
{
    order.vTarget = target;
    order.bNewTarget = 1;
}

int Stop(GkMoveOrder& order)
{
    return PlayerState_GK_Move::OnBehaviourExit(order, GKMOVE_ARRIVED);
}
} // namespace

// Steers by m_Intercept, which it reads but never recomputes: when that point differs from the
// order's target, the walk is re-aimed at the spot on the ground below it. Outside MATCH_PLAY a
// step leaves target and gaze alone.
int PlayerCommand_GK_Wait::HookFollowStep(GkMoveOrder& order, int message)
{
    PlayerCommand_GK_Wait& cmd = CommandOf(order);
    if (message == GKMOVE_ARRIVED)
        return Stop(order);
    if (message != GKMOVE_STEP || cmd.Keeper().m_pContext->m_nState != MATCH_PLAY)
        return 1;
    const BallPathPoint& in = cmd.m_Intercept;
    if (!SameVec(Vec3{in.x, in.y, in.z}, order.vTarget))
    {
        Retarget(order, Vec3{in.x, 0, in.z});
        order.vLookAt = cmd.Ball().m_aPath[0];
        order.pfnHook = &HookFollowStep;
    }
    return 1;
}

// Walks to the target already set until the ball comes close to its intercept, then re-aims at the
// ball itself on each step. Arriving does not end the walk while the ball is out of reach.
int PlayerCommand_GK_Wait::HookGroundBall(GkMoveOrder& order, int message)
{
    PlayerCommand_GK_Wait& cmd = CommandOf(order);
    const Player& k = cmd.Keeper();
    CBall& ball = cmd.Ball();
    if (message == GKMOVE_STEP)
    {
        // With the intercept at index 27 the switch comes at path index 20, since 20 + 7 >= 27. It
        // still holds once the ball has passed the intercept.
        if (ball.m_nPathIndex + kGroundBallTicks >= cmd.m_Intercept.nIndex)
        {
            Vec3 next;
            ball.GetPredictedPos(1, &next);
            Retarget(order, next);
            order.vLookAt = next;
        }
        else if (Vec3Length(VecSub(order.vTarget, k.m_Pos)) < kHookNear)
            order.vLookAt = ball.m_aPath[0];
        return 1;
    }
    if (message == GKMOVE_ARRIVED)
    {
        // Distances up to 5120 count as reached. Further off, the ball's present position becomes
        // the new target and 1 is returned instead of the stop's result.
        if (k.m_nBallDist < kGroundBallReach)
            return Stop(order);
        order.vLookAt = ball.m_aPath[0];
        Retarget(order, ball.m_vPos);
    }
    return 1;
}

int PlayerCommand_GK_Wait::HookHighBall(GkMoveOrder& order, int message)
{
    if (message == GKMOVE_ARRIVED)
        return Stop(order);
    if (message != GKMOVE_STEP)
        return 1;
    PlayerCommand_GK_Wait& cmd = CommandOf(order);
    CBall& ball = cmd.Ball();
    const int e = Vec3Length(VecSub(order.vTarget, cmd.Keeper().m_Pos));
    // Set before the branches because the early return below keeps this gaze; the other paths
    // overwrite it.
    if (e < kHookNear)
        order.vLookAt = ball.m_aPath[0];
    if (cmd.m_nFollowLanding == 1)
    {
        // Until the path index passes the intercept the target stands. With the intercept at 40,
        // index 41 is the first to swap it for the landing point, which is then taken afresh on
        // each step.
        if (cmd.m_Intercept.nIndex >= ball.m_nPathIndex)
            return 1;
        Vec3 landing;
        ball.GetLandingPoint(&landing);
        Retarget(order, landing);
    }
    else if (e < kHookNear)
    {
        order.vLookAt = ball.m_vPos;
        return 1;
    }
    order.vLookAt = order.vTarget;
    return 1;
}

// Tests the keeper's own position, not his target, so the walk ends with 0 on the first step that
// finds him inside the area, however far the target still is. That step also resets m_nSeenKick to
// -1.
int PlayerCommand_GK_Wait::HookBackToArea(GkMoveOrder& order, int message)
{
    if (message == GKMOVE_ARRIVED)
        return Stop(order);
    PlayerCommand_GK_Wait& cmd = CommandOf(order);
    if (message == GKMOVE_STEP && cmd.IsInOwnArea(cmd.Keeper().m_Pos))
    {
        cmd.m_nSeenKick = -1;
        return 0;
    }
    return 1;
}

int PlayerCommand_GK_Wait::HookFaceShot(GkMoveOrder& order, int message)
{
    PlayerCommand_GK_Wait& cmd = CommandOf(order);
    if (message == GKMOVE_STEP)
        order.vLookAt = cmd.Ball().m_vPos;
    else if (message == GKMOVE_ARRIVED)
    {
        // An intercept at index 50 with the ball at 19 is 31 ticks ahead and is searched for
        // again; at 20 it is kept. The search comes before the stop, so m_Intercept is already
        // renewed when the walk ends.
        if (cmd.m_Intercept.nIndex - cmd.Ball().m_nPathIndex > kFaceShotRefresh)
            cmd.Ball().FindInterceptPoint(&cmd.Keeper(), &cmd.m_Intercept);
        return Stop(order);
    }
    return 1;
}

// Recomputes the cover point on each step, so the walk follows changes of holder and ball. It
// gives 0 when that point leaves his area or when he is close to the ball.
int PlayerCommand_GK_Wait::HookCover(GkMoveOrder& order, int message)
{
    if (message == GKMOVE_ARRIVED)
        return Stop(order);
    if (message != GKMOVE_STEP)
        return 1;
    PlayerCommand_GK_Wait& cmd = CommandOf(order);
    Player& k = cmd.Keeper();
    const Vec3 p = cmd.CoverPoint();
    if (!cmd.IsInOwnArea(p))
        return 0;
    // Shifts of up to 1500 are ignored, which keeps a slightly wandering cover point from
    // restarting the walk on each step.
    if (Vec3Length(VecSub(p, order.vTarget)) > kCoverRetarget)
        Retarget(order, p);
    order.vLookAt = cmd.Ball().m_vPos;
    // This exit gives 0 without going through Stop, so speed and velocity have to be cleared here.
    if (k.m_nBallDist < kCoverStop)
    {
        k.m_nSpeed = 0;
        k.m_Vel = Vec3{0, 0, 0};
        return 0;
    }
    return 1;
}

// Keeps the target equal to the home point, which moves with the ball. The target and gaze are
// updated even on the step that gives 0 because the ball has entered his area.
int PlayerCommand_GK_Wait::HookHome(GkMoveOrder& order, int message)
{
    if (message == GKMOVE_ARRIVED)
        return Stop(order);
    if (message != GKMOVE_STEP)
        return 1;
    PlayerCommand_GK_Wait& cmd = CommandOf(order);
    const Vec3 p = cmd.HomePoint();
    if (!SameVec(p, order.vTarget))
        Retarget(order, p);
    order.vLookAt = cmd.Ball().m_vPos;
    return cmd.IsBallInOwnArea() ? 0 : 1;
}

int PlayerCommand_GK_Wait::HookRush(GkMoveOrder& order, int message)
{
    if (message == GKMOVE_ARRIVED)
        return Stop(order);
    if (message != GKMOVE_STEP)
        return 1;
    PlayerCommand_GK_Wait& cmd = CommandOf(order);
    const Vec3& ball = cmd.Ball().m_vPos;
    Vec3 p = ball;
    if (!cmd.IsBallInOwnArea())
    {
        // He waits inside his area, in front of the ball.
        if (p.x > -kRushLineX && p.x < kRushLineX)
            p.x = cmd.Side() != 0 ? -kRushLineX : kRushLineX;
        p.z = std::clamp(p.z, -kRushMaxZ, kRushMaxZ);
    }
    // There is no tolerance here: any movement of the point, even by one unit, re-aims the run.
    if (!SameVec(p, order.vTarget))
        Retarget(order, p);
    order.vLookAt = ball;
    return 1;
}
