/*
 * Wraps existing 16-bit pixels without copying them; the destructor frees them only when
 * m_bOwnsPixels is set.
 */
#include "graphics/2d/CSurfaceImage.h"

CSurfaceImage::CSurfaceImage(int width, int height, int pitch, void* pPixels)
    : CImage(KIND_SURFACE16, 16)
{
    m_nKeyColor = -1;
    SetSize(width, height, pitch);
    SetPixels(pPixels);
}

CSurfaceImage::~CSurfaceImage()
{
    if (m_bOwnsPixels)
        delete[] m_pPixels;
}
