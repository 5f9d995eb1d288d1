// The back wall of a goal net: 24 x 10 nodes, rows 1..22 and columns 1..8 move.
#pragma once
#include "match/CGoalNetPart.h"

class CGoalNetBack : public CGoalNetWall<24, 10>
{
public:
    static constexpr int32_t kMaxHit = 1280;

    using CGoalNetWall::CGoalNetWall;

    // Column from the height u, row from v across the goal; the value is held to +-1280.
    void Hit(int32_t u, int32_t v, int32_t value) override;
};
