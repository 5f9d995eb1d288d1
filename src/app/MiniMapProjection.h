// The projection of the formation mini-map, kept in the device object: shared by the menu's
// mini-map widget and the match HUD's line-up panel.
#pragma once
#include <cstdint>

struct MiniMapProjection
{
    int32_t m_nLeft, m_nTop, m_nWidth, m_nHeight; // the drawn picture
    int32_t m_nFarX, m_nFarY, m_nFarWidth;        // its far (top) edge
    int32_t m_nNearX, m_nNearY, m_nNearWidth;     // its near (bottom) edge
    int32_t m_nPointX, m_nPointY;                 // the last projected point
};

static_assert(sizeof(MiniMapProjection) == 12 * 4);
