// One vertex of a draw call as the pipeline hands it to the clipper and the rasterisers.
#pragma once
#include <cstdint>

// Clip flags of a vertex: the planes it lies outside of.
enum ClipFlags : uint16_t
{
    CLIP_BOTTOM = 1,
    CLIP_TOP = 2,
    CLIP_LEFT = 4,
    CLIP_RIGHT = 8,
    CLIP_NEAR = 16,
    CLIP_FAR = 32,
};

struct RenderVertex
{
    int16_t x, y;   // projected pixel position
    uint32_t depth; // 0 until projected; bucket in the top 12 bits in depth-buffer mode
    int32_t q;      // projection factor, 16.16: pixels per eye unit at this depth
    uint32_t attr0; // textured: u (16.16); else PackedColor or the raw RGBA bytes (Gouraud)
    uint32_t attr1; // textured: v (16.16)
    int32_t eyeX, eyeY, eyeZ; // eye space, 16.16
    uint16_t clipFlags;
    uint16_t stamp; // draw stamp of the call that transformed it
};
