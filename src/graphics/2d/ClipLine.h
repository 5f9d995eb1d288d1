// Cohen-Sutherland line clipping against a rectangle {x, y, w, h}.
#pragma once
#include <cstdint>

struct ClipRect
{
    int x, y, w, h;
};

struct LineSegment
{
    int x1, y1, x2, y2;
};

// True when a part of the line lies inside; the line is replaced by that part.
bool ClipLine(const ClipRect& rect, LineSegment& line);
