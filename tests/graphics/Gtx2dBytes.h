// Small ".gtx" files built in memory for the 2D tests.
#pragma once
#include <cstdint>
#include <vector>

// Writes six little-endian 16-bit header words, then paletteCount blocks of 256 entries, then the
// pixel bytes as given. Entries missing from palettes become zero, so an empty list still yields
// full-sized blocks; sizes are not checked against the pixels.
inline std::vector<uint8_t> GtxBytes(uint16_t format, int width, int height, int paletteCount,
                                     const std::vector<uint16_t>& palettes,
                                     const std::vector<uint8_t>& pixels)
{
    std::vector<uint8_t> out;
    auto put16 = [&out](uint32_t v)
    {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    put16(format);
    put16(format == 0x8B97 ? 0 : 0x8363);
    put16(width);
    put16(height);
    put16(paletteCount);
    put16(0);
    for (int i = 0; i < paletteCount * 256; ++i)
        put16(i < int(palettes.size()) ? palettes[i] : 0);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}
