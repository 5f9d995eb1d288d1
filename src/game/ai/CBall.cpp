/*
 * Moves the match ball by playing back a path computed in advance. A kick, throw or rebound fills
 * m_aPath with one position per tick, m_aBounce with ground contacts and m_nPathIndex with the
 * next point to take; Update then steps along it, or pins the ball to a holder's hands. Contact
 * with the posts, bar, net or boards replaces the rest of the path with a new flight. The path
 * queries read the same arrays, so they can tell where the ball will be. CheckGoal and
 * CheckOutOfPlay turn positions into match states through the manager, and m_nMode must name the
 * kick before KickCurve runs.
 */
#include "game/ai/CBall.h"
#include "app/CApp.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/ai/AiGeometry.h"
#include "game/ai/BallHoldTable.h"
#include "game/ai/CAchievements.h"
#include "game/ai/CMatchController.h"
#include "game/ai/MatchContext.h"
#include "game/ai/MatchSound.h"
#include "game/ai/PitchGeometry.h"
#include "game/ai/Player.h"
#include "game/ai/Team.h"
#include "game/ai/TeamManager.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Columns 0..4 shape the Bezier flight, 5..10 give KickTo's height and tick count.
constexpr int kKickTable[kKickKinds][11] = {
    {64, 64, 80, 64, 192, 0, 18, 0, 0, 24, 9},     {128, 64, 100, 64, 192, 0, 50, 10, 0, 34, 14},
    {128, 64, 128, 64, 192, 0, 18, 0, 0, 22, 13},  {128, 64, 80, 64, 192, 0, 18, 0, 0, 24, 9},
    {128, 64, 128, 64, 192, 0, 50, 10, 0, 34, 14}, {128, 64, 100, 64, 192, 0, 30, 10, 0, 34, 14},
    {64, 64, 80, 64, 192, 0, 10, 0, 0, 20, 9},     {128, 64, 100, 64, 192, 0, 50, 10, 0, 34, 14},
    {128, 64, 128, 64, 192, 0, 18, 0, 0, 15, 6},
};

// The longest kick of each kind; a farther target is pulled in to this length.
constexpr int kLoftedKickReach = 122880;
constexpr int kGroundKickReach = 65536;
constexpr int kShotReach = 135168;

// A goal counts inside this volume: past the goal line, short of the net, under the bar.
constexpr int kGoalVolumeNearX = kGoalLineX + 1;
constexpr int kGoalVolumeFarX = kGoalBackX - 1;
constexpr int kGoalVolumeTopY = kCrossbarY - 1;
// A ball above 512 is out of play only once it is this far past the goal line.
constexpr int kHighBallOutX = kGoalLineX + 1024;
// Corners are placed 512 inside both lines.
constexpr int kCornerSpotX = kGoalLineX - 512;
constexpr int kCornerSpotZ = kTouchLineZ - 512;
constexpr int kBoardZ = 96768;
constexpr int kBoardX = 145920;
constexpr int kBoardHeight = 3072;

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// FixSqrt of ((dx >> 2)^2 + (dz >> 2)^2), shifted right by 4: the ground distance. The
// sum is formed in 64 bits; where it leaves the 32-bit range the same root is taken in
// floating point.
int GroundDistance(int dx, int dz)
{
    // Quartering first keeps the squares small, and the final shift by 4 undoes it. With dx = 4096
    // and dz = 0, a is 1024, the root carries a factor of 64 and gives 65536, and 65536 >> 4 is
    // 4096 again.
    const int64_t a = dx >> 2;
    const int64_t b = dz >> 2;
    const int64_t sum = a * a + b * b;
    if (sum <= INT32_MAX)
        return FixSqrt(static_cast<Fix12>(sum)) >> 4;
    return static_cast<int>(std::sqrt(static_cast<double>(sum)) * 64.0) >> 4;
}

// Sign of the ground-plane dot product of (a - p) and (b - p).
int64_t GroundDot(const Vec3& a, const Vec3& b, int px, int pz)
{
    // Zero or less means the angle at p between a and b is at least 90 degrees, so p lies within
    // the circle that has the step a-b as its diameter. The cast makes the products 64-bit, which
    // pitch-sized differences need.
    return static_cast<int64_t>(a.x - px) * (b.x - px) +
           static_cast<int64_t>(a.z - pz) * (b.z - pz);
}

int Offset(int component, int64_t s, int length)
{
    // A zero length means the kick has no direction, so the ball gets no ground movement instead
    // of a division by zero. Multiplying before dividing keeps the precision of a short direction
    // vector.
    return length == 0 ? 0 : static_cast<int>(component * s / length);
}

// Where the keeper may catch along the path: the penalty area, but open at both z edges
// and, at the -x end, taken from the far bound (exclusive) to the near bound (inclusive).
bool InKeeperArea(const Vec3& p, int side)
{
    if (!(p.z > -kPenaltyAreaHalfWidth && p.z < kPenaltyAreaHalfWidth))
        return false;
    // Side 1 defends the -x end, so its area has negative x; the other side uses the mirrored
    // range.
    if (side == 1)
        return p.x > -kPenaltyAreaFarX && p.x <= -kPenaltyAreaNearX;
    return p.x >= kPenaltyAreaNearX && p.x < kPenaltyAreaFarX;
}

using Fine = int64_t; // pitch units with 32 fraction bits

// Up to this speed a tick's drag never exceeds the speed itself, so the fine
// arithmetic of a free flight stays bounded; faster launches are cut to it.
constexpr int32_t kMaxLaunchSpeed = 65536;

int32_t ClampLaunchSpeed(int32_t v)
{
    return std::clamp(v, -kMaxLaunchSpeed, kMaxLaunchSpeed);
}

Fine FineDrag(Fine v)
{
    // The square of a value with 32 fraction bits has 64 of them and needs 128 bits. Dividing by
    // 65536 and by 2^32 leaves V * |V| / 65536, again with 32 fraction bits: a speed of 256 loses
    // 1 per tick, and 65536 loses exactly itself. The sign follows v, so subtracting the result
    // always slows the ball.
    const __int128 sq = static_cast<__int128>(v) * (v < 0 ? -v : v);
    return static_cast<Fine>(sq / (static_cast<__int128>(65536) << 32));
}

Fine Abs(Fine v)
{
    return v < 0 ? -v : v;
}
} // namespace

CBall::CBall()
{
    Reset();
}

// Clears position, motion, goal history and path, which leaves Update in its resting branch. The
// links, m_aBounce, m_nTargetIndex and m_nKickCount are not touched here.
void CBall::Reset()
{
    m_vPos = m_vPrevPos = m_vVel = m_vRenderPos = Vec3{};
    m_nSpin = 0;
    m_nHeading = 0;
    m_uGoalHistory = 0;
    m_bHeld = 0;
    m_nPathIndex = 0;
    m_nPathLength = 0;
    for (Vec3& p : m_aPath)
        p = Vec3{};
    for (Vec3& p : m_aCurve)
        p = Vec3{};
    m_nMode = BALL_AT_REST;
}

// Null when no manager is linked. GetMatchMode and GetMatchState then answer as in normal open
// play, so the ball can still fly without a match around it.
MatchContext* CBall::GetContext() const
{
    return m_Links.m_pManager ? &m_Links.m_pManager->m_Context : nullptr;
}

int CBall::GetMatchMode() const
{
    return m_Links.m_pManager ? m_Links.m_pManager->GetMatchMode() : MODE_NORMAL;
}

int CBall::GetMatchState() const
{
    const MatchContext* c = GetContext();
    return c ? c->m_nState : MATCH_PLAY;
}

void CBall::SetMatchState(int state, Team* team, int x, int z)
{
    if (m_Links.m_pManager)
        m_Links.m_pManager->SetMatchState(state, team, x, z);
}

void CBall::PathFull()
{
    // The path keeps what was written; the debug log notes the cut.
    m_nPathOverflows += 1;
    DebugPrint("%s\n", kBallPathFullText);
}

Player* CBall::GetHolderIfHeld() const
{
    const MatchContext* c = GetContext();
    return m_bHeld == 1 && c ? c->m_pHolder : nullptr;
}

// Tries the holder first, then the last toucher, and takes that player's opponents. When nobody
// has touched the ball it falls back to the opponents of player 1 of team 0.
Team* CBall::GetDefendingTeam() const
{
    const MatchContext* c = GetContext();
    if (!c)
        return nullptr;
    if (c->m_pHolder)
        return c->m_pHolder->m_pOpponent;
    if (c->m_pLastToucher)
        return c->m_pLastToucher->m_pOpponent;
    return m_Links.m_pManager->m_aTeams[0].m_aPlayers[1].m_pOpponent;
}

// Looks ahead from m_nPathIndex and returns the index it used. With index 5 and length 40, 10
// ticks ahead gives point 15, while 50 ticks ahead gives the last point, 39. An empty path yields
// the current position and index 0.
int CBall::GetPredictedPos(int ticksAhead, Vec3* out) const
{
    const int n = m_nPathIndex + ticksAhead;
    if (n >= 0 && n < m_nPathLength)
    {
        *out = m_aPath[n];
        return n;
    }
    if (m_nPathLength <= 0)
    {
        *out = m_vPos;
        return 0;
    }
    *out = m_aPath[m_nPathLength - 1];
    return m_nPathLength - 1;
}

// ---- kicks -----------------------------------------------------------------------------

void CBall::KickTo(int kind, int x, int z, int power)
{
    m_nKickCount += 1;
    m_nKickTargetX = x;
    m_nKickTargetZ = z;
    m_nKickPower = power;
    MatchContext* c = GetContext();

    if (kind == KICK_HEADER)
    {
        // A header aims straight at the target on the ground, so the y part points down from the
        // ball's height. Power only scales the speed: 60 gives s = 20. The flight comes from
        // Launch, so the kick table and the code below are not used.
        Vec3 v{x - m_vPos.x, -m_vPos.y, z - m_vPos.z};
        Vec3NormalizeInPlace(v);
        const int s = power / 6 + 10;
        Vec3 vel{v.x * s >> 5, v.y * s >> 5, v.z * s >> 5};
        Launch(&m_vPos, &vel, true);
        return;
    }
    // The kind indexes kKickTable further down, so a value outside the table is treated as a pass.
    if (kind < 0 || kind >= kKickKinds)
        kind = KICK_PASS;
    if (kind == KICK_SHOT && c && c->m_pLastToucher && c->m_pLastToucher->m_pTeam)
    {
        Team* t = c->m_pLastToucher->m_pTeam;
        t->m_nMorale = t->m_nMorale + 20 > kMoraleMax ? kMoraleMax : t->m_nMorale + 20;
    }
    else if (kind != KICK_SHOT && c)
    {
        const Player* kicker = c->m_pHolder ? c->m_pHolder : c->m_pLastToucher;
        if (kicker && kicker->GetCommandId() != COMMAND_THROWIN)
            PlayMatchEffect(EFFECT_PASS);
    }

    m_nPathIndex = 0;
    CMatchController* controller = m_Links.m_pController;
    if (controller && controller->m_nMatchMode == MODE_TRAINING &&
        (controller->m_nTutorialStep == 2 || controller->m_nTutorialStep == 10))
    {
        // In training, steps 2 and 10 are completed by the kick itself, so the step moves on here
        // and the counters of the next step start from zero.
        controller->m_nTutorialStep += 1;
        controller->m_nTutorialNext = 0;
        controller->m_nTutorialAction = 0;
        controller->m_bTutorialDone = 0;
        controller->m_nTutorialCount = 0;
    }

    Vec3 t{x, 0, z};
    if (IsGroundKick(kind))
    {
        // For ground kicks t stops at three quarters of the way. t only feeds the length, the tick
        // count and the KickCurve message; BuildGroundPass and BuildLob get the full x and z, and
        // BuildClearance reads m_nKickTargetX and m_nKickTargetZ. Dividing first truncates: a
        // difference of 10 gives 6.
        t.x = m_vPos.x + (x - m_vPos.x) / 4 * 3;
        t.z = m_vPos.z + (z - m_vPos.z) / 4 * 3;
    }
    // Must be set before the builders run, because KickCurve picks its table row from m_nMode.
    m_nMode = kind;
    // The ball's height counts four times, so a ball struck from the air gets a longer and higher
    // flight than its ground distance alone would give.
    int length = Vec3Length(Vec3{t.x - m_vPos.x, 4 * m_vPos.y, t.z - m_vPos.z});
    int cap = 0;
    if (IsLoftedKick(kind))
        cap = kLoftedKickReach;
    else if (IsGroundKick(kind))
        cap = kGroundKickReach;
    else if (kind == KICK_SHOT)
        cap = kShotReach;
    // A cap of 0 means the kind has no limit. A target that is too far is moved along the same
    // line from the ball, so the direction is kept.
    if (cap && length > cap)
    {
        length = cap;
        Vec3 d;
        SetVectorLength(&d, cap, t.x - m_vPos.x, t.z - m_vPos.z);
        t.x = m_vPos.x + d.x;
        t.z = m_vPos.z + d.z;
    }

    const int* row = kKickTable[kind];
    // Example with row 0 and length 25600: D is 100, so ticks are 9 + (24 * 100 >> 8) = 18 and the
    // height is 18 * 100 = 1800. Columns 5 and 8 are 0 in each row, so the squared term Q adds
    // nothing with this table.
    const int D = length >> 8;
    const int Q = D * D >> 8;
    int ticks = row[10] + ((((row[8] * Q) >> 4) + row[9] * D) >> 8);
    if (ticks < 2)
        ticks = 2;
    const int height = ((row[5] * Q) >> 4) + row[6] * D + row[7] * 256;
    DebugPrint("nLength:%d  Frame:%d\n", length, ticks);

    KickCurveMsg msg;
    msg.nType = kKickCurveType;
    msg.nX = t.x;
    msg.nZ = t.z;
    msg.nTicks = ticks;
    msg.nHeight1 = height + m_vPos.y;
    msg.nHeight2 = height + m_vPos.y;
    msg.nCurve = IsLoftedKick(kind) ? (power & 0xFFFF) : 0;
    msg.nStartHeight = m_vPos.y;
    msg.nEndHeight = 0;

    // Only KickCurve takes the capped message. A lob, lofted ball or cross goes to BuildLob when
    // the last toucher has a nonzero index, and to KickCurve when that player is index 0 or nobody
    // has touched the ball.
    switch (kind)
    {
    case KICK_PASS:
    case KICK_ONE_TWO:
    case KICK_SOFT_SHOT:
        BuildGroundPass(x, z);
        break;
    case KICK_LOB:
    case KICK_LOFTED:
    case KICK_CROSS:
        if (c && c->m_pLastToucher && c->m_pLastToucher->m_nIndex != 0)
            BuildLob(x, z);
        else
            KickCurve(&msg);
        break;
    case KICK_SHOT:
        // Values 0 to 500 give 20, the rest -20, so the odds are about even. BuildClearance looks
        // only at the sign of a positive side but uses a negative one as the elevation in degrees.
        BuildClearance(power, GameRand() % 1001 <= 500 ? 20 : -20);
        break;
    default: // KICK_CURL
        KickCurve(&msg);
        break;
    }

    // A kick taken from a restart puts the match back into open play, but only once the restart
    // has reached sub-step 4.
    if (c && c->m_nState != MATCH_PLAY && c->m_nSubStep >= 4)
        SetMatchState(MATCH_PLAY, nullptr, -1, -1);
    // This has to follow the builder, since it searches the new path. It replaces the first
    // landing with the point where the ball passes the requested target, and that index then
    // becomes m_nTargetIndex.
    if (IsGroundKick(kind))
        m_aBounce[0] = FindNearestIndex(x, z);
    m_nTargetIndex = m_aBounce[0];
}

void CBall::KickDir(int angle, int speed)
{
    Vec3 v;
    GetAngleVector(&v, speed, angle);
    v.y = 0;
    PredictPath(&m_vPos, &v);
    m_nMode = BALL_FREE_FLIGHT;
}

void CBall::Header(int angle)
{
    Vec3 v;
    GetAngleVector(&v, 112, angle);
    // A falling ball comes off the head faster: with a vertical speed of -80 the new one is 155 +
    // 20 = 175. m_vVel is read before PredictPath starts the new flight from the current position.
    v.y = 155 - (m_vVel.y >> 2);
    m_nMode = BALL_FREE_FLIGHT;
    PredictPath(nullptr, &v);
}

// ---- per tick ----------------------------------------------------------------------------

int CBall::Update()
{
    // Checks the position left by the previous tick, before the ball moves. After that exactly one
    // case applies: held, following a path, dropping because the path ended in the air, or at
    // rest. The return value is 1 while the ball is held or moving and 0 at rest.
    if (GetMatchState() == MATCH_PLAY)
        CheckOutOfPlay();

    if (m_bHeld)
    {
        m_nMode = BALL_HELD;
        const MatchContext* c = GetContext();
        Player* holder = c ? c->m_pHolder : nullptr;
        const HoldFrame* rec =
            holder ? FindHoldFrame(holder->m_nActionId, holder->m_Anim.m_uAnimClock >> 10)
                   : nullptr;
        if (!rec)
        {
            // Without a holder, or without a hold frame for the current animation, the ball is let
            // go. m_bHeld is now 0, so the repeated call takes one of the free-ball branches and
            // cannot come back here.
            m_bHeld = 0;
            return Update();
        }
        m_vPrevPos = m_vPos;
        const Vec3 local{rec->x, rec->y, rec->z};
        Vec3 turned;
        // The table offset is relative to the holder, so it is turned by the holder's angle before
        // his position is added.
        RotateVector(&turned, &local, holder->m_uAngle);
        m_vPos = Vec3{holder->m_Pos.x + turned.x, holder->m_Pos.y + turned.y,
                      holder->m_Pos.z + turned.z};
        CheckGoal();
        // The index keeps pace with the clock even though the path does not move a held ball.
        if (m_nPathIndex < m_nPathLength)
            m_nPathIndex += 1;
        return 1;
    }

    if (m_nPathIndex < m_nPathLength)
    {
        m_vPrevPos = m_vPos;
        m_vPos = m_aPath[m_nPathIndex];
        CollideGoal();
        CheckGoal();
        // Read only after CollideGoal, because a rebound replaces m_aPath and sets m_nPathIndex
        // back to 0. In that case i is 0, no earlier point exists to subtract, and m_vVel is left
        // as it is.
        const int i = m_nPathIndex;
        if (i > 0)
            m_vVel = Vec3{m_aPath[i].x - m_aPath[i - 1].x, m_aPath[i].y - m_aPath[i - 1].y,
                          m_aPath[i].z - m_aPath[i - 1].z};
        // Heading and roll rate are refreshed only near the ground. In the air the ball keeps
        // spinning at the last roll rate, and the mask wraps the spin at 65536.
        if (m_vPos.y < 256)
        {
            const int h = HeadingOf(m_vVel.x, m_vVel.z);
            m_nRollHeading = h;
            m_nHeading = h;
            m_nRollRate = 15 * Vec3Length(m_vVel);
        }
        m_nPathIndex = i + 1;
        m_nSpin = (m_nSpin + m_nRollRate) & 0xFFFF;
        return 1;
    }

    if (m_vPos.y > 50)
    {
        // The path ended above the ground, so a launch without velocity lets the ball fall from
        // here. Its height is over 50, so the new path has at least one point and the repeated
        // call follows it.
        Launch(nullptr, nullptr, true);
        return Update();
    }
    // Making both positions equal leaves no movement behind, so nothing can look like a line
    // crossing on a later tick.
    m_vPrevPos = m_vPos;
    CheckGoal();
    m_vVel = Vec3{};
    m_nMode = BALL_AT_REST;
    return 0;
}

// Puts the ball on the ground and drops any path. Mode 1 is a move along the ground: heading and
// spin grow with the displacement, a distance of 256 adding 500 to the spin, which is why both are
// worked out before m_vPos changes. Other modes start with zero spin and heading.
void CBall::PlaceAt(int x, int z, int mode)
{
    m_nKickCount += 1;
    m_nPathLength = 0;
    if (mode == 1)
    {
        m_nHeading += AngleAtan2(x - m_vPos.x, z - m_vPos.z);
        const int d = GroundDistance(x - m_vPos.x, z - m_vPos.z) * 500 >> 8;
        m_nSpin += d;
        m_nDribbleStep = d;
    }
    else
    {
        m_nSpin = 0;
        m_nHeading = 0;
    }
    m_vPos = Vec3{x, 0, z};
    CheckGoal();
}

int CBall::GetBouncePoint(unsigned i, Vec3* out)
{
    // The index is unsigned, so a negative argument is rejected here as well, and out stays
    // untouched.
    if (i > 9)
        return -1;
    const int p = m_aBounce[i];
    if (!out)
        return p;
    *out = static_cast<unsigned>(p) > 299 ? m_vPos : m_aPath[p];
    return p;
}

// For a ball in hand this is the holder's position, for an empty path the ball's own position,
// both with index 0. Otherwise it is the end of the path, not the first bounce.
int CBall::GetLandingPoint(Vec3* out)
{
    const MatchContext* c = GetContext();
    if (m_bHeld && c && c->m_pHolder)
    {
        *out = c->m_pHolder->m_Pos;
        return 0;
    }
    if (m_nPathLength <= 0)
    {
        *out = m_vPos;
        return 0;
    }
    *out = m_aPath[m_nPathLength - 1];
    return m_nPathLength - 1;
}

// ---- flight models ---------------------------------------------------------------------

void CBall::PredictPath(const Vec3* start, const Vec3* vel)
{
    // Whole-number flight. Each pass stores the position and then applies the speed, any ground
    // contact, drag and a gravity of 50. Horizontal drag is v * |v| / 4096, sixteen times that of
    // Launch, so balls sent through here stop much sooner. A null start keeps the current position
    // and a null vel means a plain drop.
    m_nKickCount += 1;
    if (start)
        m_vPos = *start;
    m_vPrevPos = m_vPos;
    m_nMode = BALL_FREE_FLIGHT;
    m_nPathLength = 0;
    int64_t x = m_vPos.x, y = m_vPos.y, z = m_vPos.z;
    int64_t vx = vel ? vel->x : 0, vy = vel ? vel->y : 0, vz = vel ? vel->z : 0;
    int64_t dragX = 0, dragZ = 0;
    int bounces = 0;
    int i = 0;
    while (i < kBallPathSize)
    {
        m_aPath[i] =
            Vec3{static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z)};
        x += vx;
        z += vz;
        y += vy;
        if (y < 0)
        {
            y = 0;
            if (bounces < kBallBounces)
                m_aBounce[bounces++] = i;
            // The shifts add up to -5/8 of the speed: -400 becomes -50 + 100 + 200 = 250 upwards.
            // An impact of 50 or less does not rebound, and each such contact halves the ground
            // speed instead.
            if (vy < -50)
                vy = (vy >> 3) - (vy >> 2) - (vy >> 1);
            else
            {
                vy = 0;
                vx >>= 1;
                vz >>= 1;
                // Both drags come from the tick before, so the path ends once the ball has become
                // too slow to lose speed. Leaving here skips ++i: the point just written is not
                // counted, and a bounce noted on this tick equals m_nPathLength.
                if (dragX == 0 && dragZ == 0)
                    break;
            }
        }
        vy = vy - ((vy * (vy < 0 ? -vy : vy)) >> 15) - 50;
        dragX = (vx * (vx < 0 ? -vx : vx)) >> 12;
        dragZ = (vz * (vz < 0 ? -vz : vz)) >> 12;
        vx -= dragX;
        vz -= dragZ;
        ++i;
    }
    // -1 ends the bounce list when it is not full, so readers must stop at -1 or at kBallBounces.
    if (bounces < kBallBounces)
        m_aBounce[bounces] = -1;
    CheckGoal();
    m_nPathLength = i;
    m_nPathIndex = 0;
}

void CBall::Launch(const Vec3* start, const Vec3* vel, bool keepPos)
{
    m_nKickCount += 1;
    // Start and velocity are copied first because callers pass m_vPos and m_vVel themselves. The
    // flight then runs with 32 fraction bits, so slow movement is not lost to rounding. A null
    // start means the current position and a null vel a drop.
    const Vec3 s = start ? *start : m_vPos;
    const Vec3 v =
        vel ? Vec3{ClampLaunchSpeed(vel->x), ClampLaunchSpeed(vel->y), ClampLaunchSpeed(vel->z)}
            : Vec3{};
    m_vPrevPos = m_vPos;
    m_nMode = BALL_FREE_FLIGHT;
    m_nPathLength = 0;
    const Fine one = static_cast<Fine>(1) << 32;
    Fine x = s.x * one, y = s.y * one, z = s.z * one;
    Fine vx = v.x * one, vy = v.y * one, vz = v.z * one;
    Fine dragX = 0, dragZ = 0;
    int bounces = 0;
    int i = 0;
    while (i < kBallPathSize)
    {
        m_aPath[i] = Vec3{static_cast<int32_t>(x >> 32), static_cast<int32_t>(y >> 32),
                          static_cast<int32_t>(z >> 32)};
        x += vx;
        y += vy;
        z += vz;
        // The shift rounds down, so even a tiny step below the ground counts as contact.
        if ((y >> 32) < 0)
        {
            // The rebound keeps 5/8 of the vertical speed. The ground speed keeps 15/16: 1600
            // becomes 1600 + 100 - 400 + 200 = 1500.
            vy = (vy >> 3) - (vy >> 2) - (vy >> 1);
            vx = vx + (vx >> 4) - (vx >> 2) + (vx >> 3);
            vz = vz + (vz >> 4) - (vz >> 2) + (vz >> 3);
            y = 0;
            if (bounces < kBallBounces)
                m_aBounce[bounces++] = i;
            // A rebound under 50 would be gone after one tick of gravity, so together with slow
            // ground movement it ends the path.
            if (vy < 50 * one && Abs(dragX) <= 30 * one && Abs(dragZ) <= 30 * one &&
                Abs(vx) <= 50 * one && Abs(vz) <= 50 * one)
                break;
        }
        dragX = FineDrag(vx);
        dragZ = FineDrag(vz);
        const Fine dragY = FineDrag(vy);
        vx -= dragX;
        vz -= dragZ;
        vy = vy - dragY - 50 * one;
        ++i;
    }
    if (bounces < kBallBounces)
        m_aBounce[bounces] = -1;
    // Without keepPos the ball jumps to point 0 at once and Update goes on with point 1. With it
    // the ball stays where it is and the next Update starts at point 0.
    if (!keepPos)
    {
        m_vPrevPos = m_vPos;
        m_vPos = m_aPath[0];
        m_nPathIndex = 1;
    }
    else
        m_nPathIndex = 0;
    CheckGoal();
    m_nPathLength = i;
}

void CBall::BuildGroundPass(int x, int z)
{
    const Vec3 start = m_vPos;
    Vec3 d{x - m_vPos.x, 0, z - m_vPos.z};
    const int length = Vec3Length(d);
    // Aims half as far again as the target, up to 80000, and takes the starting speed from that. A
    // length of 20000 gives c = 30000, e = sqrt(1440000) = 1200 and u = -120.
    const int c = (3 * length >> 1) < 80000 ? (3 * length >> 1) : 80000;
    int e = static_cast<int>(std::sqrt(static_cast<double>(48 * c)));
    Vec3NormalizeInPlace(d);
    const int dl = Vec3Length(d);
    // u counts downwards because it is subtracted from y, so a negative value is a small initial
    // hop.
    int u = c / -250;
    int64_t s = 0;
    int slowing = 32;
    int y = m_vPos.y;
    bool landed = false;
    m_nPathIndex = 0;
    int i = 0;
    for (;;)
    {
        s += e;
        y -= u;
        if (y < 0)
        {
            // A rebound keeps 7/8 of the fall: 80 becomes -70. Once the forward speed e is 0 the
            // next contact ends the bouncing, which is what lets the loop finish.
            u = (u > 1 && e != 0) ? (u * -14) >> 4 : 0;
            y = 0;
            if (!landed)
            {
                landed = true;
                m_aBounce[0] = i;
                m_nTargetIndex = i;
            }
        }
        // Each point is taken from the start and the total distance s, so rounding errors do not
        // add up along the path.
        m_aPath[i] = Vec3{start.x + Offset(d.x, s, dl), y, start.z + Offset(d.z, s, dl)};
        if (++i >= kBallPathSize)
        {
            PathFull();
            break;
        }
        // Ground friction per tick is 32 until e drops below 800, then falls from 19 to 1: at e =
        // 405 it is 395 * 19 / 790 + 1 = 10. In the air the loss is a fixed 18.
        if (e < 10)
        {
            e = 0;
            slowing = 0;
        }
        else if (e < 800)
            slowing = (e - 10) * 19 / 790 + 1;
        e = y > 0 ? e - 18 : e - slowing;
        if (e <= 0)
        {
            e = 0;
            if (u == 0 && y == 0)
                break;
            // The ball has no forward or vertical speed left but is still above the ground, so it
            // is given a fall of 30 to bring it down.
            if (u == 0)
            {
                u = 30;
                continue;
            }
        }
        // Gravity is twice as strong on the way up. From -120 the values run -60, 0, 30, 60, so
        // the ball climbs quickly and comes down more gently.
        u += u < 0 ? 60 : 30;
    }
    m_nPathLength = i;
    m_nPathIndex = 0;
    m_nKickHeading = HeadingOf(d.x, d.z);
}

void CBall::BuildLob(int x, int z)
{
    const Vec3 d{x - m_vPos.x, 0, z - m_vPos.z};
    m_nHeading = HeadingOf(d.x, d.z);
    // The clamp keeps the flight between 22 and 59 ticks however near or far the target is. A
    // length of 42000 gives dist = 6000, l = 3505, h = 4789, top = 9952 and ticks = 8294 >> 8 =
    // 32.
    const int dist = Clamp(Vec3Length(d) / 7, 3000, 20000);
    const int l = static_cast<int>(std::sqrt(static_cast<double>((dist / 60) * 983040 / 8)));
    const int h = static_cast<int>(std::sqrt(static_cast<double>((dist / 30) * 458752 / 4)));
    const int top = (h + l) * 60 / 50;
    const int ticks = (h + l) >> 8;

    m_nPathIndex = 0;
    m_nPathLength = 0;
    m_aCurve[0] = m_vPos;
    // The inner control points lie 100/256 of the way from the ball and 64/256 short of the
    // target, both at the top height, so the curve rises early and drops steeply to the ground.
    m_aCurve[1] = Vec3{m_vPos.x + (d.x * 100 >> 8), top, m_vPos.z + (d.z * 100 >> 8)};
    m_aCurve[2] = Vec3{x - (d.x * 64 >> 8), top, z - (d.z * 64 >> 8)};
    m_aCurve[3] = Vec3{x, 0, z};
    m_aSegment[0].Init(m_aCurve[0], m_aCurve[1], m_aCurve[2], m_aCurve[3], ticks);
    // w is the index of the last point written, the landing. The bounce phase continues from w +
    // 1.
    const int w = m_aSegment[0].Fill(m_aPath, 0, kBallPathSize);
    m_nTargetIndex = w;
    m_aBounce[0] = w;
    m_aBounce[1] = -1;

    const Vec3 landing = m_aPath[w];
    m_vVel = w > 0 ? Vec3{landing.x - m_aPath[w - 1].x, landing.y - m_aPath[w - 1].y,
                          landing.z - m_aPath[w - 1].z}
                   : Vec3{};
    int k = static_cast<int>(std::sqrt(static_cast<double>(m_vVel.x) * m_vVel.x +
                                       static_cast<double>(m_vVel.z) * m_vVel.z)) *
            27 / 32;
    // m_vVel.y is positive upwards while u is positive downwards, so the same sign already turns
    // the fall into a rebound. A landing speed of -160 gives u = -90, a climb of 90 on the next
    // tick.
    int u = m_vVel.y * 9 / 16;
    Vec3 dir = d;
    Vec3NormalizeInPlace(dir);
    const int dl = Vec3Length(dir);
    int index = w + 1;
    int64_t s = 0;
    int slowing = 31;
    int y = landing.y;
    while (index < kBallPathSize)
    {
        y -= u;
        if (y < 0)
        {
            u = (u > 1 && k != 0) ? u * -14 / 16 : 0;
            y = 0;
        }
        s += k;
        m_aPath[index] =
            Vec3{landing.x + Offset(dir.x, s, dl), y, landing.z + Offset(dir.z, s, dl)};
        if (++index >= kBallPathSize)
        {
            PathFull();
            break;
        }
        // Ground friction is 31 from 500 up and shrinks from 23 to 1 below that. The ball loses
        // only 10 per tick while it is in the air.
        if (k < 1)
            slowing = 1;
        else if (k < 500)
            slowing = (std::abs(k) * 23 - 23) / 499 + 1;
        k = y > 0 ? k - 10 : k - slowing;
        if (k <= 0)
        {
            k = 0;
            if (u == 0)
            {
                if (y == 0)
                    break;
                u = 30;
                continue;
            }
        }
        u += u < 0 ? 60 : 30;
    }
    // The ball already stands on point 0, so playback goes on with point 1.
    m_vPos = m_aPath[0];
    m_nPathLength = index;
    m_nPathIndex = 1;
}

// Builds the flight of a shot from an elevation and a speed, stepping it tick by tick until it
// stops. The direction is taken from the kick target fields, so KickTo must have stored them
// first.
void CBall::BuildClearance(int power, int side)
{
    Vec3 d{m_nKickTargetX - m_vPos.x, 0, m_nKickTargetZ - m_vPos.z};
    Vec3NormalizeInPlace(d);
    m_nHeading = HeadingOf(d.x, d.z);
    const int dl = Vec3Length(d);
    int elevation;
    // A side of zero or less is the elevation itself: -20 drives the ball into the ground, from
    // where it bounces up. A positive side takes the angle from power, 0 degrees below 20 and 25
    // degrees at 100.
    if (side <= 0)
        elevation = side;
    else
        elevation = power < 20 ? 0 : (power - 20) * 25 / 80;
    const int a = elevation * 65536 / 360;
    // The added 60 gives even a kick without power some speed. At power 100 this is sqrt(1120000)
    // = 1058, and the next two statements multiply it by 4.5 and split it into ground speed v and
    // vertical speed u, negative for up.
    const int g = static_cast<int>(std::sqrt(static_cast<double>((power + 60) * 7000)));
    int v = ((FixCos(a) * 3 * g) >> 12) * 3 >> 1;
    int u = -((((FixSin(a) * 3 * g) >> 12) * 3) >> 1);
    int slowing = 31;
    int x = m_vPos.x, y = m_vPos.y, z = m_vPos.z;
    bool landed = false;
    int i = 0;
    for (;;)
    {
        // Gravity grows with the vertical speed in both directions: 20 at the top of the flight,
        // 40 at u = -300 or u = 240. It is fixed before the bounce, so a contact tick uses the
        // incoming speed.
        const int gravity = u < 0 ? 20 - u / 15 : u / 12 + 20;
        y -= u;
        bool firstContact = false;
        if (y < 0)
        {
            // A rebound keeps half of the fall. When v has reached 0 there is none, so the ball
            // can settle and the loop can end.
            u = (u > 1 && v != 0) ? -(u >> 1) : 0;
            y = 0;
            if (!landed)
            {
                landed = true;
                firstContact = true;
                // Only the first contact costs extra speed, leaving 25/32 of it. Later ones slow
                // the ball through friction alone.
                v = v * 25 / 32;
            }
        }
        x += Offset(d.x, v, dl);
        z += Offset(d.z, v, dl);
        m_aPath[i] = Vec3{x, y, z};
        // Noted after the point is stored, so m_aBounce[0] and m_nTargetIndex refer to the landing
        // point itself.
        if (firstContact)
        {
            m_nTargetIndex = i;
            m_aBounce[0] = i;
            m_aBounce[1] = -1;
        }
        if (++i >= kBallPathSize)
        {
            PathFull();
            break;
        }
        if (v < 10)
            slowing = 1;
        else if (v < 800)
            slowing = (v - 10) * 29 / 790 + 1;
        int n = y > 0 ? v - 15 : v - slowing;
        if (n < 0)
            n = 0;
        if (n == 0 && u == 0 && y == 0)
            break;
        v = n;
        u += gravity;
    }
    m_nPathIndex = 0;
    m_nPathLength = i;
}

void CBall::KickCurve(const KickCurveMsg* msg)
{
    // Builds a flight from Bezier hops that shrink until they are too short or low, followed by a
    // roll. m_vPos serves as the start of the current hop and is set back to point 0 at the end. A
    // null message leaves the ball without a path.
    m_nKickCount += 1;
    m_nPathLength = 0;
    if (!msg)
        return;
    int w = 0;
    int tx = msg->nX, tz = msg->nZ;
    int ticks = msg->nTicks;
    int b = msg->nHeight1, c = msg->nHeight2;
    int curve = msg->nCurve & 0xFFFF;
    int g = 0;
    // Only a message of this type carries start and end heights. Others start at the ball's own
    // height and land on the ground.
    if (msg->nType == kKickCurveType)
    {
        m_vPos.y = msg->nStartHeight;
        g = msg->nEndHeight;
    }
    int hx = tx - m_vPos.x, hz = tz - m_vPos.z;
    // m_nMode may hold a state that is not a kick, which would fall outside the table, so such
    // values use the pass row.
    const int kind = m_nMode >= 0 && m_nMode < kKickKinds ? m_nMode : KICK_PASS;
    const int* row = kKickTable[kind];
    const bool groundKind = IsGroundKick(kind);
    int segmentEnd = 0;

    for (int s = 0;; ++s)
    {
        Vec3 p1, p2;
        if (curve != 0)
        {
            // The ball leaves at base + curve and arrives at base minus 3/4 of it, since column 4
            // is 192 throughout. A curve of 4096 starts 4096 to one side and ends 3072 to the
            // other. hx and hz then take the arrival direction, so later hops run straight on from
            // the bend.
            const int64_t r = GroundDistance(hx, hz);
            const int base = AngleAtan2(hz, hx);
            const int a = (base + curve) & 0xFFFF;
            const int64_t r0 = r * row[0] >> 8;
            p1 = Vec3{static_cast<int32_t>(m_vPos.x + (r0 * (FixCos(a) >> 4) >> 8)), b,
                      static_cast<int32_t>(m_vPos.z + (r0 * (FixSin(a) >> 4) >> 8))};
            const int e = (base - (curve * row[4] >> 8)) & 0xFFFF;
            const int64_t r1 = r * row[1] >> 8;
            p2 = Vec3{static_cast<int32_t>(tx - (r1 * (FixCos(e) >> 4) >> 8)), c,
                      static_cast<int32_t>(tz - (r1 * (FixSin(e) >> 4) >> 8))};
            hx = static_cast<int>(r * (FixCos(e) >> 4) >> 8);
            hz = static_cast<int>(r * (FixSin(e) >> 4) >> 8);
            curve = 0;
        }
        else
        {
            p1 = Vec3{m_vPos.x + (hx * row[2] >> 8), b, m_vPos.z + (hz * row[2] >> 8)};
            p2 = Vec3{tx - (hx * row[3] >> 8), c, tz - (hz * row[3] >> 8)};
        }
        m_aCurve[0] = m_vPos;
        m_aCurve[1] = p1;
        m_aCurve[2] = p2;
        m_aCurve[3] = Vec3{tx, g, tz};
        // Slot s + 1 receives the end mark, so the last hop recorded is number 8 and the list
        // stays within ten entries.
        if (s < 9)
        {
            m_aBounce[s] = w + ticks;
            m_aBounce[s + 1] = -1;
        }
        m_aSegment[0].Init(m_aCurve[0], m_aCurve[1], m_aCurve[2], m_aCurve[3], ticks);
        const int next = m_aSegment[0].Fill(m_aPath, w, kBallPathSize);
        if (next == w)
        {
            // The segment would run past the path: it is not written and the flight ends.
            if (s < 9)
                m_aBounce[s] = -1;
            break;
        }
        w = next;
        segmentEnd = w;

        if (groundKind)
        {
            if (s == 0)
            {
                // Each hop is a fraction of the one before. For ground kicks the first rebound
                // keeps 100/256 of the height and length, and later ones lose less.
                ticks = ticks * 160 >> 8;
                b = b * 100 >> 8;
                c = c * 100 >> 8;
                hx = hx * 100 >> 8;
                hz = hz * 100 >> 8;
            }
            else
            {
                ticks = ticks * 220 >> 8;
                b = b * 150 >> 8;
                c = c * 150 >> 8;
                hx = hx * 170 >> 8;
                hz = hz * 170 >> 8;
            }
        }
        else if (s == 0)
        {
            ticks = ticks * 128 >> 8;
            b = b * 85 >> 8;
            c = c * 85 >> 8;
            hx = hx * 85 >> 8;
            hz = hz * 85 >> 8;
        }
        else
        {
            // The added 3 stops hops from shrinking below about 5 ticks: 6 gives 3 + 3 = 6, and 4
            // gives 2 + 3 = 5. These flights therefore end by the height test below or when the
            // path is full.
            ticks = (ticks * 140 >> 8) + 3;
            b = b * 95 >> 8;
            c = c * 95 >> 8;
            hx = hx * 85 >> 8;
            hz = hz * 85 >> 8;
        }
        // After the second hop, a height under 256 counts as rolling. One tick is below the limit
        // of 4, so the loop ends.
        if (s > 0 && (b < 256 || c < 256))
            ticks = 1;
        // The next hop starts where this one really ended. Only the first hop may end above the
        // ground, so g goes back to 0.
        m_vPos = Vec3{m_aPath[w].x, g, m_aPath[w].z};
        g = 0;
        tx = m_vPos.x + hx;
        tz = m_vPos.z + hz;
        if (ticks < 4 || w > 299)
            break;
    }

    int out = segmentEnd + 1;
    // The roll takes its speed from the last two points, so it needs a hop and at least one free
    // slot.
    if (segmentEnd > 0 && segmentEnd < kBallPathSize - 1)
    {
        Vec3 pos = m_aPath[segmentEnd];
        Vec3 vel{pos.x - m_aPath[segmentEnd - 1].x, 0, pos.z - m_aPath[segmentEnd - 1].z};
        m_nDribbleStep *= 2;
        if (kind == KICK_PASS || kind == KICK_SOFT_SHOT)
        {
            Vec3 slow;
            // A length of 1792 divided by 256 is a loss of 7 per tick. The speed is worked out
            // from v0 and k each time, so rounding does not build up, and the roll ends below a
            // speed of 5.
            SetVectorLength(&slow, 1792, vel.x, vel.z);
            const Vec3 v0 = vel;
            for (int k = 1; out < kBallPathSize; ++k)
            {
                pos.x += vel.x;
                pos.y += vel.y;
                pos.z += vel.z;
                vel.y = vel.y * 240 >> 8;
                vel.x = v0.x - (k * slow.x >> 8);
                vel.z = v0.z - (k * slow.z >> 8);
                m_aPath[out++] = pos;
                if (static_cast<int64_t>(vel.x) * vel.x + static_cast<int64_t>(vel.z) * vel.z < 25)
                {
                    vel = Vec3{};
                    break;
                }
            }
        }
        else
        {
            // Other kinds lose 1/16 of their speed per tick and stop when both ground components
            // are under 64.
            while (out < kBallPathSize)
            {
                pos.x += vel.x;
                pos.y += vel.y;
                pos.z += vel.z;
                vel = Vec3{vel.x * 240 >> 8, vel.y * 240 >> 8, vel.z * 240 >> 8};
                m_aPath[out++] = pos;
                m_nDribbleStep = m_nDribbleStep * 230 >> 8;
                if (std::abs(vel.x) < 64 && std::abs(vel.z) < 64)
                {
                    vel.x = 0;
                    vel.z = 0;
                    break;
                }
            }
        }
        m_vVel = vel;
    }
    else if (segmentEnd == 0)
        out = 0;
    if (out > 0)
        m_vPos = m_aPath[0];
    m_nPathLength = out > kBallPathSize ? kBallPathSize : out;
    m_nPathIndex = 1;
}

int CBall::KickRoll(const KickRollMsg* msg)
{
    // Rolls the ball along the ground with evenly changing speed. The message gives either a
    // target point in nX and nZ, or a direction in nX and a distance in nZ. The result is -1 in
    // each case, so it does not tell whether a path was built.
    m_nKickCount += 1;
    if (!msg || msg->nType != kKickRollType)
        return -1;
    m_nMode = BALL_ROLLED;
    m_nPathIndex = 0;
    m_nPathLength = 0;

    int r;
    int bx = 0, bz = 0;
    if (msg->bHasTarget)
    {
        const int dx = msg->nX - m_vPos.x;
        const int dz = msg->nZ - m_vPos.z;
        r = GroundDistance(dx, dz);
        // bx and bz are the direction with 8 fraction bits. On a target at the ball's own position
        // they stay 0, so the ball does not move and nothing is divided by zero.
        if (r >= 1)
        {
            bx = static_cast<int>((static_cast<int64_t>(dx) << 8) / r);
            bz = static_cast<int>((static_cast<int64_t>(dz) << 8) / r);
        }
    }
    else
    {
        r = msg->nZ;
        int unit[2] = {0, 0};
        GetDirectionUnit16(unit, msg->nX);
        bx = unit[0] >> 4;
        bz = unit[1] >> 4;
    }

    int dropLength = 0;
    Vec3 pos = m_vPos;
    if (pos.y >= 257)
    {
        const Vec3 still{};
        // A ball above 256 first gets a plain drop in m_aPath. The loop below reads the height of
        // point k before it overwrites that point, so the fall and the roll run together.
        // PredictPath changes the mode, so it is set again afterwards.
        PredictPath(&pos, &still);
        dropLength = m_nPathLength;
        m_nMode = BALL_ROLLED;
    }

    const int ticks = msg->nTicks;
    const int end = static_cast<int>(msg->uTail & 0xFFFF);
    int count = 0;
    if (ticks > 0)
    {
        // The speed goes in a straight line from q - end towards end, whose average covers about
        // r. With r = 6000, 20 ticks and end = 100, q is 600, the first step is 500, each tick
        // takes off 20 and the last step is 120.
        const int q = 2 * r / ticks;
        int e = q - end;
        const int f = (2 * end - q) / ticks;
        for (int k = 0; k < ticks && k < kBallPathSize; ++k)
        {
            pos.x += bx * e >> 8;
            pos.z += bz * e >> 8;
            pos.y = k < dropLength ? m_aPath[k].y : 0;
            m_aPath[k] = pos;
            e += f;
            count = k + 1;
        }
    }
    // The upper half of uTail is the number of further ticks rolled at the constant speed end.
    const int extra = static_cast<int>(msg->uTail >> 16);
    const int bl = Length2D(bx, bz);
    for (int k = 0; k < extra && count < kBallPathSize && bl > 0; ++k)
    {
        pos.x += bx * end / bl;
        pos.z += bz * end / bl;
        m_aPath[count++] = pos;
    }
    if (count > 0)
        m_vPos = m_aPath[0];
    m_nPathIndex = 0;
    m_nPathLength = count;
    return -1;
}

// ---- path queries ----------------------------------------------------------------------

void CBall::FindCatchPoint(BallPathPoint* out) const
{
    // Searches from the start of the path for the first falling step that ends at 5120 or lower,
    // and reports the point before it. Out is left unchanged when there is none, so callers must
    // preset it.
    for (int i = 0; i + 1 < m_nPathLength; ++i)
    {
        if (m_aPath[i].y > m_aPath[i + 1].y && m_aPath[i + 1].y <= 5120)
        {
            *out = BallPathPoint{i, m_aPath[i].x, m_aPath[i].y, m_aPath[i].z};
            return;
        }
    }
}

void CBall::FindGoalLineCrossing(int minusEnd, BallPathPoint* out) const
{
    if (m_nPathLength <= 0 || m_nPathIndex >= m_nPathLength)
        return;
    // A ball already beyond either goal line has no crossing ahead. The test of the last point
    // also means that a path which crosses and comes back is not reported.
    if (std::abs(m_aPath[m_nPathIndex].x) > kGoalLineX)
        return;
    const int last = m_nPathLength - 1;
    auto beyond = [minusEnd](int x) { return minusEnd ? x < -kGoalLineX : x > kGoalLineX; };
    if (!beyond(m_aPath[last].x))
        return;
    for (int i = m_nPathIndex; i <= last; ++i)
    {
        if (beyond(m_aPath[i].x))
        {
            *out = BallPathPoint{i, m_aPath[i].x, m_aPath[i].y, m_aPath[i].z};
            return;
        }
    }
}

void CBall::FindHighPointBeforeBounce(BallPathPoint* out) const
{
    if (m_nPathLength <= 0)
        return;
    // Starts at the first bounce, or at the end of the path if that index is missing or out of
    // range, and walks back to the last point above 3584.
    int i = m_aBounce[0] < 0 || m_aBounce[0] >= m_nPathLength ? m_nPathLength - 1 : m_aBounce[0];
    for (; i >= 0; --i)
    {
        if (m_aPath[i].y > 3584)
        {
            *out = BallPathPoint{i, m_aPath[i].x, m_aPath[i].y, m_aPath[i].z};
            return;
        }
    }
}

void CBall::GetNextLandingPoint(Vec3* out, int* index) const
{
    // Takes the first bounce strictly ahead of the ball. Entries at or past m_nPathLength are
    // skipped, as PredictPath can record one there; with none left the end of the path stands in.
    for (int k = 0; k < kBallBounces && m_aBounce[k] != -1; ++k)
    {
        const int b = m_aBounce[k];
        if (b > m_nPathIndex && b < m_nPathLength)
        {
            *out = m_aPath[b];
            if (index)
                *index = b;
            return;
        }
    }
    const int last = m_nPathLength > 0 ? m_nPathLength - 1 : 0;
    *out = m_nPathLength > 0 ? m_aPath[last] : m_vPos;
    if (index)
        *index = last;
}

void CBall::FindKeeperAreaPoint(const Player* keeper, BallPathPoint* io) const
{
    if (m_nPathLength <= 0 || !keeper || !keeper->m_pTeam)
        return;
    const int side = keeper->m_pTeam->m_nSide;
    // io is also an input: its index is where the search starts. Going back, the first point below
    // 256 inside the area wins; only if there is none does the forward search run.
    const int start = Clamp(io->nIndex, 0, m_nPathLength - 1);
    for (int i = start; i >= 1; --i)
    {
        if (m_aPath[i].y < 256 && InKeeperArea(m_aPath[i], side))
        {
            *io = BallPathPoint{i, m_aPath[i].x, m_aPath[i].y, m_aPath[i].z};
            return;
        }
    }
    for (int i = start; i + 1 < m_nPathLength; ++i)
    {
        if (m_aPath[i + 1].y < m_aPath[i].y)
        {
            // Only the first descent counts. If it is too high or outside the area the search
            // stops and io keeps its old value.
            if (m_aPath[i + 1].y <= 6400 && InKeeperArea(m_aPath[i], side))
                *io = BallPathPoint{i, m_aPath[i].x, m_aPath[i].y, m_aPath[i].z};
            return;
        }
    }
}

int CBall::FindInterceptPoint(const Player* player, BallPathPoint* out) const
{
    if (m_nPathLength < 2 || !player)
        return 0;
    const Vec3& first = m_aPath[0];
    const Vec3& last = m_aPath[m_nPathLength - 1];
    const int a = AngleAtan2(first.x - last.x, last.z - first.z);
    const int px = player->m_Pos.x, pz = player->m_Pos.z;
    const bool side1 = player->m_pTeam && player->m_pTeam->m_nSide == 1;
    int line; // 0: z beyond, 1: z - x, 2: x, 3: x + z, 4: z before
    if (side1)
        line = a < 0x1000 ? 0 : a < 0x3000 ? 1 : a < 0x5000 ? 2 : a < 0x7000 ? 3 : 4;
    else if (a > 0x8000 && a < 0x9000)
        line = 0;
    else if (a <= 0x8000 || a < 0xB000)
        line = 1;
    else
        line = a < 0xD000 ? 2 : a < 0xF000 ? 3 : 4;
    auto crossed = [&](const Vec3& p)
    {
        // The other team plays the opposite way, so the same comparisons serve it with the sign
        // reversed.
        const int sign = side1 ? 1 : -1;
        switch (line)
        {
        case 0:
            return sign * (p.z - pz) > 0;
        case 1:
            return sign * ((p.z - p.x) - (pz - px)) > 0;
        case 2:
            return sign * (p.x - px) < 0;
        case 3:
            return sign * ((p.x + p.z) - (px + pz)) < 0;
        default:
            return sign * (p.z - pz) < 0;
        }
    };
    const int from = (line == 1 || line == 3) ? 1 : 0;
    int e = -1;
    for (int i = from; i < m_nPathLength; ++i)
        if (crossed(m_aPath[i]))
        {
            e = i;
            break;
        }
    // A path that never crosses the line gives its last point. Otherwise the nearer of the points
    // on both sides of the line is taken, the earlier one if they are equally far.
    int pick;
    if (e < 0)
        pick = m_nPathLength - 1;
    else if (e == 0)
        pick = 0;
    else
    {
        const int de = Length2D(m_aPath[e].x - px, m_aPath[e].z - pz);
        const int dp = Length2D(m_aPath[e - 1].x - px, m_aPath[e - 1].z - pz);
        pick = dp <= de ? e - 1 : e;
    }
    *out = BallPathPoint{pick, m_aPath[pick].x, m_aPath[pick].y, m_aPath[pick].z};
    return 1;
}

int CBall::FindPassedIndex(int x, int z) const
{
    if (m_nPathLength <= 0)
        return 0;
    const Vec3 p{x, 0, z};
    if (IsBehind(&m_aPath[0], &m_aPath[m_nPathLength - 1], &p))
        return 0;
    // For a step from x = 0 to x = 100 and the point (40, 10), the sum is -2400 + 100, so the step
    // matches. A point farther from the path than half a step cannot match, and then the last
    // index is returned.
    for (int i = 1; i < m_nPathLength; ++i)
        if (GroundDot(m_aPath[i - 1], m_aPath[i], x, z) <= 0)
            return i - 1;
    return m_nPathLength - 1;
}

int CBall::FindNearestIndex(int x, int z)
{
    // Uses the same test as FindPassedIndex but also stores the result in m_nTargetIndex. Without
    // a match it returns 0 and leaves that field alone.
    for (int i = 1; i < m_nPathLength; ++i)
        if (GroundDot(m_aPath[i - 1], m_aPath[i], x, z) <= 0)
        {
            m_nTargetIndex = i - 1;
            return i - 1;
        }
    return 0;
}

// ---- goal, goal frame and out of play ----------------------------------------------------

void CBall::CheckGoal()
{
    const int ax = std::abs(m_vPos.x);
    const bool inside = ax >= kGoalVolumeNearX && ax <= kGoalVolumeFarX &&
                        std::abs(m_vPos.z) <= kGoalMouthHalfWidth && m_vPos.y <= kGoalVolumeTopY;
    if (inside)
    {
        m_uGoalHistory = (m_uGoalHistory << 1) | 1;
        // The five newest bits must read outside, then four times inside, so the goal is given on
        // the fourth check in a row and only once: a fifth gives 0x1F. Each call adds a bit,
        // including those from PlaceAt and the flight builders.
        if ((m_uGoalHistory & 0x1F) == 0x0F && GetMatchState() == MATCH_PLAY)
            OnGoal();
    }
    else
        m_uGoalHistory <<= 1;
    m_vRenderPos = Vec3{m_vPos.x >> 4, m_vPos.y >> 4, m_vPos.z >> 4};
}

void CBall::OnGoal()
{
    MatchContext* c = GetContext();
    if (!c)
        return;
    TeamManager& m = *m_Links.m_pManager;
    // Side 1 defends the -x end, so a ball in the +x goal is a goal for side 1.
    const int scoringSide = m_vPos.x >= kGoalLineX ? 1 : 0;
    Team& scoring = m.m_aTeams[0].m_nSide == scoringSide ? m.m_aTeams[0] : m.m_aTeams[1];
    Team& conceding = &scoring == &m.m_aTeams[0] ? m.m_aTeams[1] : m.m_aTeams[0];

    // A last touch by player index 0 does not take the goal from a known kicker. The scorer can
    // still be null when nobody has touched the ball.
    Player* scorer;
    if (c->m_pHolder)
        scorer = c->m_pHolder;
    else if (c->m_pKicker)
        scorer = c->m_pLastToucher && c->m_pLastToucher->m_nIndex != 0 ? c->m_pLastToucher
                                                                       : c->m_pKicker;
    else
        scorer = c->m_pLastToucher;

    // Only the first kMaxGoals goals get a record, while the count goes on. Slot 255 means no
    // player, and the team is the scorer's own, so an own goal carries the other team's index.
    if (scoring.m_nGoals < kMaxGoals)
    {
        GoalRecord& g = scoring.m_aGoals[scoring.m_nGoals];
        g.nClock = c->m_nClock;
        g.uScorerSlot = scorer && scorer->m_pInfo ? scorer->m_pInfo->m_uSquadSlot : 255;
        g.uScorerTeam = static_cast<uint8_t>(scorer && scorer->m_pTeam ? scorer->m_pTeam->m_nIndex
                                                                       : scoring.m_nIndex);
        g.uAssistSlot = c->m_pPasser && c->m_pPasser->m_pTeam == &scoring && c->m_pPasser->m_pInfo
                            ? c->m_pPasser->m_pInfo->m_uSquadSlot
                            : 255;
    }
    scoring.m_nGoals += 1;

    if (c->m_nPeriod == 5)
    {
        if (scoring.m_nShootoutFirstGoal == -1)
            scoring.m_nShootoutFirstGoal = scoring.m_nGoals;
        // The ten shoot-out slots hold 1 for a goal and -1 for a miss, and 0 while undecided.
        c->m_anShootout[c->m_nShootoutKicks % 10] = 1;
        PlayMatchEffect(EFFECT_CROWD_EXCITEMENT);
    }
    scoring.AddMorale(20);
    conceding.AddMorale(-30);

    CMatchController* controller = m_Links.m_pController;
    if (controller && controller->m_nMatchMode == MODE_TRAINING &&
        controller->m_bTutorialDone == 0 &&
        controller->m_nTutorialStep == controller->m_nTutorialAction &&
        (controller->m_nTutorialStep == 8 || controller->m_nTutorialStep == 16))
    {
        controller->m_bTutorialDone = 1;
        controller->m_nTutorialCount = 0;
        controller->m_nTutorialAction = 0;
        controller->m_nTutorialNext = controller->m_nTutorialStep + 1;
    }
    SetMatchState(MATCH_GOAL, &conceding, 0, 0);
    CApp* app = controller ? controller->m_pApp : nullptr;
    if (conceding.m_nIndex == 1 && app && app->m_pAchievements)
        app->m_pAchievements->OnGoal(scorer);
}

void CBall::CheckOutOfPlay()
{
    MatchContext* c = GetContext();
    if (!c)
        return;
    TeamManager& m = *m_Links.m_pManager;
    Player* toucher = c->m_pHolder        ? c->m_pHolder
                      : c->m_pLastToucher ? c->m_pLastToucher
                                          : &m.m_aTeams[0].m_aPlayers[1];
    Team* restart = toucher->m_pOpponent;
    if (!restart || !restart->m_pOpponent)
        return;
    // restart is the team that gets the ball, so its opponent is the side that touched it last.
    int side = restart->m_pOpponent->m_nSide;
    const int x = m_vPos.x, y = m_vPos.y, z = m_vPos.z;
    const int ax = std::abs(x);
    const int mode = GetMatchMode();
    // Near the ground the ball is out as soon as it passes the line. Above 512 it must go 1024
    // further, so a high ball can still come down or hit the frame first.
    const bool overLine = (ax > kGoalLineX && y <= 512) || (ax > kHighBallOutX && y > 512);
    const bool outsideGoal = ax > kGoalBackX || std::abs(z) > kPostZ || y > kCrossbarY;
    if (overLine && outsideGoal)
    {
        // A touch that sends the ball over the toucher's own goal line gives a corner; over the
        // other line it is a goal kick. During the shoot-out neither restart is given.
        const bool ownLine = (x < 0 && side == 1) || (x > 0 && side == 0);
        const int cornerZ = z > 0 ? kCornerSpotZ : -kCornerSpotZ;
        if (ownLine)
        {
            if (mode == MODE_TRAINING)
            {
                restart = &m.m_aTeams[0];
                side = 0;
            }
            if (c->m_nPeriod == 5)
                return;
            SetMatchState(MATCH_CORNER, restart, side == 1 ? -kCornerSpotX : kCornerSpotX, cornerZ);
        }
        else if (c->m_nPeriod == 5)
        {
            int& result = c->m_anShootout[c->m_nShootoutKicks % 10];
            // Only an undecided slot becomes a miss, so a goal already entered for this kick
            // stays.
            if (result == 0)
                result = -1;
        }
        else if (mode == MODE_NORMAL)
            SetMatchState(MATCH_GOALKICK, restart, side == 0 ? -kGoalKickSpotX : kGoalKickSpotX, z);
        else
            SetMatchState(MATCH_CORNER, mode == MODE_TRAINING ? &m.m_aTeams[0] : restart,
                          kCornerSpotX, cornerZ);
        return;
    }
    if (std::abs(z) > kTouchLineZ)
    {
        // The thrower stands outside the line, so the ball is expected there and must not start
        // another throw-in.
        if (c->m_pLastToucher && c->m_pLastToucher->m_nStateId == STATE_THROWIN)
            return;
        SetMatchState(MATCH_THROWIN, mode == MODE_TRAINING ? &m.m_aTeams[0] : restart, x,
                      z > 0 ? kTouchLineZ : -kTouchLineZ);
    }
}

void CBall::TakeInHands()
{
    const MatchContext* c = GetContext();
    Player* holder = c ? c->m_pHolder : nullptr;
    const bool inArea = IsBallInPenaltyArea(m_vPos, 1) || IsBallInPenaltyArea(m_vPos, 0);
    const int action = holder ? holder->m_nActionId : -1;
    // Player index 0 with one of these three actions outside both areas gives the opponents a free
    // kick at the ball. In the other cases the ball becomes held and its path is dropped, and
    // Update places it from then on.
    if (inArea || !holder || holder->m_nIndex != 0 ||
        (action != 101 && action != 102 && action != 104))
    {
        m_bHeld = 1;
        m_nPathLength = 0;
        return;
    }
    SetMatchState(MATCH_FREEKICK, holder->m_pOpponent, m_vPos.x, m_vPos.z);
}

void GoalLinePoint(const Vec3* from, const Vec3* to, Vec3* out)
{
    // The end is chosen by the start point, and y and z are scaled by the share of the step before
    // the line. With 100 units before it and 300 after, a height going from 1000 to 1400 gives
    // 1100. A step without x movement keeps the starting y and z.
    const int line = from->x <= 0 ? -kGoalLineX : kGoalLineX;
    const int64_t num = std::abs(line - from->x);
    const int64_t den = std::abs(to->x - from->x);
    if (den == 0)
    {
        *out = Vec3{line, from->y, from->z};
        return;
    }
    out->x = line;
    out->y = static_cast<int32_t>(from->y + (to->y - from->y) * num / den);
    out->z = static_cast<int32_t>(from->z + (to->z - from->z) * num / den);
}

int CBall::CollideGoal()
{
    // True only on the tick that carries the ball over the line, so one shot cannot hit the frame
    // again while it stays behind it.
    if (std::abs(m_vPos.x) > kGoalLineX && std::abs(m_vPrevPos.x) < kGoalLineX)
    {
        Vec3 p;
        GoalLinePoint(&m_vPrevPos, &m_vPos, &p);
        if (p.y < 7774 && std::abs(p.z) < 11098)
        {
            // Launch overwrites m_vPrevPos, but the net and board tests below still need the real
            // start of this tick's step.
            const Vec3 saved = m_vPrevPos;
            if (std::abs(p.z) >= 9563)
            {
                const int d = p.z >= 0 ? std::abs(p.z - kPostZ) : std::abs(p.z + kPostZ);
                if (d < 566)
                {
                    // The deflection depends on how centrally the post is hit: d = 0 gives half a
                    // turn, straight back, d = 283 a quarter turn and d = 566 none. Hits inside
                    // the goal mouth turn the other way.
                    int a = (d - 566) * 32768 / 566;
                    if (std::abs(p.z) >= 1 && std::abs(p.z) <= kGoalMouthHalfWidth)
                        a = -a;
                    a &= 0xFFFF;
                    // The part of the step beyond the line is turned around the point of contact,
                    // so the ball comes out with the distance it had left. The velocity is turned
                    // by the same angle and keeps 3/4.
                    const Vec3 off{m_vPos.x - p.x, m_vPos.y - p.y, m_vPos.z - p.z};
                    Vec3 turned;
                    RotateVector(&turned, &off, a);
                    m_vPos = Vec3{p.x + turned.x, p.y + turned.y, p.z + turned.z};
                    Vec3 v;
                    RotateVector(&v, &m_vVel, a);
                    m_vVel = Vec3{(v.x >> 1) + (v.x >> 2), (v.y >> 1) + (v.y >> 2),
                                  (v.z >> 1) + (v.z >> 2)};
                    PlayMatchEffect(EFFECT_GOAL_POST);
                    Launch(&m_vPos, &m_vVel, true);
                    CheckGoal();
                    m_vPrevPos = saved;
                    m_nMode = BALL_FREE_FLIGHT;
                }
            }
            if (p.y > 6238 && p.y <= 7315)
            {
                // The angle follows the height of the hit: 6292 gives none and 6804 gives -512 *
                // 64, half a turn.
                const int b = ((6292 - p.y) * 64) & 0xFFFF;
                // The bar turns (x, y) in the vertical plane along the pitch.
                const Vec3 off{m_vPos.x - p.x, 0, m_vPos.y - p.y};
                Vec3 turned;
                RotateVector(&turned, &off, b);
                const Vec3 vel{m_vVel.x, 0, m_vVel.y};
                Vec3 v;
                RotateVector(&v, &vel, b);
                m_vPos = Vec3{p.x + turned.x, p.y + turned.z, m_vPos.z};
                m_vVel = Vec3{(v.x >> 1) + (v.x >> 2), Clamp((v.z >> 1) + (v.z >> 2), -1000, 1000),
                              (m_vVel.z >> 1) + (m_vVel.z >> 2)};
                PlayMatchEffect(EFFECT_GOAL_POST);
                Launch(&m_vPos, &m_vVel, true);
                m_nMode = BALL_FREE_FLIGHT;
                m_vPrevPos = saved;
            }
        }
    }
    // m_vPos is read again here because a rebound may have put the ball back in front of the line.
    if (std::abs(m_vPos.x) > kGoalLineX)
        CollideGoalFrame(m_vPos.x <= 0 ? 1 : 0);
    if (std::abs(m_vPos.x) > kGoalLineX || std::abs(m_vPos.z) > kTouchLineZ)
        CollideBoards();
    return 0;
}

int CBall::CollideGoalFrame(int minusEnd)
{
    // Mirroring x lets one set of comparisons serve both goals.
    const int X = minusEnd ? -m_vPos.x : m_vPos.x;
    const int PX = minusEnd ? -m_vPrevPos.x : m_vPrevPos.x;
    if (X < kGoalLineX)
        return 0;
    // The newest history bit says whether the ball was inside the goal at the last check. If so,
    // the net reaches 6144 further, so a fast ball cannot jump past it in one tick. From outside,
    // the back net is taken 512 smaller.
    const bool inGoal = (m_uGoalHistory & 1) != 0;
    const int eBack = inGoal ? 6144 : -512;
    const int eOther = inGoal ? 6144 : 512;
    const int x = m_vPos.x, y = m_vPos.y, z = m_vPos.z;
    const Vec3& prev = m_vPrevPos;
    const int vx = m_vVel.x, vy = m_vVel.y, vz = m_vVel.z;

    if (PX < kGoalBackX && X >= kGoalBackX && std::abs(z) < kPostZ + eBack &&
        y < kCrossbarY + eBack)
    {
        int nvz = vz;
        if (std::abs(z) >= 9562)
            nvz = z > 0 ? -std::abs(vz) : std::abs(vz);
        PlayMatchEffect(EFFECT_NET);
        // The back net stops the ball: the way out is at most 300 fast, and near the side nets the
        // z speed is turned inwards. The flight restarts from the previous position, which is
        // still on the near side of the net.
        const Vec3 v{-Clamp(vx, -300, 300), vy, nvz};
        const Vec3 from = prev;
        PredictPath(&from, &v);
        return 1;
    }
    const int postZ = z >= 0 ? kPostZ : -kPostZ;
    const bool crossedSide = (prev.z < postZ) != (z < postZ);
    if (crossedSide && X < kGoalBackX + eOther && y < kCrossbarY + eOther)
    {
        PlayMatchEffect(EFFECT_NET);
        // The side net reverses z and takes x from the step just made.
        const Vec3 v{x - prev.x, vy, -vz};
        const Vec3 from = prev;
        PredictPath(&from, &v);
        return 1;
    }
    const bool crossedRoof =
        (prev.y < kCrossbarY) != (y < kCrossbarY) || (prev.y == kCrossbarY && y > kCrossbarY);
    if (crossedRoof && std::abs(z) < kPostZ + eOther && X < kGoalBackX + eOther)
    {
        // A ball exactly at bar height that rises counts as coming from below. It restarts one
        // unit under the bar, while a ball from above restarts one unit over it, so the next step
        // begins on the right side.
        const bool fromBelow = prev.y < kCrossbarY || (prev.y == kCrossbarY && y > kCrossbarY);
        if (fromBelow)
        {
            PlayMatchEffect(EFFECT_NET);
            const Vec3 from{x, kCrossbarY - 1, z};
            const Vec3 v{vx, -(vy >> 1), vz};
            PredictPath(&from, &v);
            return 1;
        }
        // Small bounces on the roof make no sound, so a settling ball does not repeat the effect.
        if (-(vy >> 1) > 30)
            PlayMatchEffect(EFFECT_NET);
        m_nRollRate = 0;
        m_nRollHeading = 0;
        // Close to the goal line a ball on the roof is pushed towards the pitch at 256, so it
        // rolls off the front; farther back it keeps 3/4 of its x speed.
        const int u = X >= kGoalLineX + 256 ? (vx >> 2) + (vx >> 1) : (minusEnd ? 256 : -256);
        const Vec3 from{x, kCrossbarY + 1, z};
        const Vec3 v{u, -(vy >> 1), (vz >> 2) + (vz >> 1)};
        PredictPath(&from, &v);
        return 1;
    }
    return 0;
}

int CBall::CollideBoards()
{
    const Vec3& p = m_vPos;
    const Vec3& q = m_vPrevPos;
    const Vec3 d{p.x - q.x, p.y - q.y, p.z - q.z};
    const int ax = std::abs(p.x), az = std::abs(p.z);
    Vec3 v;
    bool hit = false;
    // The two long boards differ: the one at -z reaches across the middle, the one at +z only
    // exists where |x| is above 65792. The end boards further down leave a gap of 16640 on both
    // sides of the centre, behind the goals.
    if (p.y < kBoardHeight && ((p.z < -kBoardZ && q.z > -kBoardZ && ax < 131072) ||
                               (p.z > kBoardZ && q.z < kBoardZ && ax > 65792 && ax < 131072)))
    {
        v = Vec3{d.x >> 2, d.y >> 2, (-d.z) >> 2};
        hit = true;
    }
    else if (p.y < kBoardHeight && az > 16640 && az < 81920 &&
             ((p.x > kBoardX && q.x < kBoardX) || (p.x < -kBoardX && q.x > -kBoardX)))
    {
        v = Vec3{(-d.x) >> 2, d.y >> 2, d.z >> 2};
        hit = true;
    }
    if (!hit)
        return 0;
    // The rebound has a quarter of the last step's speed, reversed across the board, and starts
    // from the current position.
    Launch(nullptr, &v, true);
    return 1;
}
