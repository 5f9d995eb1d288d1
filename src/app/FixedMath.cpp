/*
 * Vector, matrix, angle and random helpers on integers, where 4096 stands for 1.0 and 65536 for a
 * full turn; the Mat34x16 variants use 65536 for 1.0. A matrix is three axis vectors X, Y, Z and a
 * translation T. Matrix products wrap at 32 bits, while lengths, dots and crosses go through float
 * and are limited by Trunc. Public functions finish reading their inputs before writing, so an
 * output may be the same object as an input.
 */
#include "app/FixedMath.h"

#include "app/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr float kInv4096 = 1.0f / 4096.0f;
constexpr float kTwoPi = 6.2831854820251465f;

// 32-bit wrapping arithmetic, as the fixed-point code has on the handset.
inline int32_t Wrap(int64_t v)
{
    // Callers sum in 64 bits to avoid signed overflow, and this keeps the low 32 bits: 2147483648
    // becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}
inline int32_t Mul32(int32_t a, int32_t b)
{
    // Unsigned multiplication wraps by definition, where a signed overflow would be undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int32_t Mul16(int32_t a, int32_t b)
{
    // The 64-bit product is shifted before narrowing, so 65536 times v gives back v.
    return static_cast<int32_t>((static_cast<int64_t>(a) * b) >> 16);
}

// Truncation toward zero of a float that may be out of int range or NaN.
inline int32_t Trunc(float v)
{
    // The negated comparison is also true for NaN, which the next line turns into 0. Without these
    // tests the cast would be undefined.
    if (!(v > -2147483648.0f))
        return v != v ? 0 : INT32_MIN;
    if (v >= 2147483648.0f)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}
inline int32_t Trunc(double v)
{
    // One lower than in the float version, because a double can hold -2147483648.5, which still
    // truncates to a valid int.
    if (!(v > -2147483649.0))
        return v != v ? 0 : INT32_MIN;
    if (v >= 2147483648.0)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

// a applied to v without translation, in a's precision: 4.12 or 16.16.
inline void Apply(const Mat34& a, const Vec3& v, Vec3& out)
{
    // The products are summed before the single shift, so their fractions add up first. With an
    // axis value of 4096 a component of 524288 already reaches 2^31 and wraps.
    out.x = Wrap(int64_t(Mul32(a.X.x, v.x)) + Mul32(a.Y.x, v.y) + Mul32(a.Z.x, v.z)) >> 12;
    out.y = Wrap(int64_t(Mul32(a.X.y, v.x)) + Mul32(a.Y.y, v.y) + Mul32(a.Z.y, v.z)) >> 12;
    out.z = Wrap(int64_t(Mul32(a.X.z, v.x)) + Mul32(a.Y.z, v.y) + Mul32(a.Z.z, v.z)) >> 12;
}

inline void Apply(const Mat34x16& a, const Vec3& v, Vec3& out)
{
    // Mul16 has already shifted each product, so no shift follows and each term is rounded down
    // separately.
    out.x = Wrap(int64_t(Mul16(a.X.x, v.x)) + Mul16(a.Y.x, v.y) + Mul16(a.Z.x, v.z));
    out.y = Wrap(int64_t(Mul16(a.X.y, v.x)) + Mul16(a.Y.y, v.y) + Mul16(a.Z.y, v.z));
    out.z = Wrap(int64_t(Mul16(a.X.z, v.x)) + Mul16(a.Y.z, v.y) + Mul16(a.Z.z, v.z));
}

inline Vec3 Add(const Vec3& a, const Vec3& b)
{
    return {Wrap(int64_t(a.x) + b.x), Wrap(int64_t(a.y) + b.y), Wrap(int64_t(a.z) + b.z)};
}

// a * b of either precision: b's axes and translation through a, then a's translation.
template <class M> void MulAffine(const M& a, const M& b, M& out)
{
    // The local result lets out be a or b; Mat34PostMul passes the same matrix as both a and out.
    M r;
    Apply(a, b.X, r.X);
    Apply(a, b.Y, r.Y);
    Apply(a, b.Z, r.Z);
    Apply(a, b.T, r.T);
    r.T = Add(r.T, a.T);
    out = r;
}

template <class M> void TransformAffine(const M& m, const Vec3& p, Vec3& out)
{
    Vec3 r;
    Apply(m, p, r);
    out = Add(r, m.T);
}

inline float NarrowSqrt(float v)
{
    return static_cast<float>(std::sqrt(static_cast<double>(v)));
}

inline float LengthF(float x, float y, float z)
{
    return NarrowSqrt(z * z + y * y + x * x);
}
} // namespace

void Mat34Identity(Mat34& out)
{
    out = {{4096, 0, 0}, {0, 4096, 0}, {0, 0, 4096}, {0, 0, 0}};
}

void Mat34Scale(Fix12 s, Mat34& out)
{
    out = {{s, 0, 0}, {0, s, 0}, {0, 0, s}, {0, 0, 0}};
}

void Mat34Mul(const Mat34& a, const Mat34& b, Mat34& out)
{
    MulAffine(a, b, out);
}

// Computes m = m * a, so a point meets a first and the old m second.
void Mat34PostMul(const Mat34& a, Mat34& m)
{
    Mat34Mul(m, a, m);
}

void Mat34TransformPoint(const Mat34& m, const Vec3& p, Vec3& out)
{
    TransformAffine(m, p, out);
}

// Takes the dot product of p with each axis, which applies the transposed rotation. T is added
// afterwards unrotated, so this is not the inverse of Mat34TransformPoint.
void Mat34TransformPointRows(const Mat34& m, const Vec3& p, Vec3& out)
{
    const Vec3 r = {Wrap(int64_t(Mul32(m.X.x, p.x)) + Mul32(m.X.y, p.y) + Mul32(m.X.z, p.z)) >> 12,
                    Wrap(int64_t(Mul32(m.Y.x, p.x)) + Mul32(m.Y.y, p.y) + Mul32(m.Y.z, p.z)) >> 12,
                    Wrap(int64_t(Mul32(m.Z.x, p.x)) + Mul32(m.Z.y, p.y) + Mul32(m.Z.z, p.z)) >> 12};
    out = Add(r, m.T);
}

void Mat34Mul16(const Mat34x16& a, const Mat34x16& b, Mat34x16& out)
{
    MulAffine(a, b, out);
}

void Mat34TransformPoint16(const Mat34x16& m, const Vec3& p, Vec3& out)
{
    TransformAffine(m, p, out);
}

void Mat34RotateX(int angle, Mat34& out)
{
    // Dropping the high bits removes whole turns and brings negative angles into 0..65535. At
    // 0x4000, c is 0 and s is 4096, which takes +Y to +Z.
    const int a = angle & 0xFFFF;
    const int32_t c = FixCos(a), s = FixSin(a);
    out = {{4096, 0, 0}, {0, c, s}, {0, -s, c}, {0, 0, 0}};
}

void Mat34RotateY(int angle, Mat34& out)
{
    const int a = angle & 0xFFFF;
    const int32_t c = FixCos(a), s = FixSin(a);
    // A quarter turn takes +X to -Z.
    out = {{c, 0, -s}, {0, 4096, 0}, {s, 0, c}, {0, 0, 0}};
}

void Mat34RotateZ(int angle, Mat34& out)
{
    const int a = angle & 0xFFFF;
    const int32_t c = FixCos(a), s = FixSin(a);
    // A quarter turn takes +X to +Y.
    out = {{c, s, 0}, {-s, c, 0}, {0, 0, 4096}, {0, 0, 0}};
}

void Mat34RotateY180(Mat34& m)
{
    Mat34 r;
    // Half a turn negates the X and Z axes of m. As it is multiplied on the right, T stays
    // unchanged.
    Mat34RotateY(0x8000, r);
    Mat34PostMul(r, m);
}

// Builds a matrix from view space to world space: Z points from target to eye and T is the eye.
// With the eye at (0, 0, 4096), the target at the origin and up (0, 4096, 0), the axes are those
// of the identity. If eye equals target, or up is parallel to Z, the axes that cannot be formed
// stay zero.
void Mat34LookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat34& out)
{
    Vec3 z = {Wrap(int64_t(eye.x) - target.x), Wrap(int64_t(eye.y) - target.y),
              Wrap(int64_t(eye.z) - target.z)};
    if (eye.x != target.x || eye.y != target.y || eye.z != target.z)
        Vec3Normalize(z, z);
    Vec3 x;
    Vec3Cross(up, z, x);
    Vec3NormalizeInPlace(x);
    Vec3 y;
    Vec3Cross(z, x, y);
    Vec3NormalizeInPlace(y);
    out = {x, y, z, eye};
}

// The result has the units of the input: (3, 4, 0) gives 5.
int32_t Vec3Length(const Vec3& v)
{
    return Trunc(LengthF(float(v.x), float(v.y), float(v.z)));
}

void Vec3Normalize(const Vec3& src, Vec3& dst)
{
    const float len = LengthF(float(src.x), float(src.y), float(src.z));
    // A zero vector leaves dst untouched, so a caller with a separate dst must have set it
    // beforehand.
    if (len == 0.0f)
        return;
    const float f = 1.0f / len;
    // The copy is needed because dst may be src, whose fields are overwritten one by one. For (3,
    // 4, 0) the result is (2457, 3276, 0).
    const Vec3 s = src;
    dst.x = Trunc((float(s.x) * 4096.0f) * f);
    dst.y = Trunc((float(s.y) * 4096.0f) * f);
    dst.z = Trunc((float(s.z) * 4096.0f) * f);
}

void Vec3NormalizeInPlace(Vec3& v)
{
    if (v.x != 0 || v.y != 0 || v.z != 0)
        Vec3Normalize(v, v);
}

void Vec3sNormalize(const Vec3s& src, Vec3s& dst)
{
    const float len = LengthF(float(src.x), float(src.y), float(src.z));
    if (len == 0.0f)
        return;
    const float f = 1.0f / len;
    const Vec3s s = src;
    dst.x = static_cast<int16_t>(Trunc((float(s.x) * 4096.0f) * f));
    dst.y = static_cast<int16_t>(Trunc((float(s.y) * 4096.0f) * f));
    dst.z = static_cast<int16_t>(Trunc((float(s.z) * 4096.0f) * f));
}

// Keeps the low 16 bits without limiting, so 40000 becomes -25536.
Vec3s Vec3ToVec3s(const Vec3& v)
{
    return {static_cast<int16_t>(v.x), static_cast<int16_t>(v.y), static_cast<int16_t>(v.z)};
}

void Vec3sNormalizeInPlace(Vec3s& v)
{
    if (v.x != 0 || v.y != 0 || v.z != 0)
        Vec3sNormalize(v, v);
}

void Vec3sNormalizeClamp(const Vec3s& src, Vec3s& dst)
{
    // Starting from src gives n a defined value when the length is zero, as Vec3sNormalize then
    // writes nothing.
    Vec3s n = src;
    Vec3sNormalize(src, n);
    // A full 1.0 of 4096 becomes 4095, so each component fits in 13 signed bits.
    auto limit = [](int16_t c) { return static_cast<int16_t>(std::clamp<int>(c, -4096, 4095)); };
    dst = {limit(n.x), limit(n.y), limit(n.z)};
}

int32_t Vec3Dot(const Vec3& a, const Vec3& b)
{
    const float sum = float(a.z) * float(b.z) + float(a.y) * float(b.y) + float(a.x) * float(b.x);
    // Each product carries the 4096 scale twice, and this removes one: 4096 times 4096 gives 4096.
    return Trunc(sum * kInv4096);
}

// X cross Y gives Z, an order Mat34LookAt relies on. Tiny inputs can truncate to zero.
void Vec3Cross(const Vec3& a, const Vec3& b, Vec3& out)
{
    const float x = float(a.y) * float(b.z) - float(b.y) * float(a.z);
    const float y = float(b.x) * float(a.z) - float(b.z) * float(a.x);
    const float z = float(b.y) * float(a.x) - float(a.y) * float(b.x);
    out = {Trunc(x * kInv4096), Trunc(y * kInv4096), Trunc(z * kInv4096)};
}

void Vec3Div(const Vec3& src, Vec3& dst, int32_t n)
{
    // Division by zero leaves dst unchanged; otherwise each quotient truncates toward zero, so -7
    // / 2 is -3.
    if (n == 0)
        return;
    dst = {src.x / n, src.y / n, src.z / n};
}

void Vec3DivInPlace(Vec3& v, int32_t n)
{
    Vec3Div(v, v, n);
}

Fix12 FixMul(Fix12 a, Fix12 b)
{
    // 2.0 times 1.5 is 8192 and 6144 in, 12288 out.
    return Trunc((float(a) * kInv4096) * (float(b) * kInv4096) * 4096.0f);
}

Fix12 FixDiv(Fix12 a, Fix12 b)
{
    // Returns 0 here, since the float division would give infinity or NaN.
    if (b == 0)
        return 0;
    return Trunc((float(a) * kInv4096) / (float(b) * kInv4096) * 4096.0f);
}

Fix12 FixSqrt(Fix12 a)
{
    if (a <= 0)
        return 0;
    // The root is taken of the real value and scaled back: 16384, or 4.0, gives 8192, or 2.0.
    return Trunc(NarrowSqrt(float(a) * kInv4096) * 4096.0f);
}

int16_t FixCos(int angle)
{
    const float r = (float(angle) * kTwoPi) * (1.0f / 65536.0f);
    const float c = static_cast<float>(std::cos(static_cast<double>(r)));
    // The range -4096..4096 fits int16_t. An eighth of a turn, 0x2000, gives 2896 after
    // truncation.
    return static_cast<int16_t>(Trunc(c * 4096.0f));
}

int16_t FixSin(int angle)
{
    const float r = (float(angle) * kTwoPi) * (1.0f / 65536.0f);
    const float s = static_cast<float>(std::sin(static_cast<double>(r)));
    return static_cast<int16_t>(Trunc(s * 4096.0f));
}

Angle16 AngleAtan2(int32_t a, int32_t b)
{
    if (a == 0 && b == 0)
        return 0;
    const double t = std::atan2(double(float(a)), double(float(b)));
    // Converts radians to 65536 per turn; a = 1, b = 0 gives 16383, as the factor is slightly
    // below 1 / (2 pi) and the fraction is dropped. Casting through uint32_t makes negative angles
    // wrap.
    return static_cast<Angle16>(static_cast<uint32_t>(Trunc(t * 65536.0 * 0.15915493866300567)));
}

void FloorDivMod(int32_t a, int32_t b, int32_t& q, int32_t& r)
{
    if (b == 0)
    {
        q = r = 0;
        return;
    }
    if (b < 0)
    {
        // A negative divisor keeps C++ truncation. Dividing in 64 bits avoids the overflow of
        // INT32_MIN / -1.
        q = int32_t(int64_t(a) / b);
        r = int32_t(int64_t(a) % b);
        return;
    }
    if (a >= 0)
    {
        q = a / b;
        r = a % b;
        return;
    }
    // Floors for a negative a, keeping r in 0..b-1: -7 by 3 starts as -2 and 1, then becomes -3
    // and 2, and -3 * 3 + 2 is -7.
    int64_t qq = int64_t(a) / b;
    int64_t rr = (-int64_t(a)) % b;
    if (rr != 0)
    {
        qq -= 1;
        rr = b - rr;
    }
    q = int32_t(qq);
    r = int32_t(rr);
}

int RandomRange(int a, int b)
{
    // Equal bounds return without drawing, so the GameRand sequence does not advance.
    if (a == b)
        return a;
    // Both ends count and may come in either order: 5 and 2 span 4 values from 2 up. 64 bits hold
    // even the widest span.
    const int64_t span = std::llabs(int64_t(a) - b) + 1;
    return int(std::min<int64_t>(a, b) + GameRand() % span);
}

int RandomUpTo(int n)
{
    const int64_t m = int64_t(n) + 1;
    // n = -1 would make this a modulo by zero.
    if (m == 0)
        return 0;
    return int(GameRand() % m);
}

int RandomSigned(int n)
{
    if (n == 0)
        return 0;
    // Draws 0..|n|; for a negative n the sum below shifts it, so -3 covers -3..0.
    const int r = int(GameRand() % (std::llabs(int64_t(n)) + 1));
    return n < 0 ? r + n : r;
}
