// An 8-bit ".gtx" picture: one or more RGB565 palettes of 256 entries and one index
// byte per pixel; optionally an alpha map.
#pragma once
#include "graphics/2d/CImage.h"

#include <cstdint>
#include <vector>

class CPalettedImage : public CImage
{
public:
    CPalettedImage() : CImage(KIND_PALETTED, 8) {}
    // Reads a ".gtx" file from the stream (left open). A short or inconsistent file is
    // logged with szName and leaves the image empty (0 x 0, no palettes).
    CPalettedImage(CStream& stream, const char* szName);

    bool IsEmpty() const { return m_uWidth == 0 || m_uHeight == 0; }
    int GetPaletteCount() const { return m_uPaletteCount; }
    // Palette n (256 entries), or null when n is not a palette of the image.
    const uint16_t* GetPalette(int n) const;

    // Copies count RGB565 values into the first palette from entry first.
    void SetPalette(int first, const uint16_t* pColors, int count);
    // Entry 1 of the first palette := the RGB565 form of 0xRRGGBB.
    void SetColour1(uint32_t rgb);

    uint16_t m_uPaletteCount = 0;

private:
    std::vector<uint16_t> m_aPalettes; // palette count x 256
    std::vector<uint8_t> m_aIndices;
};
