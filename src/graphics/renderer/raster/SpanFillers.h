// The span fillers: textured tables indexed [widthClass * 3 + texelMode] or [widthClass], and
// the untextured fillers chosen one by one.
#pragma once
#include "graphics/renderer/raster/RasterTypes.h"
#include <array>

using SpanModeTable = std::array<SpanFn, kSpanTableModes>;
using SpanWidthTable = std::array<SpanFn, kSpanTableWidths>;

// Affine, colour-only target.
extern const SpanModeTable kSpanTex16;
extern const SpanWidthTable kSpanTexAdd16;
// Affine, DepthPixel target.
extern const SpanModeTable kSpanTex32;
extern const SpanModeTable kSpanTexZTest;
extern const SpanModeTable kSpanTexZWrite;
extern const SpanModeTable kSpanTexZTestWrite;
extern const SpanWidthTable kSpanTexAdd32;

// Perspective-correct. The constant-depth table has opaque entries only (the others null).
extern const SpanModeTable kSpanTexPersp16;
extern const SpanModeTable kSpanTexPerspFlatZ16;
extern const SpanModeTable kSpanTexPersp32;
extern const SpanModeTable kSpanTexPerspZTest;
extern const SpanModeTable kSpanTexPerspZWrite;
extern const SpanModeTable kSpanTexPerspZTestWrite;

// Non-zero paints the constant-depth spans that step both coordinates red.
extern uint8_t DebugSpanColour;

// Untextured, colour-only target.
void SpanFlat16(void* row, const SpanRecord& span);
void SpanFlatBlend16(void* row, const SpanRecord& span);
void SpanFlatAdd16(void* row, const SpanRecord& span);
void SpanGouraud16(void* row, const SpanRecord& span);
void SpanGouraudBlend16(void* row, const SpanRecord& span);
void SpanGouraudAdd16(void* row, const SpanRecord& span);
// Untextured, DepthPixel target, flat colour.
void SpanFlat32(void* row, const SpanRecord& span);
void SpanFlatZTest(void* row, const SpanRecord& span);
void SpanFlatZWrite(void* row, const SpanRecord& span);
void SpanFlatZTestWrite(void* row, const SpanRecord& span);
void SpanFlatBlend32(void* row, const SpanRecord& span);
void SpanFlatBlendZTest(void* row, const SpanRecord& span);
void SpanFlatBlendZWrite(void* row, const SpanRecord& span);
void SpanFlatBlendZTestWrite(void* row, const SpanRecord& span);

// Draws nothing: the filler of states that have no routine (textures of an unsupported size).
void SpanNone(void* row, const SpanRecord& span);
