// A small mesh built in code from 16-bit vertex records, drawn as lines or triangles.
#pragma once
#include "app/Types.h"
#include <cstdint>

// Expands count identity-ordered indices of a primitive type (2..8, 6 excluded) into
// pairs or triangles; the caller owns the result. Null for an unsupported type.
uint16_t* ExpandIndices(const uint16_t* pSource, int32_t count, int32_t type, int32_t* pOutCount);

class CM3DPrimitive
{
public:
    CM3DPrimitive() = default;
    virtual ~CM3DPrimitive();
    CM3DPrimitive(const CM3DPrimitive&) = delete;
    CM3DPrimitive& operator=(const CM3DPrimitive&) = delete;

    // n primitives of the type (2 line list, 3 line strip, 4 triangle list, 5 triangle
    // strip, 7 quads, 8 quad strip) from records of format 66, 258 or 274; the sixth
    // argument is the type minus 2. 0, or kM3DFail for a fan or an unknown type.
    static int32_t Create(CM3DPrimitive* pPrimitive, int32_t type, int32_t n, int32_t format,
                          const void* pRecords, int32_t typeCase);

    uint16_t* m_pIndices = nullptr;
    Vec3* m_pPositions = nullptr;
    int32_t* m_pTexCoords = nullptr;
    int32_t m_nVertexCount = 0;
    int32_t m_nIndexCount = 0;
    int32_t m_nPrimitiveCount = 0;
    int32_t m_nDrawMode = 4;
};
