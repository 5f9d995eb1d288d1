// Builders of 16.16 rotation matrices and of the look-at view matrix. Single-angle builders
// take 12-bit steps (4096 per turn); Mat34RotateAxis16 takes degrees in 16.16.
#pragma once
#include "app/Types.h"

void Mat34RotateZ16(Mat34x16& out, int32_t step);
void Mat34RotateY16(Mat34x16& out, int32_t step);
void Mat34RotateX16(Mat34x16& out, int32_t step);
void Mat34PostRotateZ16(Mat34x16& m, int32_t step);
void Mat34PostRotateY16(Mat34x16& m, int32_t step);
void Mat34PostRotateX16(Mat34x16& m, int32_t step);
void Mat34RotateAxis16(Mat34x16& out, Fix16 degrees, Fix16 x, Fix16 y, Fix16 z);

// 12-bit step of an angle in degrees 16.16 (truncated).
int32_t DegreesToStep16(Fix16 degrees);

// World-to-eye matrix in 4.12: -z looks from the eye toward the target.
void Mat34LookAtView(const Vec3& eye, const Vec3& up, const Vec3& target, Mat34& out);
