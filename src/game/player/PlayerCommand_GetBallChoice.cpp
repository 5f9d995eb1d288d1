// PlayerCommand_GetBall: reading the ball's path and choosing where to meet the ball.
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/player/Player.h"
#include "game/player/PlayerCommand_GetBall.h"

namespace
{
constexpr int kJogReach = 6400;
constexpr int kNearAngle = 8192;   // 45 degrees
constexpr int kAngleLimit = 10921; // 60 degrees
constexpr int kBoundShift = 8;

// Dropping the height makes later distances, headings and projections work on the ball's track
// over the ground.
Vec3 Ground(Vec3 v)
{
    v.y = 0;
    return v;
}

Vec3 Midpoint(const Vec3& a, const Vec3& b)
{
    return Vec3{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

int Distance3(const Vec3& a, const Vec3& b)
{
    return Vec3Length(Vec3{b.x - a.x, b.y - a.y, b.z - a.z});
}

bool IsRollingMode(int mode)
{
    return mode == KICK_PASS || mode == KICK_ONE_TWO;
}

bool IsAirMode(int mode)
{
    return mode == KICK_LOB || mode == KICK_LOFTED || mode == KICK_CURL || mode == KICK_CROSS ||
           mode == BALL_FREE_FLIGHT;
}

// Where the line from a through i crosses the bound c on one axis: v is the bounded
// axis, u the free one, worked on values shifted right by 8. A line parallel to the
// bound keeps the point's own u.
int CrossingAt(int au, int av, int iu, int iv, int bound)
{
    // The coordinates lose their low 8 bits, and the products are formed in 64 bits before the
    // division. In shifted values, with a at u 0, v 0, i at u 100, v 200 and the bound at 100, den
    // is -100 - 100 = -200 and the result is -10000 / -200 = 50.
    const int64_t a_u = au >> kBoundShift, a_v = av >> kBoundShift;
    const int64_t i_u = iu >> kBoundShift, i_v = iv >> kBoundShift;
    const int64_t c = bound >> kBoundShift;
    const int64_t den = (c - i_v) - (c - a_v);
    if (den == 0)
        return iu;
    return static_cast<int>((a_u * (c - i_v) - i_u * (c - a_v)) / den * (1 << kBoundShift));
}

Vec3 CrossX(const Vec3& a, const Vec3& i, int x)
{
    return Vec3{x, 0, CrossingAt(a.z, a.x, i.z, i.x, x)};
}

Vec3 CrossZ(const Vec3& a, const Vec3& i, int z)
{
    return Vec3{CrossingAt(a.x, a.z, i.x, i.z, z), 0, z};
}
} // namespace

int PlayerCommand_GetBall::OutCode(const Vec3& p)
{
    // The tests are strict, so a point exactly on a bound, such as one ClipToPitch has moved
    // there, is not out on that axis.
    const bool plusX = p.x > kPlayAreaX, minusX = p.x < -kPlayAreaX;
    const bool plusZ = p.z > kPlayAreaZ, minusZ = p.z < -kPlayAreaZ;
    if (plusX)
        return minusZ ? 1 : (plusZ ? 3 : 2);
    if (minusX)
        return plusZ ? 5 : (minusZ ? 7 : 6);
    if (minusZ)
        return 0;
    return plusZ ? 4 : -1;
}

Vec3 PlayerCommand_GetBall::ClipToPitch(const Vec3& from, const Vec3& point)
{
    const int code = OutCode(point);
    if (code < 0 || (from.x == point.x && from.y == point.y && from.z == point.z))
        return point;
    const int boundX = code >= 1 && code <= 3 ? kPlayAreaX : -kPlayAreaX;
    const int boundZ = code == 0 || code == 1 || code == 7 ? -kPlayAreaZ : kPlayAreaZ;
    switch (code)
    {
    case 0:
    case 4:
        return CrossZ(from, point, boundZ);
    case 2:
    case 6:
        return CrossX(from, point, boundX);
    default:
    {
        // A corner point has crossed two bounds. Coming from inside, the line meets the nearer
        // crossing first, and the farther one already lies beyond the other bound, so the shorter
        // distance wins.
        const Vec3 onX = CrossX(from, point, boundX);
        const Vec3 onZ = CrossZ(from, point, boundZ);
        return Distance3(from, onX) < Distance3(from, onZ) ? onX : onZ;
    }
    }
}

void PlayerCommand_GetBall::Analyse()
{
    const Player& p = *m_pPlayer;
    CBall& ball = *m_pBall;
    BallLine& l = m_Line;
    Vec3 landing;
    ball.GetLandingPoint(&landing);
    if (IsRollingMode(ball.m_nMode))
    {
        l.nKind = LINE_ROLLING;
        l.vFrom = ball.m_vPos;
    }
    else if (IsAirMode(ball.m_nMode))
    {
        l.nKind = LINE_AIR;
        BallPathPoint high;
        ball.FindHighPointBeforeBounce(&high);
        l.vFrom = high.nIndex >= 0 ? Vec3{high.x, high.y, high.z} : ball.m_vPos;
    }
    else
    {
        l.nKind = LINE_OTHER;
        // The line shrinks to a single point, which Choose takes as the intercept through vFoot,
        // with reach and ticks left at 0.
        l.vFrom = l.vTo = l.vFoot = Ground(landing);
        l.nFootSide = 0;
        return;
    }
    l.vFrom = Ground(l.vFrom);
    l.vTo = Ground(landing);
    ProjectOnLine(&l.vFoot, &l.vFrom, &l.vTo, &p.m_Pos);
    l.nFootSide = SegmentSide(&l.vFrom, &l.vTo, &l.vFoot);
}

int PlayerCommand_GetBall::TicksTo(const Vec3& point) const
{
    // Counted in path steps from the ball's present index. With 0 or less ReachClass answers 0,
    // because a run time is never below 0.
    return m_pBall->FindPassedIndex(point.x, point.z) - m_pBall->m_nPathIndex;
}

// 1 a jog gets there in time (air balls: and it is near), 2 a run does, 3 a sprint does
// (ground balls only), 0 none. A speed of 0 never gets anywhere.
int PlayerCommand_GetBall::ReachClass(const Vec3& point, int ticks, bool ground) const
{
    const Player& p = *m_pPlayer;
    const PlayerMotionBlock& m = p.m_Motion;
    const int e = Distance3(p.m_Pos, point);
    // Run time is rounded down and must be strictly less: 5000 at speed 100 takes 50 ticks, which
    // is in time for 51 but not for 50.
    const auto inTime = [&](int speed) { return speed > 0 && e / speed < ticks; };
    // The distance limit holds for rolling and air balls alike: 9000 at jog speed 100 with 100
    // ticks left is in time, but still goes on to the run test.
    if (inTime(m.m_nSpeedJog) && e <= kJogReach)
        return 1;
    if (inTime(m.m_nSpeedRun))
        return 2;
    if (ground && inTime(m.m_nSpeedSprint))
        return 3;
    return 0;
}

int PlayerCommand_GetBall::ApproachAngle(const Vec3& point) const
{
    const Player& p = *m_pPlayer;
    const int toPoint = HeadingOf(point.x - p.m_Pos.x, point.z - p.m_Pos.z);
    const int line = HeadingOf(m_Line.vTo.x - m_Line.vFrom.x, m_Line.vTo.z - m_Line.vFrom.z);
    // The 16-bit wrap gives the shorter way round: headings 65000 and 1000 differ by 64000, which
    // becomes -1536 and then 1536, inside 45 degrees.
    int d = static_cast<int16_t>(static_cast<uint16_t>(toPoint - line));
    d = d < 0 ? -d : d;
    if (d <= kNearAngle)
        return -2;
    return d <= kAngleLimit ? -1 : 0;
}

void PlayerCommand_GetBall::ChooseRolling(Vec3* point, int* reach, int* ticks) const
{
    const Player& p = *m_pPlayer;
    const CBall& ball = *m_pBall;
    const BallLine& l = m_Line;
    // The foot is held within the segment, so the pick is never behind the ball or past the
    // landing point.
    const Vec3 pick = l.nFootSide < 0 ? l.vFrom : (l.nFootSide > 0 ? l.vTo : l.vFoot);
    const Player* last = p.m_pContext->m_pLastToucher;
    // After an opponent's touch nothing is timed: the player goes for the pick at reach 2 whether
    // or not he can make it.
    if (last && last->m_pTeam != p.m_pTeam)
    {
        *point = pick, *reach = 2, *ticks = ball.m_nTargetIndex - ball.m_nPathIndex;
        return;
    }
    if (ball.m_nMode == KICK_ONE_TWO || ball.m_nMode == KICK_LOFTED)
    {
        *point = Vec3{ball.m_nKickTargetX, 0, ball.m_nKickTargetZ};
        const int n = ball.m_nTargetIndex - ball.m_nPathIndex;
        *ticks = n > 1 ? n : 1;
        *reach = 3;
        return;
    }
    *ticks = TicksTo(pick);
    *reach = ReachClass(pick, *ticks, true);
    *point = pick;
    if (*reach != 0)
        return;
    // Too late for the pick, so try halfway from there to the landing point. An approach within 60
    // degrees of the ball's direction is enough to take it even out of reach, and the reach
    // becomes 2 whatever class was found.
    const Vec3 mid = Midpoint(pick, l.vTo);
    const int midTicks = TicksTo(mid);
    if (ReachClass(mid, midTicks, true) != 0 || ApproachAngle(mid) != 0)
    {
        *point = mid, *reach = 2, *ticks = midTicks;
        return;
    }
    *point = l.vTo;
    *ticks = ball.m_nPathLength - ball.m_nPathIndex - 1;
    // The end of the path is the last resort. A miss there still becomes 2, so a rolling ball
    // never leaves here with reach 0.
    const int c = ReachClass(l.vTo, *ticks, true);
    *reach = c != 0 ? c : 2;
}

void PlayerCommand_GetBall::ChooseAir(Vec3* point, int* reach, int* ticks) const
{
    const Player& p = *m_pPlayer;
    const CBall& ball = *m_pBall;
    const BallLine& l = m_Line;
    *point = l.vFrom;
    *ticks = TicksTo(l.vFrom);
    // Sprinting is not counted for air balls, so 3 comes out of this method only for a cross,
    // where AirRun turns it into a timed meet run.
    const int c = ReachClass(l.vFrom, *ticks, false);
    const Player* last = p.m_pContext->m_pLastToucher;
    if (last && last->m_pTeam != p.m_pTeam)
    {
        *reach = 2;
        return;
    }
    if (ball.m_nMode == KICK_CROSS)
    {
        *reach = c == 1 ? 1 : 3;
        return;
    }
    if (c != 0)
    {
        *reach = c;
        return;
    }
    const int footTicks = TicksTo(l.vFoot);
    const int f = ReachClass(l.vFoot, footTicks, false);
    if (f != 0)
    {
        *point = l.vFoot, *reach = f, *ticks = footTicks;
        return;
    }
    const Vec3 mid = Midpoint(l.vFoot, l.vTo);
    const int midTicks = TicksTo(mid);
    if (ReachClass(mid, midTicks, false) != 0 || ApproachAngle(mid) != 0)
    {
        *point = mid, *reach = 2, *ticks = midTicks;
        return;
    }
    *point = l.vTo;
    *ticks = ball.m_nPathLength - ball.m_nPathIndex - 1;
    const int b = ReachClass(l.vTo, *ticks, false);
    *reach = b != 0 ? b : 2;
}

void PlayerCommand_GetBall::Choose()
{
    Analyse();
    Vec3 point = m_Line.vFoot;
    int reach = 0;
    int ticks = 0;
    if (m_Line.nKind == LINE_ROLLING)
        ChooseRolling(&point, &reach, &ticks);
    else if (m_Line.nKind == LINE_AIR)
        ChooseAir(&point, &reach, &ticks);
    m_vIntercept = point;
    m_nReach = reach;
    // Clipping needs a direction, so a line of no length is left alone. The ticks are not worked
    // out again and still belong to the unclipped point.
    if (OutCode(m_vIntercept) >= 0 &&
        (m_Line.vTo.x != m_Line.vFrom.x || m_Line.vTo.z != m_Line.vFrom.z))
        m_vIntercept = ClipToPitch(m_Line.vFrom, m_vIntercept);
    if (reach == 1 || m_Line.nKind == LINE_OTHER)
        StartApproach();
    else if (m_Line.nKind == LINE_ROLLING)
        RollingRun(reach, ticks);
    else
        AirRun(reach, ticks);
}

void PlayerCommand_GetBall::RollingRun(int reach, int ticks)
{
    const Player& p = *m_pPlayer;
    if (reach == 1)
        Run(STAGE_GROUND_RUN, RUN_AT_SPEED, p.m_Motion.m_nSpeedJog, 0, m_vIntercept, 0);
    else if (m_pBall->m_nMode == KICK_ONE_TWO)
        // The meet run takes the path index at which to arrive.
        Run(STAGE_GROUND_RUN, RUN_MEET, m_pBall->m_nPathIndex + ticks - 1, 1, m_vIntercept, 0);
    else
        Run(STAGE_GROUND_RUN, RUN_PLAIN, 1, 1, m_vIntercept, 0);
}

void PlayerCommand_GetBall::AirRun(int reach, int ticks)
{
    const Player& p = *m_pPlayer;
    if (reach == 1)
        Run(STAGE_AIR_RUN, RUN_AT_SPEED, p.m_Motion.m_nSpeedJog, 0, m_vIntercept, 0);
    else if (reach == 3)
    {
        // Three draws in eleven arrive one tick after the ball, the rest two ticks before it: with
        // path index 40 and 20 ticks left, at index 61 or 58.
        const int arrive = GameRand() % 11 < 3 ? ticks + 1 : ticks - 2;
        Vec3 back;
        // The target lies 600 from the intercept on the player's own side, so he stops short of
        // it.
        SetVectorLength(&back, 600, p.m_Pos.x - m_vIntercept.x, p.m_Pos.z - m_vIntercept.z);
        const Vec3 target{m_vIntercept.x + back.x, 0, m_vIntercept.z + back.z};
        Run(STAGE_AIR_RUN, RUN_MEET, m_pBall->m_nPathIndex + arrive, 1, target, 0);
    }
    else
        Run(STAGE_AIR_RUN, m_pBall->m_nMode == KICK_LOFTED ? RUN_RECEIVE : RUN_PLAIN, 1, 1,
            m_vIntercept, 0);
}

void PlayerCommand_GetBall::LandingRun()
{
    Run(STAGE_LANDING_RUN, RUN_PLAIN, 1, 1, m_vIntercept, 1);
}
