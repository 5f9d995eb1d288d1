// Small pieces the match HUD, the captions and the hint box share: the layout column of
// the display and a clip rectangle that holds for a scope.
#pragma once
#include "graphics/2d/CGraphics.h"

#include <cstdint>

class CApp;

// The display's layout column 0..3 (orientation 1 or any other, 2, 4, 8).
int HudLayoutColumn(const CApp* pApp);

// Clips the drawing to a rectangle until the end of the scope, then restores the clip.
class CScopedClip
{
public:
    CScopedClip(CGraphics& g, int x, int y, int w, int h)
        : m_g(g), m_saved{g.m_nClipX0, g.m_nClipY0, g.m_nClipX1, g.m_nClipY1}
    {
        g.SetClip(x, y, w, h);
    }
    ~CScopedClip()
    {
        m_g.m_nClipX0 = m_saved[0];
        m_g.m_nClipY0 = m_saved[1];
        m_g.m_nClipX1 = m_saved[2];
        m_g.m_nClipY1 = m_saved[3];
    }
    CScopedClip(const CScopedClip&) = delete;
    CScopedClip& operator=(const CScopedClip&) = delete;

private:
    CGraphics& m_g;
    int16_t m_saved[4];
};
