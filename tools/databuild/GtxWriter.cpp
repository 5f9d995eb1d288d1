/*
 * Writes a picture as a header of six 16-bit fields, then its palettes, then the pixels. Masks go
 * through the paletted writer with a grey ramp. Pixel counts are not compared with width x height,
 * so callers must pass matching sizes.
 */
#include "databuild/GtxWriter.h"

#include "databuild/PutBytes.h"
#include "graphics/2d/GtxHeader.h"

namespace
{
void PutHeader(Bytes& out, uint16_t format, uint16_t type, int width, int height,
               size_t paletteCount)
{
    PutU16(out, format);
    PutU16(out, type);
    PutU16(out, static_cast<uint32_t>(width));
    PutU16(out, static_cast<uint32_t>(height));
    PutU16(out, static_cast<uint32_t>(paletteCount));
    PutU16(out, 0);
}
} // namespace

Bytes WriteGtxPaletted(int width, int height, const std::vector<GtxPalette>& palettes,
                       const std::vector<uint8_t>& indices)
{
    Bytes out;
    PutHeader(out, kGtxFormatPaletted, 0, width, height, palettes.size());
    // Every palette takes exactly 256 entries: shorter ones end in zeros, longer ones are cut.
    for (const GtxPalette& palette : palettes)
        for (size_t i = 0; i < 256; ++i)
            PutU16(out, i < palette.size() ? palette[i] : 0);
    out.insert(out.end(), indices.begin(), indices.end());
    return out;
}

Bytes WriteGtx16(int width, int height, uint16_t type, const std::vector<uint16_t>& pixels)
{
    Bytes out;
    // Any type but RGBA4444 gets the RGB format.
    uint16_t format = type == kGtxTypeRgba4444 ? kGtxFormatRgba : kGtxFormatRgb;
    PutHeader(out, format, type, width, height, 0);
    for (uint16_t v : pixels)
        PutU16(out, v);
    return out;
}

Bytes WriteGtxMask(int width, int height, const std::vector<uint8_t>& alpha)
{
    GtxPalette grey(256);
    // Opacity 200 becomes red 25, green 50, blue 25.
    for (int i = 0; i < 256; ++i)
        grey[i] = static_cast<uint16_t>((i >> 3) << 11 | (i >> 2) << 5 | (i >> 3));
    return WriteGtxPaletted(width, height, {grey}, alpha);
}
