#include "graphics/2d/CGraphics.h"

#include "graphics/2d/CImage.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/EdgeTable.h"
#include "graphics/2d/Raster2D.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace
{
enum Side
{
    SIDE_LEFT,
    SIDE_RIGHT,
    SIDE_TOP,
    SIDE_BOTTOM
};

// The source side each destination side (left, right, top, bottom) shows, per transform.
constexpr Side kSourceSideOf[8][4] = {
    {SIDE_LEFT, SIDE_RIGHT, SIDE_TOP, SIDE_BOTTOM}, {SIDE_LEFT, SIDE_RIGHT, SIDE_BOTTOM, SIDE_TOP},
    {SIDE_RIGHT, SIDE_LEFT, SIDE_TOP, SIDE_BOTTOM}, {SIDE_RIGHT, SIDE_LEFT, SIDE_BOTTOM, SIDE_TOP},
    {SIDE_TOP, SIDE_BOTTOM, SIDE_LEFT, SIDE_RIGHT}, {SIDE_BOTTOM, SIDE_TOP, SIDE_LEFT, SIDE_RIGHT},
    {SIDE_TOP, SIDE_BOTTOM, SIDE_RIGHT, SIDE_LEFT}, {SIDE_BOTTOM, SIDE_TOP, SIDE_RIGHT, SIDE_LEFT}};

struct Region
{
    int x, y, w, h;
};

void CutSource(Region& src, Side side, int n)
{
    if (side == SIDE_LEFT)
        src.x += n;
    if (side == SIDE_TOP)
        src.y += n;
    if (side == SIDE_LEFT || side == SIDE_RIGHT)
        src.w -= n;
    else
        src.h -= n;
}

bool IsDrawableTarget(const CImage* p)
{
    return p && p->m_pPixels && p->m_uBitsPerPixel == 16 && p->m_nPitch > 0 &&
           (p->m_nPitch & 1) == 0 && p->m_nPitch >= 2 * p->m_uWidth;
}

int16_t Clamp16(int v)
{
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}
} // namespace

CGraphics::CGraphics()
{
    std::copy(kBlitRoutines, kBlitRoutines + 12, m_apBlitRoutines);
}

void CGraphics::SetTarget(CImage* pTarget)
{
    m_pTarget = pTarget;
    m_nClipX0 = m_nClipY0 = 0;
    m_nClipX1 = pTarget ? static_cast<int16_t>(std::min<int>(pTarget->m_uWidth, 32767)) : 0;
    m_nClipY1 = pTarget ? static_cast<int16_t>(std::min<int>(pTarget->m_uHeight, 32767)) : 0;
    m_nOriginX = m_nOriginY = 0;
}

void CGraphics::SetClip(int x, int y, int w, int h)
{
    int16_t x0 = static_cast<int16_t>(x + m_nOriginX);
    int16_t y0 = static_cast<int16_t>(y + m_nOriginY);
    int16_t x1 = static_cast<int16_t>(x0 + w);
    int16_t y1 = static_cast<int16_t>(y0 + h);
    int width = m_pTarget ? m_pTarget->m_uWidth : 0;
    int height = m_pTarget ? m_pTarget->m_uHeight : 0;
    m_nClipX0 = std::max<int16_t>(x0, 0);
    m_nClipY0 = std::max<int16_t>(y0, 0);
    m_nClipX1 = static_cast<int16_t>(std::min<int>(x1, width));
    m_nClipY1 = static_cast<int16_t>(std::min<int>(y1, height));
}

ClipRect CGraphics::EffectiveClip() const
{
    if (!IsDrawableTarget(m_pTarget))
        return {0, 0, 0, 0};
    int x0 = std::max<int>(m_nClipX0, 0);
    int y0 = std::max<int>(m_nClipY0, 0);
    int x1 = std::min<int>(m_nClipX1, m_pTarget->m_uWidth);
    int y1 = std::min<int>(m_nClipY1, m_pTarget->m_uHeight);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

uint16_t* CGraphics::TargetPixel(int x, int y) const
{
    return reinterpret_cast<uint16_t*>(m_pTarget->m_pPixels + y * m_pTarget->m_nPitch) + x;
}

uint16_t CGraphics::ToRGB565(uint32_t c)
{
    return static_cast<uint16_t>(((c >> 16 & 0xFF) >> 3) << 11 | ((c >> 8 & 0xFF) >> 2) << 5 |
                                 (c & 0xFF) >> 3);
}

uint32_t CGraphics::FromRGB565(uint16_t v)
{
    return uint32_t(v >> 11) << 19 | uint32_t((v >> 5) & 0x3F) << 10 | uint32_t(v & 0x1F) << 3;
}

void CGraphics::PlotClipped(const ClipRect& c, int x, int y, uint16_t color)
{
    if (x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h)
        *TargetPixel(x, y) = color;
}

void CGraphics::PlotMirrored(const ClipRect& c, int cx, int cy, int ax, int ay, int bx, int by,
                             uint16_t color)
{
    const int px[8] = {cx + ax, cx - ax, cx + ax, cx - ax, cx + bx, cx - bx, cx + bx, cx - bx};
    const int py[8] = {cy + ay, cy + ay, cy - ay, cy - ay, cy + by, cy + by, cy - by, cy - by};
    for (int i = 0; i < 8; ++i)
        PlotClipped(c, px[i], py[i], color);
}

void CGraphics::PutPixel(int x, int y, uint16_t color)
{
    PlotClipped(EffectiveClip(), x + m_nOriginX, y + m_nOriginY, color);
}

void CGraphics::DrawRegion(const CImage& image, int sx, int sy, int w, int h, int transform, int x,
                           int y, int palette)
{
    if (transform < 0 || transform > 7 || w <= 0 || h <= 0)
        return;
    // A region reaching outside its image would read foreign memory.
    if (sx < 0 || sy < 0 || sx + w > image.m_uWidth || sy + h > image.m_uHeight)
        return;
    ClipRect clip = EffectiveClip();
    x += m_nOriginX;
    y += m_nOriginY;
    int dw = transform < 4 ? w : h;
    int dh = transform < 4 ? h : w;
    Region src = {sx, sy, w, h};
    const Side* sides = kSourceSideOf[transform];
    int cutLeft = clip.x - x;
    int cutRight = x + dw - (clip.x + clip.w);
    int cutTop = clip.y - y;
    int cutBottom = y + dh - (clip.y + clip.h);
    if (cutLeft > 0)
    {
        CutSource(src, sides[SIDE_LEFT], cutLeft);
        x = clip.x;
    }
    if (cutRight > 0)
        CutSource(src, sides[SIDE_RIGHT], cutRight);
    if (cutTop > 0)
    {
        CutSource(src, sides[SIDE_TOP], cutTop);
        y = clip.y;
    }
    if (cutBottom > 0)
        CutSource(src, sides[SIDE_BOTTOM], cutBottom);
    if (src.w <= 0 || src.h <= 0)
        return;
    Blit(image, src.x, src.y, src.w, src.h, transform, x, y, palette);
}

void CGraphics::DrawImage(const CImage& image, int x, int y)
{
    DrawRegion(image, 0, 0, image.m_uWidth, image.m_uHeight, 0, x, y, 0);
}

void CGraphics::Blit(const CImage& image, int sx, int sy, int w, int h, int transform, int x, int y,
                     int palette)
{
    if (!IsDrawableTarget(m_pTarget) || !image.m_pPixels || transform < 0 || transform > 7 ||
        w <= 0 || h <= 0)
        return;
    int dw = transform < 4 ? w : h;
    int dh = transform < 4 ? h : w;
    if (sx < 0 || sy < 0 || sx + w > image.m_uWidth || sy + h > image.m_uHeight || x < 0 || y < 0 ||
        x + dw > m_pTarget->m_uWidth || y + dh > m_pTarget->m_uHeight)
        return;

    int kind;
    int bytesPerPixel;
    BlitParams p = {};
    if (image.m_uKind == CImage::KIND_PALETTED)
    {
        const auto& paletted = static_cast<const CPalettedImage&>(image);
        p.pPalette = paletted.GetPalette(palette);
        if (!p.pPalette)
            p.pPalette = paletted.GetPalette(0);
        if (!p.pPalette)
            return;
        kind = 0;
        bytesPerPixel = 1;
    }
    else if (image.m_uBitsPerPixel == 32 || image.m_uBitsPerPixel == 16)
    {
        kind = image.m_uBitsPerPixel == 32 ? 1 : 2;
        bytesPerPixel = image.m_uBitsPerPixel / 8;
    }
    else
        return;

    const int pitch = m_pTarget->m_nPitch;
    const bool bRight = transform == 2 || transform == 3 || transform == 5 || transform == 7;
    const bool bBottom = transform == 1 || transform == 3 || transform == 6 || transform == 7;
    const int xStep = bRight ? -2 : 2;
    const int yStep = bBottom ? -pitch : pitch;
    uint8_t* dst = reinterpret_cast<uint8_t*>(
        TargetPixel(x + (bRight ? dw - 1 : 0), y + (bBottom ? dh - 1 : 0)));
    p.uWidth = static_cast<uint16_t>(w);
    p.uHeight = static_cast<uint16_t>(h);
    p.nSourcePitch = image.m_nPitch;
    p.nPixelStep = static_cast<int16_t>(transform < 4 ? xStep : yStep);
    p.nRowStep = static_cast<int16_t>(transform < 4 ? yStep : xStep);
    p.nKey = image.m_nKeyColor;
    p.nBrightness = m_nBrightness;
    const int sourceOffset = sy * image.m_nPitch + sx * bytesPerPixel;
    const uint8_t* src = image.m_pPixels + sourceOffset;

    if (kind == 0 && image.GetAlphaMap())
    {
        p.pAlphaMap = image.GetAlphaMap() + sourceOffset;
        BlitAlphaMap8(dst, src, p);
        return;
    }
    const int alpha = static_cast<int>(m_uColor >> 24);
    p.uAlpha = static_cast<uint16_t>(alpha);
    int index = (alpha != 255 ? 6 : 0) + (image.IsColorKeyOn() ? 3 : 0) + kind;
    m_apBlitRoutines[index](dst, src, p);
}

void CGraphics::FillTargetRect(int x, int y, int w, int h)
{
    ClipRect c = EffectiveClip();
    int x0 = std::max(x, c.x), y0 = std::max(y, c.y);
    int x1 = std::min(int64_t(x) + w, int64_t(c.x) + c.w);
    int y1 = std::min(int64_t(y) + h, int64_t(c.y) + c.h);
    if (x1 <= x0 || y1 <= y0)
        return;
    uint16_t* dst = TargetPixel(x0, y0);
    int alpha = static_cast<int>(m_uColor >> 24);
    if (alpha == 255)
        FillSolid16(dst, x1 - x0, y1 - y0, m_pTarget->m_nPitch, ToRGB565(m_uColor));
    else
        FillBlend16(dst, x1 - x0, y1 - y0, m_pTarget->m_nPitch, m_uColor, alpha);
}

void CGraphics::FillRect(int x, int y, int w, int h)
{
    FillTargetRect(x + m_nOriginX, y + m_nOriginY, w, h);
}

void CGraphics::RasterLine(int x1, int y1, int x2, int y2)
{
    ClipRect c = EffectiveClip();
    auto inside = [&c](int x, int y)
    { return x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h; };
    if (!inside(x1, y1) || !inside(x2, y2))
        return;
    LineRaster16(TargetPixel(x1, y1), x2 - x1, y2 - y1, m_pTarget->m_nPitch, ToRGB565(m_uColor));
}

void CGraphics::DrawLine(int x1, int y1, int x2, int y2)
{
    if ((m_uColor >> 24) != 255)
        return;
    ClipRect c = EffectiveClip();
    LineSegment line = {x1 + m_nOriginX, y1 + m_nOriginY, x2 + m_nOriginX, y2 + m_nOriginY};
    if (c.w > 0 && c.h > 0 && ClipLine(c, line))
        RasterLine(line.x1, line.y1, line.x2, line.y2);
}

void CGraphics::DrawRect(int x, int y, int w, int h)
{
    DrawLine(x, y, x + w, y);
    DrawLine(x, y + h, x + w, y + h);
    DrawLine(x, y, x, y + h);
    DrawLine(x + w, y, x + w, y + h);
}

void CGraphics::FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    EdgePoint pts[3] = {{Clamp16(x1 + m_nOriginX), Clamp16(y1 + m_nOriginY)},
                        {Clamp16(x2 + m_nOriginX), Clamp16(y2 + m_nOriginY)},
                        {Clamp16(x3 + m_nOriginX), Clamp16(y3 + m_nOriginY)}};
    ClipRect c = EffectiveClip();
    int top = std::min({pts[0].y, pts[1].y, pts[2].y});
    int bottom = std::max({pts[0].y, pts[1].y, pts[2].y});
    EdgeTable table;
    if (!EdgeTableInit(table, top, bottom, c.y, c.y + c.h))
        return;
    for (int i = 0; i < 3; ++i)
        EdgeTableAddEdge(table, pts[i], pts[(i + 1) % 3]);
    for (int row = table.nFirstRow; row < table.nEndRow; ++row)
    {
        int i = row - table.nFirstRow;
        if (table.anMin[i] <= table.anMax[i])
            FillTargetRect(table.anMin[i], row, table.anMax[i] - table.anMin[i], 1);
    }
    if ((m_uColor >> 24) != 255)
        return;
    for (int i = 0; i < 3; ++i)
    {
        LineSegment line = {pts[i].x, pts[i].y, pts[(i + 1) % 3].x, pts[(i + 1) % 3].y};
        if (ClipLine(c, line))
            RasterLine(line.x1, line.y1, line.x2, line.y2);
    }
}

void CGraphics::PlotCircle(int cx, int cy, int r, bool bFill)
{
    ClipRect c = EffectiveClip();
    if (c.w == 0 || c.h == 0 || r < 0)
        return;
    cx += m_nOriginX;
    cy += m_nOriginY;
    uint16_t color = ToRGB565(m_uColor);
    const int width = m_pTarget->m_uWidth, height = m_pTarget->m_uHeight;
    auto span = [&](int row, int xa, int xb)
    {
        if (row < 0 || row >= height)
            return;
        xa = std::max(xa, 0);
        xb = std::min(xb, width - 1);
        if (xa <= xb)
            FillSolid16(TargetPixel(xa, row), xb - xa + 1, 1, m_pTarget->m_nPitch, color);
    };
    int x = 0, y = r, d = 1 - r;
    while (x <= y)
    {
        PlotMirrored(c, cx, cy, x, y, y, x, color);
        if (bFill)
        {
            span(cy + y, cx - x, cx + x);
            span(cy - y, cx - x, cx + x);
            span(cy + x, cx - y, cx + y);
            span(cy - x, cx - y, cx + y);
        }
        if (d < 0)
            d += 2 * x + 3;
        else
        {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

void CGraphics::DrawCircle(int cx, int cy, int r)
{
    PlotCircle(cx, cy, r, false);
}

void CGraphics::FillCircle(int cx, int cy, int r)
{
    PlotCircle(cx, cy, r, true);
}

void CGraphics::DrawEllipse(int cx, int cy, int ry, int rx)
{
    ClipRect c = EffectiveClip();
    if (ry < 0 || c.w == 0 || c.h == 0)
        return;
    cx += m_nOriginX;
    cy += m_nOriginY;
    uint16_t color = ToRGB565(m_uColor);
    int ex = rx, ey = ry, d = 1 - rx;
    for (int j = 0; j <= ey; ++j)
    {
        PlotMirrored(c, cx, cy, j, ey, ex, j, color);
        if (d < 0)
            d += 2 * j + 3;
        else
        {
            d += 2 * j - 2 * ey + 5;
            --ex;
            --ey;
        }
    }
}

void CGraphics::BlitSpan(int32_t u, int32_t du, int32_t v, int32_t dv, const CImage& image,
                         uint16_t* pRow, int x, int count, int paletteOffset)
{
    if (!IsDrawableTarget(m_pTarget) || !pRow || !image.m_pPixels || x < 0 ||
        x + int64_t(count) > m_pTarget->m_uWidth)
        return;
    const int alpha = static_cast<int>(m_uColor >> 24);
    const uint16_t* palette = nullptr;
    int paletteEntries = 0;
    if (image.m_uKind == CImage::KIND_PALETTED)
    {
        const auto& paletted = static_cast<const CPalettedImage&>(image);
        palette = paletted.GetPalette(0);
        paletteEntries = paletted.GetPaletteCount() * 256;
        if (!palette)
            return;
    }
    else if (image.m_uBitsPerPixel != 32)
        return;
    uint16_t* d = pRow + x;
    for (int i = 0; i < count; ++i, ++d, u += du, v += dv)
    {
        int su = u >> 12, sv = v >> 12;
        if (su < 0 || sv < 0 || su >= image.m_uWidth || sv >= image.m_uHeight)
            continue;
        if (palette)
        {
            int index = image.m_pPixels[sv * image.m_nPitch + su];
            int entry = paletteOffset + index;
            if (index == image.m_nKeyColor || entry < 0 || entry >= paletteEntries)
                continue;
            *d = alpha == 255 ? palette[entry] : BlendRgb565Alpha(*d, palette[entry], alpha);
        }
        else
        {
            uint32_t c;
            std::memcpy(&c, image.m_pPixels + sv * image.m_nPitch + su * 4, 4);
            int a = int(c >> 24);
            if (alpha != 255)
                a = (a * alpha) >> 8;
            *d = BlendRgb565Alpha(*d, ArgbTo565(c), a);
        }
    }
}
