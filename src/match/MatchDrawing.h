// Render-state helpers of the match drawing: the flat colour and the alpha blending the
// view, the nets and the pitch-side objects switch around their primitives.
#pragma once
#include <cstdint>

// The render context's flat colour, 0..255 a channel.
void SetDrawColour(int32_t r, int32_t g, int32_t b, int32_t a);
// Blending with source alpha and one minus source alpha on, or off.
void SetAlphaBlend(bool on);
