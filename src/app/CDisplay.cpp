/*
 * Allocates a zeroed pixel buffer and an image for each screen shape, then presents the one that
 * fits the orientation. Each image draws into the buffer owned here.
 */
#include "app/CDisplay.h"

#include "graphics/2d/CSurfaceImage.h"
#include "platform/Platform.h"

#include <new>

CDisplay::CDisplay() = default;

CDisplay::~CDisplay() = default;

bool CDisplay::Create()
{
    for (int index : {kPortrait, kLandscape})
    {
        // The pitch is in bytes, so half of it is the pixels per row: 480 gives 240, times 320
        // rows.
        const int pitch = GetPitch(index);
        m_apPixels[index].reset(new (std::nothrow)
                                    uint16_t[size_t(pitch / 2) * size_t(GetHeight(index))]());
        // The nothrow allocation gives null on failure, which ends Create with false.
        if (!m_apPixels[index])
            return false;
        m_apImages[index] = std::make_unique<CSurfaceImage>(GetWidth(index), GetHeight(index),
                                                            pitch, m_apPixels[index].get());
    }
    return true;
}

void CDisplay::Present()
{
    m_nShown = IsPortraitCode(m_nOrientation) ? kPortrait : kLandscape;
    if (!m_apPixels[m_nShown])
        return;
    PlatformPresent(m_apPixels[m_nShown].get(), GetWidth(m_nShown), GetHeight(m_nShown),
                    GetPitch(m_nShown));
}
