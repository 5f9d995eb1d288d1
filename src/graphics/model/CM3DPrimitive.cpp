/*
 * Builds a small vertex and index set from packed 16-bit records. Create works out the counts for
 * the primitive type, expands a plain 0, 1, 2 sequence into lines or triangles with ExpandIndices,
 * then widens the records to 16.16. The object owns its three arrays, and a repeated Create
 * replaces them.
 */
#include "graphics/model/CM3DPrimitive.h"
#include "app/Log.h"
#include "graphics/model/M3DFormat.h"
#include "graphics/model/M3DIndexExpansion.h"
#include <cstddef>

namespace
{
int16_t ReadS16(const uint8_t* p)
{
    return int16_t(uint16_t(p[0] | p[1] << 8));
}
} // namespace

// On a null result *pOutCount keeps its old value.
uint16_t* ExpandIndices(const uint16_t* s, int32_t count, int32_t type, int32_t* pOutCount)
{
    const int32_t total = M3DExpandedIndexCount(type, count);
    if (total < 0 || !s)
        return nullptr;
    uint16_t* out = new uint16_t[size_t(total) + 1];
    M3DExpandIndicesInto(type, s, count, out);
    if (pOutCount)
        *pOutCount = total;
    return out;
}

CM3DPrimitive::~CM3DPrimitive()
{
    delete[] m_pIndices;
    delete[] m_pPositions;
    delete[] m_pTexCoords;
}

int32_t CM3DPrimitive::Create(CM3DPrimitive* p, int32_t, int32_t n, int32_t format,
                              const void* pRecords, int32_t typeCase)
{
    int32_t vertices, primitives, mode;
    // The sixth argument decides, not the second. For n = 2, quads give 8 vertices and 4
    // triangles, a quad strip 6 vertices and 4 triangles.
    switch (typeCase + 2)
    {
    case kM3DLineList:
        vertices = 2 * n, primitives = n, mode = 1;
        break;
    case kM3DLineStrip:
        vertices = n + 1, primitives = n, mode = 1;
        break;
    case kM3DTriangleList:
        vertices = 3 * n, primitives = n, mode = 4;
        break;
    case kM3DTriangleStrip:
        vertices = n + 2, primitives = n, mode = 4;
        break;
    case kM3DQuadList:
        vertices = 4 * n, primitives = 2 * n, mode = 4;
        break;
    case kM3DQuadStrip:
        vertices = 2 * n + 2, primitives = 2 * n, mode = 4;
        break;
    default:
        DebugPrint("Unknowned Primitive Type\n");
        return kM3DFail;
    }
    // The last failure comes before the old arrays go, so a refused call leaves the primitive as
    // it was.
    if (!p || n <= 0 || vertices > 0x10000)
        return kM3DFail;
    uint16_t* identity = new uint16_t[size_t(vertices)];
    for (int32_t i = 0; i < vertices; ++i)
        identity[i] = uint16_t(i);
    int32_t count = 0;
    uint16_t* expanded = ExpandIndices(identity, vertices, typeCase + 2, &count);
    delete[] identity;

    delete[] p->m_pIndices;
    delete[] p->m_pPositions;
    delete[] p->m_pTexCoords;
    p->m_pIndices = expanded;
    p->m_nIndexCount = count;
    p->m_nVertexCount = vertices;
    p->m_nPrimitiveCount = primitives;
    p->m_nDrawMode = mode;
    p->m_pPositions = new Vec3[size_t(vertices)]();
    p->m_pTexCoords = nullptr;

    // Bytes per record and where u starts in it. In the 16-byte record, the 6 bytes between
    // position and u are passed over.
    int stride = 0, uvOffset = -1;
    if (format == kM3DFormatXyz)
        stride = 12;
    else if (format == kM3DFormatXyzTex)
        stride = 10, uvOffset = 6;
    else if (format == kM3DFormatXyzNormalTex)
        stride = 16, uvOffset = 12;
    // Still a success: the positions stay zero and there are no texture coordinates.
    if (stride == 0 || !pRecords)
        return 0;
    if (uvOffset >= 0)
        p->m_pTexCoords = new int32_t[size_t(vertices) * 2];
    const uint8_t* r = static_cast<const uint8_t*>(pRecords);
    for (int32_t i = 0; i < vertices; ++i, r += stride)
    {
        // Twelve fraction bits become sixteen: 4096 turns into 65536.
        p->m_pPositions[i] = {ReadS16(r) * 16, ReadS16(r + 2) * 16, ReadS16(r + 4) * 16};
        if (uvOffset >= 0)
        {
            // Taken as unsigned, so 0xF000 becomes 983040 and not a negative coordinate.
            p->m_pTexCoords[2 * i] = int32_t(uint16_t(ReadS16(r + uvOffset))) << 4;
            p->m_pTexCoords[2 * i + 1] = int32_t(uint16_t(ReadS16(r + uvOffset + 2))) << 4;
        }
    }
    return 0;
}
