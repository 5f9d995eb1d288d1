// Player: turning a kick selection into a kicking state, the kick of a pending order,
// the touch of a ball that rolls into a player and the automatic standing tackle.
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/player/FoolOrderParam.h"
#include "game/player/Player.h"
#include "game/team/Team.h"

namespace
{
// Handed to CancelCommand with __LINE__ to mark the place of the call.
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\Player.cpp";
constexpr int kTouchHeight = 4096;
constexpr int kTouchDelayTicks = 30;
constexpr int kHardKickTicks = 15;
constexpr int kMinBounceSpeed = 1000;
constexpr int kPushSpeed = 500;
constexpr int kTackleBallDist = 9600;
constexpr int kTackleBallDistHard = 19200;

// Ground distance only: the height y is left out, unlike the three-axis distance used in the
// receiver search.
int Distance2(const Vec3& a, const Vec3& b)
{
    return Length2D(b.x - a.x, b.z - a.z);
}
} // namespace

// The player ends up facing the point, and the turn is passed as 0, so the selection's own nTurn
// plays no part in passes and shots. TryTackle builds its action directly because it does use that
// turn.
void Player::BuildBallAction(const KickSelection* sel, const Vec3* point,
                             BallActionParam* out) const
{
    *out = BallActionFrom(*sel, GetDirection16(point->x - m_Pos.x, point->z - m_Pos.z), 0);
}

void Player::EnterShot(const KickSelection* sel, int power, const Vec3* point)
{
    ShootParam param;
    BuildBallAction(sel, point, &param.action);
    param.vTarget = *point;
    param.nPower = power;
    ChangeState(STATE_SHOOT, &param);
}

void Player::EnterShortPass(const KickSelection* sel, int power, const Vec3* point,
                            Player* receiver, bool oneTwo)
{
    const MatchContext& c = *m_pContext;
    ShortPassParam param;
    Vec3 target = *point;
    if (c.m_nState == MATCH_GOAL || c.m_nState == MATCH_KICKOFF)
    {
        // The kick-off pass always goes to the partner beside the taker.
        Player* partner = m_pTeam->GetActivePlayer(9);
        // Without a partner the caller's point stands, but the receiver, the one-two flag and the
        // power are cleared all the same.
        if (partner)
            target = partner->m_Pos;
        receiver = nullptr;
        oneTwo = false;
        power = 0;
    }
    // Built after the kick-off override, so the final direction matches the target that is really
    // used.
    BuildBallAction(sel, &target, &param.action);
    param.vTarget = target;
    param.bOneTwo = oneTwo ? 1 : 0;
    param.pTarget = receiver;
    param.nPower = power;
    ChangeState(STATE_SHORTPASS, &param);
}

void Player::EnterLongPass(const KickSelection* sel, const Vec3* point, Player* receiver,
                           int lobKind)
{
    LongPassParam param;
    BuildBallAction(sel, point, &param.action);
    param.vTarget = *point;
    param.pTarget = receiver;
    param.nLobKind = lobKind;
    ChangeState(STATE_LONGPASS, &param);
}

// Starts the kick a code names and returns true, or returns false with the current state untouched
// when the code is unknown or no animation fits. Each case selects first, then finishes the old
// state, then enters the new one; finishing earlier would end the running state even when no kick
// follows.
bool Player::TryKickOrder(int code, int power, Player* other, const Vec3* point)
{
    KickSelection sel;
    auto Finish = [&]()
    {
        if (m_pState)
            m_pState->SetFinished(true);
    };
    const int toward = GetDirection16(point->x - m_Pos.x, point->z - m_Pos.z);
    switch (code)
    {
    case kKickCodeLongPass:
    case kKickCodeLongPassLob1:
    case kKickCodeLongPassLob2:
    {
        KickOrder order;
        // Only the low 16 bits travel in the order, so a power of -1 arrives as 65535.
        order.uPower = static_cast<uint32_t>(power) & 0xFFFF;
        if (!SelectKickAnimation(SELECT_LONG_PASS, toward, &order, &sel))
            return false;
        Finish();
        EnterLongPass(&sel, point, other,
                      code == kKickCodeLongPass ? 0 : (code == kKickCodeLongPassLob1 ? 1 : 2));
        return true;
    }
    case kKickCodeShortPass:
    case kKickCodeOneTwo:
    {
        // The distance counts only when there is a receiver; a pass into space is selected with
        // the 65535 marker instead.
        const int distance = other ? Distance2(m_Pos, *point) : kNoReceiverDistance;
        if (!SelectKickAnimation(SELECT_PASS, toward, distance, &sel))
            return false;
        Finish();
        EnterShortPass(&sel, power, point, other, code == kKickCodeOneTwo);
        return true;
    }
    case kKickCodeShot:
    {
        // The order keeps the power as it was asked for, because it is filled before
        // ComputeShotTarget, which may rewrite the local power on a penalty. EnterShot then gets
        // the rewritten value. The caller's point and player are not used for a shot.
        KickOrder order;
        order.uPower = static_cast<uint32_t>(power) & 0xFFFF;
        Vec3 target;
        ComputeShotTarget(&power, &target);
        if (!SelectKickAnimation(
                SELECT_SHOT, GetDirection16(target.x - m_Pos.x, target.z - m_Pos.z), &order, &sel))
            return false;
        Finish();
        EnterShot(&sel, power, &target);
        return true;
    }
    default:
        return false;
    }
}

bool Player::TryEvent()
{
    if (m_Event.nCode == 0)
        return false;
    // A local copy, so the target handed down does not point into m_Event while the kick is being
    // started.
    const Vec3 target = m_Event.vTarget;
    return TryKickOrder(m_Event.nCode, m_Event.nPower, m_Event.pOther, &target);
}

// A pending event takes precedence over the input: when there is one, the code stays 0 and the
// input is not read, even if the kick fails to start.
bool Player::PlayPendingKick(bool* eventPending, int* code)
{
    *eventPending = m_Event.nCode != 0;
    *code = 0;
    if (*eventPending)
        return TryEvent();
    bool handled = false;
    *code = HandleInputWithBall(&handled);
    return handled;
}

// Returns true when the touch happened. A sector of -1 means the facing; the reach test uses the
// facing in either case, and the sector only steers where the ball goes.
bool Player::TouchBall(int reach, int sector)
{
    MatchContext& c = *m_pContext;
    CBall* ball = c.m_pBall;
    if (sector == -1)
        sector = m_uDir;
    if (!ball || !IsBallInReach(reach, m_uDir, 0, kTouchHeight) || m_nTouchDelay != 0)
        return false;
    // Read before the take and lose pair below, so the bounce test sees who touched the ball
    // before this contact.
    const bool wasLastToucher = c.m_pLastToucher == this;
    if (c.m_pHolder != this)
    {
        TakeBall();
        LoseBall();
    }
    if (c.m_nState != MATCH_PLAY)
        ball->Header(Direction16ToAngle(sector));
    else if (!wasLastToucher && ball->m_nPathIndex < kHardKickTicks &&
             (ball->m_nMode == KICK_LOB || ball->m_nMode == KICK_SHOT ||
              ball->m_nMode == KICK_LOFTED || ball->m_nMode == KICK_CROSS))
    {
        // A hard kick into a player bounces off him and makes him stagger.
        const int speed = Vec3Length(ball->m_vVel);
        Vec3 v;
        // The bounce length is eight times the ball's speed, with the speed counted as at least
        // 1000: a speed of 600 gives 8000, one of 1500 gives 12000.
        GetDirectionVector16(&v, 8 * (speed > kMinBounceSpeed ? speed : kMinBounceSpeed), sector);
        ball->KickTo(KICK_LOB, m_Pos.x + v.x, m_Pos.z + v.z, 0);
        // The running command is cancelled before the stagger is set as the new one.
        CancelCommand(__LINE__, kSourceFile);
        FoolOrderParam fool;
        fool.bKindGiven = 1;
        fool.nFallKind = m_nActionId == 1 || m_nActionId == 2 ? 8 : 7;
        SetCommand(COMMAND_FOOL, &fool);
        m_nTouchDelay = kTouchDelayTicks;
        if (m_nIndex != 0)
            c.m_pKicker = this;
        return true;
    }
    else if (!((c.m_nPrevState == MATCH_GOAL || c.m_nPrevState == MATCH_KICKOFF) &&
               c.m_nStateTicks <= 29 && ball->m_nMode == KICK_PASS))
        PushBall();
    // Also reached when the push was skipped, which happens for a ball in pass mode during ticks 0
    // to 29 after a goal or kick-off. The delay blocks further touches until it is back at 0.
    m_nTouchDelay = kTouchDelayTicks;
    // The player with index 0 is not recorded as the kicker.
    if (m_nIndex != 0)
        c.m_pKicker = this;
    return true;
}

// Sends the ball off from where it lies along the player's facing, not along the sector TouchBall
// was given.
void Player::PushBall()
{
    CBall* ball = m_pContext->m_pBall;
    Vec3 v;
    GetAngleVector(&v, kPushSpeed, Direction16ToAngle(m_uDir));
    const Vec3 start = ball->m_vPos;
    ball->PredictPath(&start, &v);
    ball->m_nMode = BALL_FREE_FLIGHT;
}

// Starts a tackle only against an opponent who holds the ball, and only when a tackle animation is
// found; until then nothing has been changed. Difficulty 2 doubles the ball distance from 9600 to
// 19200.
bool Player::TryTackle()
{
    const MatchContext& c = *m_pContext;
    if (!c.m_pBall || m_nBallDist >= (c.m_nDifficulty == 2 ? kTackleBallDistHard : kTackleBallDist))
        return false;
    const Player* holder = c.m_pHolder;
    if (!holder || holder->m_pTeam == m_pTeam)
        return false;
    Vec3 foot;
    ProjectOnLine(&foot, &m_Pos, &c.m_pBall->m_vPos, &holder->m_Pos);
    if (SegmentSide(&m_Pos, &c.m_pBall->m_vPos, &foot) == 0)
    {
        // In this case the two facings must differ by at least 2 of the 16 directions: a holder
        // facing 5 is not tackled by a player facing 4, but is by one facing 3.
        const int d = FoldDirectionDiff(holder->m_uDir - m_uDir);
        if ((d < 0 ? -d : d) < 2)
            return false;
    }
    KickSelection sel;
    if (!SelectKickAnimation(SELECT_TACKLE, m_uDir, 0, &sel))
        return false;
    if (m_pState)
        m_pState->SetFinished(true);
    const BallActionParam param = BallActionFrom(sel, m_uDir, sel.nTurn);
    ChangeState(STATE_TACKLE, &param);
    return true;
}
