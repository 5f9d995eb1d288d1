// A 16-bit ".gtx" picture (RGB565 or RGBA4444 values) that owns its pixels.
#pragma once
#include "graphics/2d/CImage.h"

#include <cstdint>
#include <vector>

class CImage16 : public CImage
{
public:
    CImage16() : CImage(KIND_OWN16, 16) {}
    // Reads a ".gtx" file from the stream (left open). A short or inconsistent file is
    // logged with szName and leaves the image empty.
    CImage16(CStream& stream, const char* szName);

    bool IsEmpty() const { return m_uWidth == 0 || m_uHeight == 0; }
    uint16_t* GetPixels16() const { return reinterpret_cast<uint16_t*>(m_pPixels); }

private:
    std::vector<uint16_t> m_aPixels;
};
