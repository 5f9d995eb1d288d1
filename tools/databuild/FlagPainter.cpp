/*
 * Turns flag shapes given in fractions of the flag into pixel shapes on a shared canvas. Bands,
 * stripes and crosses go through Rect, which rounds to whole pixels, while the round and slanted
 * shapes become polygons, discs or lines of the canvas. Shapes made of several layers paint them
 * from back to front, so a later layer hides parts of an earlier one. A painter covers a rectangle
 * of the canvas, which lets UnionFlag set up a second one for a part of the flag.
 */
#include "databuild/FlagPainter.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kPi = 3.14159265f;
} // namespace

// Rounds the edges rather than the size, so rectangles that share a fraction also share a pixel
// edge. Thirds of a height of 40 fall on 13 and 27, giving 13, 14 and 13 rows. Thin shapes keep at
// least one pixel.
void CFlagPainter::Rect(float x0, float y0, float x1, float y1, Rgb colour)
{
    int left = int(std::lround(X(x0))), right = int(std::lround(X(x1)));
    int top = int(std::lround(Y(y0))), bottom = int(std::lround(Y(y1)));
    right = std::max(right, left + 1);
    bottom = std::max(bottom, top + 1);
    m_canvas.FillRect(left, top, right - left, bottom - top, colour);
}

// Divides the flag by running sums of the weights. The colours are read in step with the weights,
// so there must be at least as many of them, and the total must not be 0.
void CFlagPainter::Bands(std::initializer_list<float> weights, std::initializer_list<Rgb> colours,
                         bool bVertical)
{
    float total = 0;
    for (float w : weights)
        total += w;
    float at = 0;
    auto c = colours.begin();
    for (float w : weights)
    {
        const float from = at / total, to = (at + w) / total;
        if (bVertical)
            Rect(from, 0, to, 1, *c++);
        else
            Rect(0, from, 1, to, *c++);
        at += w;
    }
}

void CFlagPainter::Stripes(int count, Rgb first, Rgb second)
{
    for (int i = 0; i < count; ++i)
        Rect(0, float(i) / float(count), 1, float(i + 1) / float(count), i % 2 ? second : first);
}

void CFlagPainter::Poly(std::initializer_list<PointF> points, Rgb colour)
{
    std::vector<PointF> scaled;
    for (const PointF& p : points)
        scaled.push_back({X(p.x), Y(p.y)});
    m_canvas.Polygon(scaled, colour);
}

void CFlagPainter::Disc(float cx, float cy, float radius, Rgb colour)
{
    m_canvas.Disc(X(cx), Y(cy), R(radius), colour);
}

// Alternates outer tips and inner corners, starting with a tip straight up. Five points give ten
// corners, 36 degrees apart.
void CFlagPainter::Star(float cx, float cy, float radius, Rgb colour, int points, float inner)
{
    std::vector<PointF> star;
    for (int k = 0; k < 2 * points; ++k)
    {
        const float a = -kPi / 2 + kPi * float(k) / float(points);
        const float r = R(radius) * (k % 2 ? inner : 1.0f);
        star.push_back({X(cx) + r * std::cos(a), Y(cy) + r * std::sin(a)});
    }
    m_canvas.Polygon(star, colour);
}

// The covering disc has 0.8 of the radius and is shifted by 0.3, so it reaches 1.1 radii to the
// right, past the first disc, and leaves the horns open.
void CFlagPainter::Crescent(float cx, float cy, float radius, Rgb colour, Rgb field)
{
    Disc(cx, cy, radius, colour);
    m_canvas.Disc(X(cx) + R(radius) * 0.3f, Y(cy), R(radius) * 0.8f, field);
}

void CFlagPainter::Cross(float cx, float thickness, Rgb colour)
{
    const float half = thickness / 2;
    // Thickness counts in flag heights. On a 60 x 40 flag 0.2 gives halfX = 0.067, so both bars
    // are 8 pixels thick.
    const float halfX = half * float(m_nHeight) / float(m_nWidth);
    Rect(cx - halfX, 0, cx + halfX, 1, colour);
    Rect(0, 0.5f - half, 1, 0.5f + half, colour);
}

void CFlagPainter::Saltire(float thickness, Rgb colour)
{
    const float t = R(thickness) / 2;
    const float w = float(m_nWidth), h = float(m_nHeight);
    const float len = std::hypot(w, h);
    // The offset is at right angles to the diagonal: for 40 x 30 and t = 5 it is (3, 4), whose
    // length is 5 again.
    const float ox = t * h / len, oy = t * w / len; // the band's half width across it
    const float x0 = float(m_nX), y0 = float(m_nY);
    m_canvas.Polygon({{x0 - ox, y0 + oy},
                      {x0 + ox, y0 - oy},
                      {x0 + w + ox, y0 + h - oy},
                      {x0 + w - ox, y0 + h + oy}},
                     colour);
    m_canvas.Polygon({{x0 + w - ox, y0 - oy},
                      {x0 + w + ox, y0 + oy},
                      {x0 + ox, y0 + h + oy},
                      {x0 - ox, y0 + h - oy}},
                     colour);
}

void CFlagPainter::Line(float x0, float y0, float x1, float y1, float width, Rgb colour)
{
    m_canvas.Line(X(x0), Y(y0), X(x1), Y(y1), R(width), colour);
}

void CFlagPainter::Sun(float cx, float cy, float radius, Rgb colour, int rays)
{
    for (int k = 0; k < rays; ++k)
    {
        const float a = 2 * kPi * float(k) / float(rays);
        // Half the angle of a ray's base. With 8 rays each base spans 22.5 of the 45 degrees
        // available, leaving gaps of the same size.
        const float b = a + kPi / float(rays) * 0.5f, c = a - kPi / float(rays) * 0.5f;
        const float r0 = R(radius) * 0.7f, r1 = R(radius) * 1.45f;
        m_canvas.Polygon({{X(cx) + r0 * std::cos(b), Y(cy) + r0 * std::sin(b)},
                          {X(cx) + r1 * std::cos(a), Y(cy) + r1 * std::sin(a)},
                          {X(cx) + r0 * std::cos(c), Y(cy) + r0 * std::sin(c)}},
                         colour);
    }
    // Comes last to hide the bases of the rays, which start inside it at 0.7 of the radius.
    Disc(cx, cy, radius, colour);
}

void CFlagPainter::Rays(float cx, float cy, int count, float spread, Rgb colour)
{
    // Longer than the diagonal, so rays from a centre inside the flag run past its edges.
    const float reach = float(m_nWidth + m_nHeight);
    for (int k = 0; k < count; ++k)
    {
        const float a = 2 * kPi * float(k) / float(count) - kPi / 2;
        m_canvas.Polygon(
            {{X(cx), Y(cy)},
             {X(cx) + reach * std::cos(a - spread), Y(cy) + reach * std::sin(a - spread)},
             {X(cx) + reach * std::cos(a + spread), Y(cy) + reach * std::sin(a + spread)}},
            colour);
    }
}

void CFlagPainter::HalfDisc(float cx, float cy, float radius, Rgb colour)
{
    std::vector<PointF> half;
    for (int k = 0; k <= 24; ++k)
    {
        // From half a turn to a full turn, which is the upper half as y grows downwards. The
        // polygon closes along the diameter.
        const float a = kPi + kPi * float(k) / 24.0f;
        half.push_back({X(cx) + R(radius) * std::cos(a), Y(cy) + R(radius) * std::sin(a)});
    }
    m_canvas.Polygon(half, colour);
}

void CFlagPainter::UnionFlag(float x0, float y0, float x1, float y1)
{
    using namespace FlagColour;
    // The new painter works on the same canvas. Its rectangle must be at least a pixel each way,
    // since Cross divides by the width.
    CFlagPainter inner(m_canvas, int(std::lround(X(x0))), int(std::lround(Y(y0))),
                       int(std::lround(X(x1) - X(x0))), int(std::lround(Y(y1) - Y(y0))));
    inner.Fill(kNavy);
    inner.Saltire(0.2f, kWhite);
    inner.Saltire(0.07f, kRed);
    // The upright cross covers the saltires where they meet, and its red bar leaves 0.07 of white
    // on each side.
    inner.Cross(0.5f, 0.34f, kWhite);
    inner.Cross(0.5f, 0.2f, kRed);
}

void CFlagPainter::Frame(Rgb colour)
{
    m_canvas.FillRect(m_nX, m_nY, m_nWidth, 1, colour);
    // The last row is at height - 1, so the frame stays inside the flag.
    m_canvas.FillRect(m_nX, m_nY + m_nHeight - 1, m_nWidth, 1, colour);
    m_canvas.FillRect(m_nX, m_nY, 1, m_nHeight, colour);
    m_canvas.FillRect(m_nX + m_nWidth - 1, m_nY, 1, m_nHeight, colour);
}
