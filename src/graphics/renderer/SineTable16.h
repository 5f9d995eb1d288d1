// Sine and cosine of 12-bit angles (4096 steps per turn) in 16.16.
#pragma once
#include <cstdint>

extern const int32_t SineTable16[1025];

inline int32_t Sin12(int32_t step)
{
    const int32_t i = step & 0xFFF;
    if (i <= 1024)
        return SineTable16[i];
    if (i <= 2048)
        return SineTable16[2048 - i];
    if (i <= 3072)
        return -SineTable16[i - 2048];
    return -SineTable16[4096 - i];
}

inline int32_t Cos12(int32_t step)
{
    return Sin12((step + 1024) & 0xFFF);
}
