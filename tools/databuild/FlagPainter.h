// Drawing flags at any size: the flag's area is addressed in fractions of its width (x) and
// height (y); sizes of round shapes are fractions of its height. Band edges snap to whole
// pixels so that small flags stay crisp; stars, discs and diagonals are antialiased.
#pragma once
#include "databuild/CPictureCanvas.h"

#include <initializer_list>
#include <vector>

namespace FlagColour
{
constexpr Rgb kRed = {0.80f, 0.08f, 0.14f};
constexpr Rgb kBlue = {0.00f, 0.22f, 0.62f};
constexpr Rgb kNavy = {0.00f, 0.14f, 0.42f};
constexpr Rgb kLightBlue = {0.42f, 0.68f, 0.90f};
constexpr Rgb kGreen = {0.00f, 0.55f, 0.25f};
constexpr Rgb kDarkGreen = {0.00f, 0.38f, 0.18f};
constexpr Rgb kYellow = {1.00f, 0.82f, 0.00f};
constexpr Rgb kGold = {0.92f, 0.68f, 0.10f};
constexpr Rgb kWhite = {1.00f, 1.00f, 1.00f};
constexpr Rgb kBlack = {0.06f, 0.06f, 0.06f};
constexpr Rgb kOrange = {1.00f, 0.50f, 0.00f};
constexpr Rgb kMaroon = {0.55f, 0.10f, 0.20f};
constexpr Rgb kBrown = {0.55f, 0.35f, 0.15f};
constexpr Rgb kGrey = {0.60f, 0.60f, 0.62f};
} // namespace FlagColour

class CFlagPainter
{
public:
    CFlagPainter(CPictureCanvas& canvas, int x, int y, int width, int height)
        : m_canvas(canvas), m_nX(x), m_nY(y), m_nWidth(width), m_nHeight(height)
    {
    }

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    void Fill(Rgb colour) { Rect(0, 0, 1, 1, colour); }
    // A rectangle snapped to whole pixels (at least one pixel thick).
    void Rect(float x0, float y0, float x1, float y1, Rgb colour);
    // Horizontal or vertical bands of the given relative weights.
    void HBands(std::initializer_list<float> weights, std::initializer_list<Rgb> colours)
    {
        Bands(weights, colours, false);
    }
    void VBands(std::initializer_list<float> weights, std::initializer_list<Rgb> colours)
    {
        Bands(weights, colours, true);
    }
    // Even stripes alternating between two colours, from the top.
    void Stripes(int count, Rgb first, Rgb second);
    void Poly(std::initializer_list<PointF> points, Rgb colour);
    void Disc(float cx, float cy, float radius, Rgb colour);
    // A star of n points (5 by default) pointing up.
    void Star(float cx, float cy, float radius, Rgb colour, int points = 5, float inner = 0.4f);
    // A crescent opening to the right: a disc with a disc of the field colour cut out.
    void Crescent(float cx, float cy, float radius, Rgb colour, Rgb field);
    // A cross of bars thickness (fraction of the height) centred on (cx, 0.5).
    void Cross(float cx, float thickness, Rgb colour);
    // The two diagonals, thickness a fraction of the height.
    void Saltire(float thickness, Rgb colour);
    // A line between two points, width a fraction of the height.
    void Line(float x0, float y0, float x1, float y1, float width, Rgb colour);
    // Rays from (cx, cy) to beyond the flag's edge, widening by spread (radians).
    void Rays(float cx, float cy, int count, float spread, Rgb colour);
    // The upper half of a disc.
    void HalfDisc(float cx, float cy, float radius, Rgb colour);
    // Height over width: turns a length along y into the same length along x.
    float Aspect() const { return float(m_nHeight) / float(m_nWidth); }
    // A sun: a disc with rays.
    void Sun(float cx, float cy, float radius, Rgb colour, int rays);
    // The union flag in the area (x0, y0)-(x1, y1).
    void UnionFlag(float x0, float y0, float x1, float y1);
    // A one-pixel frame round the flag.
    void Frame(Rgb colour);

private:
    void Bands(std::initializer_list<float> weights, std::initializer_list<Rgb> colours,
               bool bVertical);
    float X(float fx) const { return float(m_nX) + fx * float(m_nWidth); }
    float Y(float fy) const { return float(m_nY) + fy * float(m_nHeight); }
    float R(float r) const { return r * float(m_nHeight); }

    CPictureCanvas& m_canvas;
    int m_nX, m_nY, m_nWidth, m_nHeight;
};
