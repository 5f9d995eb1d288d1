// The 2D context: draws pixels, lines, rectangles, circles, triangles and clipped,
// transformed image regions onto a 16-bit RGB565 target image.
#pragma once
#include "graphics/2d/BlitParams.h"
#include "graphics/2d/CGraphicsBase.h"
#include "graphics/2d/ClipLine.h"

#include <cstdint>

class CImage;

class CGraphics : public CGraphicsBase
{
public:
    // Image transforms of DrawRegion and Blit.
    enum Transform
    {
        TRANSFORM_NONE = 0,
        TRANSFORM_FLIP_V = 1,
        TRANSFORM_FLIP_H = 2,
        TRANSFORM_ROT180 = 3,
        TRANSFORM_TRANSPOSE = 4,
        TRANSFORM_ROT90 = 5,  // clockwise
        TRANSFORM_ROT270 = 6, // counter-clockwise
        TRANSFORM_ANTI_TRANSPOSE = 7
    };

    CGraphics();

    void SetTarget(CImage* pTarget);
    void SetClip(int x, int y, int w, int h);

    void DrawRegion(const CImage& image, int sx, int sy, int w, int h, int transform, int x, int y,
                    int palette);
    void DrawImage(const CImage& image, int x, int y);
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawRect(int x, int y, int w, int h);
    void FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3);

    uint16_t ToRGB565(uint32_t argb) override;
    uint32_t FromRGB565(uint16_t v) override;
    void PutPixel(int x, int y, uint16_t color) override;
    void Blit(const CImage& image, int sx, int sy, int w, int h, int transform, int dx, int dy,
              int palette) override;
    void FillRect(int x, int y, int w, int h) override;
    void DrawEllipse(int cx, int cy, int ry, int rx) override;
    void RasterLine(int x1, int y1, int x2, int y2) override;
    void DrawCircle(int cx, int cy, int r) override;
    void FillCircle(int cx, int cy, int r) override;
    void BlitSpan(int32_t u, int32_t du, int32_t v, int32_t dv, const CImage& image, uint16_t* pRow,
                  int x, int count, int paletteOffset) override;

    int16_t m_nClipX0 = 0, m_nClipY0 = 0, m_nClipX1 = 0, m_nClipY1 = 0; // x1, y1 exclusive
    int16_t m_nOriginX = 0, m_nOriginY = 0;
    uint32_t m_uColor = 0xFF000000; // 0xAARRGGBB
    CImage* m_pTarget = nullptr;
    int32_t m_nBrightness = 0; // -16..16
    BlitRoutine m_apBlitRoutines[12];

private:
    // The clip rectangle cut to the target; empty without a drawable target.
    ClipRect EffectiveClip() const;
    uint16_t* TargetPixel(int x, int y) const;
    // Fills a rectangle given in target coordinates, cut to the clip rectangle.
    void FillTargetRect(int x, int y, int w, int h);
    void PlotClipped(const ClipRect& clip, int x, int y, uint16_t color);
    // Plots (cx +- ax, cy +- ay) and (cx +- bx, cy +- by), clipped.
    void PlotMirrored(const ClipRect& clip, int cx, int cy, int ax, int ay, int bx, int by,
                      uint16_t color);
    // The outline of a circle, and with bFill its inside too.
    void PlotCircle(int cx, int cy, int r, bool bFill);
};
