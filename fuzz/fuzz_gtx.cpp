// ".gtx" pictures: any bytes read as a paletted image, a 16-bit image and an alpha mask
// without reading outside the data; whatever loads is drawn in every transform, with and
// without key and alpha, onto a small target.
#include "app/CMemoryStream.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CImage16.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSurfaceImage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
void DrawAll(CGraphics& g, CImage& image)
{
    const int w = image.m_uWidth, h = image.m_uHeight;
    for (int t = 0; t < 8; ++t)
    {
        g.DrawRegion(image, 0, 0, w, h, t, -3, 5, t);
        g.DrawRegion(image, w / 3, h / 2, w - w / 3, h - h / 2, t, 20, -7, 0);
    }
    image.SetColorKey(0xF81F);
    g.m_uColor = 0x80FFFFFF;
    g.m_nBrightness = 5;
    g.DrawImage(image, 1, 1);
    g.m_uColor = 0xFF000000;
    g.DrawImage(image, 2, 2);
    g.m_nBrightness = 0;
    g.BlitSpan(0, 0x1800, 0, 0x0C00, image, reinterpret_cast<uint16_t*>(g.m_pTarget->m_pPixels), 0,
               32, 3);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    std::vector<uint16_t> pixels(32 * 24, 0);
    CSurfaceImage target(32, 24, 64, pixels.data());
    CGraphics g;
    g.SetTarget(&target);

    CMemoryStream s8(data, int32_t(size));
    CPalettedImage paletted(s8, "fuzz.gtx");
    if (!paletted.IsEmpty())
    {
        if (paletted.GetPaletteCount() < 1 || !paletted.GetPalette(0))
            std::abort();
        CMemoryStream mask(data, int32_t(size)); // a mask of its own size: always fits
        if (!paletted.LoadAlphaMap(mask, "fuzz_mask.gtx"))
            std::abort();
        DrawAll(g, paletted);
    }
    CMemoryStream s16(data, int32_t(size));
    CImage16 sixteen(s16, "fuzz16.gtx");
    if (!sixteen.IsEmpty())
        DrawAll(g, sixteen);
    return 0;
}
