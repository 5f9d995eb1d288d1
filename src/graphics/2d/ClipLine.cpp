/*
 * Shortens a line to a rectangle by moving one outside end at a time onto an edge it lies beyond,
 * then classifying that end again. It stops when both ends are inside or both lie beyond the same
 * edge.
 */
#include "graphics/2d/ClipLine.h"

#include "graphics/2d/Raster2D.h"

namespace
{
// a + (b - a) * num / den, truncated toward zero, without overflow.
int Interpolate(int a, int b, int64_t num, int64_t den)
{
    return a + static_cast<int>((int64_t(b) - a) * num / den);
}
} // namespace

bool ClipLine(const ClipRect& r, LineSegment& l)
{
    auto code = [&r](int x, int y) { return OutCode(x - r.x, y - r.y, r.w, r.h); };
    int c1 = code(l.x1, l.y1);
    int c2 = code(l.x2, l.y2);
    // Every move settles one edge for good; a few rounds always suffice.
    for (int round = 0; round < 8; ++round)
    {
        if ((c1 | c2) == 0)
            return true;
        if ((c1 & c2) != 0)
            return false;
        bool bFirst = c1 != 0;
        int c = bFirst ? c1 : c2;
        int& x = bFirst ? l.x1 : l.x2;
        int& y = bFirst ? l.y1 : l.y2;
        int ox = bFirst ? l.x2 : l.x1;
        int oy = bFirst ? l.y2 : l.y1;
        if (c & 1)
        {
            // The divisor cannot be 0: the ends share no outside bit, so the other end is not
            // above this edge. From (0,-10) to (20,10) with the top at 0, x becomes 20 * 10 / 20 =
            // 10.
            x = Interpolate(x, ox, r.y - y, int64_t(oy) - y);
            y = r.y;
        }
        else if (c & 2)
        {
            x = Interpolate(x, ox, r.y + r.h - y, int64_t(oy) - y);
            y = r.y + r.h - 1;
        }
        else if (c & 4)
        {
            y = Interpolate(y, oy, r.x + r.w - x, int64_t(ox) - x);
            x = r.x + r.w - 1;
        }
        else
        {
            y = Interpolate(y, oy, r.x - x, int64_t(ox) - x);
            x = r.x;
        }
        (bFirst ? c1 : c2) = code(x, y);
    }
    return false;
}
