/*
 * Converts between vectors, angles and compass numbers for the match AI and answers questions
 * about lines and boxes. The functions share no state: each hands its result back as a value or
 * through an out pointer, which many also return so that calls can be nested. Fractions are
 * 4096ths, so a product is shifted right by 12 or divided by 4096 to come back to plain units.
 * Sums that may overflow wrap at 32 bits through the small helpers, and steps that need more room
 * work in 64 bits and end in Narrow.
 */
#include "game/AiGeometry.h"

#include "app/FixedMath.h"

#include <cmath>
#include <cstdint>

namespace
{
// (x, z) of the 16 compass directions, 4096 = length 1.
constexpr int kCompass[16][2] = {
    {0, -4096},   {1567, -3784},  {2896, -2896},  {3784, -1567},  {4096, 0},     {3784, 1567},
    {2896, 2896}, {1567, 3784},   {0, 4096},      {-1567, 3784},  {-2896, 2896}, {-3784, 1567},
    {-4096, 0},   {-3784, -1567}, {-2896, -2896}, {-1567, -3784},
};

constexpr int kTan22 = 1696; // tan 22.5 degrees in 4096ths
constexpr int kTan67 = 9888; // tan 67.5 degrees

// 32-bit wrapping product, as the handset computes it.
inline int32_t Mul(int32_t a, int32_t b)
{
    // The detour through unsigned makes an overflow wrap; on signed operands it would be undefined
    // behaviour.
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int32_t Sub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t Add(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t Shl(int32_t v, int n)
{
    return static_cast<int32_t>(static_cast<uint32_t>(v) << n);
}
inline int32_t Narrow(int64_t v)
{
    return static_cast<int32_t>(static_cast<uint64_t>(v));
}

inline Vec3 Diff(const Vec3& a, const Vec3& b)
{
    return {Sub(a.x, b.x), Sub(a.y, b.y), Sub(a.z, b.z)};
}

inline int Tan22(int v)
{
    // The shift rounds towards minus infinity, so 1000 gives 414 but -1000 gives -415.
    return Mul(v, kTan22) >> 12;
}
inline int Tan67(int v)
{
    return Mul(v, kTan67) >> 12;
}

inline int64_t Abs64(int64_t v)
{
    return v < 0 ? -v : v;
}

// The line value at the precision of the helpers: inputs shifted right by 8, result
// shifted back.
int LineValue(int x1, int y1, int x2, int y2, int x)
{
    x1 >>= 8;
    y1 >>= 8;
    x2 >>= 8;
    y2 >>= 8;
    x >>= 8;
    // The test comes after the shift, so two points in the same 256-unit column count as parallel
    // too; it also keeps the divisor below from being 0.
    if (x1 == x2)
        return kNoLineValue;
    // Two-point form of the line, which also extrapolates past both points. For (0,0), (2560,5120)
    // and x = 1280 the shifted values give num = -100 and a divisor of -10, so 10, shifted back to
    // 2560.
    const int64_t num = (int64_t(x) - x2) * y1 - (int64_t(x) - x1) * y2;
    return Shl(Narrow(num / (int64_t(x1) - x2)), 8);
}
} // namespace

int IntSqrt(int v)
{
    if (v <= 0)
        return 0;
    return static_cast<int>(std::sqrt(static_cast<double>(v)));
}

// Clamps on the circle: angle is first moved by a full turn if that brings it nearer to the range.
// With centre 0x1000 and half width 0x2000, 0xF800 becomes -0x800, lies within -0x1000..0x3000 and
// comes back as 0xF800, while 0xE000 is held at 0xF000.
Angle16 ClampAngle(int centre, int halfWidth, int angle)
{
    const int64_t hi = int64_t(centre) + halfWidth;
    int64_t a = angle;
    if (a > hi && a - hi > 0x8000)
        a -= 0x10000;
    const int64_t lo = int64_t(centre) - halfWidth;
    if (a < lo)
    {
        if (lo - a > 0x8000)
            a += 0x10000;
        if (a < lo)
            return static_cast<Angle16>(lo & 0xFFFF);
    }
    return static_cast<Angle16>((a > hi ? hi : a) & 0xFFFF);
}

// Halves the shorter arc between the two angles. 0xF000 and 0x1000 are 0xE000 apart, so half of
// the remaining 0x2000 is added to the larger one and the sum wraps to 0. Exactly opposite angles
// take the arc going up from the smaller.
Angle16 AngleMidpoint(Angle16 a, Angle16 b)
{
    const int d = a > b ? a - b : b - a;
    if (d <= 0x8000)
        return static_cast<Angle16>(((a < b ? a : b) + d / 2) & 0xFFFF);
    return static_cast<Angle16>(((a > b ? a : b) + (0x10000 - d) / 2) & 0xFFFF);
}

int LineValueAt(int x1, int y1, int x2, int y2, int x)
{
    return LineValue(x1, y1, x2, y2, x);
}

// The same line with the axes exchanged: it finds x for a given y, and yields kNoLineValue when y1
// and y2 agree after the shift.
int LineArgumentAt(int x1, int y1, int x2, int y2, int y)
{
    return LineValue(y1, x1, y2, x2, y);
}

Angle16 HeadingOf(int dx, int dz)
{
    // A zero vector has no heading and is given 0, the same angle as -z.
    if (dx == 0 && dz == 0)
        return 0;
    return static_cast<Angle16>((-int(AngleAtan2(dx, dz)) - 0x8000) & 0xFFFF);
}

// Picks the nearest compass direction from the slope |dz / dx| in 4096ths; the signs then choose
// the quadrant. For (2, 1) the slope is 2048, between 815 and 2737, so the answer is 5. A zero
// vector gives 0.
int GetDirection16(int dx, int dz)
{
    if (dx == 0)
        return dz > 0 ? 8 : 0;
    if (dz == 0)
        return dx > 0 ? 4 : 12;
    const bool bEast = dx > 0;
    const bool bSouth = dz > 0;
    const int diagonal = bEast ? (bSouth ? 6 : 2) : (bSouth ? 10 : 14);
    if (Abs64(dx) == Abs64(dz))
        return diagonal;
    // Shl drops high bits, so the slope holds for components within -524288..524287.
    const int64_t t = Abs64(FixDiv(Shl(dz, 12), Shl(dx, 12)));
    if (t <= 815)
        return bEast ? 4 : 12;
    if (t <= 2737)
        return bEast ? (bSouth ? 5 : 3) : (bSouth ? 11 : 13);
    if (t <= 6130)
        return diagonal;
    if (t <= 20592)
        return bEast ? (bSouth ? 7 : 1) : (bSouth ? 9 : 15);
    return bSouth ? 8 : 0;
}

// Corrects one way only: -40000 becomes 25536, while a large positive difference passes unchanged.
int WrapAngleDiff(int d)
{
    return d < -32768 ? d + 65536 : d;
}

int WrapDirectionDiff(int d)
{
    return d < -7 ? d + 16 : d;
}

int FoldDirectionDiff(int d)
{
    // One turn at most is added or taken away, so d has to lie in -23..24, which differences of
    // two directions 0..15 do.
    if (d > 8)
        return d - 16;
    if (d < -7)
        return d + 16;
    return d;
}

// Works across the wrap: from 15 to 1 the raw difference is -14, which folds to 2.
bool IsDirectionWithin(int tolerance, int a, int b)
{
    const int d = FoldDirectionDiff(b - a);
    return (d < 0 ? -d : d) <= tolerance;
}

Vec3* RotateVector(Vec3* out, const Vec3* v, int angle)
{
    // The 12 fraction bits are removed in two parts, 4 here and 8 after the products, which leaves
    // the 32-bit products 16 times more room.
    const int cs = FixCos(angle) >> 4;
    const int sn = FixSin(angle) >> 4;
    // The copy lets out and v be the same vector.
    const Vec3 s = *v;
    out->x = Sub(Mul(cs, s.x), Mul(s.z, sn)) >> 8;
    out->z = Add(Mul(cs, s.z), Mul(s.x, sn)) >> 8;
    out->y = s.y;
    return out;
}

int Length2D(int dx, int dz)
{
    return Vec3Length({dx, 0, dz});
}

// Angle 0 points to -z, hence the negated cosine; the angle grows towards +x as the compass
// numbers do.
Vec3* GetAngleVector(Vec3* out, int length, int angle)
{
    const int sn = FixSin(angle);
    const int cs = FixCos(angle);
    out->x = Mul(length, sn) >> 12;
    out->y = 0;
    out->z = Sub(0, Mul(length, cs)) >> 12;
    return out;
}

Vec3* GetDirectionVector16(Vec3* out, int length, int direction)
{
    // Any integer is accepted: 16 wraps to 0 and -1 to 15.
    const int d = direction & 15;
    const int h = Mul(length, 2896) >> 12;
    int x, z;
    switch (d)
    {
    // The axis directions skip the table, so their length is exact and no product can overflow.
    case 0:
        x = 0, z = Sub(0, length);
        break;
    case 4:
        x = length, z = 0;
        break;
    case 8:
        x = 0, z = length;
        break;
    case 12:
        x = Sub(0, length), z = 0;
        break;
    case 2:
        // Negating after the shift keeps both components the same size: length 1000 gives (707,
        // -707), while direction 14, taken from the table, gives (-708, -708).
        x = h, z = Sub(0, h);
        break;
    case 10:
        x = Sub(0, h), z = h;
        break;
    default:
        x = Mul(length, kCompass[d][0]) >> 12;
        z = Mul(length, kCompass[d][1]) >> 12;
        break;
    }
    *out = {x, 0, z};
    return out;
}

void RayToBox(int out[2], int direction, int a, int b, int c, int d)
{
    int x = 0, z = 0;
    switch (direction)
    {
    case 0:
        out[0] = 0, out[1] = -c;
        return;
    case 4:
        out[0] = b, out[1] = 0;
        return;
    case 8:
        out[0] = 0, out[1] = d;
        return;
    case 12:
        out[0] = -a, out[1] = 0;
        return;
    case 2:
        // On a diagonal both components grow equally, so the nearer of the two walls ends the ray.
        x = b < c ? b : c, z = -x;
        break;
    case 6:
        x = d < b ? d : b, z = x;
        break;
    case 10:
        z = d < a ? d : a, x = -z;
        break;
    case 14:
        x = c < a ? -c : -a, z = x;
        break;
    case 1:
        // The in-between directions try one wall first and switch to the other if the ray has
        // already left there. With c = 4096 and b = 1000, x would be 1696, so x becomes 1000 and z
        // -2415.
        x = Tan22(c), z = -c;
        if (x > b)
            x = b, z = Tan67(-b);
        break;
    case 3:
        x = b, z = Tan22(-b);
        if (z < -c)
            x = Tan67(c), z = -c;
        break;
    case 5:
        x = b, z = Tan22(b);
        if (z > d)
            x = Tan67(d), z = d;
        break;
    case 7:
        x = Tan22(d), z = d;
        if (x > b)
            x = b, z = Tan67(b);
        break;
    case 9:
        x = Tan22(-d), z = d;
        if (x < -a)
            x = -a, z = Tan67(a);
        break;
    case 11:
        x = -a, z = Tan22(a);
        if (z > d)
            x = Tan67(-d), z = d;
        break;
    case 13:
        x = -a, z = Tan22(-a);
        if (z < -c)
            x = Tan67(-c), z = -c;
        break;
    case 15:
        x = Tan22(-c), z = -c;
        if (x < -a)
            x = -a, z = Tan67(-a);
        break;
    default:
        return;
    }
    if (x > b)
        x = b;
    if (x < -a)
        x = -a;
    if (z > d)
        z = d;
    if (z < -c)
        z = -c;
    out[0] = x;
    out[1] = z;
}

void GetDirectionUnit16(int out[2], int direction)
{
    // Numbers are not wrapped here as they are in GetDirectionVector16, so a caller that may pass
    // others has to fill out beforehand.
    if (direction < 0 || direction > 15)
        return;
    out[0] = kCompass[direction][0];
    out[1] = kCompass[direction][1];
}

int SegmentSide(const Vec3* p, const Vec3* q, const Vec3* r)
{
    Vec3 u = Diff(*p, *r);
    Vec3 w = Diff(*q, *r);
    Vec3 s = Diff(*q, *p);
    Vec3NormalizeInPlace(u);
    Vec3NormalizeInPlace(w);
    Vec3NormalizeInPlace(s);
    // u runs from r to p; if it agrees with p -> q, r has not reached p yet. For p = 0, q = 10 and
    // r = -5 along x, both point to +x and the result is -1.
    if (Vec3Dot(u, s) > 0)
        return -1;
    if (Vec3Dot(w, s) < 0)
        return 1;
    return 0;
}

Vec3* ProjectOnLine(Vec3* out, const Vec3* a, const Vec3* b, const Vec3* p)
{
    Vec3 u = Diff(*b, *a);
    Vec3NormalizeInPlace(u);
    // r is the signed distance of p along the unit vector u, so the foot of the perpendicular may
    // lie outside a..b.
    const int64_t r = Vec3Dot(u, Diff(*p, *a));
    // The inputs are read before out is written, so out may be one of them.
    const Vec3 base = *a;
    out->x = Add(base.x, Narrow(u.x * r / 4096));
    out->y = Add(base.y, Narrow(u.y * r / 4096));
    out->z = Add(base.z, Narrow(u.z * r / 4096));
    return out;
}

bool IsBehind(const Vec3* a, const Vec3* b, const Vec3* p)
{
    // A point level with a counts as behind, and so does every point when a and b coincide.
    return Vec3Dot(Diff(*b, *a), Diff(*p, *a)) <= 0;
}

Vec3* SetVectorLength(Vec3* out, int length, int dx, int dz)
{
    const int64_t len = Length2D(dx, dz);
    // A vector without direction yields zero instead of a division by 0. Otherwise each component
    // is scaled by length / len: (3, 4) at length 100 gives (60, 80).
    if (len == 0)
    {
        *out = {0, 0, 0};
        return out;
    }
    *out = {Narrow(int64_t(length) * dx / len), 0, Narrow(int64_t(length) * dz / len)};
    return out;
}

Vec3* Vec3SwapYZ(Vec3* out, const Vec3* v)
{
    const Vec3 s = *v;
    *out = {s.x, s.z, s.y};
    return out;
}
