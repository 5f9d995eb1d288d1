/*
 * Checks file headers and gives the vertex record size of each readable format.
 */
#include "graphics/model/M3DFormat.h"
#include <cstring>

int CheckM3DHeader(const M3DFileHeader& header)
{
    return std::memcmp(header.szMagic, "M3DF", 4) == 0 && header.nVersion <= kM3DMaxVersion;
}

int M3DVertexRecordSize(int32_t format)
{
    // Position takes 12 bytes, normal 12, diffuse 4, texture coordinates 4; format 338 has them
    // all: 32.
    switch (format)
    {
    case kM3DFormatXyzTex:
        return 16;
    case kM3DFormatXyzNormalTex:
        return 28;
    case kM3DFormatXyzDiffuseTex:
        return 20;
    case kM3DFormatXyzNormalDiffuseTex:
        return 32;
    default:
        return 0;
    }
}
