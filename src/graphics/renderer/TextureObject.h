// A texture object of the render context, addressed by its name.
#pragma once
#include <cstdint>

// Texel modes the span fillers understand.
enum TexelMode : int32_t
{
    TEXEL_OPAQUE = 0,    // RGB565
    TEXEL_COLOR_KEY = 1, // RGB565, 0x0000 transparent
    TEXEL_RGBA4444 = 2,
};

struct TextureObject
{
    int32_t bInUse;
    int32_t texelMode;
    int32_t width, height;           // texels
    int32_t widthClass, heightClass; // TextureSizeClass of each
    uint16_t* pTexels;               // width x height, row after row; owned
};

// 32 -> 0, 64 -> 1, 128 -> 2, 256 -> 3, anything else 4 (not drawable).
int32_t TextureSizeClass(int32_t size);
