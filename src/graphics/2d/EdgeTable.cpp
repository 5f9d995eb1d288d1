/*
 * Records the smallest and largest x that a shape's edges reach in each row, for filling between
 * them. EdgeTableInit must run first; edges can then be added in any order.
 */
#include "graphics/2d/EdgeTable.h"

#include "app/FixedMath.h"

#include <algorithm>

bool EdgeTableInit(EdgeTable& t, int top, int bottom, int clipTop, int clipBottom)
{
    t.nFirstRow = std::max(top, clipTop);
    t.nEndRow = std::min(bottom, clipBottom);
    int rows = t.nEndRow - t.nFirstRow;
    if (rows < 1 || rows > EdgeTable::kMaxRows)
        return false;
    // The extremes start inverted, so any edge replaces them and a row without edges keeps min
    // above max.
    std::fill(t.anMin, t.anMin + rows, int16_t(0x7FFF));
    std::fill(t.anMax, t.anMax + rows, int16_t(-32768));
    return true;
}

void EdgeTableAddEdge(EdgeTable& t, EdgePoint p, EdgePoint q)
{
    // Edges run downwards and exclude their lower row, so horizontal edges add nothing and dy is
    // positive below.
    EdgePoint upper = q.y < p.y ? q : p;
    EdgePoint lower = q.y < p.y ? p : q;
    int first = std::max(upper.y, t.nFirstRow);
    int end = std::min(lower.y, t.nEndRow);
    if (first >= end)
        return;
    int dx = lower.x - upper.x;
    int dy = lower.y - upper.y;
    // x = upper x + ceil((row - upper y) dx / dy), then stepped exactly.
    int32_t step, stepRem;
    FloorDivMod(dx, dy, step, stepRem);
    // ceil(a / dy) = -floor(-a / dy), in 64 bits: far corners may lie off the 16-bit range.
    int64_t a = int64_t(first - upper.y) * dx;
    int64_t q0 = -a / dy;
    int64_t r0 = -a % dy;
    if (r0 < 0)
    {
        r0 += dy;
        q0 -= 1;
    }
    // For dx 10 and dy 4, row 1 lies at 2.5: q0 is -3 and r0 is 2, giving x 3 and rem 2.
    int x = static_cast<int>(upper.x - q0);
    int rem = static_cast<int>(r0); // (x - exact x) * dy, 0..dy-1
    for (int row = first; row < end; ++row)
    {
        int i = row - t.nFirstRow;
        int16_t xs = static_cast<int16_t>(std::clamp(x, -32768, 32767));
        t.anMin[i] = std::min(t.anMin[i], xs);
        t.anMax[i] = std::max(t.anMax[i], xs);
        x += step;
        rem -= stepRem;
        // A negative remainder means x fell below the exact edge, so it is rounded up by one.
        if (rem < 0)
        {
            rem += dy;
            x += 1;
        }
    }
}
