// Expansion of line/triangle strips and quads into plain pairs or triangles of indices.
#pragma once
#include <cstdint>

// Indices n source indices of a primitive type expand to; -1 for a fan or an unknown type.
int32_t M3DExpandedIndexCount(int32_t type, int32_t n);

// Writes M3DExpandedIndexCount(type, n) indices to pOut; the type must be supported.
void M3DExpandIndicesInto(int32_t type, const uint16_t* pSource, int32_t n, uint16_t* pOut);
