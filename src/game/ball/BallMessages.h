// Records passed to and returned by the ball: the two kick messages and the result of
// the path queries.
#pragma once
#include <cstdint>

constexpr int32_t kKickRollType = 24;
constexpr int32_t kKickCurveType = 36;

// The tail word of a roll: `ticks` extra ticks after the roll, ending at `speed`.
constexpr uint32_t RollTail(int ticks, int speed)
{
    return (uint32_t(ticks) << 16) + uint32_t(speed);
}

struct KickRollMsg
{
    int32_t nType = kKickRollType;
    int32_t bHasTarget = 0;
    int32_t nX = 0; // target x, or the Direction16 without a target
    int32_t nZ = 0; // target z, or the distance without a target
    int32_t nTicks = 0;
    uint32_t uTail = 0; // high 16 bits: extra ticks after nTicks; low 16 bits: end speed
};

struct KickCurveMsg
{
    int32_t nType = kKickCurveType; // 36: nStartHeight and nEndHeight are valid
    int32_t nX = 0;
    int32_t nZ = 0;
    int32_t nTicks = 0;
    int32_t nHeight1 = 0;
    int32_t nHeight2 = 0;
    int32_t nCurve = 0; // Angle16, 0 = straight
    int32_t nStartHeight = 0;
    int32_t nEndHeight = 0;
};

struct BallPathPoint
{
    int32_t nIndex = -1; // -1 when nothing was found
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};
