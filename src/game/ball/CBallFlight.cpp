// CBall: the flight models that fill the path. Two integrators (a coarse one for dead
// balls, headers and rebounds, a fine one for deflections and drops), the three shaped
// kicks KickTo chooses by kind, the Bezier flight and the ground roll.
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/ball/BallKickTable.h"
#include "game/ball/CBall.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Scales one component of a direction vector so the vector gets length s. The 64-bit s keeps the
// product from overflowing on a long path, and a zero length gives no offset, so a kick at the
// ball's own spot doesn't divide by zero.
int Offset(int component, int64_t s, int length)
{
    return length == 0 ? 0 : static_cast<int>(component * s / length);
}

using Fine = int64_t; // pitch units with 32 fraction bits

// Up to this speed a tick's drag never exceeds the speed itself, so the fine
// arithmetic of a free flight stays bounded; faster launches are cut to it.
constexpr int32_t kMaxLaunchSpeed = 65536;

int32_t ClampLaunchSpeed(int32_t v)
{
    return std::clamp(v, -kMaxLaunchSpeed, kMaxLaunchSpeed);
}

// Drag in fine units is v * |v| / 65536 in pitch units, with the sign of v, so subtracting it
// slows motion either way. A speed of 1024 loses 1024 * 1024 / 65536 = 16 a tick. Squaring two
// values with 32 fraction bits needs the 128-bit product.
Fine FineDrag(Fine v)
{
    const __int128 sq = static_cast<__int128>(v) * (v < 0 ? -v : v);
    return static_cast<Fine>(sq / (static_cast<__int128>(65536) << 32));
}

Fine Abs(Fine v)
{
    return v < 0 ? -v : v;
}
} // namespace

// Whole-unit integrator. A null start keeps m_vPos and a null vel drops the ball straight down. It
// doesn't touch m_vVel, and it sets the mode to BALL_FREE_FLIGHT, so a caller that wants another
// mode must set it afterwards.
void CBall::PredictPath(const Vec3* start, const Vec3* vel)
{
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
            // The tick that went below the ground is pulled back to it. The bounce index is that
            // of the point before the contact; the grounded point goes into the next entry. A
            // sliding ball touches down on tick after tick, so contacts beyond the tenth are
            // dropped.
            y = 0;
            if (bounces < kBallBounces)
                m_aBounce[bounces++] = i;
            if (vy < -50)
                vy = (vy >> 3) - (vy >> 2) - (vy >> 1);
            else
            {
                // A landing at 50 or slower doesn't rebound: the ball slides on and loses half its
                // speed per contact. It has come to rest once the last tick's drag was zero on
                // both axes, which for a positive speed means below 64, as 63 * 63 >> 12 is 0.
                vy = 0;
                vx >>= 1;
                vz >>= 1;
                if (dragX == 0 && dragZ == 0)
                    break;
            }
        }
        // Gravity takes 50 a tick, and vertical drag is an eighth of the horizontal drag at equal
        // speed. A long fall levels out at 1280 a tick, where 1280 * 1280 >> 15 = 50 cancels
        // gravity.
        vy = vy - ((vy * (vy < 0 ? -vy : vy)) >> 15) - 50;
        dragX = (vx * (vx < 0 ? -vx : vx)) >> 12;
        dragZ = (vz * (vz < 0 ? -vz : vz)) >> 12;
        vx -= dragX;
        vz -= dragZ;
        ++i;
    }
    // Ends the bounce list, since entries of an earlier flight may still follow. A full list of
    // ten has no end mark.
    if (bounces < kBallBounces)
        m_aBounce[bounces] = -1;
    // The points and bounces are filled by now, but m_nPathLength still reads 0 during this call,
    // here and in Launch.
    CheckGoal();
    m_nPathLength = i;
    m_nPathIndex = 0;
}

// The same flight as PredictPath with 32 fraction bits, so slow speeds keep losing drag that whole
// units would round away. Start may differ from m_vPos: with keepPos the ball stays where it is
// and the path plays from entry 0, otherwise it moves to the first point at once.
void CBall::Launch(const Vec3* start, const Vec3* vel, bool keepPos)
{
    m_nKickCount += 1;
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
        if ((y >> 32) < 0)
        {
            // A bounce returns 5/8 of the landing speed upward, so -160 becomes 100, and leaves
            // 15/16 of the ground speed. A rolling ball touches the ground again and again, so the
            // second factor also acts as its rolling friction.
            vy = (vy >> 3) - (vy >> 2) - (vy >> 1);
            vx = vx + (vx >> 4) - (vx >> 2) + (vx >> 3);
            vz = vz + (vz >> 4) - (vz >> 2) + (vz >> 3);
            y = 0;
            if (bounces < kBallBounces)
                m_aBounce[bounces++] = i;
            // A rebound under 50, from a landing slower than 80, would be used up by the next
            // gravity step before it lifts the ball. With the ground speed also at 50 or less on
            // both axes, the flight is over.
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

// A flat launch from the ball's own position. With no lift, PredictPath soon makes it a slide that
// halves each tick: from the ground, speed 256 along x moves the ball 256, 240 and 117 units and
// the path ends there.
void CBall::KickDir(int angle, int speed)
{
    Vec3 v;
    GetAngleVector(&v, speed, angle);
    v.y = 0;
    PredictPath(&m_vPos, &v);
    m_nMode = BALL_FREE_FLIGHT;
}

// A fixed forward speed, with lift that depends on the incoming ball. One falling at 200 goes up
// at 155 + 50 = 205, while a rising one gets less than 155. m_vVel.y must still hold the incoming
// speed here.
void CBall::Header(int angle)
{
    Vec3 v;
    GetAngleVector(&v, 112, angle);
    v.y = 155 - (m_vVel.y >> 2);
    m_nMode = BALL_FREE_FLIGHT;
    PredictPath(nullptr, &v);
}

// Steps a ball that skips low and then rolls. Here and in the two builders below, fall is the
// downward speed, so a negative value means rising. Entry 0 is already one step from the start,
// which is why playback begins at index 0.
void CBall::BuildGroundPass(int x, int z)
{
    const Vec3 start = m_vPos;
    Vec3 dir{x - m_vPos.x, 0, z - m_vPos.z};
    const int length = Vec3Length(dir);
    // Carry is one and a half times the distance, capped at 80000, and sets both speed and lift. A
    // pass of 20000 gives carry 30000, speed sqrt(48 * 30000) = 1200 and a rise of 30000 / 250 =
    // 120. From the ground it first lands at index 6.
    const int carry = (3 * length >> 1) < 80000 ? (3 * length >> 1) : 80000;
    int speed = static_cast<int>(std::sqrt(static_cast<double>(48 * carry)));
    Vec3NormalizeInPlace(dir);
    // The length is measured again after normalizing so that Offset divides out whatever scale the
    // vector now has. Each point is the start plus the whole distance travelled, so rounding
    // errors don't add up along the path.
    const int dirLength = Vec3Length(dir);
    int fall = carry / -250;
    int64_t travelled = 0;
    int slowing = 32;
    int y = m_vPos.y;
    bool landed = false;
    m_nPathIndex = 0;
    int i = 0;
    for (;;)
    {
        travelled += speed;
        y -= fall;
        if (y < 0)
        {
            // The rebound is 7/8 of the landing speed. For a landing at 68 or less it is at most
            // 60, which the step at the end of the loop takes back, so the ball stays down. At
            // speed 0 there is no rebound, which lets the path end.
            fall = (fall > 1 && speed != 0) ? (fall * -14) >> 4 : 0;
            y = 0;
            if (!landed)
            {
                landed = true;
                m_aBounce[0] = i;
                m_nTargetIndex = i;
            }
        }
        m_aPath[i] = Vec3{start.x + Offset(dir.x, travelled, dirLength), y,
                          start.z + Offset(dir.z, travelled, dirLength)};
        if (++i >= kBallPathSize)
        {
            PathFull();
            break;
        }
        // Below 800 the rolling loss eases from 19 a tick to 1, so the ball fades out instead of
        // stopping short. In the air the loss is a flat 18. A ball that runs out of speed above
        // the ground still falls straight down before the path ends.
        if (speed < 10)
        {
            speed = 0;
            slowing = 0;
        }
        else if (speed < 800)
            slowing = (speed - 10) * 19 / 790 + 1;
        speed = y > 0 ? speed - 18 : speed - slowing;
        if (speed <= 0)
        {
            speed = 0;
            if (fall == 0 && y == 0)
                break;
            if (fall == 0)
            {
                fall = 30;
                continue;
            }
        }
        // A rising ball is slowed by 60 a tick but falls with only 30, so it comes down more
        // gently than it goes up.
        fall += fall < 0 ? 60 : 30;
    }
    m_nPathLength = i;
    m_nPathIndex = 0;
    m_nKickHeading = HeadingOf(dir.x, dir.z);
}

// Builds one curved arc that lands exactly on the target, then steps the bounces and the roll from
// the arc's last movement. m_nTargetIndex and the first bounce both mark the landing.
void CBall::BuildLob(int x, int z)
{
    const Vec3 toTarget{x - m_vPos.x, 0, z - m_vPos.z};
    m_nHeading = HeadingOf(toTarget.x, toTarget.z);
    // A short lob keeps a least arc (22 ticks), a long one the highest (59 ticks).
    const int reach = std::clamp(Vec3Length(toTarget) / 7, 3000, 20000);
    // At the lowest reach, 3000, the terms are 2478 and 3386: height 5864 * 60 / 50 = 7036 and
    // 5864 >> 8 = 22 ticks. The upper clamp also bounds the products: 333 * 983040 still fits an
    // int.
    const int lengthTerm =
        static_cast<int>(std::sqrt(static_cast<double>((reach / 60) * 983040 / 8)));
    const int heightTerm =
        static_cast<int>(std::sqrt(static_cast<double>((reach / 30) * 458752 / 4)));
    const int arcHeight = (heightTerm + lengthTerm) * 60 / 50;
    const int arcTicks = (heightTerm + lengthTerm) >> 8;

    m_nPathIndex = 0;
    m_nPathLength = 0;
    m_aCurve[0] = m_vPos;
    // The inner points lie 100/256 of the way from the start and 64/256 short of the target, at
    // equal height, so the arc is not symmetric.
    m_aCurve[1] =
        Vec3{m_vPos.x + (toTarget.x * 100 >> 8), arcHeight, m_vPos.z + (toTarget.z * 100 >> 8)};
    m_aCurve[2] = Vec3{x - (toTarget.x * 64 >> 8), arcHeight, z - (toTarget.z * 64 >> 8)};
    m_aCurve[3] = Vec3{x, 0, z};
    m_aSegment[0].Init(m_aCurve[0], m_aCurve[1], m_aCurve[2], m_aCurve[3], arcTicks);
    const int landIndex = m_aSegment[0].Fill(m_aPath, 0, kBallPathSize);
    m_nTargetIndex = landIndex;
    m_aBounce[0] = landIndex;
    m_aBounce[1] = -1;

    const Vec3 landing = m_aPath[landIndex];
    // The last step of the arc serves as the landing velocity. It needs a point before the
    // landing, hence the test on landIndex.
    m_vVel = landIndex > 0
                 ? Vec3{landing.x - m_aPath[landIndex - 1].x, landing.y - m_aPath[landIndex - 1].y,
                        landing.z - m_aPath[landIndex - 1].z}
                 : Vec3{};
    // Truncated once, after the product.
    int speed = static_cast<int>(std::sqrt(static_cast<double>(m_vVel.x) * m_vVel.x +
                                           static_cast<double>(m_vVel.z) * m_vVel.z) *
                                 27 / 32);
    // The vertical landing speed is negative, so fall starts negative and the ball rises: landing
    // at -800 gives fall -450, a rebound of 450. The ground speed keeps 27/32.
    int fall = m_vVel.y * 9 / 16;
    Vec3 dir = toTarget;
    Vec3NormalizeInPlace(dir);
    const int dirLength = Vec3Length(dir);
    int index = landIndex + 1;
    int64_t travelled = 0;
    int slowing = 31;
    int y = landing.y;
    while (index < kBallPathSize)
    {
        y -= fall;
        if (y < 0)
        {
            fall = (fall > 1 && speed != 0) ? fall * -14 / 16 : 0;
            y = 0;
        }
        travelled += speed;
        m_aPath[index] = Vec3{landing.x + Offset(dir.x, travelled, dirLength), y,
                              landing.z + Offset(dir.z, travelled, dirLength)};
        if (++index >= kBallPathSize)
        {
            PathFull();
            break;
        }
        // On the ground the loss is 31 a tick down to speed 500, then eases from 23 to 1. In the
        // air it is 10.
        if (speed < 1)
            slowing = 1;
        else if (speed < 500)
            slowing = (std::abs(speed) * 23 - 23) / 499 + 1;
        speed = y > 0 ? speed - 10 : speed - slowing;
        if (speed <= 0)
        {
            speed = 0;
            if (fall == 0)
            {
                if (y == 0)
                    break;
                fall = 30;
                continue;
            }
        }
        fall += fall < 0 ? 60 : 30;
    }
    // The ball is put on entry 0, so playback goes on from entry 1.
    m_vPos = m_aPath[0];
    m_nPathLength = index;
    m_nPathIndex = 1;
}

// The kick target gives only the direction; how far the ball goes follows from power and
// elevation. The path may therefore end before or beyond the target.
void CBall::BuildClearance(int power, int side)
{
    Vec3 dir{m_nKickTargetX - m_vPos.x, 0, m_nKickTargetZ - m_vPos.z};
    Vec3NormalizeInPlace(dir);
    m_nHeading = HeadingOf(dir.x, dir.z);
    const int dirLength = Vec3Length(dir);
    int elevation;
    // A side of zero or less is itself the elevation in degrees. A positive side only selects the
    // rule by power: flat below 20, then rising to 25 degrees at power 100; power 60 gives 40 * 25
    // / 80 = 12.
    if (side <= 0)
        elevation = side;
    else
        elevation = power < 20 ? 0 : (power - 20) * 25 / 80;
    const int angle = elevation * 65536 / 360;
    const int drive = static_cast<int>(std::sqrt(static_cast<double>((power + 60) * 7000)));
    // Both parts are 4.5 times the drive, split by the elevation. Power 20 gives drive sqrt(80 *
    // 7000) = 748 and no elevation, so speed 3366 and no lift.
    int speed = ((FixCos(angle) * 3 * drive) >> 12) * 3 >> 1;
    int fall = -((((FixSin(angle) * 3 * drive) >> 12) * 3) >> 1);
    int slowing = 31;
    int x = m_vPos.x, y = m_vPos.y, z = m_vPos.z;
    bool landed = false;
    int i = 0;
    for (;;)
    {
        // The pull grows with vertical speed: 40 when rising at 300, 30 when falling at 120. It is
        // taken before the bounce changes fall, so on a landing tick it comes from the landing
        // speed: 120 rebounds to -60 and ends the tick at -30.
        const int gravity = fall < 0 ? 20 - fall / 15 : fall / 12 + 20;
        y -= fall;
        bool firstContact = false;
        if (y < 0)
        {
            fall = (fall > 1 && speed != 0) ? -(fall >> 1) : 0;
            y = 0;
            if (!landed)
            {
                landed = true;
                firstContact = true;
                // Only the first contact costs ground speed, 7/32 of it, and it applies to this
                // tick's movement already. Later bounces lose only height.
                speed = speed * 25 / 32;
            }
        }
        x += Offset(dir.x, speed, dirLength);
        z += Offset(dir.z, speed, dirLength);
        m_aPath[i] = Vec3{x, y, z};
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
        if (speed < 10)
            slowing = 1;
        else if (speed < 800)
            slowing = (speed - 10) * 29 / 790 + 1;
        int nextSpeed = y > 0 ? speed - 15 : speed - slowing;
        if (nextSpeed < 0)
            nextSpeed = 0;
        // Fall settles at zero only on a contact with no ground speed left, so this holds once the
        // ball has both stopped and come down.
        if (nextSpeed == 0 && fall == 0 && y == 0)
            break;
        speed = nextSpeed;
        fall += gravity;
    }
    m_nPathIndex = 0;
    m_nPathLength = i;
}

// Chains curved segments, one per bounce, each smaller than the last, and adds a roll-out. During
// the loop m_vPos is the moving start of the next segment and is put back to the first point at
// the end. A null message still counts as a kick and leaves an empty path.
void CBall::KickCurve(const KickCurveMsg* msg)
{
    m_nKickCount += 1;
    m_nPathLength = 0;
    if (!msg)
        return;
    int writeIndex = 0;
    int targetX = msg->nX, targetZ = msg->nZ;
    int ticks = msg->nTicks;
    int height1 = msg->nHeight1, height2 = msg->nHeight2;
    int curve = msg->nCurve & 0xFFFF;
    int endHeight = 0;
    if (msg->nType == kKickCurveType)
    {
        m_vPos.y = msg->nStartHeight;
        endHeight = msg->nEndHeight;
    }
    int hopX = targetX - m_vPos.x, hopZ = targetZ - m_vPos.z;
    // m_nMode must hold the kick kind before this call, as it picks the table row, the bounce
    // pattern and the roll-out. Other modes, such as BALL_AT_REST, are treated as a pass.
    const int kind = m_nMode >= 0 && m_nMode < kKickKinds ? m_nMode : KICK_PASS;
    const int* row = kKickTable[kind];
    const bool groundKind = IsGroundKick(kind);
    int segmentEnd = 0;

    for (int segment = 0;; ++segment)
    {
        Vec3 control1, control2;
        if (curve != 0)
        {
            // The first control point lies off the straight line by the curve angle, the second
            // leads into the target from the other side. With heading 0, curve 4096 and a row[4]
            // of 128, the ball leaves at 4096 and arrives at -2048, which wraps to 63488.
            const int64_t span = GroundDistance(hopX, hopZ);
            const int heading = AngleAtan2(hopZ, hopX);
            const int startAngle = (heading + curve) & 0xFFFF;
            const int64_t reach1 = span * row[0] >> 8;
            control1 = Vec3{
                static_cast<int32_t>(m_vPos.x + (reach1 * (FixCos(startAngle) >> 4) >> 8)), height1,
                static_cast<int32_t>(m_vPos.z + (reach1 * (FixSin(startAngle) >> 4) >> 8))};
            const int endAngle = (heading - (curve * row[4] >> 8)) & 0xFFFF;
            const int64_t reach2 = span * row[1] >> 8;
            control2 = Vec3{
                static_cast<int32_t>(targetX - (reach2 * (FixCos(endAngle) >> 4) >> 8)), height2,
                static_cast<int32_t>(targetZ - (reach2 * (FixSin(endAngle) >> 4) >> 8))};
            // The next hops follow the direction of arrival, not the line from start to target.
            // Clearing curve keeps them straight, so only the first segment bends.
            hopX = static_cast<int>(span * (FixCos(endAngle) >> 4) >> 8);
            hopZ = static_cast<int>(span * (FixSin(endAngle) >> 4) >> 8);
            curve = 0;
        }
        else
        {
            control1 =
                Vec3{m_vPos.x + (hopX * row[2] >> 8), height1, m_vPos.z + (hopZ * row[2] >> 8)};
            control2 =
                Vec3{targetX - (hopX * row[3] >> 8), height2, targetZ - (hopZ * row[3] >> 8)};
        }
        m_aCurve[0] = m_vPos;
        m_aCurve[1] = control1;
        m_aCurve[2] = control2;
        m_aCurve[3] = Vec3{targetX, endHeight, targetZ};
        // Stops at segment 8 so that entry 9, the last one, is left for the end mark.
        if (segment < 9)
        {
            m_aBounce[segment] = writeIndex + ticks;
            m_aBounce[segment + 1] = -1;
        }
        m_aSegment[0].Init(m_aCurve[0], m_aCurve[1], m_aCurve[2], m_aCurve[3], ticks);
        const int next = m_aSegment[0].Fill(m_aPath, writeIndex, kBallPathSize);
        if (next == writeIndex)
        {
            // The segment would run past the path: it is not written and the flight ends.
            if (segment < 9)
                m_aBounce[segment] = -1;
            break;
        }
        writeIndex = next;
        segmentEnd = writeIndex;

        if (groundKind)
        {
            if (segment == 0)
            {
                // The first bounce shortens the hop far more than later ones: 32 ticks become 20,
                // then 17, and a hop of 10000 becomes 3906, then 2593.
                ticks = ticks * 160 >> 8;
                height1 = height1 * 100 >> 8;
                height2 = height2 * 100 >> 8;
                hopX = hopX * 100 >> 8;
                hopZ = hopZ * 100 >> 8;
            }
            else
            {
                ticks = ticks * 220 >> 8;
                height1 = height1 * 150 >> 8;
                height2 = height2 * 150 >> 8;
                hopX = hopX * 170 >> 8;
                hopZ = hopZ * 170 >> 8;
            }
        }
        else if (segment == 0)
        {
            ticks = ticks * 128 >> 8;
            height1 = height1 * 85 >> 8;
            height2 = height2 * 85 >> 8;
            hopX = hopX * 85 >> 8;
            hopZ = hopZ * 85 >> 8;
        }
        else
        {
            // Adding 3 keeps the ticks from dying out: 40 goes 20, 13, 10, 8, 7, 6 and stays at 6.
            // Such a flight ends by the height test below or by a full path.
            ticks = (ticks * 140 >> 8) + 3;
            height1 = height1 * 95 >> 8;
            height2 = height2 * 95 >> 8;
            hopX = hopX * 85 >> 8;
            hopZ = hopZ * 85 >> 8;
        }
        // One tick is below the limit of 4 tested further down, so low hops give way to the
        // roll-out. The first segment is exempt, so even a flat kick can get a second hop.
        if (segment > 0 && (height1 < 256 || height2 < 256))
            ticks = 1;
        // Only the first segment can end above the ground; the next one starts from that height
        // and comes down to 0.
        m_vPos = Vec3{m_aPath[writeIndex].x, endHeight, m_aPath[writeIndex].z};
        endHeight = 0;
        targetX = m_vPos.x + hopX;
        targetZ = m_vPos.z + hopZ;
        if (ticks < 4 || writeIndex > 299)
            break;
    }

    int rollIndex = segmentEnd + 1;
    if (segmentEnd > 0 && segmentEnd < kBallPathSize - 1)
    {
        Vec3 pos = m_aPath[segmentEnd];
        Vec3 vel{pos.x - m_aPath[segmentEnd - 1].x, 0, pos.z - m_aPath[segmentEnd - 1].z};
        m_nDribbleStep *= 2;
        // The roll-out: a pass or soft shot slows by a constant step, any other kind by
        // friction (a share of its speed each tick).
        if (kind == KICK_PASS || kind == KICK_SOFT_SHOT)
        {
            Vec3 slowing;
            // The loss is in 256ths: 1792 / 256 = 7 units a tick against the direction of travel.
            // A ball at 70 stops after ten ticks.
            SetVectorLength(&slowing, 1792, vel.x, vel.z);
            const Vec3 startVel = vel;
            for (int tick = 1; rollIndex < kBallPathSize; ++tick)
            {
                pos.x += vel.x;
                pos.y += vel.y;
                pos.z += vel.z;
                vel.y = vel.y * 240 >> 8;
                vel.x = startVel.x - (tick * slowing.x >> 8);
                vel.z = startVel.z - (tick * slowing.z >> 8);
                m_aPath[rollIndex++] = pos;
                // Stops below speed 5. The loss goes on in the same direction, so without this
                // test the ball would roll back; a step of 7 can't jump the range from 4 to -4.
                if (static_cast<int64_t>(vel.x) * vel.x + static_cast<int64_t>(vel.z) * vel.z < 25)
                {
                    vel = Vec3{};
                    break;
                }
            }
        }
        else
        {
            while (rollIndex < kBallPathSize)
            {
                pos.x += vel.x;
                pos.y += vel.y;
                pos.z += vel.z;
                vel = Vec3{vel.x * 240 >> 8, vel.y * 240 >> 8, vel.z * 240 >> 8};
                m_aPath[rollIndex++] = pos;
                m_nDribbleStep = m_nDribbleStep * 230 >> 8;
                // The shift rounds down, so a negative speed would stick at -15 (-3600 >> 8 is
                // -15) and the ball would creep on to the end of the path. The cut at 64 prevents
                // that.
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
        rollIndex = 0;
    // With no segment written, rollIndex is 0: the path is empty and there is no first point to
    // return to.
    if (rollIndex > 0)
        m_vPos = m_aPath[0];
    m_nPathLength = rollIndex > kBallPathSize ? kBallPathSize : rollIndex;
    m_nPathIndex = 1;
}

// The low 16 bits of tail are the end speed and the high 16 bits the extra ticks at that speed: (5
// << 16) | 200 rolls on for 5 ticks at 200.
int CBall::RollTo(int x, int z, int ticks, uint32_t tail)
{
    KickRollMsg msg;
    msg.bHasTarget = 1;
    msg.nX = x;
    msg.nZ = z;
    msg.nTicks = ticks;
    msg.uTail = tail;
    return KickRoll(&msg);
}

// Returns -1 whether or not the roll was accepted, so the result tells a caller nothing. A refused
// message still raises m_nKickCount but leaves the current path alone.
int CBall::KickRoll(const KickRollMsg* msg)
{
    m_nKickCount += 1;
    if (!msg || msg->nType != kKickRollType)
        return -1;
    m_nMode = BALL_ROLLED;
    m_nPathIndex = 0;
    m_nPathLength = 0;

    int distance;
    int unitX = 0, unitZ = 0;
    if (msg->bHasTarget)
    {
        // The direction is kept in 256ths. A target less than one unit away leaves it at zero, so
        // the ball stays on its spot for the given ticks and gets no tail.
        const int dx = msg->nX - m_vPos.x;
        const int dz = msg->nZ - m_vPos.z;
        distance = GroundDistance(dx, dz);
        if (distance >= 1)
        {
            unitX = static_cast<int>((static_cast<int64_t>(dx) << 8) / distance);
            unitZ = static_cast<int>((static_cast<int64_t>(dz) << 8) / distance);
        }
    }
    else
    {
        // Without a target, nZ is the distance and nX the direction angle; the shift by 4 brings
        // the unit vector to the same 256ths.
        distance = msg->nZ;
        int unit[2] = {0, 0};
        GetDirectionUnit16(unit, msg->nX);
        unitX = unit[0] >> 4;
        unitZ = unit[1] >> 4;
    }

    int dropLength = 0;
    Vec3 pos = m_vPos;
    // A ball in the air first drops (a free flight, mode 9); the roll below keeps the
    // heights of that drop.
    if (pos.y >= 257)
    {
        const Vec3 still{};
        PredictPath(&pos, &still);
        dropLength = m_nPathLength;
    }

    const int ticks = msg->nTicks;
    const int endSpeed = static_cast<int>(msg->uTail & 0xFFFF);
    int count = 0;
    if (ticks > 0)
    {
        // The speed falls linearly from twice the mean less the end speed to about the end
        // speed, which covers the distance in the given ticks.
        const int twiceMean = 2 * distance / ticks;
        // For distance 10000, 20 ticks and end speed 200, twice the mean is 1000, so the speed
        // starts at 800 and falls by 30 a tick to 230 on the last one.
        int speed = twiceMean - endSpeed;
        const int speedStep = (2 * endSpeed - twiceMean) / ticks;
        for (int k = 0; k < ticks && k < kBallPathSize; ++k)
        {
            pos.x += unitX * speed >> 8;
            pos.z += unitZ * speed >> 8;
            // The drop's height must be read before entry k is overwritten below. Past the drop,
            // or with no drop at all, the ball is on the ground, so one at height 256 or less is
            // set down at once.
            pos.y = k < dropLength ? m_aPath[k].y : 0;
            m_aPath[k] = pos;
            speed += speedStep;
            count = k + 1;
        }
    }
    const int tailTicks = static_cast<int>(msg->uTail >> 16);
    const int unitLength = Length2D(unitX, unitZ);
    // The tail keeps the end speed and the last height, and stops early when the path is full. A
    // zero direction is skipped, as it would divide by zero.
    for (int k = 0; k < tailTicks && count < kBallPathSize && unitLength > 0; ++k)
    {
        pos.x += unitX * endSpeed / unitLength;
        pos.z += unitZ * endSpeed / unitLength;
        m_aPath[count++] = pos;
    }
    if (count > 0)
        m_vPos = m_aPath[0];
    m_nPathIndex = 0;
    m_nPathLength = count;
    return -1;
}
