// The drawing interface of a 2D context; CGraphics implements it for RGB565 targets.
#pragma once
#include <cstdint>

class CImage;

class CGraphicsBase
{
public:
    virtual ~CGraphicsBase() = default;
    virtual uint16_t ToRGB565(uint32_t argb) = 0;
    virtual uint32_t FromRGB565(uint16_t v) = 0;
    virtual void PutPixel(int x, int y, uint16_t color) = 0;
    virtual void Blit(const CImage& image, int sx, int sy, int w, int h, int transform, int dx,
                      int dy, int palette) = 0;
    virtual void FillRect(int x, int y, int w, int h) = 0;
    virtual void DrawEllipse(int cx, int cy, int ry, int rx) = 0;
    virtual void RasterLine(int x1, int y1, int x2, int y2) = 0;
    virtual void DrawCircle(int cx, int cy, int r) = 0;
    virtual void FillCircle(int cx, int cy, int r) = 0;
    virtual void BlitSpan(int32_t u, int32_t du, int32_t v, int32_t dv, const CImage& image,
                          uint16_t* pRow, int x, int count, int paletteOffset) = 0;
};
