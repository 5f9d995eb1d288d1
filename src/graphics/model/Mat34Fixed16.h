// Conversions between the model library's 4.12 matrices and the renderer's 16.16 ones.
#pragma once
#include "app/Types.h"

// Each of the 12 words shifted left by 4.
void Mat34ToFixed16(Mat34x16& out, const Mat34& m);
void Mat34Identity16(Mat34x16& out);
