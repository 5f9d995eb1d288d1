/*
 * Draws antialiased shapes by measuring how far each pixel's centre lies from a rounded
 * rectangle's edge. DrawPanel and DrawOutline turn that distance into a blend weight, while
 * DrawArrow leaves its triangles to the canvas.
 */
#include "databuild/UiShapes.h"

#include <algorithm>
#include <cmath>

namespace
{
// Signed distance from (px, py) to the rounded rectangle (negative inside).
float RoundedDistance(float px, float py, float x, float y, float w, float h, float radius,
                      int roundCorners)
{
    const float cx = x + w / 2, cy = y + h / 2;
    const float dx = std::fabs(px - cx) - w / 2, dy = std::fabs(py - cy) - h / 2;
    // Bit 0 is the right half and bit 1 the lower half, matching the bit order of roundCorners.
    const int corner = (px < cx ? 0 : 1) | (py < cy ? 0 : 2);
    const float r = (roundCorners >> corner) & 1 ? radius : 0.0f;
    // Measures from the corner circle's centre. In a 10 x 10 box at the origin with radius 4, the
    // pixel centre (0.5, 0.5) gives q = 3.5 on both axes and a distance of about 4.95 - 4 = 0.95,
    // so it stays unpainted. With a square corner the distance is -0.5 and the pixel is fully
    // covered.
    const float qx = dx + r, qy = dy + r;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}
} // namespace

Rgb Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void DrawPanel(CPictureCanvas& c, float x, float y, float w, float h, const PanelStyle& style,
               int roundCorners)
{
    for (int py = int(y); py < int(std::ceil(y + h)); ++py)
        for (int px = int(x); px < int(std::ceil(x + w)); ++px)
        {
            const float d = RoundedDistance(float(px) + 0.5f, float(py) + 0.5f, x, y, w, h,
                                            style.radius, roundCorners);
            // Coverage falls from 1 to 0 across the pixel centred on the edge; a distance of 0
            // gives half.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0)
                continue;
            const float t = h > 1 ? (float(py) + 0.5f - y) / h : 0.0f;
            const Rgb fill = Mix(style.top, style.bottom, t);
            // With a border of width 1, a distance of -0.5 is all border and -1.5 all fill.
            const float edge = std::clamp(d + style.borderWidth + 0.5f, 0.0f, 1.0f);
            c.Blend(px, py, Mix(fill, style.border, edge), cover);
        }
}

void DrawOutline(CPictureCanvas& c, float x, float y, float w, float h, float radius, float width,
                 Rgb colour)
{
    for (int py = int(y); py < int(std::ceil(y + h)); ++py)
        for (int px = int(x); px < int(std::ceil(x + w)); ++px)
        {
            const float d =
                RoundedDistance(float(px) + 0.5f, float(py) + 0.5f, x, y, w, h, radius, 15);
            // The first factor fades the outer edge, the second the inner one, leaving only the
            // ring between them.
            const float cover =
                std::clamp(0.5f - d, 0.0f, 1.0f) * std::clamp(d + width + 0.5f, 0.0f, 1.0f);
            if (cover > 0)
                c.Blend(px, py, colour, cover);
        }
}

void DrawArrow(CPictureCanvas& c, float x, float y, float w, float h, int direction, Rgb fill,
               Rgb outline)
{
    auto points = [&](float inset) -> std::vector<PointF>
    {
        const float x0 = x + inset, y0 = y + inset, x1 = x + w - inset, y1 = y + h - inset;
        switch (direction)
        {
        case 0:
            return {{(x0 + x1) / 2, y0}, {x1, y1}, {x0, y1}};
        case 1:
            return {{x0, y0}, {x1, y0}, {(x0 + x1) / 2, y1}};
        case 2:
            return {{x1, y0}, {x1, y1}, {x0, (y0 + y1) / 2}};
        default:
            return {{x0, y0}, {x1, (y0 + y1) / 2}, {x0, y1}};
        }
    };
    // The order matters: the smaller fill covers the middle of the outline triangle and leaves its
    // rim showing.
    c.Polygon(points(0.0f), outline);
    c.Polygon(points(1.2f), fill);
}
