/*
 * Turns six ratings into polygon corners and draws them over a hexagon. SetValues does the
 * arithmetic once and stores offsets from the centre, so Draw only adds the position and can be
 * called each frame or at several places. The values themselves are not kept.
 */
#include "frontend/CRadarChart.h"

#include "app/StringInGame.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"

const int CRadarChart::kDefaultLabels[kAxes] = {857, 855, 859, 858, 856, 860};

namespace
{
constexpr int kHexagon[CRadarChart::kAxes][2] = {{0, -22}, {19, -11}, {19, 11},
                                                 {0, 22},  {-19, 11}, {-19, -11}};
// 4.12 directions of the slanted axes 1, 2, 4, 5 (axes 0 and 3 are straight up and down).
constexpr int kAxisDirection[CRadarChart::kAxes][2] = {{0, -4096}, {3547, -2048}, {3547, 2047},
                                                       {0, 4096},  {-3547, 2048}, {-3547, -2047}};
constexpr int kLabelAnchor[CRadarChart::kAxes][2] = {{2, -32}, {25, -23}, {25, 14},
                                                     {2, 24},  {-25, 15}, {-25, -23}};
// A fifth of a pixel per point, with the 4.12 fraction divided out. A value of 100 on axis 1 gives
// x = 17 and y = -10, just inside the hexagon's corner at (19, -11).
constexpr float kScale = 0.2f / 4096.0f;
} // namespace

void CRadarChart::SetValues(const int values[kAxes], const int* pLabels)
{
    for (int k = 0; k < kAxes; ++k)
    {
        int x = 0, y = 0;
        // The vertical axes need no direction table: 100 becomes 20 of the hexagon's 22 pixels.
        // The cast cuts towards the centre.
        if (k == 0)
            y = static_cast<int>(static_cast<float>(-values[0]) * 0.2f);
        else if (k == 3)
            y = static_cast<int>(static_cast<float>(values[3]) * 0.2f);
        else
        {
            x = static_cast<int>(static_cast<float>(values[k] * kAxisDirection[k][0]) * kScale);
            y = static_cast<int>(static_cast<float>(values[k] * kAxisDirection[k][1]) * kScale);
        }
        m_anVertex[2 * k] = x;
        m_anVertex[2 * k + 1] = y;
    }
    // The first corner is repeated so that edge k can read corner k + 1 without wrapping the
    // index.
    m_anVertex[2 * kAxes] = m_anVertex[0];
    m_anVertex[2 * kAxes + 1] = m_anVertex[1];
    // Only the pointer is kept, so a caller's label table must outlive its use by Draw.
    m_pLabels = pLabels != nullptr ? pLabels : kDefaultLabels;
}

void CRadarChart::Draw(CGraphics& g, CFont* pFont, int x, int y) const
{
    g.m_uColor = 0xFF606060;
    for (int k = 0; k < kAxes; ++k)
    {
        const int* a = kHexagon[k];
        const int* b = kHexagon[(k + 1) % kAxes];
        g.FillTriangle(x, y, x + a[0], y + a[1], x + b[0], y + b[1]);
    }
    g.m_uColor = 0xFFE0E0E0;
    // The outline is drawn five times, in place and shifted one pixel along each diagonal, to make
    // it thicker. The orange fill comes afterwards and covers its inner side.
    static constexpr int kShifts[5][2] = {{0, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (int k = 0; k < kAxes; ++k)
        for (const auto& s : kShifts)
            g.DrawLine(x + m_anVertex[2 * k] + s[0], y + m_anVertex[2 * k + 1] + s[1],
                       x + m_anVertex[2 * k + 2] + s[0], y + m_anVertex[2 * k + 3] + s[1]);
    g.m_uColor = 0xFFE98000;
    for (int k = 0; k < kAxes; ++k)
        g.FillTriangle(x, y, x + m_anVertex[2 * k], y + m_anVertex[2 * k + 1],
                       x + m_anVertex[2 * k + 2], y + m_anVertex[2 * k + 3]);
    if (pFont != nullptr)
        for (int k = 0; k < kAxes; ++k)
            pFont->DrawStringIfShown(g, StringInGame::GetText(m_pLabels[k]), x + kLabelAnchor[k][0],
                                     y + kLabelAnchor[k][1], CFont::kHCenter | CFont::kTop);
    // The three lines join opposite corners, k and k + 3, and come last so that the axes stay
    // visible over the polygon.
    g.m_uColor = 0xFF606060;
    for (int k = 0; k < 3; ++k)
        g.DrawLine(x + kHexagon[k][0], y + kHexagon[k][1], x + kHexagon[k + 3][0],
                   y + kHexagon[k + 3][1]);
}
