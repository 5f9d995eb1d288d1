// Turning RGB565 pictures into 8-bit keyed ".gtx" files: index 0 is the key 0xF81F, the
// other colours share the remaining 255 entries.
#pragma once
#include "databuild/DataSet.h"
#include "databuild/GtxWriter.h"

#include <cstdint>
#include <vector>

// The palette for the pixels not keyed: every colour when there are at most 255 of them,
// else 255 colours cut from the colour space by median cut (each colour weighted by its
// pixel count). Entry 0 is the key.
GtxPalette ChooseKeyedPalette(const std::vector<uint16_t>& pixels,
                              const std::vector<uint8_t>& keyed);
// Index of the palette entry (1..) nearest to a colour.
uint8_t NearestEntry(const GtxPalette& palette, uint16_t colour);
// A whole keyed picture: keyed pixels take index 0, the others their nearest entry.
Bytes WriteKeyedGtx(int width, int height, const std::vector<uint16_t>& pixels,
                    const std::vector<uint8_t>& keyed);
