// Writers of ".gtx" pictures: 8-bit paletted (one or more palettes), 16-bit RGB565 or
// RGBA4444, and alpha masks.
#pragma once
#include "databuild/DataSet.h"

#include <cstdint>
#include <vector>

using GtxPalette = std::vector<uint16_t>; // 256 RGB565 entries (shorter ones are padded)

// width x height index bytes, row by row, after the palettes.
Bytes WriteGtxPaletted(int width, int height, const std::vector<GtxPalette>& palettes,
                       const std::vector<uint8_t>& indices);
// width x height values; type 0x8363 (RGB565, format 0x1907) or 0x8033 (RGBA4444, 0x1908).
Bytes WriteGtx16(int width, int height, uint16_t type, const std::vector<uint16_t>& pixels);
// An 8-bit mask: the bytes are opacities 0..255, with one grey-ramp palette.
Bytes WriteGtxMask(int width, int height, const std::vector<uint8_t>& alpha);
