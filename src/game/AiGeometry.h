// Ground-plane geometry of the match AI: the 16-direction compass (Direction16, 0 = -z,
// 4 = +x, 8 = +z, 12 = -x; an Angle16 shifted right by 12), angle arithmetic, vectors
// of a given length and direction, and line and segment tests. Exact integer maths
// except square roots, sines and cosines, which go through floating point, truncated.
#pragma once
#include "app/Types.h"

constexpr int kNoLineValue = 0x7FFFFFFF; // the line is parallel to the queried axis

int IntSqrt(int v);
Angle16 ClampAngle(int centre, int halfWidth, int angle);
Angle16 AngleMidpoint(Angle16 a, Angle16 b);
int LineValueAt(int x1, int y1, int x2, int y2, int x);
int LineArgumentAt(int x1, int y1, int x2, int y2, int y);
Angle16 HeadingOf(int dx, int dz);

inline int AngleToDirection16(Angle16 angle)
{
    return angle >> 12;
}
inline int Direction16ToAngle(int direction)
{
    return direction << 12;
}

int GetDirection16(int dx, int dz);
int WrapAngleDiff(int d);
int WrapDirectionDiff(int d);
// The difference of two directions folded into -7..8.
int FoldDirectionDiff(int d);
bool IsDirectionWithin(int tolerance, int a, int b);

Vec3* RotateVector(Vec3* out, const Vec3* v, int angle);
int Length2D(int dx, int dz);
Vec3* GetAngleVector(Vec3* out, int length, int angle);
Vec3* GetDirectionVector16(Vec3* out, int length, int direction);
// Where the ray from the origin in the direction leaves the box -a <= x <= b,
// -c <= z <= d; out is (x, z).
void RayToBox(int out[2], int direction, int a, int b, int c, int d);
// Compass unit vector (x, z) of direction 0..15; other values leave out untouched.
void GetDirectionUnit16(int out[2], int direction);
// -1 when r lies before p along p -> q, 1 beyond q, 0 alongside.
int SegmentSide(const Vec3* p, const Vec3* q, const Vec3* r);
Vec3* ProjectOnLine(Vec3* out, const Vec3* a, const Vec3* b, const Vec3* p);
bool IsBehind(const Vec3* a, const Vec3* b, const Vec3* p);
Vec3* SetVectorLength(Vec3* out, int length, int dx, int dz);
Vec3* Vec3SwapYZ(Vec3* out, const Vec3* v);
