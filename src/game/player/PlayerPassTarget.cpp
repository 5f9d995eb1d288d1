// Player: the receiver and point of a pass, and the aim point of a shot.
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/player/Player.h"
#include "game/player/ShotRange.h"
#include "game/team/Team.h"

namespace
{
// Start value of both searches, meant to lose against a real distance.
constexpr int kNoPassDistance = 270336;
constexpr int kFallbackPassLength = 25600;
constexpr int kOpenPlayNear = 12288;
constexpr int kOpenPlayFar = 65536;
constexpr int kOpenPlayBias = 24576;
constexpr int kThroughNear = 8192;
constexpr int kThroughFar = 16384;
constexpr int kWingZ = 25088;
constexpr int kDeepX = 109568;
constexpr int kThroughMaxX = 132608;
constexpr int kLongNear = 30720;
constexpr int kLongFar = 122880;
constexpr int kLayOffNear = 12288;
constexpr int kLayOffFar = 24576;
constexpr int kCrossLineX = 122368;
constexpr int kCrossColumn = 2560;
constexpr int kKickoffLead = 1024;
constexpr int kLeftKeys = 0x2010;
constexpr int kRightKeys = 0x4040;

int Distance3(const Vec3& a, const Vec3& b)
{
    return Vec3Length(Vec3{b.x - a.x, b.y - a.y, b.z - a.z});
}

// The unsigned angle (0..32768) between a facing and a heading.
int AngleBetween(int facing, int heading)
{
    // The mask handles the wrap past zero: facing 0xF000 and heading 0x1000 give 0x2000, and
    // facing 0 with heading 0xC000 gives 0x4000.
    int e = (heading - facing) & 0xFFFF;
    return e > 0x8000 ? 0x10000 - e : e;
}

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
} // namespace

// Makes one pass over the team and keeps two candidates, the mate best in line with the sector and
// the nearest mate roughly in that direction, then picks between them. Mode 0 aims at the receiver
// himself; another mode leads him with a through ball. Without a receiver it still writes a point
// and returns false.
bool Player::FindShortPassReceiver(int sector, int mode, int power, Vec3* outPoint,
                                   Player** outReceiver)
{
    const bool open = mode == 0;
    const int near = open ? kOpenPlayNear : kThroughNear;
    const int far = open ? kOpenPlayFar : kThroughFar;
    const int secondLimit = open ? 3 : 2;
    const int distanceLimit = open ? 4 : 3;
    const bool inPlay = m_pContext->m_nState == MATCH_PLAY;

    Player* angleBest = nullptr;
    // Starting at 2 lets in mates up to two sectors off the wanted direction, since an equal
    // sector difference still wins on distance.
    int angleT = 2, angleDist = kNoPassDistance;
    Player* distBest = nullptr;
    int distT = secondLimit, distDist = kNoPassDistance;
    for (Player& mate : m_pTeam->m_aPlayers)
    {
        if (&mate == this || mate.m_nControl == 0)
            continue;
        int dist = Distance3(m_Pos, mate.m_Pos);
        if (open)
        {
            // In open play a pass neither goes to a man at the passer's feet nor to the far end.
            if (inPlay && (dist < kOpenPlayNear || dist > kOpenPlayFar))
                continue;
            // Added to each candidate alike and taken off after the loop, so their order does not
            // change. It is 96 times 256, so the bands compared below keep their edges too.
            dist += kOpenPlayBias;
        }
        int t = FoldDirectionDiff(GetDirection16(mate.m_Pos.x - m_Pos.x, mate.m_Pos.z - m_Pos.z) -
                                  sector);
        t = t < 0 ? -t : t;
        if (t < angleT || (t == angleT && dist < angleDist))
        {
            angleBest = &mate;
            angleT = t;
            angleDist = dist;
        }
        // Distances in the same band of 256 units count as equal, and the smaller sector
        // difference wins: a mate at 30100 straight ahead replaces one at 30000 a sector off, as
        // both fall in band 117. Otherwise the nearer one wins, up to three sectors off in open
        // play and two for a through ball.
        if (((dist >> 8) == (distDist >> 8) && t < distT) || (dist < distDist && t < distanceLimit))
        {
            distBest = &mate;
            distT = t;
            distDist = dist;
        }
    }
    // The range tests below need the true distances.
    if (open)
    {
        angleDist -= kOpenPlayBias;
        distDist -= kOpenPlayBias;
    }
    auto Fallback = [&]()
    {
        Vec3 v;
        GetDirectionVector16(&v, kFallbackPassLength, sector);
        *outPoint = Vec3{m_Pos.x + v.x, m_Pos.y + v.y, m_Pos.z + v.z};
        *outReceiver = nullptr;
        return false;
    };
    if (!angleBest && !distBest)
        return Fallback();

    Player* chosen;
    if (!angleBest || !distBest || angleBest == distBest)
    {
        chosen = angleBest ? angleBest : distBest;
        const int kept = angleBest ? angleDist : distDist;
        if (open)
        {
            const int e = AngleBetween(
                m_uAngle, HeadingOf(chosen->m_Pos.x - m_Pos.x, chosen->m_Pos.z - m_Pos.z));
            // The allowed distance shrinks as the receiver lies further from the passer's facing:
            // 65536 straight ahead, 38912 at 8192 (45 degrees) and 12288 at 16384 (90 degrees).
            // Well behind him the limit turns negative and the pass always falls back.
            if (kept > far - e * (far - near) / 16384)
                return Fallback();
        }
    }
    else
    {
        const int e = AngleBetween(
            m_uAngle, HeadingOf(distBest->m_Pos.x - m_Pos.x, distBest->m_Pos.z - m_Pos.z));
        // The further away the man in line is, the more the nearest man must lie off the facing
        // before the man in line is preferred. In open play a distance of 28672 gives (28672 -
        // 12288) / 4 = 4096, so the nearest man must be more than 4096 off. A distance at or below
        // the near limit wraps up by 65536 and so favours the nearest man.
        int l = angleDist - near;
        if (l <= 0)
            l += 65536;
        l /= 4;
        if (!open)
            l /= 2;
        chosen = l < e ? angleBest : distBest;
    }
    *outReceiver = chosen;
    if (open)
    {
        *outPoint = chosen->m_Pos;
        return true;
    }

    // A through ball leads the receiver toward the goal.
    const int u = Distance3(m_Pos, chosen->m_Pos);
    // A quarter of the distance plus a share that grows with power: at 16384 and power 100 it is
    // 4096 + 4096 = 8192, at power 0 just 4096.
    const int lead = (u / 2) * power / 200 + (u / 2) / 2;
    const int goalX = m_pTeam->m_nSide == 1 ? kGoalLineX : -kGoalLineX;
    const Vec3& r = chosen->m_Pos;
    // A receiver in the middle or already deep is led toward the centre of the goal; one out wide
    // is led straight up the pitch, parallel to the touchline.
    if ((r.z >= -kWingZ && r.z <= kWingZ) || m_pTeam->MirrorX(r.x) > kDeepX)
    {
        Vec3 toGoal{goalX - r.x, -r.y, -r.z};
        Vec3NormalizeInPlace(toGoal);
        Vec3 v;
        SetVectorLength(&v, lead, toGoal.x, toGoal.z);
        *outPoint = Vec3{r.x + v.x, r.y, r.z + v.z};
    }
    else
        *outPoint = Vec3{r.x + (m_pTeam->m_nSide == 1 ? lead : -lead), r.y, r.z};
    // Keeps a long lead from putting the point too far beyond the goal line; only x is limited.
    outPoint->x = Clamp(outPoint->x, -kThroughMaxX, kThroughMaxX);
    return true;
}

// The team-mate on the pitch nearest to a point, or null.
static Player* NearestMate(Player* self, const Vec3& point)
{
    Player* best = nullptr;
    int bestDist = 0;
    for (Player& mate : self->m_pTeam->m_aPlayers)
    {
        if (&mate == self || mate.m_nControl == 0)
            continue;
        const int d = Distance3(point, mate.m_Pos);
        // On equal distances the mate met first stays. There is no limit on distance or direction,
        // so null comes back only when no other mate is on the pitch.
        if (!best || d < bestDist)
        {
            best = &mate;
            bestDist = d;
        }
    }
    return best;
}

// Returns true when a receiver is found. On false the point is still filled, except for an unknown
// kind, so a caller can kick into space.
bool Player::FindPassTarget(int direction, int kind, int power, Vec3* outPoint,
                            Player** outReceiver)
{
    const MatchContext& c = *m_pContext;
    *outReceiver = nullptr;
    if ((c.m_nState == MATCH_GOAL || c.m_nState == MATCH_KICKOFF) && m_nIndex == 10)
    {
        if (Player* partner = m_pTeam->GetActivePlayer(9))
        {
            // A little ahead of him, toward the goal the team attacks.
            const int lead = m_pTeam->m_nSide == 1 ? kKickoffLead : -kKickoffLead;
            *outPoint = Vec3{partner->m_Pos.x + lead, partner->m_Pos.y, partner->m_Pos.z};
            *outReceiver = partner;
            return true;
        }
    }
    // Powers from 200 up carry the same strength with 200 added: 260 and 60 both give 60. The long
    // pass below still tells the two apart by the raw power.
    const int e = power >= 200 ? power - 200 : power;
    // A direction of -1 means the facing, but PASS_ANGLE takes its direction as an exact angle, so
    // it is left alone there.
    const int sector = direction == -1 && kind != PASS_ANGLE ? m_uDir : direction;
    int near = 0, far = 0;
    switch (kind)
    {
    case PASS_SHORT:
        return FindShortPassReceiver(sector, 0, e, outPoint, outReceiver);
    case PASS_THROUGH:
        return FindShortPassReceiver(sector, 4, e, outPoint, outReceiver);
    case PASS_LONG:
    case PASS_CROSS:
    case PASS_ANGLE:
        // A strength of -1 opens the whole range.
        if (e == -1)
            near = kLongNear, far = kLongFar;
        else
        {
            // The window slides with the strength and is cut to 30720..122880: strength 60 gives
            // 61400..122800, while 20 gives 30720..73680 because its near end of 12280 is raised.
            near = (e - 10) * 1228;
            near = near < kLongNear ? kLongNear : near;
            far = (e - 10) * 1228 + 61400;
            far = far > kLongFar ? kLongFar : far;
        }
        break;
    case PASS_LAYOFF:
        near = kLayOffNear, far = kLayOffFar;
        break;
    default:
        return false;
    }

    if (kind == PASS_LONG)
    {
        // Powers from 200 up make a shorter ball, with a third of the far end and half the
        // strength. Power 60 gives 61400 + 61400 * 60 / 100 = 98240; power 260 gives 61400 - 6140
        // = 55260, since the far end is then 40933.
        const int f = power < 200 ? far : far / 3;
        const int g = power < 200 ? power : e / 2;
        Vec3 v;
        GetDirectionVector16(&v, near + (f - near) * g / 100, sector);
        *outPoint = Vec3{m_Pos.x + v.x, m_Pos.y + v.y, m_Pos.z + v.z};
        *outReceiver = NearestMate(this, *outPoint);
        return *outReceiver != nullptr;
    }
    if (kind == PASS_CROSS)
    {
        const int side = m_pTeam->m_nSide;
        // The column counts back from the goal end in steps of 2560 and only sets the direction of
        // the cross. Holding the keys that point away from the attacked goal pulls it back, those
        // toward the goal push it forward, and the sides swap with the attacking direction.
        int column = RandomRange(2, 6);
        if (m_pInput)
        {
            const bool left = m_pInput->IsKeyDown(kLeftKeys) != 0;
            const bool right = m_pInput->IsKeyDown(kRightKeys) != 0;
            if (side == 1 ? left : right)
                column = RandomRange(6, 8);
            else if (side == 1 ? right : left)
                column = RandomRange(0, 3);
        }
        const int o = side == 1 ? kCrossLineX - column * kCrossColumn - m_Pos.x
                                : column * kCrossColumn - m_Pos.x - kCrossLineX;
        // Aims at the chosen column on the middle line of the pitch, z 0. The ball is then sent
        // the near distance along this line, so it need not reach the column.
        Vec3 dir{o, -m_Pos.y, -m_Pos.z};
        Vec3NormalizeInPlace(dir);
        const Vec3 p{m_Pos.x + static_cast<int>(int64_t(dir.x) * near / 4096),
                     m_Pos.y + static_cast<int>(int64_t(dir.y) * near / 4096),
                     m_Pos.z + static_cast<int>(int64_t(dir.z) * near / 4096)};
        *outReceiver = NearestMate(this, p);
        if (!*outReceiver)
        {
            *outPoint = Vec3{p.x, 0, p.z};
            return false;
        }
        // Puts the ball up to 1500 ahead of the point, in steps of 300 toward the attacked goal.
        // The receiver was picked before this shift.
        const int ahead = (GameRand() % 6) * 300;
        *outPoint = Vec3{p.x + (side == 1 ? ahead : -ahead), 0, p.z};
        return true;
    }
    if (kind == PASS_LAYOFF)
    {
        Player* best = nullptr;
        int bestDist = 0;
        for (Player& mate : m_pTeam->m_aPlayers)
        {
            if (&mate == this || mate.m_nControl == 0)
                continue;
            const int to = GetDirection16(mate.m_Pos.x - m_Pos.x, mate.m_Pos.z - m_Pos.z);
            const int d = Distance3(m_Pos, mate.m_Pos);
            // Only mates within one sector of the wanted direction and between 12288 and 24576
            // away qualify, and the nearest of them wins.
            if (IsDirectionWithin(1, sector, to) && d >= near && d <= far &&
                (!best || d < bestDist))
            {
                best = &mate;
                bestDist = d;
            }
        }
        Vec3 v;
        if (!best)
        {
            GetDirectionVector16(&v, kFallbackPassLength, sector);
            *outPoint = Vec3{m_Pos.x + v.x, m_Pos.y + v.y, m_Pos.z + v.z};
            return false;
        }
        // Places the ball 600 in front of the receiver, along his own facing.
        GetDirectionVector16(&v, 600, best->m_uDir);
        *outPoint = Vec3{best->m_Pos.x + v.x, best->m_Pos.y + v.y, best->m_Pos.z + v.z};
        *outReceiver = best;
        return true;
    }
    // PASS_ANGLE: direction is an Angle16.
    Vec3 v;
    // Slides from the near to the far end with the strength: 60 gives 61400 + 36840 = 98240.
    GetAngleVector(&v, near + e * (far - near) / 100, direction);
    *outPoint = Vec3{m_Pos.x + v.x, m_Pos.y + v.y, m_Pos.z + v.z};
    *outReceiver = NearestMate(this, *outPoint);
    return *outReceiver != nullptr;
}

bool Player::FindCrossTarget(int power, Vec3* outPoint, Player** outReceiver)
{
    const int goalX = m_pTeam->m_nSide == 1 ? kGoalLineX : -kGoalLineX;
    const int sector = GetDirection16(goalX - m_Pos.x, -m_Pos.z);
    if (FindPassTarget(sector, PASS_CROSS, power, outPoint, outReceiver))
        return true;
    // The second try overwrites both the point and the receiver, and its result is final.
    return FindPassTarget(m_Pos.z <= 0 ? 8 : 0, PASS_CROSS, power, outPoint, outReceiver);
}

// Outside a penalty the power is only read. On a penalty it is replaced, so a caller that needs
// the ordered power must keep it beforehand.
void Player::ComputeShotTarget(int* power, Vec3* outPoint)
{
    const MatchContext& c = *m_pContext;
    const int side = m_pTeam->m_nSide;
    const int goalX = side == 1 ? kGoalLineX : -kGoalLineX;
    CAimControl* aim = m_pInput ? m_pInput->m_pAim : nullptr;
    Vec3 v;
    if (c.m_nState != MATCH_PENALTY)
    {
        int heading;
        // A marker at 0 counts as no aim, so even a human's shot then takes the computed heading.
        if (aim && aim->m_nAimMarker != 0)
        {
            ShotRange range;
            GetShotTargetRange(this, &range);
            // Maps the marker from -10..10 onto the range around its middle: for a range of -3000
            // to 5000, marker 5 gives 5 * 4000 / 10 + 1000 = 3000.
            int z = Clamp(aim->m_nAimMarker, -10, 10) * ((range.nMaxZ - range.nMinZ) / 2) / 10 +
                    (range.nMaxZ + range.nMinZ) / 2;
            // The range is in the attacking frame, turned half round for the second side.
            if (side == 0)
                z = -z;
            heading = HeadingOf(goalX - m_Pos.x, z - m_Pos.z);
            aim->m_bShotAimed = 0;
        }
        else
            heading = ComputerShotHeading(this);
        // The length grows with power, and power 0 still gives 25600; power 50 gives 153600.
        GetAngleVector(&v, *power * 2560 + 25600, heading);
        *outPoint = Vec3{m_Pos.x + v.x, m_Pos.y + v.y, m_Pos.z + v.z};
        return;
    }

    // The penalty: the height picks a base power and a group, the aim a third of the goal.
    // The computer's height is the row its placement stored in the high byte.
    const int height = aim ? static_cast<int>(aim->m_uPenaltyAimY)
                           : (static_cast<uint16_t>(m_pTeam->m_nSetPieceAim) >> 8);
    const int base = height == 2 ? 35 : 55;
    int group = height == 2 ? 4 : 1;
    const int a = aim ? aim->m_nAimMarker : GameRand() % 21 - 10;
    // Groups 1 to 3 and 4 to 6 each run negative side, positive side, middle, which is what the
    // remainder by 3 below takes apart again.
    group += a < 0 ? 0 : (a > 0 ? 1 : 2);
    const int p = *power;
    // With power 50, groups 4 to 6 add 17 to the base of 35 and the others add 22 to 55, so the
    // final power lies in 47..57 or 72..82 after the random part.
    const int share = p * (group >= 4 ? 35 : 45) / 100;
    int f = 0;
    const int kind = (group - 1) % 3;
    if (kind == 0)
    {
        // The spread grows with power and is capped at 7, so it moves the aim almost only further
        // to the negative side: at power 50 it runs from -3207 up to the cap. The positive side
        // mirrors this, and a middle aim has no spread.
        f = (6400 - GameRand() % 12801) * p / 100 - p * 15 / 100;
        f = f > 7 ? 7 : f;
    }
    else if (kind == 1)
    {
        f = (6400 - GameRand() % 12801) * p / 100 + p * 15 / 100;
        f = f < -7 ? -7 : f;
    }
    *power = GameRand() % 11 + share + base - 5;
    // The aim and its spread are in the attacking frame, turned half round for side 0.
    const int z = side == 1 ? a * 768 + f : -(a * 768 + f);
    const Vec3& ball = c.m_pBall->m_vPos;
    // Measured from the ball, not the player, and with the original power counted as at least 10:
    // power 50 gives 84480, power 4 gives 33280.
    GetAngleVector(&v, ((p > 10 ? p : 10) + 16) * 1280, HeadingOf(goalX - ball.x, z - ball.z));
    *outPoint = Vec3{ball.x + v.x, ball.y + v.y, ball.z + v.z};
    if (aim)
        aim->m_bShotAimed = 0;
}
