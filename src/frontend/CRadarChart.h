// The six-axis rating chart of the team screens: a grey hexagon with an orange polygon whose
// corners stand for six values.
#pragma once
#include <cstdint>

class CFont;
class CGraphics;

class CRadarChart
{
public:
    static constexpr int kAxes = 6;
    static const int kDefaultLabels[kAxes];

    // The polygon of six values (axis 0 up, then clockwise) and the axis labels (null: the
    // default table).
    void SetValues(const int values[kAxes], const int* pLabels);
    // Centred on (x, y), the labels in the given font; leaves the colour changed.
    void Draw(CGraphics& g, CFont* pFont, int x, int y) const;

    int32_t m_anVertex[2 * (kAxes + 1)] = {}; // x, y pairs; the last repeats the first
    const int* m_pLabels = kDefaultLabels;
};
