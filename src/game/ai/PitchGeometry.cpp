/*
 * Tests a position against one side's penalty area, on x and z separately.
 */
#include "game/ai/PitchGeometry.h"

#include <cstdint>

bool IsInHalfOpenRange(int v, int lo, int hi)
{
    const int64_t a = int64_t(v) - lo;
    const int64_t b = int64_t(v) - hi;
    // For lo <= hi the signs differ only when lo <= v < hi. 64 bits keep the subtractions from
    // overflowing.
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
