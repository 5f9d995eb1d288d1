/*
 * Computes square roots, vector lengths and scaling in 16.16 with integer arithmetic. Both vector
 * functions work in place, measure a length or largest component, and multiply by its reciprocal
 * through ScaleBy.
 */
#include "graphics/renderer/Fix16Math.h"
#include <cstdlib>

uint32_t Fix16Sqrt(uint32_t x)
{
    uint32_t r = 0;
    // Each step tries one root bit and doubles the remainder. For 1.0 (0x10000) the first fit
    // comes at b = 2^23, making r 2^24, and the final shift gives 0x10000.
    uint32_t b = 1u << 30;
    uint32_t a = x;
    for (;;)
    {
        const uint32_t t = r + b;
        const bool fits = a >= t;
        if (fits)
            r = t + b;
        if (b < 512)
            break;
        a = (fits ? a - t : a) << 1;
        b >>= 1;
    }
    return r >> 8;
}

namespace
{
uint64_t SquareSum(const Vec3& v)
{
    return uint64_t(int64_t(v.x) * v.x >> 16) + uint64_t(int64_t(v.y) * v.y >> 16) +
           uint64_t(int64_t(v.z) * v.z >> 16);
}

void ScaleBy(Vec3& v, int64_t r)
{
    v.x = int32_t(v.x * r >> 16);
    v.y = int32_t(v.y * r >> 16);
    v.z = int32_t(v.z * r >> 16);
}
} // namespace

int32_t Vec3NormalizeFix16(Vec3& v)
{
    // A square sum beyond 32 bits is brought into range by dropping low bits first.
    int shift = 0;
    while (SquareSum(v) > 0xFFFFFFFFu)
    {
        v.x >>= 1;
        v.y >>= 1;
        v.z >>= 1;
        ++shift;
    }
    const uint32_t length = Fix16Sqrt(uint32_t(SquareSum(v)));
    // A zero length would divide by zero, and exactly 1.0 needs no scaling.
    if (length != 0 && length != 0x10000)
        ScaleBy(v, Fix16Reciprocal(length));
    // The returned length undoes the halvings and saturates at the largest int32_t.
    const uint64_t full = uint64_t(length) << shift;
    return full > 0x7FFFFFFF ? 0x7FFFFFFF : int32_t(full);
}

int32_t Vec3ScaleToUnitMax16(Vec3& v)
{
    // Widening to 64 bits keeps the magnitude of the most negative int32_t representable.
    int64_t m = std::llabs(v.x);
    if (std::llabs(v.y) > m)
        m = std::llabs(v.y);
    if (std::llabs(v.z) > m)
        m = std::llabs(v.z);
    if (m > 0x10000)
        ScaleBy(v, Fix16Reciprocal(m));
    return m > 0x7FFFFFFF ? 0x7FFFFFFF : int32_t(m);
}

double Fix16ToDouble(Fix16 x)
{
    return x * (1.0 / 65536.0);
}
