// The roof of a goal net: 24 x 9 nodes, rows 1..22 and columns 1..7 move, and the free
// edge column 8, which hangs at rows 6, 12 and 18. A constant pull makes it sag.
#pragma once
#include "match/CGoalNetPart.h"

class CGoalNetTop : public CGoalNetGrid<24, 9>
{
public:
    using CGoalNetGrid::CGoalNetGrid;

    int Simulate() override;
    void Relax() override { RelaxRange(1, kRows - 2, kColumns - 2); }
    // Column from u past the goal line (1..7), row from v across the goal (1..22).
    void Hit(int32_t u, int32_t v, int32_t value) override;
};
