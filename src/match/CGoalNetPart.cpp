/*
 * Holds the membrane step of the side and back walls and the strike that sets a part moving.
 * Strike plants a velocity, spreads it with the part's own Relax and wakes both part and net.
 */
#include "match/CGoalNetPart.h"
#include "match/CGoalNet.h"

CGoalNetPart::CGoalNetPart(CGoalNet* pNet, const Vec3& origin, GoalNetNode* pNodes, int rows,
                           int columns)
    : m_pNet(pNet), m_vOrigin(origin), m_pNodes(pNodes), m_nRows(rows), m_nColumns(columns)
{
}

int CGoalNetPart::SimulateWall(int lastRow, int lastColumn)
{
    // Every node moves before any force is computed, so all forces see the same moment.
    for (int r = 1; r <= lastRow; ++r)
        for (int c = 1; c <= lastColumn; ++c)
            Node(r, c).nDisplacement += Node(r, c).nVelocity;
    int64_t mask = 0;
    for (int r = 1; r <= lastRow; ++r)
    {
        for (int c = 1; c <= lastColumn; ++c)
        {
            GoalNetNode& n = Node(r, c);
            const int64_t f = Node(r - 1, c).nDisplacement + Node(r + 1, c).nDisplacement +
                              Node(r, c - 1).nDisplacement + Node(r, c + 1).nDisplacement -
                              4 * n.nDisplacement;
            n.nForce = f * 16384;
            const int64_t s = n.nVelocity * 65536 + f * 16384;
            // The shifts add up to 61/64 without a division: velocity 100 with no force becomes
            // 95.
            n.nVelocity = ((s >> 6) + (s >> 4) + (s >> 3) + (s >> 2) + (s >> 1)) >> 16;
            mask |= n.nVelocity < 0 ? -n.nVelocity : n.nVelocity;
        }
    }
    // The OR of magnitudes is at most 3 only if each one is; two such steps in a row stop the
    // wall.
    if ((mask | m_nMotionMask) <= 3)
        ClearFlag();
    m_nMotionMask = mask;
    return IsFlagged();
}

void CGoalNetPart::RelaxRange(int firstRow, int lastRow, int lastColumn)
{
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 1; c <= lastColumn; ++c)
            Node(r, c).nVelocity = (Node(r - 1, c).nVelocity + Node(r + 1, c).nVelocity +
                                    Node(r, c - 1).nVelocity + Node(r, c + 1).nVelocity) >>
                                   2;
}

void CGoalNetPart::Strike(int row, int column, int64_t value, int passes)
{
    Node(row, column).nVelocity = value;
    for (int i = 0; i < passes; ++i)
        Relax();
    SetFlag();
    if (m_pNet)
        m_pNet->m_bActive = 1;
}
