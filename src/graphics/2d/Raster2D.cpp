/*
 * Draws straight into RGB565 memory: colour arithmetic at the bottom, then fills and lines, then
 * the blits. A blit routine takes its settings from BlitParams and either loops by itself or hands
 * a per-pixel lambda to ForEachPixel, which walks source and target. Callers choose a routine
 * through kBlitRoutines, while BlitAlphaMap8 stays outside that table and is called by name.
 * Pitches and steps arrive in bytes and are halved wherever a 16-bit pointer is moved.
 */
#include "graphics/2d/Raster2D.h"

#include <cstdlib>
#include <cstring>

uint16_t BlendRgb565Alpha(uint16_t d, uint16_t s, int a)
{
    int dr = d >> 11, dg = (d >> 5) & 0x3F, db = d & 0x1F;
    int sr = s >> 11, sg = (s >> 5) & 0x3F, sb = s & 0x1F;
    // Rounding down makes the two directions differ at a = 255: a field rising from 0 to 31 stops
    // at 31 * 255 >> 8 = 30, while one falling from 31 to 0 gets -31 and lands exactly.
    dr += ((sr - dr) * a) >> 8;
    dg += ((sg - dg) * a) >> 8;
    db += ((sb - db) * a) >> 8;
    return static_cast<uint16_t>(dr << 11 | dg << 5 | db);
}

uint16_t ArgbTo565(uint32_t c)
{
    return static_cast<uint16_t>(((c >> 19) & 0x1F) << 11 | ((c >> 10) & 0x3F) << 5 |
                                 ((c >> 3) & 0x1F));
}

uint16_t ApplyBrightness(uint16_t c, int b)
{
    // Red and blue are doubled to the 6-bit scale so that one formula serves all three channels.
    // Keep b within -16..16: 16 takes a channel to 63 and -16 to 0, and beyond that it can leave
    // its field. For example, v = 20 with b = 8 gives 20 + 43 * 8 / 16 = 41, which is stored as 20
    // in a 5-bit field.
    int ch[3] = {(c >> 11) * 2, (c >> 5) & 0x3F, (c & 0x1F) * 2};
    for (int& v : ch)
        v += b > 0 ? (63 - v) * b / 16 : v * b / 16;
    return static_cast<uint16_t>((ch[0] / 2) << 11 | ch[1] << 5 | ch[2] / 2);
}

void FillSolid16(uint16_t* pDst, int width, int height, int pitch, uint16_t color)
{
    uint8_t* row = reinterpret_cast<uint8_t*>(pDst);
    // Pairs need an aligned start, an even width so that no pixel is left over, and a pitch that
    // keeps every following row aligned too.
    bool bPairs =
        (reinterpret_cast<uintptr_t>(pDst) & 3) == 0 && (width & 1) == 0 && (pitch & 3) == 0;
    // Both halves hold the same colour, so byte order does not matter.
    uint32_t pair = uint32_t(color) | uint32_t(color) << 16;
    for (int y = 0; y < height; ++y, row += pitch)
    {
        uint16_t* d = reinterpret_cast<uint16_t*>(row);
        if (bPairs)
        {
            int n = width / 2;
            for (int i = 0; i < n; ++i)
                std::memcpy(d + 2 * i, &pair, 4);
        }
        else
        {
            for (int i = 0; i < width; ++i)
                d[i] = color;
        }
    }
}

void FillBlend16(uint16_t* pDst, int width, int height, int pitch, uint32_t argb, int a)
{
    int r8 = (argb >> 16) & 0xFF, g8 = (argb >> 8) & 0xFF, b8 = argb & 0xFF;
    // The source share is the same for every pixel, so it is computed once. The shift joins the 8
    // alpha bits with the reduction to field width: 8 + 3 for red and blue, 8 + 2 for green. The
    // top byte of argb is ignored; only a sets the opacity.
    int sr = (r8 * a) >> 11, sg = (g8 * a) >> 10, sb = (b8 * a) >> 11;
    int keep = 256 - a;
    uint8_t* row = reinterpret_cast<uint8_t*>(pDst);
    for (int y = 0; y < height; ++y, row += pitch)
    {
        uint16_t* d = reinterpret_cast<uint16_t*>(row);
        for (int i = 0; i < width; ++i)
        {
            int v = d[i];
            // With a in 0..256 the two shares stay within the field, so no carry reaches its
            // neighbour: a = 128 over red 31 with r8 = 255 gives 15 + 15 = 30.
            int r = ((v >> 11) * keep >> 8) + sr;
            int g = (((v >> 5) & 0x3F) * keep >> 8) + sg;
            int b = ((v & 0x1F) * keep >> 8) + sb;
            d[i] = static_cast<uint16_t>(r << 11 | g << 5 | b);
        }
    }
}

void LineRaster16(uint16_t* pStart, int dx, int dy, int pitch, uint16_t color)
{
    int ax = std::abs(dx), ay = std::abs(dy);
    int stepX = dx < 0 ? -1 : 1;
    // A row step counted in pixels, since it is added to a 16-bit pointer.
    int stepY = (dy < 0 ? -pitch : pitch) / 2;
    int major = ax >= ay ? ax : ay;
    int minor = ax >= ay ? ay : ax;
    int majorStep = ax >= ay ? stepX : stepY;
    int minorStep = ax >= ay ? stepY : stepX;
    // The error decides when the shorter axis moves along with the longer one. For dx = 4, dy = 2
    // it starts at 0, and the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
    int error = 2 * minor - major;
    uint16_t* d = pStart;
    for (int i = 0; i <= major; ++i)
    {
        *d = color;
        d += majorStep;
        if (error >= 0)
        {
            d += minorStep;
            error -= 2 * major;
        }
        error += 2 * minor;
    }
}

// Zero means inside. At most one vertical and one horizontal bit are set, so above and to the
// right gives 1 + 4 = 5; two points whose codes share a bit both lie beyond the same edge.
int OutCode(int x, int y, int w, int h)
{
    int code = y < 0 ? 1 : (y >= h ? 2 : 0);
    if (x >= w)
        code |= 4;
    else if (x < 0)
        code |= 8;
    return code;
}

namespace
{
// Runs op(dst, src, mapIndex) over every source pixel; src advances by srcBytes per pixel.
template <int SrcBytes, typename Op>
inline void ForEachPixel(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p, Op op)
{
    // The pixel step need not be one pixel: with nPixelStep equal to the target pitch and nRowStep
    // 2, a source row runs down a target column.
    const int step = p.nPixelStep / 2;
    const int rowStep = p.nRowStep / 2;
    uint16_t* dRow = reinterpret_cast<uint16_t*>(pDst);
    for (int y = 0; y < p.uHeight; ++y)
    {
        uint16_t* d = dRow;
        const uint8_t* s = pSrc + y * p.nSourcePitch;
        // The index passed to op counts one byte per pixel, so it matches the source offset only
        // for SrcBytes 1, as in BlitAlphaMap8, the one routine that uses it.
        for (int x = 0; x < p.uWidth; ++x, s += SrcBytes, d += step)
            op(d, s, y * p.nSourcePitch + x);
        dRow += rowStep;
    }
}

inline uint16_t Load16(const uint8_t* s)
{
    uint16_t v;
    // Copying the bytes avoids an unaligned or wrongly typed read through the byte pointer.
    std::memcpy(&v, s, 2);
    return v;
}

inline uint32_t Load32(const uint8_t* s)
{
    uint32_t v;
    std::memcpy(&v, s, 4);
    return v;
}

void PaletteCopy8(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    const int step = p.nPixelStep / 2;
    uint16_t* dRow = reinterpret_cast<uint16_t*>(pDst);
    const uint16_t* pal = p.pPalette;
    for (int y = 0; y < p.uHeight; ++y, dRow += p.nRowStep / 2)
    {
        uint16_t* d = dRow;
        const uint8_t* s = pSrc + y * p.nSourcePitch;
        int x = 0;
        // Four pixels per turn, with the remainder below: a width of 10 takes two turns and leaves
        // 2 pixels.
        for (; x + 4 <= p.uWidth; x += 4, s += 4)
        {
            d[0] = pal[s[0]];
            d[step] = pal[s[1]];
            d[2 * step] = pal[s[2]];
            d[3 * step] = pal[s[3]];
            d += 4 * step;
        }
        for (; x < p.uWidth; ++x, d += step)
            *d = pal[*s++];
    }
}

void PixelAlpha32(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    ForEachPixel<4>(pDst, pSrc, p,
                    [](uint16_t* d, const uint8_t* s, int)
                    {
                        // Opacity comes from the pixel's top byte alone; uAlpha and nKey are not
                        // consulted, which is why this routine fills both the plain and the keyed
                        // table slot.
                        uint32_t c = Load32(s);
                        *d = BlendRgb565Alpha(*d, ArgbTo565(c), c >> 24);
                    });
}

void Copy16(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    // Adjacent target pixels allow whole rows to be copied at once; source and target rows must
    // not overlap. Other steps go pixel by pixel.
    if (p.nPixelStep == 2)
    {
        for (int y = 0; y < p.uHeight; ++y)
            std::memcpy(pDst + y * p.nRowStep, pSrc + y * p.nSourcePitch, p.uWidth * 2);
        return;
    }
    ForEachPixel<2>(pDst, pSrc, p, [](uint16_t* d, const uint8_t* s, int) { *d = Load16(s); });
}

void KeyedPaletteCopy8(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    // The key is a colour, not a palette index: every palette entry holding that colour is left
    // out.
    const int key = p.nKey;
    const uint16_t* pal = p.pPalette;
    if (p.nBrightness == 0)
    {
        ForEachPixel<1>(pDst, pSrc, p,
                        [pal, key](uint16_t* d, const uint8_t* s, int)
                        {
                            uint16_t c = pal[*s];
                            if (c != key)
                                *d = c;
                        });
        return;
    }
    const int b = p.nBrightness;
    ForEachPixel<1>(pDst, pSrc, p,
                    [pal, key, b](uint16_t* d, const uint8_t* s, int)
                    {
                        uint16_t c = pal[*s];
                        // The test uses the colour before brightening, so a pixel whose adjusted
                        // colour happens to equal the key is still drawn.
                        if (c != key)
                            *d = ApplyBrightness(c, b);
                    });
}

void KeyedCopy16(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    const int key = p.nKey;
    ForEachPixel<2>(pDst, pSrc, p,
                    [key](uint16_t* d, const uint8_t* s, int)
                    {
                        uint16_t c = Load16(s);
                        if (c != key)
                            *d = c;
                    });
}

void PaletteBlend8(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    const uint16_t* pal = p.pPalette;
    const int a = p.uAlpha;
    ForEachPixel<1>(pDst, pSrc, p,
                    [pal, a](uint16_t* d, const uint8_t* s, int)
                    { *d = BlendRgb565Alpha(*d, pal[*s], a); });
}

void PixelAlphaTimesAlpha32(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    const int a = p.uAlpha;
    ForEachPixel<4>(pDst, pSrc, p,
                    [a](uint16_t* d, const uint8_t* s, int)
                    {
                        // The two opacities multiply: a = 128 with a pixel alpha of 255 gives
                        // 32640 >> 8 = 127.
                        uint32_t c = Load32(s);
                        *d = BlendRgb565Alpha(*d, ArgbTo565(c), (a * int(c >> 24)) >> 8);
                    });
}

void Blend16(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    const int a = p.uAlpha;
    ForEachPixel<2>(pDst, pSrc, p,
                    [a](uint16_t* d, const uint8_t* s, int)
                    { *d = BlendRgb565Alpha(*d, Load16(s), a); });
}

void KeyedPaletteBlend8(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    const uint16_t* pal = p.pPalette;
    const int a = p.uAlpha;
    const int key = p.nKey;
    ForEachPixel<1>(pDst, pSrc, p,
                    [pal, a, key](uint16_t* d, const uint8_t* s, int)
                    {
                        uint16_t c = pal[*s];
                        if (c != key)
                            *d = BlendRgb565Alpha(*d, c, a);
                    });
}

void KeyedBlend16(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    const int a = p.uAlpha;
    const int key = p.nKey;
    ForEachPixel<2>(pDst, pSrc, p,
                    [a, key](uint16_t* d, const uint8_t* s, int)
                    {
                        uint16_t c = Load16(s);
                        if (c != key)
                            *d = BlendRgb565Alpha(*d, c, a);
                    });
}
} // namespace

// The alpha map must have the layout of the source, one byte per pixel with the same pitch,
// because both are read at the same offset.
void BlitAlphaMap8(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p)
{
    const uint16_t* pal = p.pPalette;
    const uint8_t* map = p.pAlphaMap;
    const int b = p.nBrightness;
    ForEachPixel<1>(pDst, pSrc, p,
                    [pal, map, b](uint16_t* d, const uint8_t* s, int at)
                    {
                        int a = map[at];
                        // Leaving early also skips the brightness step, which would otherwise
                        // change target pixels the picture does not cover.
                        if (a == 0)
                            return;
                        // Brightness acts on the blended result, so the target's share changes
                        // too, whereas KeyedPaletteCopy8 adjusts the source colour alone.
                        uint16_t c = BlendRgb565Alpha(*d, pal[*s], a);
                        *d = b != 0 ? ApplyBrightness(c, b) : c;
                    });
}

// The order is part of the interface: source kind 0 palette, 1 32-bit, 2 16-bit, plus 3 for a key,
// plus 6 for alpha. Index 6 + 3 + 2 = 11 is therefore KeyedBlend16.
const BlitRoutine kBlitRoutines[12] = {PaletteCopy8,       PixelAlpha32,           Copy16,
                                       KeyedPaletteCopy8,  PixelAlpha32,           KeyedCopy16,
                                       PaletteBlend8,      PixelAlphaTimesAlpha32, Blend16,
                                       KeyedPaletteBlend8, PixelAlphaTimesAlpha32, KeyedBlend16};
