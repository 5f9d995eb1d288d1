// A side wall of a goal net: 10 x 9 nodes, rows 1..8 and columns 1..7 move.
#pragma once
#include "match/CGoalNetPart.h"

class CGoalNetSide : public CGoalNetPart
{
public:
    static constexpr int kRows = 10, kColumns = 9;

    CGoalNetSide(CGoalNet* pNet, const Vec3& origin)
        : CGoalNetPart(pNet, origin, &m_aNodes[0][0], kRows, kColumns)
    {
    }

    int Simulate() override { return SimulateWall(kRows - 2, kColumns - 2); }
    void Relax() override { RelaxRange(1, kRows - 2, kColumns - 2); }
    // Column from u past the goal line and row from the height v, both 1..7.
    void Hit(int32_t u, int32_t v, int32_t value) override;

private:
    GoalNetNode m_aNodes[kRows][kColumns];
};
