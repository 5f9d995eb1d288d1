// Fixed-point types shared by every subsystem.
#pragma once
#include <cstdint>

using Fix12 = int32_t;    // 4096 is 1.0
using Fix16 = int32_t;    // 65536 is 1.0
using Angle16 = uint16_t; // 65536 to a full turn
using RGB565 = uint16_t;
using KeyBits = uint32_t;

constexpr RGB565 kColorKey = 0xF81F; // transparent key of keyed images and sprites

struct Vec3
{
    int32_t x, y, z;
};

struct Vec3s
{
    int16_t x, y, z;
};

// Three axes, then an unscaled translation. Mat34 is 4.12, Mat34x16 the same layout in 16.16.
struct Mat34
{
    Vec3 X, Y, Z, T;
};

struct Mat34x16
{
    Vec3 X, Y, Z, T;
};
