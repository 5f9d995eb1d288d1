// A side wall of a goal net: 10 x 9 nodes, rows 1..8 and columns 1..7 move.
#pragma once
#include "match/CGoalNetPart.h"

class CGoalNetSide : public CGoalNetWall<10, 9>
{
public:
    using CGoalNetWall::CGoalNetWall;

    // Column from u past the goal line and row from the height v, both 1..7.
    void Hit(int32_t u, int32_t v, int32_t value) override;
};
