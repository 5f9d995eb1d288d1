/*
 * Gives the smother points of a rush-out for one tick, reading a table stored for the left action
 * and mirroring it for the right.
 */
#include "game/keeper/SaveSmotherTable.h"
#include "game/keeper/KeeperActions.h"

namespace
{
// Both end ticks count: 17 - 12 + 1 = 6 columns.
constexpr int kTicks = kSmotherLastTick - kSmotherFirstTick + 1;

// Action KEEPER_RUSH_OUT_LEFT, by point and tick; the right rush-out negates x.
constexpr SmotherPoint kLeft[kSmotherPoints][kTicks] = {
    {{-1408, -1760}, {-1408, -1760}, {-1210, -1760}, {-1012, -1760}, {-836, -1452}, {-594, -1430}},
    {{-858, -1122}, {-836, -1100}, {-484, -1100}, {-484, -1012}, {-374, -924}, {-286, -902}},
    {{902, -990}, {858, -968}, {1034, -858}, {1210, -1078}, {1034, -1078}, {1188, -968}},
};
} // namespace

bool GetSmotherPoints(int action, int tick, SmotherPoint out[kSmotherPoints])
{
    if (action != KEEPER_RUSH_OUT_LEFT && action != KEEPER_RUSH_OUT_RIGHT)
        return false;
    // Keeps the column index within 0 to 5.
    if (tick < kSmotherFirstTick || tick > kSmotherLastTick)
        return false;
    const int sign = action == KEEPER_RUSH_OUT_LEFT ? 1 : -1;
    for (int p = 0; p < kSmotherPoints; ++p)
    {
        // Right action, tick 14: column 2 of the first point, {-1210, -1760}, comes out as {1210,
        // -1760}.
        const SmotherPoint& s = kLeft[p][tick - kSmotherFirstTick];
        out[p] = SmotherPoint{static_cast<int16_t>(sign * s.x), s.z};
    }
    return true;
}
