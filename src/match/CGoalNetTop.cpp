/*
 * Simulates the roof, which sags under a constant pull and has one free edge, and maps hits to its
 * nodes.
 */
#include "match/CGoalNetTop.h"
#include <initializer_list>

namespace
{
constexpr int kEdge = 8;
constexpr int kLastRow = 22;

// The roof's rule: towards the neighbours' mean, pulled down by 1, damped by 3/4.
void Settle(GoalNetNode& n, int64_t neighbours)
{
    const int64_t f = neighbours / 4 - n.nDisplacement - 1;
    // The two shifts keep 3/4 of the sum: f 8 and velocity 4 give 3 + 6 = 9.
    n.nVelocity = ((f + n.nVelocity) >> 2) + ((f + n.nVelocity) >> 1);
    n.nForce = f;
}
} // namespace

int CGoalNetTop::Simulate()
{
    for (int r = 1; r <= kLastRow; ++r)
        for (int c = 1; c <= kEdge; ++c)
            Node(r, c).nDisplacement += Node(r, c).nVelocity;
    int64_t mask = 0;
    for (int r = 1; r <= kLastRow; ++r)
    {
        for (int c = 1; c < kEdge; ++c)
        {
            Settle(Node(r, c), Node(r - 1, c).nDisplacement + Node(r + 1, c).nDisplacement +
                                   Node(r, c - 1).nDisplacement + Node(r, c + 1).nDisplacement);
            mask |= Node(r, c).nVelocity;
        }
        GoalNetNode& edge = Node(r, kEdge);
        // Nothing lies beyond the free edge, so the node's own displacement stands in for the
        // fourth neighbour.
        Settle(edge, edge.nDisplacement + Node(r - 1, kEdge).nDisplacement +
                         Node(r + 1, kEdge).nDisplacement + Node(r, kEdge - 1).nDisplacement);
    }
    // Clearing the velocity after Settle keeps these three hanging points from moving in the next
    // step.
    for (int r : {6, 12, 18})
        Node(r, kEdge).nVelocity = Node(r, kEdge).nForce = 0;
    // The edge column is left out of the mask, so its motion alone cannot keep the roof awake.
    if (mask == 0 && m_nMotionMask == 0)
        ClearFlag();
    m_nMotionMask = mask;
    return IsFlagged();
}

void CGoalNetTop::Hit(int32_t u, int32_t v, int32_t value)
{
    const int column = (u - kGoalLineX) / kNodeSpacing;
    const int row = v / kNodeSpacing + 12;
    if (column < 1 || column > 7 || row < 1 || row > kLastRow)
        return;
    Strike(row, column, value, 2);
}
