// A queued line or triangle, linked into one depth bucket.
#pragma once
#include "graphics/renderer/raster/RasterTypes.h"
#include <cstdint>

struct RenderVertex;

// Attribute mode bits of a primitive.
enum PrimitiveAttrib : uint16_t
{
    ATTRIB_TEX_COORDS = 1,
    ATTRIB_COLORS = 2,
};

struct RenderPrimitive
{
    RenderVertex* pV[3];  // the third is null for a line
    EdgeWalkFn pfnWalker; // triangle
    LineFn pfnLine;       // line
    SpanFn pfnSpan;
    const uint16_t* pTexels;
    uint32_t uTexHeightClass;
    uint16_t clipFlags; // OR of the vertices' flags, 0 when no clipping is needed
    uint16_t attrMode;  // PrimitiveAttrib bits
    RenderPrimitive* pNext;
};
