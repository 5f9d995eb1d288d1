// One wall of a goal net: a grid of nodes whose displacements relax like a membrane.
// The outer rows and columns are fixed; the parts simulate their inner nodes.
#pragma once
#include "app/Types.h"
#include "game/PitchGeometry.h"
#include <cstdint>

class CGoalNet;

// Node values are 64-bit so that any hit, however hard, stays exact.
struct GoalNetNode
{
    int64_t nDisplacement = 0;
    int64_t nVelocity = 0;
    int64_t nForce = 0;
};

class CGoalNetPart
{
public:
    // Node spacing in simulation units (55 world units).
    static constexpr int32_t kNodeSpacing = 880;

    CGoalNetPart(CGoalNet* pNet, const Vec3& origin, GoalNetNode* pNodes, int rows, int columns);
    virtual ~CGoalNetPart() = default;
    CGoalNetPart(const CGoalNetPart&) = delete;
    CGoalNetPart& operator=(const CGoalNetPart&) = delete;

    virtual void GetPosition(Vec3& out) const { out = m_vOrigin; }
    virtual int IsFlagged() const { return m_bMoving; }
    virtual void SetFlag() { m_bMoving = 1; }
    virtual void ClearFlag() { m_bMoving = 0; }
    // One step of the membrane; returns the moving flag after it.
    virtual int Simulate() = 0;
    // One in-place smoothing pass over the velocities of the simulated nodes.
    virtual void Relax() = 0;
    // Sets the velocity of the node under (u, v), simulation units, and wakes the net.
    virtual void Hit(int32_t u, int32_t v, int32_t value) = 0;

    GoalNetNode& Node(int row, int column) { return m_pNodes[row * m_nColumns + column]; }
    const GoalNetNode& Node(int row, int column) const
    {
        return m_pNodes[row * m_nColumns + column];
    }
    int Rows() const { return m_nRows; }
    int Columns() const { return m_nColumns; }

    CGoalNet* m_pNet;
    Vec3 m_vOrigin;
    int32_t m_bMoving = 1;
    int64_t m_nMotionMask = 0; // the previous step's motion

protected:
    // Side and back walls: rows 1..lastRow and columns 1..lastColumn move, damped by 61/64.
    int SimulateWall(int lastRow, int lastColumn);
    // Smooths rows first..last, columns 1..lastColumn, left to right.
    void RelaxRange(int firstRow, int lastRow, int lastColumn);
    // Sets the node's velocity, relaxes the part passes times and wakes the net.
    void Strike(int row, int column, int64_t value, int passes);

private:
    GoalNetNode* m_pNodes;
    int m_nRows;
    int m_nColumns;
};

// A part over a grid of rows x columns nodes of its own.
template <int RowCount, int ColumnCount> class CGoalNetGrid : public CGoalNetPart
{
public:
    static constexpr int kRows = RowCount, kColumns = ColumnCount;

    CGoalNetGrid(CGoalNet* pNet, const Vec3& origin)
        : CGoalNetPart(pNet, origin, &m_aNodes[0][0], RowCount, ColumnCount)
    {
    }

private:
    GoalNetNode m_aNodes[RowCount][ColumnCount];
};

// A side or back wall: every node but the frame moves, damped by 61/64.
template <int RowCount, int ColumnCount>
class CGoalNetWall : public CGoalNetGrid<RowCount, ColumnCount>
{
public:
    using CGoalNetGrid<RowCount, ColumnCount>::CGoalNetGrid;

    int Simulate() override { return this->SimulateWall(RowCount - 2, ColumnCount - 2); }
    void Relax() override { this->RelaxRange(1, RowCount - 2, ColumnCount - 2); }
};
