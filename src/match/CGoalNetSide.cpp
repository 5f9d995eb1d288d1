/*
 * Maps a hit behind the goal line to a side wall node, dropping others.
 */
#include "match/CGoalNetSide.h"

void CGoalNetSide::Hit(int32_t u, int32_t v, int32_t value)
{
    const int column = (u - kGoalLineX) / kNodeSpacing;
    const int row = (v + 2 * kNodeSpacing) / kNodeSpacing;
    if (column < 1 || column > 7 || row < 1 || row > 7)
        return;
    Strike(row, column, value, 2);
}
