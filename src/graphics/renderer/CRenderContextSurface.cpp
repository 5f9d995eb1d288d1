// EGL-style surface of the render context: the back buffer (DepthPixel words in depth-buffer
// mode) and its conversion into the RGB565 target the application presents.
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/PackedColor.h"
#include "graphics/renderer/RenderEnums.h"
#include <algorithm>
#include <cstring>

namespace
{
// Both factors are widened before multiplying, because Initialize can set each dimension as high
// as 65535 and that product does not fit in 32 bits. A surface with a zero dimension counts as
// empty.
size_t PixelCount(const CRenderContext& c)
{
    return size_t(c.m_surfaceWidth) * size_t(c.m_surfaceHeight);
}

// Sixteen bytes of pixels: the clear and the conversion move whole vectors.
using Words4 = uint32_t __attribute__((vector_size(16)));
using Words8 = uint32_t __attribute__((vector_size(32)));
using Halves8 = uint16_t __attribute__((vector_size(16)));

// Stores `value` into p[0, n).
template <typename Pixel> void FillPixels(Pixel* p, size_t n, Pixel value)
{
    // Four pixels per vector for 32-bit DepthPixel, eight for RGB565. The main loop stores four
    // vectors a turn and the scalar loop finishes the remainder.
    constexpr size_t kPerVector = sizeof(Words4) / sizeof(Pixel);
    uint32_t word = value;
    if constexpr (sizeof(Pixel) == 2)
    {
        // Two copies of a 16-bit pixel fill each word, so 0xF800 becomes 0xF800F800 and the vector
        // holds eight equal pixels.
        word |= word << 16;
    }
    const Words4 v = {word, word, word, word};
    size_t i = 0;
    for (; i + 4 * kPerVector <= n; i += 4 * kPerVector)
    {
        std::memcpy(p + i, &v, sizeof v);
        std::memcpy(p + i + kPerVector, &v, sizeof v);
        std::memcpy(p + i + 2 * kPerVector, &v, sizeof v);
        std::memcpy(p + i + 3 * kPerVector, &v, sizeof v);
    }
    for (; i < n; ++i)
    {
        p[i] = value;
    }
}

// The colour halves of n DepthPixels.
void ColourHalves(RGB565* dst, const DepthPixel* src, size_t n)
{
    size_t x = 0;
    for (; x + 8 <= n; x += 8)
    {
        Words8 words;
        std::memcpy(&words, src + x, sizeof words);
        // The conversion keeps the low 16 bits of each word, which are the colour: 0xFFFF07E0
        // gives 0x07E0.
        const Halves8 halves = __builtin_convertvector(words, Halves8);
        std::memcpy(dst + x, &halves, sizeof halves);
    }
    for (; x < n; ++x)
    {
        dst[x] = RGB565(src[x]);
    }
}
} // namespace

int32_t CRenderContext::Initialize(uint32_t display, int32_t* major, int32_t* minor)
{
    if (major)
        *major = 1;
    if (minor)
        *minor = 0;
    m_surfaceWidth = int32_t(display & 0xFFFF);
    m_surfaceHeight = int32_t(display >> 16);
    return 1;
}

int32_t CRenderContext::ChooseConfig(uint32_t, const int32_t* attribs, int32_t* config, int32_t,
                                     int32_t* count)
{
    // The list holds name and value pairs ended by a zero name. Without a kEglDepthSize entry, or
    // with a null list, m_bDepthBuffer keeps its earlier value.
    for (const int32_t* a = attribs; a && a[0] != 0; a += 2)
    {
        if (a[0] == kEglDepthSize)
            m_bDepthBuffer = a[1] != 0;
    }
    if (config)
        *config = 1;
    if (count)
        *count = 1;
    return 1;
}

int32_t CRenderContext::CreateWindowSurface(uint32_t, int32_t, RGB565* windowPixels, int32_t pitch)
{
    // This has to precede the change of m_pTarget, because FreeBackBuffer compares against the old
    // target to tell whether it owns the buffer.
    FreeBackBuffer();
    m_pTarget = windowPixels;
    // A pitch shorter than a row would make the rows overlap.
    m_targetPitch = std::max(pitch, m_surfaceWidth);
    const size_t n = PixelCount(*this);
    // Depth mode takes one 32-bit word per pixel. Otherwise drawing goes straight into the target
    // when its rows are contiguous, or into an owned buffer of two pixels per word, rounded up so
    // that 5 pixels take 3 words. New buffers hold indeterminate values until Clear.
    if (m_bDepthBuffer)
        m_pColorBuffer = n ? new uint32_t[n] : nullptr;
    else if (m_targetPitch == m_surfaceWidth || !windowPixels)
        m_pColorBuffer = windowPixels;
    else // the rasterisers need rows exactly one surface width apart
        m_pColorBuffer = n ? new uint32_t[(n + 1) / 2] : nullptr;
    return 1;
}

int32_t CRenderContext::DestroySurface()
{
    FreeBackBuffer();
    return 1;
}

void CRenderContext::FreeBackBuffer()
{
    // A buffer equal to m_pTarget belongs to the application and must not be deleted here.
    if (m_pColorBuffer != m_pTarget)
        delete[] static_cast<uint32_t*>(m_pColorBuffer);
    m_pColorBuffer = nullptr;
}

int32_t CRenderContext::SwapBuffers(uint32_t, int32_t)
{
    // When the back buffer is the target itself, the pixels are already in place.
    if (!m_pTarget || !m_pColorBuffer || m_pColorBuffer == m_pTarget)
        return 1;
    const size_t w = size_t(m_surfaceWidth);
    for (int32_t y = 0; y < m_surfaceHeight; ++y)
    {
        // Target rows are m_targetPitch apart, while back buffer rows are exactly one surface
        // width apart.
        RGB565* dst = m_pTarget + size_t(y) * size_t(m_targetPitch);
        if (m_bDepthBuffer)
        {
            ColourHalves(dst, static_cast<const DepthPixel*>(m_pColorBuffer) + y * w, w);
        }
        else
        {
            const RGB565* src = static_cast<const RGB565*>(m_pColorBuffer) + y * w;
            std::memcpy(dst, src, w * sizeof(RGB565));
        }
    }
    return 1;
}

int32_t CRenderContext::GetError() const
{
    return kEglSuccess;
}

void CRenderContext::Clear(uint32_t)
{
    if (!m_pColorBuffer)
        return;
    // The mask drops the alpha bits of the packed colour, leaving the upper half free for the
    // clear depth.
    const uint32_t rgb = PackColor(m_clearColor[0], m_clearColor[1], m_clearColor[2], 0) & 0xFFFF;
    const size_t n = PixelCount(*this);
    if (m_bDepthBuffer)
    {
        FillPixels(static_cast<DepthPixel*>(m_pColorBuffer), n,
                   rgb | (uint32_t(m_clearDepth) << 16));
    }
    else
    {
        FillPixels(static_cast<RGB565*>(m_pColorBuffer), n, RGB565(rgb));
    }
}
