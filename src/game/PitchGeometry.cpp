/*
 * Integer tests and clamping of points on the pitch plane. The penalty-area tests rest on one
 * half-open range test, and the clamp scales both axes by a single share so the line's direction
 * holds.
 */
#include "game/PitchGeometry.h"

#include <cstdint>

bool IsInHalfOpenRange(int v, int lo, int hi)
{
    // With lo <= hi, opposite signs mean inside: at or above lo the first difference is
    // non-negative, below hi the second is negative. The 64-bit differences cannot overflow.
    const int64_t a = int64_t(v) - lo;
    const int64_t b = int64_t(v) - hi;
    return (a ^ b) < 0;
}

int IsInPenaltyArea(int x, int z, int side)
{
    const bool bInX = side == 1 ? IsInHalfOpenRange(x, -kPenaltyAreaFarX, -kPenaltyAreaNearX)
                                : IsInHalfOpenRange(x, kPenaltyAreaNearX, kPenaltyAreaFarX);
    return bInX && IsInHalfOpenRange(z, -kPenaltyAreaHalfWidth, kPenaltyAreaHalfWidth) ? 1 : 0;
}

int IsBallInPenaltyArea(const Vec3& ballPos, int side)
{
    return IsInPenaltyArea(ballPos.x, ballPos.z, side);
}

namespace
{
// The share (16.16) of from -> to that stays within |v| <= half on one axis.
int64_t InsideShare(int from, int to, int half)
{
    const int64_t d = int64_t(to) - from;
    if (to > half && d > 0)
        return ((int64_t(half) - from) << 16) / d;
    if (to < -half && d < 0)
        return ((int64_t(-half) - from) << 16) / d;
    return int64_t(1) << 16;
}
} // namespace

void ClampAlongLine(const Vec3& from, Vec3* target, int halfX, int halfZ)
{
    int64_t share = InsideShare(from.x, target->x, halfX);
    const int64_t shareZ = InsideShare(from.z, target->z, halfZ);
    if (shareZ < share)
        share = shareZ;
    // A start already past the limit and heading outward gives a negative share; zero puts the
    // target at the start, and the final clamp pulls it to the edge.
    if (share < 0)
        share = 0;
    if (share >= (int64_t(1) << 16))
        return;
    target->x = static_cast<int>(from.x + ((int64_t(target->x) - from.x) * share >> 16));
    target->z = static_cast<int>(from.z + ((int64_t(target->z) - from.z) * share >> 16));
    // The truncated share can leave the point a unit outside.
    target->x = target->x > halfX ? halfX : (target->x < -halfX ? -halfX : target->x);
    target->z = target->z > halfZ ? halfZ : (target->z < -halfZ ? -halfZ : target->z);
}
