// Player: the reach tests and the kick selector. The selector tries candidate actions in
// a fixed order per kind of touch and per quadrant of the wanted direction, each against
// the ball's predicted position at the action's contact frame.
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerAction.h"

namespace
{
// Distances and heights here share the units of the position vectors, so the reach radii compare
// directly with position differences.
constexpr int kReachBallDist = 19200;
constexpr int kReachHeightSlack = 512;
constexpr int kBallReachRadius = 1200;
constexpr int kPointReachRadius = 2400;
constexpr int kSelectBallDist = 9600;
constexpr int kSelectPassTargetDist = 38400;
constexpr int kContactSlack = 1200;
constexpr int kPlayedPathIndex = 8; // the ball has left the kicker
constexpr int kKickOffPassTicks = 30;
constexpr int kHighBall = 3328;
constexpr int kLongPassDistance = 22000;

// Kicked ball modes: a player may play such a ball only once it has left the kicker.
bool IsKickedMode(int mode)
{
    return mode == KICK_PASS || mode == KICK_LOB || mode == KICK_SHOT || mode == KICK_ONE_TWO ||
           mode == KICK_LOFTED || mode == KICK_CROSS;
}

// Actions that may meet a ball passing at the player's side.
bool ReachesSideways(int action)
{
    // These actions skip the side-angle rejection in CanContactAt; an action missing here can meet
    // the ball only in front or behind.
    switch (action)
    {
    case 30:
    case 31:
    case 32:
    case 34:
    case 35:
    case 36:
    case 60:
    case 61:
    case 70:
        return true;
    default:
        return false;
    }
}

int Abs(int v)
{
    return v < 0 ? -v : v;
}
} // namespace

// The test point lies reach units from the player in the given sector, and the ball must be within
// 1200 of it on the ground plane. Height is checked separately, with 512 of slack at both ends: a
// band of 0 to 1280 accepts -512 to 1792.
bool Player::IsBallInReach(int reach, int sector, int yLow, int yHigh) const
{
    const CBall* ball = m_pContext ? m_pContext->m_pBall : nullptr;
    if (!ball || m_nBallDist > kReachBallDist)
        return false;
    if (ball->m_vPos.y < yLow - kReachHeightSlack || ball->m_vPos.y > yHigh + kReachHeightSlack)
        return false;
    Vec3 v;
    GetDirectionVector16(&v, reach, sector);
    return Length2D(ball->m_vPos.x - (m_Pos.x + v.x), ball->m_vPos.z - (m_Pos.z + v.z)) <=
           kBallReachRadius;
}

// Uses the player's own facing and a wider radius of 2400, and checks only the upper height limit.
bool Player::IsPointInReach(const Vec3* point, int reach, int yHigh) const
{
    if (point->y > yHigh + kReachHeightSlack)
        return false;
    Vec3 v;
    GetDirectionVector16(&v, reach, m_uDir);
    return Length2D(point->x - (m_Pos.x + v.x), point->z - (m_Pos.z + v.z)) <= kPointReachRadius;
}

bool Player::IsBallPlayable() const
{
    const MatchContext& c = *m_pContext;
    const CBall* ball = c.m_pBall;
    if (!ball)
        return false;
    if (!IsKickedMode(ball->m_nMode))
        return true;
    // Just after a goal or kick-off state, a pass is playable for the first 30 ticks without
    // waiting for the path index.
    if ((c.m_nPrevState == MATCH_GOAL || c.m_nPrevState == MATCH_KICKOFF) &&
        c.m_nStateTicks < kKickOffPassTicks && ball->m_nMode == KICK_PASS)
        return true;
    return ball->m_nPathIndex >= kPlayedPathIndex;
}

// Tests one action against where the ball will be at the action's first contact frame, not where
// it is now. The caller must have set nLow and nHigh in sel; vMove is written only on success.
bool Player::CanContactAt(const ContactWindow* window, KickSelection* sel) const
{
    const CBall* ball = m_pContext->m_pBall;
    Vec3 p;
    ball->GetPredictedPos(window->nFirst, &p);
    if (p.y < sel->nLow || p.y > sel->nHigh)
        return false;
    const int dx = p.x - m_Pos.x;
    const int dz = p.z - m_Pos.z;
    // Angles are 16-bit, 65536 to a full turn. Folding gives the size of the angle off his facing:
    // 0xF000 becomes 0x1000, or 22.5 degrees on either side.
    int g = (HeadingOf(dx, dz) - m_uAngle) & 0xFFFF;
    if (g > 0x8000)
        g = 0x10000 - g;
    // Between about 45 and 135 degrees the ball is at his side, which most actions cannot meet.
    if (!ReachesSideways(window->nActionId) && g >= 8193 && g <= 24575)
        return false;
    int h = Length2D(dx, dz);
    // A ball behind gets a negative distance, so the one range test below serves both front and
    // back.
    if (g >= 24576)
        h = -h;
    // With reach 2000, from -300 and to 300, the accepted distance runs from 500 to 3500.
    if (h < window->nReach + window->nFrom - kContactSlack ||
        h > window->nReach + window->nTo + kContactSlack)
        return false;
    Vec3 v;
    GetDirectionVector16(&v, window->nReach, m_uDir);
    // The x and z parts are what still separates his reach point from the predicted ball.
    sel->vMove = Vec3{p.x - (m_Pos.x + v.x), -(m_Pos.y + v.y), p.z - (m_Pos.z + v.z)};
    return true;
}

// Writes the height band even when the candidate fails, but the action only when it fits, so
// callers must use out only after a true result.
bool Player::TryKickCandidate(int action, int low, int high, KickSelection* out) const
{
    ContactWindow w;
    GetAnimationContact(action, &w);
    out->nLow = low;
    out->nHigh = high;
    if (!CanContactAt(&w, out))
        return false;
    out->nAction = action;
    return true;
}

// The touch a runner gives a ball at his feet when no trap fits.
bool Player::TryRunTouch(KickSelection* out) const
{
    // The split is halfway between run and sprint speed: with 200 and 300, a speed of 249 takes
    // action 1 and 250 takes action 2.
    const int action = m_nSpeed < (m_Motion.m_nSpeedRun + m_Motion.m_nSpeedSprint) / 2 ? 1 : 2;
    return TryKickCandidate(action, 0, 2560, out);
}

bool Player::SelectKickAnimation(int kind, int wantSector, int param, KickSelection* out)
{
    return SelectKick(kind, wantSector, param, nullptr, out);
}

bool Player::SelectKickAnimation(int kind, int wantSector, const KickOrder* order,
                                 KickSelection* out)
{
    return SelectKick(kind, wantSector, 0, order, out);
}

// Both public overloads end here, one without an order and one with param 0. After the gates, the
// wanted turn is split into a quadrant and a remainder, and candidates are tried in order; the
// first that fits wins, so reordering a chain changes which animation plays.
bool Player::SelectKick(int kind, int wantSector, int param, const KickOrder* order,
                        KickSelection* out)
{
    const MatchContext& c = *m_pContext;
    // Outside open play, no kick is selected until the sub-step reaches 4.
    if (!c.m_pBall || (c.m_nState != MATCH_PLAY && c.m_nSubStep < 4))
        return false;
    // A player awaiting a pass may select from four times the usual distance.
    if (m_nBallDist > (IsPassTarget() ? kSelectPassTargetDist : kSelectBallDist))
        return false;
    if (!IsBallPlayable())
        return false;

    // Sectors count 16 to a turn. Facing 14 and wanting 2 folds to 4, giving q = 1 and t = 0; a
    // difference of 7 gives q = 2, t = -1, and -7 gives q = -2, t = 1.
    const int cdiff = FoldDirectionDiff(wantSector - m_uDir);
    int q, t;
    if (cdiff >= -2 && cdiff <= 2)
        q = 0, t = cdiff;
    else if (cdiff >= 3 && cdiff <= 6)
        q = 1, t = cdiff - 4;
    else if (cdiff >= -6 && cdiff <= -3)
        q = -1, t = cdiff + 4;
    else if (cdiff >= 7)
        q = 2, t = cdiff - 8;
    else
        q = -2, t = cdiff + 8;
    out->nTurn = t;

    const bool wantOff = Abs(FoldDirectionDiff(m_uWantDir - m_uDir)) > 2; // S
    const bool fast = m_Motion.m_nSpeedRun < m_nSpeed;                    // F
    const bool right = cdiff > 0;                                         // R
    const bool held = c.m_pHolder != nullptr;
    // Without an order the power is 0, so the weak-kick branches apply.
    const int power = order ? static_cast<int>(order->uPower & 0xFFFF) : 0;
    auto Try = [&](int action, int low, int high)
    { return TryKickCandidate(action, low, high, out); };
    // The zero stays if the candidate then fails, so a later fallback in the same chain also
    // reports no turn.
    auto TurnZero = [&]() { out->nTurn = 0; };
    auto HighPair = [&]() { return Try(38, 3840, 5632) || Try(34, 1792, 3840); };

    switch (kind)
    {
    case SELECT_TRAP:
        if (q == 0)
        {
            // An explicit param of 1 or 2 overrides the choice made from the player's wanted
            // direction.
            const int first = param == 1 ? 71 : param == 2 ? 75 : wantOff ? 70 : 62;
            return Try(first, 0, 1280) || Try(62, 1280, 2560) || Try(66, 2560, 3840);
        }
        // Off to the side or behind, a trap is refused when he wants to go more than two sectors
        // off his facing.
        if (wantOff)
            return false;
        if (q == 1)
            return Try(63, 0, 2560) || Try(68, 2560, 5120);
        if (q == -1)
            return Try(64, 0, 2560) || Try(67, 2560, 5120);
        return Try(65, 0, 2560) || Try(69, 2560, 5120);

    case SELECT_TRAP_RUN:
        return Try(72, 0, 1280) || Try(74, 1280, 2560) || Try(73, 2560, 5120) || TryRunTouch(out);

    case SELECT_TURN:
        if (q == 0)
        {
            bool found = false;
            // A fast runner gets the running turns 20 and 21 for any nonzero difference, unless
            // param is set; otherwise 18 and 19 serve only the two-sector turns.
            if (!fast || param)
            {
                if (cdiff >= -1 && cdiff <= 1)
                    found = Try(29, 0, 1280);
                else if (cdiff == -2)
                    TurnZero(), found = Try(18, 0, 1280);
                else
                    TurnZero(), found = Try(19, 0, 1280);
            }
            else if (cdiff == 0)
                found = Try(29, 0, 1280);
            else
                TurnZero(), found = Try(cdiff < 0 ? 20 : 21, 0, 1280);
            if (found || Try(74, 1280, 2560) || Try(73, 2560, 5120))
                return true;
            // The run touch is a last resort, allowed only while he is in one of the two run
            // states.
            return (m_nStateId == STATE_RUNON || m_nStateId == STATE_RUNTO) && TryRunTouch(out);
        }
        if (q == 1 || q == -1)
        {
            // A player without an input controller has no active direction, so he does not take
            // the fast side turn here.
            const bool dirActive = m_pInput && m_pInput->m_bDirActive;
            bool found;
            if (fast && dirActive)
                TurnZero(), found = Try(q == 1 ? 21 : 20, 0, 1280);
            else
                found = Try(q == 1 ? 23 : 22, 0, 1280);
            return found || Try(q == 1 ? 63 : 64, 1280, 2560) || Try(q == 1 ? 67 : 68, 2560, 5120);
        }
        if (fast)
            return Try(28, 0, 2560) || Try(27, 0, 2560) || Try(69, 2560, 5120);
        return Try(26, 0, 2560) || Try(69, 2560, 5120);

    case SELECT_PASS:
        if (q == 0)
        {
            // In these two match states only action 50 is allowed, with no fallback.
            if (c.m_nState == MATCH_GOAL || c.m_nState == MATCH_KICKOFF)
                return Try(50, 0, 2048);
            if (!held && Try(50, 0, 2048))
                return true;
            if (Try(50, 0, 2048))
                return true;
            // For passes, param is compared as a distance: beyond 22000 the actions 44 and 45 are
            // tried before the high-ball pair.
            if (param > kLongPassDistance && Try(right ? 45 : 44, 0, 2048))
                return true;
            return HighPair();
        }
        if (q == 1)
            return Try(60, 3840, 5632) || Try(47, 0, 2048) || Try(35, 2048, 4608);
        if (q == -1)
            return Try(61, 3840, 5632) || Try(46, 0, 2048) || Try(36, 2048, 4608);
        if (q == 2)
            return Try(!fast && held ? 49 : 52, 0, 1280);
        return Try(!fast && held ? 48 : 51, 0, 1280);

    case SELECT_LONG_PASS:
        // The order flag bypasses the quadrants altogether, here and for shots.
        if (order && order->nOrderFlag)
            return Try(right ? 43 : 42, 0, 1280);
        if (q == 0)
        {
            // A ball now above 3328 goes straight to the high-ball pair, skipping the ground
            // actions.
            if (c.m_pBall->m_vPos.y > kHighBall)
                return HighPair();
            if (Try(33, 0, 1280))
                return true;
            if (power >= 33)
                return Try(right ? 54 : 53, 0, 1280) || HighPair();
            return Try(55, 0, 1280) || HighPair();
        }
        if (q == 1)
            return Try(60, 3840, 5632) || Try(57, 0, 1280) || Try(35, 2048, 3840);
        if (q == -1)
            return Try(61, 3840, 5632) || Try(56, 0, 1280) || Try(36, 2048, 3840);
        return Try(q == 2 ? 59 : 58, 0, 1280);

    case SELECT_SHOT:
        if (order && order->nOrderFlag)
            return Try(right ? 43 : 42, 0, 1280);
        if (q == 0)
        {
            if (order && order->bSpecialShot)
                return Try(33, 0, 1280);
            if (Try(38, 3840, 5632))
                return true;
            // Above power 39 the raised-ball action 34 is tried before the ground shot; at 39 or
            // less the ground action comes first.
            if (power > 39)
            {
                if (Try(34, 2048, 4608) || Try(right ? 31 : 30, 0, 1280))
                    return true;
            }
            else if (Try(right ? 45 : 44, 0, 2048) || Try(34, 2048, 4608))
                return true;
            if (order && order->bPressured == 1)
            {
                // In this quadrant cdiff is -2 to 2, so 2 gives action 79, -2 gives 78, and
                // anything between gives 77.
                const int slide = cdiff > 1 ? 79 : cdiff < -1 ? 78 : 77;
                if (Try(slide, 0, 1280))
                    return true;
            }
            return Try(37, 1024, 2048);
        }
        if (q == 1 || q == -1)
        {
            if (Try(q == 1 ? 60 : 61, 3840, 5632))
                return true;
            if (power > 34)
                return Try(q == 1 ? 39 : 40, 0, 1280) || Try(q == 1 ? 35 : 36, 2048, 3840);
            return Try(q == 1 ? 47 : 46, 0, 2048) || Try(q == 1 ? 35 : 36, 2048, 3840);
        }
        if (power > 34)
            return Try(q == 2 ? 59 : 58, 0, 1280) || Try(32, 2048, 5120);
        return Try(q == 2 ? 49 : 48, 0, 1280) || Try(32, 2048, 5120);

    case SELECT_TACKLE:
        // Only a ball wanted in the front quadrant can be tackled; the low band is tried before
        // the higher one.
        return q == 0 && (Try(76, 0, 1280) || Try(34, 1280, 3840));

    case SELECT_SLIDE:
    {
        if (q != 0)
            return false;
        // The slide's action follows the player's wanted direction, not wantSector, which only has
        // to lie in the front quadrant.
        const int d = FoldDirectionDiff(m_uWantDir - m_uDir);
        return Try(d > 0 ? 82 : d < 0 ? 81 : 80, 0, 1280);
    }
    default:
        return false;
    }
}
