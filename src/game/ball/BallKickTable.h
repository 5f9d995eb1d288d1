// The kick table and the ground distance, shared by the ball's kicks and its flight models.
#pragma once
#include "app/FixedMath.h"
#include "game/ball/CBall.h"
#include <cmath>
#include <cstdint>

// Columns 0..4 shape the Bezier flight, 5..10 give KickTo's height and tick count.
constexpr int kKickTable[kKickKinds][11] = {
    {64, 64, 80, 64, 192, 0, 18, 0, 0, 24, 9},     {128, 64, 100, 64, 192, 0, 50, 10, 0, 34, 14},
    {128, 64, 128, 64, 192, 0, 18, 0, 0, 22, 13},  {128, 64, 80, 64, 192, 0, 18, 0, 0, 24, 9},
    {128, 64, 128, 64, 192, 0, 50, 10, 0, 34, 14}, {128, 64, 100, 64, 192, 0, 30, 10, 0, 34, 14},
    {64, 64, 80, 64, 192, 0, 10, 0, 0, 20, 9},     {128, 64, 100, 64, 192, 0, 50, 10, 0, 34, 14},
    {128, 64, 128, 64, 192, 0, 18, 0, 0, 15, 6},
};

// FixSqrt of ((dx >> 2)^2 + (dz >> 2)^2), shifted right by 4: the ground distance. The
// sum is formed in 64 bits; where it leaves the 32-bit range the same root is taken in
// floating point.
inline int GroundDistance(int dx, int dz)
{
    const int64_t a = dx >> 2;
    const int64_t b = dz >> 2;
    const int64_t sum = a * a + b * b;
    if (sum <= INT32_MAX)
        return FixSqrt(static_cast<Fix12>(sum)) >> 4;
    return static_cast<int>(std::sqrt(static_cast<double>(sum)) * 64.0) >> 4;
}
