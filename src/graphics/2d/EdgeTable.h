// Per-row horizontal extent of a filled triangle.
#pragma once
#include <cstdint>

struct EdgePoint
{
    int x, y;
};

struct EdgeTable
{
    static constexpr int kMaxRows = 319;

    int nFirstRow;
    int nEndRow; // exclusive
    int16_t anMin[kMaxRows];
    int16_t anMax[kMaxRows];
};

// Rows max(top, clipTop) .. min(bottom, clipBottom); false unless that is 1..319 rows.
bool EdgeTableInit(EdgeTable& table, int top, int bottom, int clipTop, int clipBottom);
// Widens the rows the edge p-q spans (upper end inclusive, lower end exclusive).
void EdgeTableAddEdge(EdgeTable& table, EdgePoint p, EdgePoint q);
