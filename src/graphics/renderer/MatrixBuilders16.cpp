/*
 * Builds rotation matrices in 16.16 from table sines and cosines, and a look-at view matrix from
 * cross products. The Post functions build a single-axis rotation and multiply it onto an existing
 * matrix. Angles in degrees first pass through DegreesToStep16.
 */
#include "graphics/renderer/MatrixBuilders16.h"
#include "app/FixedMath.h"
#include "graphics/renderer/Fix16Math.h"
#include "graphics/renderer/SineTable16.h"

namespace
{
constexpr int32_t kOne = 0x10000;

inline int32_t Mul(int32_t a, int32_t b)
{
    return int32_t(int64_t(a) * b >> 16);
}

void PostMultiply(Mat34x16& m, const Mat34x16& r)
{
    // m is both operand and destination, so Mat34Mul16 has to cope with its output overlapping an
    // input.
    Mat34Mul16(m, r, m);
}

bool IsZero(const Vec3& v)
{
    return v.x == 0 && v.y == 0 && v.z == 0;
}
} // namespace

void Mat34RotateZ16(Mat34x16& out, int32_t step)
{
    const int32_t c = Cos12(step), s = Sin12(step);
    out = {{c, s, 0}, {-s, c, 0}, {0, 0, kOne}, {0, 0, 0}};
}

void Mat34RotateY16(Mat34x16& out, int32_t step)
{
    const int32_t c = Cos12(step), s = Sin12(step);
    out = {{c, 0, -s}, {0, kOne, 0}, {s, 0, c}, {0, 0, 0}};
}

void Mat34RotateX16(Mat34x16& out, int32_t step)
{
    const int32_t c = Cos12(step), s = Sin12(step);
    out = {{kOne, 0, 0}, {0, c, s}, {0, -s, c}, {0, 0, 0}};
}

void Mat34PostRotateZ16(Mat34x16& m, int32_t step)
{
    Mat34x16 r;
    Mat34RotateZ16(r, step);
    PostMultiply(m, r);
}

void Mat34PostRotateY16(Mat34x16& m, int32_t step)
{
    Mat34x16 r;
    Mat34RotateY16(r, step);
    PostMultiply(m, r);
}

void Mat34PostRotateX16(Mat34x16& m, int32_t step)
{
    Mat34x16 r;
    Mat34RotateX16(r, step);
    PostMultiply(m, r);
}

int32_t DegreesToStep16(Fix16 degrees)
{
    // 372827 / 2^31 is 4096 / (360 * 65536) to seven digits.
    return int32_t((int64_t(degrees) * 372827) >> 31) & 0xFFF;
}

void Mat34RotateAxis16(Mat34x16& out, Fix16 degrees, Fix16 x, Fix16 y, Fix16 z)
{
    Vec3 a = {x, y, z};
    // The formula below needs a unit axis. For the axis (0, 0, 1.0) it reduces to the matrix of
    // Mat34RotateZ16.
    Vec3NormalizeFix16(a);
    const int32_t i = DegreesToStep16(degrees);
    const int32_t s = Sin12(i), c = Cos12(i), t = kOne - c;
    // Products left to right, each shifted back to 16.16.
    auto m3 = [t](int32_t p, int32_t q) { return Mul(Mul(p, q), t); };
    out.X = {m3(a.x, a.x) + c, m3(a.x, a.y) + Mul(a.z, s), m3(a.x, a.z) - Mul(a.y, s)};
    out.Y = {m3(a.x, a.y) - Mul(a.z, s), m3(a.y, a.y) + c, m3(a.y, a.z) + Mul(a.x, s)};
    out.Z = {m3(a.x, a.z) + Mul(a.y, s), m3(a.y, a.z) - Mul(a.x, s), m3(a.z, a.z) + c};
    out.T = {0, 0, 0};
}

void Mat34LookAtView(const Vec3& eye, const Vec3& up, const Vec3& target, Mat34& out)
{
    Vec3 z = {eye.x - target.x, eye.y - target.y, eye.z - target.z};
    // When eye and target coincide there is no direction to normalise, and z stays zero.
    if (!IsZero(z))
        Vec3NormalizeInPlace(z);
    Vec3 x;
    Vec3Cross(up, z, x);
    if (!IsZero(x))
        Vec3NormalizeInPlace(x);
    // Deriving y from z and x keeps the axes perpendicular even if up is not perpendicular to the
    // view. An up parallel to z leaves x and y zero.
    Vec3 y;
    Vec3Cross(z, x, y);
    if (!IsZero(y))
        Vec3NormalizeInPlace(y);
    // The eye axes are spread across X, Y and Z, which is the transpose that turns world
    // directions into eye space. T then moves the eye itself to the origin.
    out.X = {x.x, y.x, z.x};
    out.Y = {x.y, y.y, z.y};
    out.Z = {x.z, y.z, z.z};
    out.T = {-Vec3Dot(x, eye), -Vec3Dot(y, eye), -Vec3Dot(z, eye)};
}
