// The body points of a rush-out at which the goalkeeper smothers the ball: three
// keeper-local (x, z) points for each of the state's ticks kSmotherFirstTick to
// kSmotherLastTick. P1 and P2 take the ball, P3 knocks it away.
#pragma once
#include <cstdint>

constexpr int kSmotherFirstTick = 12;
constexpr int kSmotherLastTick = 17;
constexpr int kSmotherPoints = 3;

struct SmotherPoint
{
    int16_t x, z;
};

// The three points of a rush-out action (KEEPER_RUSH_OUT_LEFT or _RIGHT) at a tick of
// the state. False (out untouched) for another action or a tick the table does not
// cover: the keeper does not smother the ball then.
bool GetSmotherPoints(int action, int tick, SmotherPoint out[kSmotherPoints]);
