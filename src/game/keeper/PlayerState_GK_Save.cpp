/*
 * Runs a save tick by tick, from the wait for the ball to the moment the keeper is on his feet
 * again. Enter reads the record's kind and sets the mode, and Update calls that mode's routine and
 * then advances the frame and tick counters. The three save modes differ in how they steer and
 * test for contact, but share the hand pose lookup and end in StartGetUp when the clip runs out.
 * Dives and simulated saves go through CatchOrParry, planned ones through SecureBall. m_bCanTouch
 * closes the save to further parries and punches once the ball has been knocked away.
 */
#include "game/keeper/PlayerState_GK_Save.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/MatchSound.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/keeper/KeeperActions.h"
#include "game/keeper/KeeperTools.h"
#include "game/keeper/SaveSmotherTable.h"
#include "game/keeper/SaveTableLookup.h"
#include "game/player/FoolOrderParam.h"
#include "game/player/Player.h"
#include "game/team/Team.h"
#include <algorithm>
#include <cstdlib>

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\PlayerState_GK_Save.cpp";
constexpr int kPunchReach = 1024; // the ball within this of the keeper is punched or gathered
constexpr int kPunchMaxY = 4352;  // and below this height
constexpr int kPlanSlack = 768;   // a planned save meets the ball within this of the plan
// Caps the speed per tick at which a planned save slides towards its meeting point.
constexpr int kPlannedMaxSpeed = 768;
constexpr int kSmotherMaxY = 850;
constexpr int kSmotherReach = 799;
constexpr int kChallengeReach = 5000;
constexpr int kNearLine = 2500; // in front of his own goal line: rebounds are parried
constexpr int kHardShot = 1500; // a kicked ball faster than this is parried
// An eighth of a turn, 45 degrees, to either side of the keeper's facing.
constexpr int kParryCone = 8192;
} // namespace

void PlayerState_GK_Save::Enter(const void* param)
{
    if (!param)
    {
        DebugPrint("Save Need Param\n");
        // Without a record there is no save to make: the decision maker chooses again.
        SetFinished(true);
        return;
    }
    PlayerState::Enter(param);
    Player& k = *m_pPlayer;
    // Both record types have to begin with their kind as an int32_t, since it is read before the
    // type of the record is known.
    const int32_t kind = *static_cast<const int32_t*>(param);
    m_pfnHandler = &HandleNone;
    m_nSaveType = 0;
    m_bWatchKick = 1;
    // Drops the cached hand pose of an earlier save, so that steering looks it up for the new
    // action and contact frame.
    m_nPoseRow = kNoSaveEntry;
    m_nKickCountAtEnter = m_pBall->m_nKickCount;
    SetFinished(false);

    if (kind == SAVE_KIND_REACH_PLAN || kind == SAVE_KIND_HANDLER_PLAN)
    {
        m_Plan = *static_cast<const SavePlan*>(param);
        m_vTarget = m_Plan.vBall;
        m_nArrival = m_Plan.nPathIndex;
        m_nSaveType = m_Plan.nSaveType;
        k.m_Vel = Vec3{0, 0, 0};
        k.m_nSpeed = 0;
        // Tick 0 is the one on which the plan modes start their animation, which also resets
        // m_nFrame.
        m_nTick = 0;
        if (kind == SAVE_KIND_REACH_PLAN)
            m_nMode = SAVE_MODE_PLANNED;
        else
        {
            m_nMode = SAVE_MODE_SIMULATED;
            m_nContactFrame = m_Plan.nContactFrame;
            m_Accel = Vec3{0, 0, 0};
            m_bCanTouch = 1;
        }
        ApplySaveType();
        return;
    }

    const SaveTarget& target = *static_cast<const SaveTarget*>(param);
    m_vTarget = target.vPoint;
    m_nArrival = target.nArrival;
    const int dx = m_vTarget.x - k.m_Pos.x;
    const int dz = m_vTarget.z - k.m_Pos.z;
    const int d = Vec3Length(Vec3{dx, 0, dz});
    const int r = (HeadingOf(dx, dz) - k.m_uAngle) & 0xFFFF;
    m_bCanTouch = 1;
    m_nMode = SAVE_MODE_DIVE;
    // Ticks left until the ball reaches the meeting point, counted along its path.
    const int t = m_nArrival - m_pBall->m_nPathIndex;
    m_nSaveType = ChooseSaveType(d, r, m_vTarget.y, t);
    ApplySaveType();
    // Has to run before m_nTick is worked out, because it supplies the contact frame of the chosen
    // save type.
    SetupSaveType();
    m_nFrame = 0;
    // The contact frame falls on the ball's arrival; a late arrival waits in the stance.
    m_nTick = std::min(m_nContactFrame - t, 0);
    m_nFrameCount = ActionFrameCount(KEEPER_GUARD) - 2;
    k.SetAnimation(KEEPER_GUARD);
    m_Accel = Vec3{0, 0, 0};
}

void PlayerState_GK_Save::Update()
{
    switch (m_nMode)
    {
    case SAVE_MODE_DIVE:
        CheckBallPlayed();
        UpdateDive();
        break;
    case SAVE_MODE_PLANNED:
        UpdatePlannedSave();
        break;
    case SAVE_MODE_SIMULATED:
        UpdateSimulatedSave();
        break;
    case SAVE_MODE_GET_UP:
        UpdateGetUp();
        break;
    default:
        break;
    }
    m_nFrame += 1;
    m_nTick += 1;
}

int PlayerState_GK_Save::ActionFrameCount(int action) const
{
    return ActionFrames(m_pView, action);
}

void PlayerState_GK_Save::StartSaveAnimation()
{
    m_nFrame = 0;
    m_nFrameCount = ActionFrameCount(m_nAction) - 2;
    m_pPlayer->SetAnimation(m_nAction);
}

// The table offset is for a keeper facing angle 0; it is turned to his facing and stays relative
// to m_Pos, which callers add themselves.
Vec3 PlayerState_GK_Save::HandAt(int frame) const
{
    Vec3 local{0, 0, 0};
    FindSaveEntry(m_nAction, frame, &local);
    Vec3 hand;
    RotateVector(&hand, &local, m_pPlayer->m_uAngle);
    return hand;
}

bool PlayerState_GK_Save::IsHeldByKeeper() const
{
    return m_pBall->GetHolderIfHeld() == m_pPlayer;
}

// Side 1 has its goal line at -kGoalLineX, the other side at +kGoalLineX; a keeper without a team
// is measured from the positive end. A position behind the line gives a negative distance and
// counts as near.
bool PlayerState_GK_Save::IsNearOwnLine() const
{
    const Player& k = *m_pPlayer;
    if (k.m_pTeam && k.m_pTeam->m_nSide == 1)
        return k.m_Pos.x + kGoalLineX < kNearLine;
    return kGoalLineX - k.m_Pos.x < kNearLine;
}

int PlayerState_GK_Save::BallGroundSpeed() const
{
    return Vec3Length(Vec3{m_pBall->m_vVel.x, 0, m_pBall->m_vVel.z});
}

void PlayerState_GK_Save::PlaySaveEffects()
{
    PlayMatchEffect(EFFECT_CATCH);
    PlayMatchEffect(EFFECT_CROWD_EXCITEMENT);
}

void PlayerState_GK_Save::CheckBallPlayed()
{
    // A new kick during the wait makes the predicted arrival worthless, so the state ends and a
    // new decision can be made. Once the dive has begun, or the contact window has opened, he is
    // committed.
    if (m_bWatchKick && m_nTick < 0 && m_pBall->m_nKickCount != m_nKickCountAtEnter)
        SetFinished(true);
}

void PlayerState_GK_Save::UpdateDive()
{
    Player& k = *m_pPlayer;
    if (m_nTick == m_nStartTick)
        StartSaveAnimation();
    // The window is seven frames wide: contact frame 8 allows a touch on frames 4 to 10.
    if (m_bCanTouch == 1 && m_nFrame >= m_nContactFrame - 4 && m_nFrame <= m_nContactFrame + 2)
    {
        m_bWatchKick = 0;
        if (IsBallInReach() && !IsHeldByKeeper())
        {
            PlaySaveEffects();
            // He takes the ball before the outcome is settled, because the parry in CatchOrParry
            // makes him lose it again.
            k.TakeBall();
            CatchOrParry(BallGroundSpeed(), IsNearOwnLine());
        }
    }
    if (m_nTick >= m_nStartTick)
    {
        const bool punches = m_nSaveAnim == ANIM_GK_SAVE_UP || m_nSaveAnim == ANIM_GK_SAVE_WARD;
        // These saves can also knock the ball away outside the contact window, on nearness and
        // height alone, as long as it has not been parried or punched yet.
        if (punches && !IsHeldByKeeper() && m_bCanTouch == 1)
        {
            if (k.m_nBallDist <= kPunchReach && m_pBall->m_vPos.y < kPunchMaxY)
                Punch();
        }
        else if (m_nSaveAnim == ANIM_GK_SAVE_MID_GROUND || m_nSaveAnim == ANIM_GK_CATCHBALL)
        {
            if (k.m_nBallDist <= kPunchReach)
            {
                k.TakeBall();
                m_pBall->TakeInHands();
            }
        }
    }
    // During the wait he plays the guard stance, so the movement handler stays idle until the save
    // animation is on.
    if (k.m_nActionId == m_nAction)
        m_pfnHandler(*this);
    if (m_nFrame >= m_nFrameCount)
        StartGetUp();
}

void PlayerState_GK_Save::Punch()
{
    Player& k = *m_pPlayer;
    // A draw of 250 from each call sends the ball 750 angle units below his facing, with length
    // 750 and lift 750, on top of his own velocity.
    const int angle = (k.m_uAngle - 1000 + GameRand() % 501) & 0xFFFF;
    const int length = 500 + GameRand() % 501;
    const int lift = 500 + GameRand() % 501;
    Vec3 v;
    GetAngleVector(&v, length, angle);
    const Vec3 vel{k.m_Vel.x + v.x, k.m_Vel.y + lift, k.m_Vel.z + v.z};
    k.TakeBall();
    k.LoseBall();
    m_pBall->m_bHeld = 0;
    m_pBall->Launch(nullptr, &vel, true);
    m_pBall->m_nPathIndex += 1;
    m_bCanTouch = 0;
}

// Tests the ball against the hand pose of the contact frame, whatever frame is playing. This is
// more than a query: a catch that misses in height but is close enough on the ground heads the
// ball away.
bool PlayerState_GK_Save::IsBallInReach()
{
    Player& k = *m_pPlayer;
    const Vec3 hand = HandAt(m_nContactFrame);
    const Vec3& ball = m_pBall->m_vPos;
    const int g = ball.y - hand.y - k.m_Pos.y;
    const int e = Length2D(ball.x - k.m_Pos.x - hand.x, ball.z - k.m_Pos.z - hand.z);
    // The ground distance may be up to three times the table radius: a radius of 300 accepts
    // anything under 900.
    if (m_bCanTouch != 1 || e >= 3 * m_nReachRadius)
        return false;
    if (g > -m_nReachDown && g < m_nReachUp)
        return true;
    if (m_nSaveAnim != ANIM_GK_CATCHBALL)
        return false;
    // A catch gets a second, fixed height band from 1280 below the hand to just under 768 above
    // it.
    if (g >= -1280 && g < 768)
        return true;
    // Heading a loose ball away is his touch: a ball that then goes out follows him.
    if (!k.m_pContext->m_pHolder)
    {
        k.TakeBall();
        k.LoseBall();
    }
    m_pBall->Header(k.m_uAngle);
    return false;
}

void PlayerState_GK_Save::UpdatePlannedSave()
{
    Player& k = *m_pPlayer;
    const SavePlan& p = m_Plan;
    if (m_nTick == 0)
        StartSaveAnimation();
    const Vec3 hand = HandAt(p.nContactFrame);
    if (m_nTick > p.nContactFrame + 2)
    {
        k.m_Vel = Vec3{0, 0, 0};
        k.m_nSpeed = 0;
    }
    else
    {
        // Aims the hand, not the body, at the planned ball position, using the hand's offset at
        // the contact frame.
        const Vec3 d = VecSub(p.vBall, VecAdd(k.m_Pos, hand));
        const int n = p.nContactFrame - m_nTick;
        if (n > 0)
        {
            // The distance is spread over the ticks left: 3000 in 10 ticks is 300 a tick, while
            // 3000 in 2 ticks would be 1500 and is cut to 768.
            const int s = std::min(Vec3Length(d) / n, kPlannedMaxSpeed);
            k.m_nSpeed = s;
            SetVectorLength(&k.m_Vel, s, d.x, d.z);
        }
        else
        {
            k.m_nSpeed = 0;
            k.m_Vel = Vec3{0, 0, 0};
        }
    }
    const Vec3& ball = m_pBall->m_vPos;
    // Contact is tried on this one tick only; a ball that has strayed more than 768 from the plan
    // is missed.
    if (m_nTick == p.nContactFrame && Vec3Length(VecSub(ball, p.vBall)) <= kPlanSlack)
    {
        auto take = [&]()
        {
            ChallengeHolder();
            // ChallengeHolder passes over a holder more than kChallengeReach away, so one that is
            // left loses the ball here.
            if (Player* holder = k.m_pContext->m_pHolder)
                holder->LoseBall();
            PlaySaveEffects();
            SecureBall();
        };
        // A rush-out smothers the ball at its body points; any save takes it in the
        // hands when they meet it.
        if (m_nSaveAnim == ANIM_GK_RUSH_OUT && IsSmothered())
            take();
        if (IsWithinBox(VecSub(VecAdd(k.m_Pos, hand), ball), p.vContactBox))
            take();
    }
    if (m_nFrame >= m_nFrameCount)
        StartGetUp();
}

bool PlayerState_GK_Save::IsSmothered()
{
    const Player& k = *m_pPlayer;
    const Vec3& ball = m_pBall->m_vPos;
    if (ball.y > kSmotherMaxY)
        return false;
    SmotherPoint points[kSmotherPoints];
    if (!GetSmotherPoints(m_nAction, m_nTick, points))
        return false;
    int dist[kSmotherPoints];
    for (int i = 0; i < kSmotherPoints; ++i)
    {
        const Vec3 local{points[i].x, 0, points[i].z};
        Vec3 p;
        RotateVector(&p, &local, k.m_uAngle);
        dist[i] = Length2D(ball.x - (k.m_Pos.x + p.x), ball.z - (k.m_Pos.z + p.z));
    }
    // Either of the first two body points within reach is enough; the third is tried only when
    // both fail, and it heads the ball before reporting success.
    if (dist[0] <= kSmotherReach || dist[1] <= kSmotherReach)
        return true;
    if (dist[2] > kSmotherReach)
        return false;
    // A draw of 12288 turns the header 4096 from his facing; the spread is 45 degrees to either
    // side.
    m_pBall->Header((k.m_uAngle + GameRand() % 16385 - 8192) & 0xFFFF);
    return true;
}

void PlayerState_GK_Save::UpdateSimulatedSave()
{
    Player& k = *m_pPlayer;
    const SavePlan& p = m_Plan;
    if (m_nTick == 0)
    {
        StartSaveAnimation();
        // The handler is installed only now, with the save animation, and a plan without one gets
        // the do-nothing handler so that the call below needs no null test.
        m_pfnHandler = p.pfnHandler ? p.pfnHandler : &HandleNone;
        m_vTarget = p.vBall;
    }
    const Vec3 d = VecSub(VecAdd(k.m_Pos, HandAt(p.nContactFrame)), m_pBall->m_vPos);
    // Unlike a planned save, this tests on every tick, until he holds the ball or has parried it.
    if (!k.IsBallHolder() && m_bCanTouch == 1 && IsWithinBox(d, p.vContactBox))
    {
        PlaySaveEffects();
        // Must come before TakeBall, since it acts on whoever holds the ball at that moment.
        ChallengeHolder();
        k.TakeBall();
        CatchOrParry(BallGroundSpeed(), IsNearOwnLine());
        m_pBall->Update();
    }
    if (k.m_nActionId == m_nAction)
        m_pfnHandler(*this);
    if (m_nFrame >= m_nFrameCount)
        StartGetUp();
}

// Returns 1 when the ball ends in his hands and 0 when it is knocked away. Wards always parry; a
// high save or sideways dive parries only hard shots or near his own line, and everything else is
// held.
int PlayerState_GK_Save::CatchOrParry(int speed, bool nearLine)
{
    Player& k = *m_pPlayer;
    CBall& ball = *m_pBall;
    const Vec3& from = ball.m_aPath[0];
    // Heading from the ball back to the start of its path, so l is 0 when it comes from straight
    // ahead.
    const int g = HeadingOf(from.x - ball.m_vPos.x, from.z - ball.m_vPos.z);
    const int l = SignedAngle(g - k.m_uAngle);
    // A shot at 1600 is hard and a pass at 1600 is not, but near the line both are.
    const bool hard = (ball.m_nMode != KICK_PASS && speed > kHardShot) || nearLine;
    const int a = m_nAction;
    const bool ward = a == KEEPER_WARD_LEFT || a == KEEPER_WARD_RIGHT;
    // This range test relies on the jump and side-down actions having consecutive ids.
    const bool side = a >= KEEPER_JUMP_RIGHT && a <= KEEPER_SIDE_DOWN_LEFT;
    if (!ward && !(hard && (a == KEEPER_SAVE_UP || side)))
    {
        ball.TakeInHands();
        return 1;
    }
    int angle, length, lift;
    bool keep;
    if (!side)
    {
        // Parried up and over, on with the ball's flight, or back the way it came.
        if (std::abs(l) <= kParryCone && GameRand() % 101 >= 33)
        {
            // Adding 32768 would continue the flight exactly; 31768 plus up to 500 leaves it 500
            // to 1000 units off that line.
            angle = g + 31768 + GameRand() % 501;
            length = 500 + GameRand() % 501;
            lift = a == KEEPER_SAVE_UP ? RandomRange(600, 1000) : 600 + GameRand() % 401;
        }
        else
        {
            // Mirrors the incoming heading about his facing: facing 0 and g 3000 give -3000, which
            // the mask below turns into 62536. The negative lift sends the ball downwards.
            angle = 2 * k.m_uAngle - g;
            length = 500 + GameRand() % 501;
            lift = GameRand() % 501 - 1000;
        }
        keep = true;
    }
    else
    {
        int o;
        // The sideways direction comes from his actual motion; standing still, he falls back on a
        // quarter turn from his facing, to the side the action names.
        if (k.m_Vel.x != 0 || k.m_Vel.z != 0)
            o = HeadingOf(k.m_Vel.x, k.m_Vel.z);
        else
        {
            const bool right = a == KEEPER_JUMP_RIGHT || a == KEEPER_SIDE_DOWN_RIGHT;
            o = (k.m_uAngle + (right ? 0x4000 : -0x4000)) & 0xFFFF;
        }
        if (std::abs(l) <= kParryCone && GameRand() % 101 >= 66)
        {
            angle = AngleMidpoint(static_cast<Angle16>(o), static_cast<Angle16>(g));
            lift = RandomRange(600, 1000);
        }
        else
        {
            // Halfway between the dive and the ball's onward flight: facing 0, diving right at
            // 0x4000, a ball from straight ahead flies on at 0x8000 and leaves at 0x6000.
            angle =
                AngleMidpoint(static_cast<Angle16>(o), static_cast<Angle16>((g - 0x8000) & 0xFFFF));
            lift = GameRand() % 501 - 1000;
        }
        length = 700 + GameRand() % 501;
        // Sideways parries stay flatter: a lift of 900 becomes 300 and one of -750 becomes -250.
        lift /= 3;
        keep = false;
    }
    Vec3 v;
    GetAngleVector(&v, length, angle & 0xFFFF);
    v.y = lift;
    if (keep)
    {
        k.LoseBall();
        ball.Launch(nullptr, &v, true);
    }
    else
    {
        ball.Launch(nullptr, &v, false);
        k.LoseBall();
    }
    m_bCanTouch = 0;
    return 0;
}

void PlayerState_GK_Save::ChallengeHolder()
{
    Player& k = *m_pPlayer;
    Player* holder = k.m_pContext->m_pHolder;
    // Nothing happens when nobody holds the ball, when the keeper himself does, or when the holder
    // is out of range.
    if (!holder || holder == &k || Vec3Length(VecSub(holder->m_Pos, k.m_Pos)) > kChallengeReach)
        return;
    // The holder's running command is cancelled first, then replaced by the fall with the keeper
    // as its culprit.
    holder->CancelCommand(__LINE__, kSourceFile);
    FoolOrderParam order;
    order.pCulprit = &k;
    order.bKindGiven = 1;
    order.nFallKind = GameRand() % 101 < 50 ? 4 : 2;
    holder->SetCommand(COMMAND_FOOL, &order);
    holder->LoseBall();
}

void PlayerState_GK_Save::SecureBall()
{
    Player& k = *m_pPlayer;
    k.TakeBall();
    if (m_nSaveAnim != ANIM_KICK_FAST)
    {
        m_pBall->TakeInHands();
        return;
    }
    k.LoseBall();
    Vec3 v;
    // KickTo takes a destination, so this is a displacement ahead of him: a draw of 20 gives 100 *
    // 256 = 25600.
    GetAngleVector(&v, (GameRand() % 41 + 80) * 256, k.m_uAngle);
    m_pBall->KickTo(KICK_PASS, k.m_Pos.x + v.x, k.m_Pos.z + v.z, 0);
}

void PlayerState_GK_Save::StartGetUp()
{
    Player& k = *m_pPlayer;
    int turn;
    switch (m_nAction)
    {
    case KEEPER_RUSH_OUT_LEFT:
        turn = 0xC000;
        break;
    case KEEPER_RUSH_OUT_RIGHT:
        turn = 0x4000;
        break;
    case KEEPER_SAVE_MID_GROUND:
        turn = 0;
        break;
    case KEEPER_JUMP_RIGHT:
    case KEEPER_JUMP_LEFT:
    case KEEPER_SIDE_DOWN_RIGHT:
    case KEEPER_SIDE_DOWN_LEFT:
    case KEEPER_SAVE_UP:
        turn = 0x8000;
        break;
    default: // on his feet already: on the ground too, though his clip ended in the air
        k.m_Pos.y = 0;
        k.m_Vel.y = 0;
        SetFinished(true);
        return;
    }
    // The masked addition makes 0xC000 a quarter turn backwards: facing 0x5000 becomes 0x1000, and
    // m_uDir becomes 1.
    k.m_uAngle = static_cast<uint16_t>((k.m_uAngle + turn) & 0xFFFF);
    k.m_uDir = static_cast<uint16_t>(k.m_uAngle >> 12);
    m_nMode = SAVE_MODE_GET_UP;
    m_nTick = 0;
    m_nFrame = 0;
    // The choice also decides whether he turns: UpdateGetUp turns him towards the ball only during
    // KEEPER_GET_UP.
    const int action = k.IsBallHolder() ? KEEPER_UP_TO_STAND : KEEPER_GET_UP;
    m_nFrameCount = ActionFrameCount(action) - 2;
    k.SetAnimation(action);
}

void PlayerState_GK_Save::UpdateGetUp()
{
    Player& k = *m_pPlayer;
    // Height and vertical motion are cleared every tick, so a save that ended in the air gets up
    // on the ground.
    k.m_Pos.y = 0;
    k.m_Vel.y = 0;
    m_Accel.y = 0;
    if (IsHeldByKeeper())
        k.TakeBall();
    const Vec3& ball = m_pBall->m_vPos;
    // A ball beyond either goal line is not followed.
    if (k.m_nActionId == KEEPER_GET_UP && m_nFrame > kGetUpTurnFrame && ball.x > -kGoalLineX &&
        ball.x < kGoalLineX)
        k.TurnStep(HeadingOf(ball.x - k.m_Pos.x, ball.z - k.m_Pos.z));
    if (m_nFrame >= m_nFrameCount)
        SetFinished(true);
}
