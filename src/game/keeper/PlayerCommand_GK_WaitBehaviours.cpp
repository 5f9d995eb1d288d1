// The goalkeeper's behaviours: each answers the decision maker's messages and puts the
// keeper into his states. Messages a behaviour does not list are answered with 1.
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/keeper/KeeperActions.h"
#include "game/keeper/KeeperTools.h"
#include "game/keeper/KickOutOrder.h"
#include "game/keeper/PlayerCommand_GK_Wait.h"
#include "game/keeper/SavePlanTables.h"
#include "game/keeper/SavePlanner.h"
#include "game/player/Player.h"
#include "game/team/Team.h"
#include <cstdlib>

namespace
{
constexpr int kSaveRange = 8000;    // the ball nearer than this may be saved
constexpr int kRushRange = 4607;    // a rush on request goes for the ball nearer than this
constexpr int kSaveTargetAhead = 4; // a high ball further ahead is dived at as a bare target
// An eighth of the 65536-unit turn to either side, 45 degrees.
constexpr int kFacingCone = 8192;
constexpr int kShotWalkTicks = 10; // a shot further off than this is walked towards
constexpr int kOverTheBar = 7680;
constexpr int kDiveSideZ = 2560;
constexpr int kInterceptNear = 2560;
constexpr int kNearLanding = 10240;
constexpr int kPenaltyMiddle = 3840;
constexpr int kPenaltyStay = 2560;
constexpr int kPenaltyStep = 5120;
constexpr int kHoldWaitMin = 30;
constexpr int kTakerFrame = 6;
} // namespace

// Unless the ball is with his own side or on an area line (then he passes it out), the
// planner's save; on success he stands still where asked and enters it, unless saving.
template <typename Planner> bool PlayerCommand_GK_Wait::TrySaves(Planner planner, bool stop)
{
    // Passing out also answers false, so true means that the planner found a save.
    if (IsBallWithOwnTeam() || IsBallNearAreaLine())
    {
        PassOut();
        return false;
    }
    SavePlan plan;
    if (!planner(&plan))
        return false;
    Player& k = Keeper();
    if (stop)
    {
        k.m_nSpeed = 0;
        k.m_Vel = Vec3{0, 0, 0};
    }
    // A save already under way is not restarted, yet the answer is still true.
    if (StateId() != STATE_GK_SAVE)
        Save(&plan);
    return true;
}

int PlayerCommand_GK_Wait::Idle(PlayerCommand_GK_Wait&, int)
{
    return 1;
}

int PlayerCommand_GK_Wait::StandGuard(PlayerCommand_GK_Wait&, int)
{
    return 1;
}

int PlayerCommand_GK_Wait::StartWait(PlayerCommand_GK_Wait& cmd, int message)
{
    // A new kick ends the wait at once. Otherwise each STATE_DONE takes one off the counter: from
    // 20, the first twenty answers are 0 and the twenty-first, at -1, releases him.
    if (message != KEEPER_MSG_STATE_DONE || cmd.Ball().m_nKickCount != cmd.m_nSeenKick)
        return 1;
    cmd.m_nStartWait -= 1;
    return cmd.m_nStartWait < 0 ? 1 : 0;
}

// Starts the kick-out once, when chosen, and refuses BALL_PLAYED until that state is done, so a
// kick counted during the release cannot cut it short.
int PlayerCommand_GK_Wait::HoldBall(PlayerCommand_GK_Wait& cmd, int message)
{
    if (message == KEEPER_MSG_CHOSEN)
    {
        KickOutOrder order;
        order.nAction = DrawKickOutAction();
        // A non-negative draw gives a wait of 30 to 80 ticks.
        order.nWait = kHoldWaitMin + GameRand() % 51;
        DrawKickOutSpot(cmd.Side(), &order);
        cmd.Keeper().ChangeState(STATE_GK_KICKOUT, &order);
    }
    else if (message == KEEPER_MSG_BALL_PLAYED)
        return cmd.Keeper().IsStateDone() ? 1 : 0;
    return 1;
}

// An unfinished STATE_LONGPASS refuses to give way, so the clearance is played to its end.
int PlayerCommand_GK_Wait::BallAtFeet(PlayerCommand_GK_Wait& cmd, int message)
{
    if (message == KEEPER_MSG_TICK)
        cmd.LongClearance();
    else if (message == KEEPER_MSG_LEAVE || message == KEEPER_MSG_BALL_PLAYED)
        return cmd.StateId() == STATE_LONGPASS && !cmd.Keeper().IsStateDone() ? 0 : 1;
    return 1;
}

int PlayerCommand_GK_Wait::CloseBallStep()
{
    if (IsSaving())
        return 1;
    Player& k = Keeper();
    // Remembered before the branches below, which may put him into another state.
    const bool guarding = StateId() == STATE_GK_GUARD;
    if (IsBallInOwnArea())
    {
        if (IsBallWithOwnTeam() || IsBallNearAreaLine())
            PassOut();
        else
        {
            SavePlan plan;
            // The actions are tried in list order and the first one with a reachable frame is
            // taken, so the order of the list is a preference.
            for (const int action : ReachFrameActions())
                if (FindReachFrame(k, action, &plan))
                {
                    Save(&plan);
                    return 1;
                }
        }
    }
    if (guarding)
    {
        const Vec3& b = Ball().m_vPos;
        k.TurnStep(HeadingOf(b.x - k.m_Pos.x, b.z - k.m_Pos.z));
    }
    return 1;
}

int PlayerCommand_GK_Wait::CloseBall(PlayerCommand_GK_Wait& cmd, int message)
{
    switch (message)
    {
    case KEEPER_MSG_TICK:
    case KEEPER_MSG_CLOSE_BALL:
        return cmd.CloseBallStep();
    case KEEPER_MSG_CHOSEN:
        // A keeper already on guard is left alone, so the stance does not start over.
        if (!cmd.Keeper().IsBallHolder() && cmd.StateId() != STATE_GK_GUARD)
            cmd.Guard();
        return 1;
    case KEEPER_MSG_LEAVE:
    case KEEPER_MSG_BALL_PLAYED:
        return cmd.GuardedLeave();
    default:
        return 1;
    }
}

int PlayerCommand_GK_Wait::RushOnRequest(PlayerCommand_GK_Wait& cmd, int message)
{
    Player& k = cmd.Keeper();
    switch (message)
    {
    case KEEPER_MSG_TICK:
        if (k.m_pTeam->m_nPhase == -1 && !cmd.HumanRushRequest())
        {
            // The human has let go of the request: he stops on guard, and the 0 makes Execute
            // decide anew next tick.
            cmd.Guard();
            return 0;
        }
        // At 4608 he keeps running and at 4607 the close-ball step takes over, matching the strict
        // limit of 4608 in ChooseBehaviour.
        return k.m_nBallDist > kRushRange ? 1 : cmd.CloseBallStep();
    case KEEPER_MSG_CHOSEN:
    case KEEPER_MSG_AGAIN:
    {
        // Must be set before Position is asked, because Position compares the running order's hook
        // with it.
        cmd.m_pfnMoveHook = &HookRush;
        // Neither a running save nor a rush already under way is restarted; the hook keeps
        // steering the walk it has.
        if (cmd.IsSaving() || Position(cmd, KEEPER_MSG_RUNS_UNDER_HOOK) != 0)
            return 1;
        const Vec3& b = cmd.Ball().m_vPos;
        cmd.Move(Vec3{b.x, 0, b.z}, b, &HookRush);
        return 1;
    }
    case KEEPER_MSG_LEAVE:
    case KEEPER_MSG_BALL_PLAYED:
        return cmd.GuardedLeave();
    case KEEPER_MSG_RUSH_REQUEST:
        return cmd.HumanRushRequest() ? 1 : 0;
    default:
        return 1;
    }
}

// Picks where to meet a high ball: the catch point if there is one in his area, otherwise the
// bounce. He walks there, or to the home point for that intercept when m_nFollowLanding is 0.
void PlayerCommand_GK_Wait::LandingPlan()
{
    CBall& ball = Ball();
    BallPathPoint catchPoint;
    ball.FindCatchPoint(&catchPoint);
    if (catchPoint.nIndex >= 0 && IsInOwnArea(Vec3{catchPoint.x, catchPoint.y, catchPoint.z}))
        m_Intercept = catchPoint;
    else
    {
        Vec3 p;
        const int i = ball.GetBouncePoint(0, &p);
        m_Intercept = BallPathPoint{i, p.x, p.y, p.z};
    }
    Vec3 t{m_Intercept.x, 0, m_Intercept.z};
    if (m_nFollowLanding == 0)
        t = HomePoint(&m_Intercept);
    // For a target up to 10240 away he watches the ball; for a longer run he faces where he is
    // going.
    const bool near = Vec3Length(VecSub(t, Keeper().m_Pos)) <= kNearLanding;
    Move(t, near ? ball.m_vPos : t, &HookHighBall);
}

int PlayerCommand_GK_Wait::HighBallStep()
{
    Player& k = Keeper();
    CBall& ball = Ball();
    auto reach = [&k](SavePlan* plan)
    {
        for (const int action : ReachFrameActions())
            if (FindReachFrame(k, action, plan))
                return true;
        return false;
    };
    // First chance, by distance alone, whichever way he is facing.
    if (StateId() != STATE_GK_SAVE && k.m_nBallDist < kSaveRange && TrySaves(reach, true))
        return 1;
    // Second chance, by time: four path steps or fewer remain before the intercept, however far
    // off the ball is.
    if (StateId() != STATE_GK_SAVE && m_Intercept.nIndex - ball.m_nPathIndex <= kSaveTargetAhead)
    {
        Vec3 p;
        ball.GetPredictedPos(10, &p);
        // The heading from the predicted position back to the present one is where the ball comes
        // from, measured here against his own angle. The result wraps, so the cone has two ends:
        // 0xF000 and 0x1000 pass, 0x3000 does not.
        const int facing =
            (HeadingOf(ball.m_vPos.x - p.x, ball.m_vPos.z - p.z) - k.m_uAngle) & 0xFFFF;
        if ((facing > 0x10000 - kFacingCone || facing < kFacingCone) && TrySaves(reach, true))
            return 1;
    }
    if (m_Intercept.nIndex < ball.m_nPathIndex && !IsBallInOwnArea())
    {
        // Set here as well as by Execute, because the STATE_DONE case of HighBall drops this
        // return value.
        m_nSeenKick = -1;
        return 0;
    }
    return 1;
}

int PlayerCommand_GK_Wait::HighBall(PlayerCommand_GK_Wait& cmd, int message)
{
    switch (message)
    {
    case KEEPER_MSG_CHOSEN:
    case KEEPER_MSG_AGAIN:
        cmd.LandingPlan();
        return 1;
    case KEEPER_MSG_TICK:
        return cmd.HighBallStep();
    case KEEPER_MSG_STATE_DONE:
    {
        CBall& ball = cmd.Ball();
        // Only a finished walk with the intercept still ahead is carried on; otherwise a new
        // decision may be made.
        if (cmd.StateId() != STATE_GK_MOVE || cmd.m_Intercept.nIndex < ball.m_nPathIndex)
            return 1;
        // With the intercept at 30 and the ball at path index 25, five steps remain and he dives
        // at the bare point. At index 26 four remain, and HighBallStep looks for a planned save
        // instead.
        if (cmd.m_Intercept.nIndex - ball.m_nPathIndex > kSaveTargetAhead)
        {
            ball.FindInterceptPoint(&cmd.Keeper(), &cmd.m_Intercept);
            SaveTarget target;
            target.vPoint = Vec3{cmd.m_Intercept.x, cmd.m_Intercept.y, cmd.m_Intercept.z};
            target.nArrival = cmd.m_Intercept.nIndex;
            cmd.Save(&target);
        }
        cmd.HighBallStep();
        return 0;
    }
    case KEEPER_MSG_BALL_PLAYED:
        return cmd.GuardedLeave();
    default:
        return 1;
    }
}

int PlayerCommand_GK_Wait::GroundBall(PlayerCommand_GK_Wait& cmd, int message)
{
    Player& k = cmd.Keeper();
    switch (message)
    {
    case KEEPER_MSG_TICK:
        // Called without the stop, so he carries his speed into the save.
        if (cmd.StateId() != STATE_GK_SAVE &&
            cmd.TrySaves([&k](SavePlan* plan) { return CanSaveInRange(k, plan); }, false))
            return 1;
        if (!cmd.IsBallInOwnArea())
        {
            cmd.m_nSeenKick = -1;
            return 0;
        }
        return 1;
    case KEEPER_MSG_CHOSEN:
    {
        CBall& ball = cmd.Ball();
        ball.FindInterceptPoint(&k, &cmd.m_Intercept);
        Vec3 p{cmd.m_Intercept.x, cmd.m_Intercept.y, cmd.m_Intercept.z};
        // When the intercept is almost where he stands he goes for the ball itself. Only the
        // coordinates are replaced; nIndex keeps the computed value.
        if (Vec3Length(VecSub(p, k.m_Pos)) < kInterceptNear)
        {
            p = ball.m_vPos;
            cmd.m_Intercept.x = p.x;
            cmd.m_Intercept.y = p.y;
            cmd.m_Intercept.z = p.z;
        }
        cmd.Move(p, p, &HookGroundBall);
        return 1;
    }
    case KEEPER_MSG_BALL_PLAYED:
        return cmd.GuardedLeave();
    default:
        return 1;
    }
}

// Walks while the shot is more than ten path steps away, then stops and commits to a save. The
// dive choice is used up by that save, so it does not leak into the next shot.
int PlayerCommand_GK_Wait::ShotStep()
{
    if (StateId() == STATE_GK_SAVE || StateId() == STATE_SHORTPASS)
        return 1;
    Player& k = Keeper();
    const CBall& ball = Ball();
    const BallPathPoint& in = m_Intercept;
    const int n = in.nIndex - ball.m_nPathIndex;
    if (n > kShotWalkTicks)
    {
        Move(Vec3{in.x, 0, in.z}, ball.m_vPos, &HookFaceShot);
        return 1;
    }
    // A negative index makes n negative too, so it gets past the walk test and has to be caught
    // before his speed is cleared.
    if (in.nIndex < 0)
        return 1;
    k.m_nSpeed = 0;
    k.m_Vel = Vec3{0, 0, 0};
    // A ball passing higher than this is left to go over, and he only takes the guard stance.
    if (in.y > kOverTheBar)
    {
        Guard();
        return 1;
    }
    SaveTarget target;
    target.vPoint = Vec3{in.x, in.y, in.z};
    target.nArrival = in.nIndex;
    // A human's dive choice sends the keeper to one side or keeps him in the middle.
    switch (m_nDiveChoice)
    {
    case DIVE_ONE_SIDE:
        // A target already at least 2560 to the chosen side is kept. Otherwise a new one is drawn
        // between 6400 and 8960 out: for z 1000 and a draw of 3, -(25 + 3) * 256 = -7168.
        if (target.vPoint.z > -kDiveSideZ)
            target.vPoint.z = -(25 + GameRand() % 11) * 256;
        break;
    case DIVE_OTHER_SIDE:
        if (target.vPoint.z < kDiveSideZ)
            target.vPoint.z = (25 + GameRand() % 11) * 256;
        break;
    case DIVE_READY:
    case DIVE_MIDDLE:
    {
        // With no side chosen, or the middle, he makes a ward on the spot; the parity of the draw
        // picks left or right.
        const int action = GameRand() % 2 == 0 ? KEEPER_WARD_LEFT : KEEPER_WARD_RIGHT;
        SavePlan plan;
        MakeDirectPlan(action, in, &plan);
        if (StateId() != STATE_GK_SAVE)
            Save(&plan);
        m_nDiveChoice = DIVE_NONE;
        return 1;
    }
    default:
        break;
    }
    m_nDiveChoice = DIVE_NONE;
    if (IsBallWithOwnTeam() || IsBallNearAreaLine())
        PassOut();
    else
        Save(&target);
    return 1;
}

int PlayerCommand_GK_Wait::FaceShot(PlayerCommand_GK_Wait& cmd, int message)
{
    switch (message)
    {
    case KEEPER_MSG_TICK:
        return cmd.ShotStep();
    case KEEPER_MSG_STATE_DONE:
        // The walk ended and no new kick came, so he takes his step here and stays with the shot,
        // since the 0 skips this tick's normal message.
        if (cmd.StateId() != STATE_GK_MOVE || cmd.Ball().m_nKickCount != cmd.m_nSeenKick)
            return 1;
        cmd.ShotStep();
        return 0;
    case KEEPER_MSG_CHOSEN:
        cmd.Guard();
        return 1;
    case KEEPER_MSG_LEAVE:
    case KEEPER_MSG_BALL_PLAYED:
        return cmd.GuardedLeave();
    default:
        return 1;
    }
}

int PlayerCommand_GK_Wait::PenaltyHuman(PlayerCommand_GK_Wait& cmd, int message)
{
    Player& k = cmd.Keeper();
    switch (message)
    {
    case KEEPER_MSG_TICK:
    {
        const CAimControl* aim = k.m_pInput ? k.m_pInput->m_pAim : nullptr;
        if (!aim)
            return 1;
        const uint32_t x = aim->m_uPenaltyAimX;
        // Other values leave the choice alone, so a side once aimed at is kept after the aim
        // returns to the middle.
        if (x == 0 || x == 2)
        {
            // The aim is mirrored by side: 0 means negative z for side flag 0 and positive z for
            // side flag 1, and 2 the reverse.
            const bool negative = (x == 0 && cmd.Side() != 1) || (x == 2 && cmd.Side() == 1);
            cmd.m_nDiveChoice = negative ? DIVE_ONE_SIDE : DIVE_OTHER_SIDE;
        }
        return 1;
    }
    case KEEPER_MSG_STATE_DONE:
        if (k.m_pContext->m_nState != MATCH_PENALTY)
            return 1;
        // Answering 0 skips the normal tick message, so the aim is read here or it would be missed
        // on this tick.
        PenaltyHuman(cmd, KEEPER_MSG_TICK);
        return 0;
    case KEEPER_MSG_CHOSEN:
        cmd.FaceBall();
        // Stands for no side picked yet; if it is unchanged when the shot comes, ShotStep treats
        // it like the middle.
        cmd.m_nDiveChoice = DIVE_READY;
        cmd.Guard();
        return 1;
    default:
        return 1;
    }
}

int PlayerCommand_GK_Wait::PenaltyStep()
{
    Player& k = Keeper();
    const MatchContext& c = *k.m_pContext;
    const Player* taker = c.m_pHolder;
    if (c.m_nState == MATCH_PENALTY && m_nDiveChoice == DIVE_READY && taker)
    {
        const int a = taker->m_nActionId;
        // The clock counts 1024 to a frame, so the test for a frame above 6 first passes at 7168.
        const int frame = taker->m_Anim.m_uAnimClock >> 10;
        // The taker's run-up has reached its kick: the keeper picks his side.
        if (a == 44 || a == 45 || a == 33 || ((a == 30 || a == 31) && frame > kTakerFrame))
        {
            m_Intercept.x = k.m_Pos.x;
            m_Intercept.y = k.m_Pos.y;
            m_Intercept.z = k.m_Pos.z;
            // Of 141 outcomes, 33 go to each side and 75 keep him in the middle. The side steps
            // lie 1280 to 2560 from the centre.
            const int pick = GameRand() % 141;
            int z = 0;
            if (pick < 33)
            {
                m_nDiveChoice = DIVE_OTHER_SIDE;
                z = -(5 + GameRand() % 6) * 256;
            }
            else if (pick < 66)
            {
                m_nDiveChoice = DIVE_ONE_SIDE;
                z = (5 + GameRand() % 6) * 256;
            }
            else
                m_nDiveChoice = DIVE_MIDDLE;
            m_Intercept.z = z;
            if (m_nDiveChoice != DIVE_MIDDLE)
                Move(Vec3{k.m_Pos.x, 0, z}, Ball().m_vPos, &HookFollowStep);
        }
    }
    // Up to here he has only leaned to a side; the dive waits until the match state has gone from
    // penalty to play.
    if (c.m_nState != MATCH_PLAY || StateId() == STATE_GK_SAVE)
        return 1;
    const int mid = m_Intercept.z;
    SavePlan plan;
    if (std::abs(mid) < kPenaltyMiddle &&
        (m_nDiveChoice == DIVE_MIDDLE || m_nDiveChoice == DIVE_READY))
    {
        for (const int action : PenaltyMiddleActions())
            if (CanReach(k, action, &plan))
            {
                Save(&plan);
                return 1;
            }
    }
    // The early draw never reaches 3840, so a value this wide comes from ClampIntercept after the
    // kick.
    if (std::abs(mid) >= kPenaltyMiddle && CanSaveAny(k, &plan))
    {
        Save(&plan);
        return 1;
    }
    // Having chosen the middle, with the ball going there and himself near enough, he stays on his
    // feet.
    if (std::abs(mid - k.m_Pos.z) <= kPenaltyMiddle && std::abs(mid) < kPenaltyStay &&
        m_nDiveChoice == DIVE_MIDDLE)
        return 1;
    // A dive to the side he is moving to, or to a random one.
    int v = Side() != 0 ? -k.m_Vel.z : k.m_Vel.z;
    // Zero has no side, so the draw from -50 to 50 is repeated until it is something else.
    while (v == 0)
        v = GameRand() % 101 - 50;
    const int t = GameRand();
    // Chooses between the jump and the side-down dive: a draw of 11 gives 12 and index 0, a draw
    // of 12 gives 13 and index 1.
    const int pick = (t + t / 11) & 1;
    static constexpr int kNegative[] = {KEEPER_JUMP_RIGHT, KEEPER_SIDE_DOWN_RIGHT};
    static constexpr int kPositive[] = {KEEPER_JUMP_LEFT, KEEPER_SIDE_DOWN_LEFT};
    const int action = v < 0 ? kNegative[pick] : kPositive[pick];
    // The step is in his own frame, turned half round for side flag 1.
    int step = v < 0 ? -kPenaltyStep : kPenaltyStep;
    // Undoes the flip made on v. For side flag 1 and a velocity z of 30, v is -30 and picks a
    // right-hand action, while the step turns from -5120 back to 5120, the way he is already
    // moving.
    if (Side() != 0)
        step = -step;
    const int z = k.m_Pos.z + step;
    MakeDirectPlan(action, BallPathPoint{m_Intercept.nIndex, m_Intercept.x, m_Intercept.y, z},
                   &plan);
    if (StateId() != STATE_GK_SAVE)
        Save(&plan);
    return 1;
}

int PlayerCommand_GK_Wait::PenaltyComputer(PlayerCommand_GK_Wait& cmd, int message)
{
    switch (message)
    {
    case KEEPER_MSG_TICK:
        return cmd.PenaltyStep();
    case KEEPER_MSG_CHOSEN:
        cmd.FaceBall();
        cmd.m_nDiveChoice = DIVE_READY;
        cmd.Guard();
        return 1;
    case KEEPER_MSG_LEAVE:
    case KEEPER_MSG_BALL_PLAYED:
        // He does not give way while a shot is on goal, so PenaltyStep makes the save and FaceShot
        // does not take over. The refusal leaves m_nSeenKick old, so the intercept is refreshed
        // each time the question returns.
        if (cmd.IsShotOnGoal())
        {
            if (cmd.Ball().m_nKickCount != cmd.m_nSeenKick)
                cmd.ClampIntercept();
            return 0;
        }
        return cmd.GuardedLeave();
    default:
        return 1;
    }
}

int PlayerCommand_GK_Wait::Position(PlayerCommand_GK_Wait& cmd, int message)
{
    Player& k = cmd.Keeper();
    switch (message)
    {
    case KEEPER_MSG_TICK:
        // Checked before planning, so a running save is not replaced.
        if (k.m_nBallDist >= kSaveRange || cmd.StateId() == STATE_GK_SAVE)
            return 1;
        if (cmd.IsBallWithOwnTeam() || cmd.IsBallNearAreaLine())
            cmd.PassOut();
        else if (cmd.IsBallInOwnArea())
        {
            SavePlan plan;
            if (CanSaveInRange(k, &plan))
                cmd.Save(&plan);
        }
        return 1;
    case KEEPER_MSG_CHOSEN:
        cmd.Guard();
        return 1;
    case KEEPER_MSG_LEAVE:
    case KEEPER_MSG_BALL_PLAYED:
        return cmd.GuardedLeave();
    case KEEPER_MSG_RUNS_UNDER_HOOK:
        // RushOnRequest asks this by a direct call. The state is tested first, because the order
        // is only meaningful during GK_MOVE.
        return cmd.StateId() == STATE_GK_MOVE &&
                       k.m_StateGK_Move.GetOrder().pfnHook == cmd.m_pfnMoveHook && !k.IsStateDone()
                   ? 1
                   : 0;
    default:
        return 1;
    }
}

int PlayerCommand_GK_Wait::BackToArea(PlayerCommand_GK_Wait& cmd, int message)
{
    Player& k = cmd.Keeper();
    switch (message)
    {
    case KEEPER_MSG_TICK:
        // Started only if another state or another hook is active, so the walk is not begun again
        // on every tick.
        if (cmd.StateId() != STATE_GK_MOVE ||
            k.m_StateGK_Move.GetOrder().pfnHook != &HookBackToArea)
        {
            const Vec3 p = cmd.HomePoint();
            cmd.Move(Vec3{p.x, 0, p.z}, Vec3{p.x, 0, p.z}, &HookBackToArea);
        }
        // A rush request gives 0, which brings a new decision next tick even though he is still on
        // his way.
        return cmd.HumanRushRequest() ? 0 : 1;
    case KEEPER_MSG_CHOSEN:
    case KEEPER_MSG_LEAVE:
        // Execute sends the tick message right after CHOSEN, so on being chosen this stance gives
        // way to the walk within the same tick.
        cmd.Guard();
        return 1;
    default:
        return 1;
    }
}
