// The back wall of a goal net: 24 x 10 nodes, rows 1..22 and columns 1..8 move.
#pragma once
#include "match/CGoalNetPart.h"

class CGoalNetBack : public CGoalNetPart
{
public:
    static constexpr int kRows = 24, kColumns = 10;
    static constexpr int32_t kMaxHit = 1280;

    CGoalNetBack(CGoalNet* pNet, const Vec3& origin)
        : CGoalNetPart(pNet, origin, &m_aNodes[0][0], kRows, kColumns)
    {
    }

    int Simulate() override { return SimulateWall(kRows - 2, kColumns - 2); }
    void Relax() override { RelaxRange(1, kRows - 2, kColumns - 2); }
    // Column from the height u, row from v across the goal; the value is held to +-1280.
    void Hit(int32_t u, int32_t v, int32_t value) override;

private:
    GoalNetNode m_aNodes[kRows][kColumns];
};
