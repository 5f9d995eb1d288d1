// CBall: the object, the kicks players make, the per-tick update, placing and holding,
// and the path queries. The flight models are in CBallFlight.cpp, the goal, the goal frame
// and out of play in CBallGoal.cpp.
#include "game/ball/CBall.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/MatchSound.h"
#include "game/PitchGeometry.h"
#include "game/ball/BallKickTable.h"
#include "game/player/BallHoldTable.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"
#include <algorithm>
#include <cstdlib>

namespace
{
// The longest kick of each kind; a farther target is pulled in to this length.
constexpr int kLoftedKickReach = 122880;
constexpr int kGroundKickReach = 65536;
constexpr int kShotReach = 135168;

// Sign of the ground-plane dot product of (a - p) and (b - p).
int64_t GroundDot(const Vec3& a, const Vec3& b, int px, int pz)
{
    // The products need 64 bits, since two differences of 100000 already multiply to 10^10.
    return static_cast<int64_t>(a.x - px) * (b.x - px) +
           static_cast<int64_t>(a.z - pz) * (b.z - pz);
}

// Where the keeper may catch along the path: the penalty area, but open at both z edges
// and, at the -x end, taken from the far bound (exclusive) to the near bound (inclusive).
bool InKeeperArea(const Vec3& p, int side)
{
    if (!(p.z > -kPenaltyAreaHalfWidth && p.z < kPenaltyAreaHalfWidth))
        return false;
    if (side == 1)
        return p.x > -kPenaltyAreaFarX && p.x <= -kPenaltyAreaNearX;
    return p.x >= kPenaltyAreaNearX && p.x < kPenaltyAreaFarX;
}
} // namespace

CBall::CBall()
{
    Reset();
}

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

// The opponent of whoever has the ball, or else of whoever touched it last. Before any touch it
// falls back on team 0's opponent, team 1. Null without a manager.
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

// Looks ticksAhead points past the current index and returns the index used. An index outside the
// path gives the last point, and an empty path the current position with 0.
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
    // SetMatchState keeps a copy of this count when play starts, so that a later kick shows as a
    // difference.
    m_nKickCount += 1;
    m_nKickTargetX = x;
    m_nKickTargetZ = z;
    m_nKickPower = power;
    MatchContext* context = GetContext();

    // A header skips everything below: the ball is launched at the target's spot on the ground
    // with speed power / 6 + 10, so power 60 gives 20.
    if (kind == KICK_HEADER)
    {
        Vec3 dir{x - m_vPos.x, -m_vPos.y, z - m_vPos.z};
        Vec3NormalizeInPlace(dir);
        const int speed = power / 6 + 10;
        Vec3 vel{dir.x * speed >> 5, dir.y * speed >> 5, dir.z * speed >> 5};
        Launch(&m_vPos, &vel, true);
        return;
    }
    // The kind indexes kKickTable below, so an unknown value becomes a pass.
    if (kind < 0 || kind >= kKickKinds)
        kind = KICK_PASS;
    if (kind == KICK_SHOT && context && context->m_pLastToucher && context->m_pLastToucher->m_pTeam)
    {
        Team* team = context->m_pLastToucher->m_pTeam;
        // A shot lifts the team's morale by 20 up to the cap: 80 becomes 100, 95 becomes 110.
        team->m_nMorale = team->m_nMorale + 20 > kMoraleMax ? kMoraleMax : team->m_nMorale + 20;
    }
    else if (kind != KICK_SHOT && context)
    {
        const Player* kicker = context->m_pHolder ? context->m_pHolder : context->m_pLastToucher;
        if (kicker && kicker->GetCommandId() != COMMAND_THROWIN)
            PlayMatchEffect(EFFECT_PASS);
    }

    m_nPathIndex = 0;
    CMatchController* controller = m_Links.m_pController;
    if (controller && controller->m_nMatchMode == MODE_TRAINING &&
        (controller->m_nTutorialStep == 2 || controller->m_nTutorialStep == 10))
    {
        controller->m_nTutorialStep += 1;
        controller->m_nTutorialNext = 0;
        controller->m_nTutorialAction = 0;
        controller->m_bTutorialDone = 0;
        controller->m_nTutorialCount = 0;
    }

    Vec3 target{x, 0, z};
    // For a ground kick the length is measured to three quarters of the way, so a target 40000 off
    // counts as 30000; BuildGroundPass still receives the full x and z.
    if (IsGroundKick(kind))
    {
        target.x = m_vPos.x + (x - m_vPos.x) / 4 * 3;
        target.z = m_vPos.z + (z - m_vPos.z) / 4 * 3;
    }
    m_nMode = kind;
    // The ball's height counts four times, so a kick taken high up comes out longer.
    int length = Vec3Length(Vec3{target.x - m_vPos.x, 4 * m_vPos.y, target.z - m_vPos.z});
    int cap = 0;
    if (IsLoftedKick(kind))
        cap = kLoftedKickReach;
    else if (IsGroundKick(kind))
        cap = kGroundKickReach;
    else if (kind == KICK_SHOT)
        cap = kShotReach;
    // A cap of 0 means no limit. Otherwise the target moves along the same ground direction, so
    // the aim is kept.
    if (cap && length > cap)
    {
        length = cap;
        Vec3 pulledIn;
        SetVectorLength(&pulledIn, cap, target.x - m_vPos.x, target.z - m_vPos.z);
        target.x = m_vPos.x + pulledIn.x;
        target.z = m_vPos.z + pulledIn.z;
    }

    // With the table's second row and a length of 25600, span is 100 and spanSquared 39: ticks
    // come to 14 + (3400 >> 8) = 27 and height to 50 * 100 + 10 * 256 = 7560.
    const int* row = kKickTable[kind];
    const int span = length >> 8;
    const int spanSquared = span * span >> 8;
    int ticks = row[10] + ((((row[8] * spanSquared) >> 4) + row[9] * span) >> 8);
    if (ticks < 2)
        ticks = 2;
    const int height = ((row[5] * spanSquared) >> 4) + row[6] * span + row[7] * 256;
    DebugPrint("nLength:%d  Frame:%d\n", length, ticks);

    KickCurveMsg msg;
    msg.nType = kKickCurveType;
    msg.nX = target.x;
    msg.nZ = target.z;
    msg.nTicks = ticks;
    msg.nHeight1 = height + m_vPos.y;
    msg.nHeight2 = height + m_vPos.y;
    // For lofted kicks power carries the curve angle, of which the low 16 bits are used.
    msg.nCurve = IsLoftedKick(kind) ? (power & 0xFFFF) : 0;
    msg.nStartHeight = m_vPos.y;
    msg.nEndHeight = 0;

    // The message is used for a curl, and for the three lob kinds when the last toucher is missing
    // or is the goalkeeper; the other kicks build their path from x and z or from power.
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
        if (context && context->m_pLastToucher && context->m_pLastToucher->m_nIndex != 0)
            BuildLob(x, z);
        else
            KickCurve(&msg);
        break;
    case KICK_SHOT:
        BuildClearance(power, GameRand() % 1001 <= 500 ? 20 : -20);
        break;
    default: // KICK_CURL
        KickCurve(&msg);
        break;
    }

    // From sub-step 4 on, a kick is the restart being taken, so it opens play.
    if (context && context->m_nState != MATCH_PLAY && context->m_nSubStep >= 4)
        SetMatchState(MATCH_PLAY, nullptr, -1, -1);
    // Needs the finished path. For a ground kick entry 0 is the path index beside the target
    // rather than a bounce, and m_nTargetIndex takes it in either case.
    if (IsGroundKick(kind))
        m_aBounce[0] = FindNearestIndex(x, z);
    m_nTargetIndex = m_aBounce[0];
}

// ---- per tick ----------------------------------------------------------------------------

int CBall::Update()
{
    // Out of play is judged on where the last step left the ball, before this one.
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
        // A holder whose action has no hold frames drops the ball back onto its path.
        if (!rec)
        {
            m_bHeld = 0;
            // The second call cannot come back here, since m_bHeld is now 0.
            return Update();
        }
        m_vPrevPos = m_vPos;
        // The frame's offset is relative to the holder, so it is turned by his angle before his
        // position is added.
        const Vec3 local{rec->x, rec->y, rec->z};
        Vec3 turned;
        RotateVector(&turned, &local, holder->m_uAngle);
        m_vPos = Vec3{holder->m_Pos.x + turned.x, holder->m_Pos.y + turned.y,
                      holder->m_Pos.z + turned.z};
        CheckGoal();
        // The path runs on unseen while the ball is held, so a dropped ball rejoins it at the
        // present tick and not where it was caught.
        if (m_nPathIndex < m_nPathLength)
            m_nPathIndex += 1;
        return 1;
    }

    if (m_nPathIndex < m_nPathLength)
    {
        m_vPrevPos = m_vPos;
        m_vPos = m_aPath[m_nPathIndex];
        // The frame and the boards may rebuild the path and move the ball; the goal test
        // then sees where it really is.
        CollideGoal();
        CheckGoal();
        // Read after CollideGoal, which may have replaced the path and its index.
        const int i = m_nPathIndex;
        if (i > 0)
            m_vVel = Vec3{m_aPath[i].x - m_aPath[i - 1].x, m_aPath[i].y - m_aPath[i - 1].y,
                          m_aPath[i].z - m_aPath[i - 1].z};
        // Below 256 the ball counts as rolling and takes heading and spin rate from its velocity;
        // higher up it keeps spinning at the last rate.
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

    // A ball still in the air when its path runs out drops from there.
    if (m_vPos.y > 50)
    {
        Launch(nullptr, nullptr, true);
        return Update();
    }
    m_vPrevPos = m_vPos;
    CheckGoal();
    m_vVel = Vec3{};
    m_nMode = BALL_AT_REST;
    return 0;
}

// Puts the ball on the ground and drops its path; the third argument is a mode, not a height. Mode
// 1 adds to heading and spin according to the distance moved, 256 giving 500, and has to do so
// before m_vPos changes. Other modes clear both.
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
    if (i > 9)
        return -1;
    const int p = m_aBounce[i];
    if (!out)
        return p;
    // -1 (the end of the list) and any index past the path give the current position.
    *out = static_cast<unsigned>(p) > 299 ? m_vPos : m_aPath[p];
    return p;
}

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

// ---- path queries ----------------------------------------------------------------------

void CBall::FindCatchPoint(BallPathPoint* out) const
{
    // Finds the first falling step that ends at or below 5120, counted from the start of the path
    // and not from the ball's index. Without one, out is left untouched.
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
    // The ball must still be between the goal lines and the path must end beyond the chosen one.
    // The z value is not tested, so this covers the whole line, not just the goal.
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
    // Starts at the first bounce, or at the end of the path if there is no valid one, and goes
    // back to the nearest point above 3584, which need not be the peak.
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

// Takes the first listed bounce still ahead of the ball. With none left it gives the end of the
// path, or the current position and index 0 if there is no path.
void CBall::GetNextLandingPoint(Vec3* out, int* index) const
{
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

// Searches back from the caller's index for a point below 256 in the area, then forward for the
// first falling step. Only that one step is judged, by the 6400 limit and the area; if it fails,
// io keeps its value.
void CBall::FindKeeperAreaPoint(const Player* keeper, BallPathPoint* io) const
{
    if (m_nPathLength <= 0 || !keeper || !keeper->m_pTeam)
        return;
    const int side = keeper->m_pTeam->m_nSide;
    // The caller's index may come from an older, longer path.
    const int start = std::clamp(io->nIndex, 0, m_nPathLength - 1);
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
        // Side 0 plays the other way, so each comparison is reversed.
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
    // Diagonal lines start at point 1, which leaves point 0 to the distance comparison below.
    const int from = (line == 1 || line == 3) ? 1 : 0;
    int e = -1;
    for (int i = from; i < m_nPathLength; ++i)
        if (crossed(m_aPath[i]))
        {
            e = i;
            break;
        }
    int pick;
    if (e < 0)
        pick = m_nPathLength - 1;
    else if (e == 0)
        pick = 0;
    else
    {
        // The crossing falls between two points; the one closer to the player wins, and a tie goes
        // to the earlier.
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
    // A dot product of zero or less means the spot lies between two neighbouring points: for
    // points at 0 and 100 along x, the spot (40, 10) gives -2400 + 100 = -2300, while (140, 10)
    // gives 5700.
    for (int i = 1; i < m_nPathLength; ++i)
        if (GroundDot(m_aPath[i - 1], m_aPath[i], x, z) <= 0)
            return i - 1;
    return m_nPathLength - 1;
}

// Same test as in FindPassedIndex, but a hit is also stored in m_nTargetIndex, and a miss returns
// 0 instead of the last index.
int CBall::FindNearestIndex(int x, int z)
{
    for (int i = 1; i < m_nPathLength; ++i)
        if (GroundDot(m_aPath[i - 1], m_aPath[i], x, z) <= 0)
        {
            m_nTargetIndex = i - 1;
            return i - 1;
        }
    return 0;
}
