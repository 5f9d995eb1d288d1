// Packing of 0..255 colour channels into the renderer's flat PackedColor.
#pragma once
#include "graphics/renderer/raster/RasterTypes.h"
#include <cstdint>

inline PackedColor PackColor(int32_t r, int32_t g, int32_t b, int32_t a)
{
    const uint32_t rgb = ((uint32_t(r) >> 3 & 0x1F) << 11) | ((uint32_t(g) >> 2 & 0x3F) << 5) |
                         (uint32_t(b) >> 3 & 0x1F);
    return rgb | ((uint32_t(a) >> 4 & 0xF) << 16);
}

// Packs the raw R, G, B, A bytes of a colour-array element (byte 0 red).
inline PackedColor PackColorBytes(uint32_t rgba)
{
    return PackColor(rgba & 0xFF, rgba >> 8 & 0xFF, rgba >> 16 & 0xFF, rgba >> 24);
}
