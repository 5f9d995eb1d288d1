// Render-state helpers of the match drawing: the flat colour, the alpha blending and the
// depth test the view, the stadium, the weather and the nets switch around their
// primitives, and the profiler sections of the frame.
#pragma once
#include <cstdint>

// The render context's flat colour, 0..255 a channel.
void SetDrawColour(int32_t r, int32_t g, int32_t b, int32_t a);
// Blending with source alpha and one minus source alpha on, or off.
void SetAlphaBlend(bool on);
// The depth test on or off.
void SetDepthTest(bool on);

// A profiler section for the lifetime of the object, when the device has a profiler.
class CProfiled
{
public:
    explicit CProfiled(const char* szName);
    ~CProfiled();
    CProfiled(const CProfiled&) = delete;
    CProfiled& operator=(const CProfiled&) = delete;

private:
    const char* m_szName;
};
