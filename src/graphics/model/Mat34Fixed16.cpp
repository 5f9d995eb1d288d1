/*
 * Widens 4.12 matrices to 16.16, where 4096 becomes 65536, and supplies the identity.
 */
#include "graphics/model/Mat34Fixed16.h"

namespace
{
Vec3 Shift(const Vec3& v)
{
    // Shifting as unsigned makes overflow wrap; -4096 still becomes -65536.
    return {int32_t(uint32_t(v.x) << 4), int32_t(uint32_t(v.y) << 4), int32_t(uint32_t(v.z) << 4)};
}
} // namespace

void Mat34ToFixed16(Mat34x16& out, const Mat34& m)
{
    out = {Shift(m.X), Shift(m.Y), Shift(m.Z), Shift(m.T)};
}

void Mat34Identity16(Mat34x16& out)
{
    out = {{0x10000, 0, 0}, {0, 0x10000, 0}, {0, 0, 0x10000}, {0, 0, 0}};
}
