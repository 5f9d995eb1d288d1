// 16.16 helpers of the renderer: products, square root, normalisation and scaling of vectors.
#pragma once
#include "app/Types.h"
#include <cstdint>

// Square root of an unsigned 16.16 value, in 16.16, bit by bit.
uint32_t Fix16Sqrt(uint32_t x);

// Scales v to unit length unless its length is 0 or exactly 1.0; returns the length.
int32_t Vec3NormalizeFix16(Vec3& v);

// Scales v so that its largest component becomes about 1.0 when it is above 1.0; returns
// that largest magnitude.
int32_t Vec3ScaleToUnitMax16(Vec3& v);

double Fix16ToDouble(Fix16 x);

// a * b in 16.16 without the 32-bit wrap.
inline int64_t Fix16Mul64(int32_t a, int32_t b)
{
    return int64_t(a) * b >> 16;
}

// 1 / d in 16.16 (bits 16-47 of 2^48 / d), d > 0.
inline int64_t Fix16Reciprocal(int64_t d)
{
    return (int64_t(1) << 48) / d >> 16;
}
