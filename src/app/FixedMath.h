// Vector, matrix, angle and random operations on the fixed-point types. Every result
// is bit-exact: the simulation steers players and the ball with these.
#pragma once
#include "app/Types.h"

void Mat34Identity(Mat34& out);
void Mat34Scale(Fix12 s, Mat34& out);
void Mat34Mul(const Mat34& a, const Mat34& b, Mat34& out);
void Mat34PostMul(const Mat34& a, Mat34& m);
void Mat34TransformPoint(const Mat34& m, const Vec3& p, Vec3& out);
// The axes read as the rows of the rotation: out.x = (X . p) >> 12 + translation x, and
// so on (4.12).
void Mat34TransformPointRows(const Mat34& m, const Vec3& p, Vec3& out);
void Mat34Mul16(const Mat34x16& a, const Mat34x16& b, Mat34x16& out);
void Mat34TransformPoint16(const Mat34x16& m, const Vec3& p, Vec3& out);
void Mat34RotateX(int angle, Mat34& out);
void Mat34RotateY(int angle, Mat34& out);
void Mat34RotateZ(int angle, Mat34& out);
void Mat34RotateY180(Mat34& m);
void Mat34LookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat34& out);

int32_t Vec3Length(const Vec3& v);
void Vec3Normalize(const Vec3& src, Vec3& dst);
void Vec3NormalizeInPlace(Vec3& v);
void Vec3sNormalize(const Vec3s& src, Vec3s& dst);
// Each component truncated to 16 bits.
Vec3s Vec3ToVec3s(const Vec3& v);
// Vec3sNormalize in place; nothing for (0, 0, 0).
void Vec3sNormalizeInPlace(Vec3s& v);
// Vec3sNormalize, then each component limited to -4096..4095.
void Vec3sNormalizeClamp(const Vec3s& src, Vec3s& dst);
int32_t Vec3Dot(const Vec3& a, const Vec3& b);
void Vec3Cross(const Vec3& a, const Vec3& b, Vec3& out);
void Vec3Div(const Vec3& src, Vec3& dst, int32_t n);
void Vec3DivInPlace(Vec3& v, int32_t n);

Fix12 FixMul(Fix12 a, Fix12 b);
Fix12 FixDiv(Fix12 a, Fix12 b); // b = 0 gives 0
Fix12 FixSqrt(Fix12 a);
int16_t FixCos(int angle);
int16_t FixSin(int angle);
Angle16 AngleAtan2(int32_t a, int32_t b);
void FloorDivMod(int32_t a, int32_t b, int32_t& q, int32_t& r);

int RandomRange(int a, int b);
int RandomUpTo(int n);
int RandomSigned(int n);
