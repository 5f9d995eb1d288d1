// A 16-bit drawing target over pixels owned elsewhere (the display back buffers,
// temporary render targets).
#pragma once
#include "graphics/2d/CImage.h"

#include <memory>

class CSurfaceImage : public CImage
{
public:
    // pitch in bytes; the pixels stay the caller's.
    CSurfaceImage(int width, int height, int pitch, void* pPixels);

    // Points the image at other pixels (size and pitch via SetSize).
    void SetPixels(void* pPixels) { m_pPixels = static_cast<uint8_t*>(pPixels); }
    uint16_t* GetPixels16() const { return reinterpret_cast<uint16_t*>(m_pPixels); }

    ~CSurfaceImage() override;

    // An image deleted together with this one, or null.
    std::unique_ptr<CImage> m_pChild;
    // Set: the pixels (allocated with new uint8_t[]) are freed with the image; clear (as
    // made), they stay the caller's.
    uint8_t m_bOwnsPixels = 0;
};
