// Inner loops of the 2D layer: pixel blends, fills, lines, the blit routines. They do
// no clipping; the caller has cut everything to the target.
#pragma once
#include "graphics/2d/BlitParams.h"

#include <cstdint>

// Blends RGB565 s over d per field: d + (s - d) * a / 256, rounded down; a 0..255.
uint16_t BlendRgb565Alpha(uint16_t d, uint16_t s, int a);
// 0xAARRGGBB reduced to RGB565 by truncation.
uint16_t ArgbTo565(uint32_t c);
// Brightens (b > 0) or darkens (b < 0) an RGB565 colour by b/16 in 6-bit channels.
uint16_t ApplyBrightness(uint16_t c, int b);

// pitch in bytes. FillSolid16 writes the RGB565 value, FillBlend16 blends 0xAARRGGBB with a.
void FillSolid16(uint16_t* pDst, int width, int height, int pitch, uint16_t color);
void FillBlend16(uint16_t* pDst, int width, int height, int pitch, uint32_t argb, int a);
// Bresenham line of max(|dx|, |dy|) + 1 pixels from pStart.
void LineRaster16(uint16_t* pStart, int dx, int dy, int pitch, uint16_t color);
// 1 above (y < 0), 2 below (y >= h), 4 right (x >= w), 8 left (x < 0).
int OutCode(int x, int y, int w, int h);

// The blit routines indexed as the graphics context's table (alpha, key, source kind).
extern const BlitRoutine kBlitRoutines[12];
void BlitAlphaMap8(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p);
