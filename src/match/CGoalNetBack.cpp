/*
 * Maps a hit's height and position across the goal to an inner node, ignoring the frame.
 */
#include "match/CGoalNetBack.h"
#include <algorithm>

void CGoalNetBack::Hit(int32_t u, int32_t v, int32_t value)
{
    const int column = (u + 2 * kNodeSpacing) / kNodeSpacing;
    const int row = v / kNodeSpacing + 12;
    if (column < 1 || column > 8 || row < 1 || row > 22)
        return;
    Strike(row, column, std::clamp(value, -kMaxHit, kMaxHit), 5);
}
