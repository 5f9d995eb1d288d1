#include "databuild/GtxWriter.h"

#include "graphics/2d/GtxHeader.h"

namespace
{
void Put16(Bytes& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutHeader(Bytes& out, uint16_t format, uint16_t type, int width, int height,
               size_t paletteCount)
{
    Put16(out, format);
    Put16(out, type);
    Put16(out, static_cast<uint32_t>(width));
    Put16(out, static_cast<uint32_t>(height));
    Put16(out, static_cast<uint32_t>(paletteCount));
    Put16(out, 0);
}
} // namespace

Bytes WriteGtxPaletted(int width, int height, const std::vector<GtxPalette>& palettes,
                       const std::vector<uint8_t>& indices)
{
    Bytes out;
    PutHeader(out, kGtxFormatPaletted, 0, width, height, palettes.size());
    for (const GtxPalette& palette : palettes)
        for (size_t i = 0; i < 256; ++i)
            Put16(out, i < palette.size() ? palette[i] : 0);
    out.insert(out.end(), indices.begin(), indices.end());
    return out;
}

Bytes WriteGtx16(int width, int height, uint16_t type, const std::vector<uint16_t>& pixels)
{
    Bytes out;
    uint16_t format = type == kGtxTypeRgba4444 ? kGtxFormatRgba : kGtxFormatRgb;
    PutHeader(out, format, type, width, height, 0);
    for (uint16_t v : pixels)
        Put16(out, v);
    return out;
}

Bytes WriteGtxMask(int width, int height, const std::vector<uint8_t>& alpha)
{
    GtxPalette grey(256);
    for (int i = 0; i < 256; ++i)
        grey[i] = static_cast<uint16_t>((i >> 3) << 11 | (i >> 2) << 5 | (i >> 3));
    return WriteGtxPaletted(width, height, {grey}, alpha);
}
