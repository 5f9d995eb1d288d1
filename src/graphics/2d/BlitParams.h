// The parameter record of one pre-clipped blit and the form of every blit routine.
#pragma once
#include <cstdint>

struct BlitParams
{
    uint16_t uWidth;          // source pixels per row
    uint16_t uHeight;         // source rows
    uint16_t uAlpha;          // the colour's alpha 0..255 (translucent blits)
    int16_t nSourcePitch;     // bytes per source row
    int16_t nPixelStep;       // destination bytes per source pixel: +-2 or +-pitch
    int16_t nRowStep;         // destination bytes from one source row's output to the next
    const uint16_t* pPalette; // 256 RGB565 entries (8-bit sources)
    const uint8_t* pAlphaMap; // opacity of the first source pixel (alpha-map blits)
    int32_t nKey;             // the image's key colour
    int32_t nBrightness;      // -16..16
};

using BlitRoutine = void (*)(uint8_t* pDst, const uint8_t* pSrc, const BlitParams& p);
