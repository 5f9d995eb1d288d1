// Byte layout of the "M3DF" files: models (".smesh"), meshes (".mesh") and animations
// (".anim"). Little-endian; positions and matrices 4.12, texture coordinates 2.14.
#pragma once
#include "app/Types.h"
#include <cstdint>

constexpr int32_t kM3DFail = int32_t(0x80004005);

constexpr int kM3DNameSize = 64;
constexpr int kM3DMaxSubmeshes = 8;
constexpr int32_t kM3DMaxVersion = 2;
constexpr int32_t kM3DMeshType = 0;
constexpr int32_t kM3DAnimType = 2;

// Record sizes in the file.
constexpr int kM3DFileHeaderSize = 28;
constexpr int kM3DFrameRecordSize = 120;
constexpr int kM3DMeshHeaderSize = 92;
constexpr int kM3DSubmeshRecordSize = 96;
constexpr int kM3DPrimitiveDescSize = 8;
constexpr int kM3DBoneRecordSize = 116;
constexpr int kM3DAnimHeaderSize = 68;
constexpr int kM3DTrackHeaderSize = 80;
constexpr int kM3DKeyRecordSize = 28;

// Frame trees deeper than this are refused: drawing pushes about five matrices per frame
// level onto the render context's stack, flattening two onto the model's own.
constexpr int kM3DMaxFrameDepth = 20;
// Frames of one model file; the tree walks recurse along sibling chains.
constexpr int kM3DMaxFrames = 512;

// Vertex formats (flexible-vertex-format codes) and their flags.
constexpr int32_t kM3DFormatXyzTex = 258;
constexpr int32_t kM3DFormatXyzNormalTex = 274;
constexpr int32_t kM3DFormatXyzDiffuseTex = 322;
constexpr int32_t kM3DFormatXyzNormalDiffuseTex = 338;
constexpr int32_t kM3DFormatXyz = 66; // primitive records only
constexpr int32_t kM3DFlagNormal = 0x10;
constexpr int32_t kM3DFlagDiffuse = 0x40;

// Primitive types of the descriptors.
constexpr int32_t kM3DLineList = 2;
constexpr int32_t kM3DLineStrip = 3;
constexpr int32_t kM3DTriangleList = 4;
constexpr int32_t kM3DTriangleStrip = 5;
constexpr int32_t kM3DTriangleFan = 6;
constexpr int32_t kM3DQuadList = 7;
constexpr int32_t kM3DQuadStrip = 8;

struct M3DFileHeader
{
    char szMagic[4];
    int32_t nVersion;
    int32_t nWord;
    Vec3 vVector;
    int32_t nFrameCount; // models only
};

struct M3DMeshHeader
{
    char szName[kM3DNameSize];
    int32_t nSubmeshCount;
    int32_t nWord;
    int32_t nVertexCount;
    int32_t nIndexCount;
    int32_t nBoneCount;
    int32_t nVertexFormat;
};

struct M3DPrimitiveDesc
{
    int32_t nType;
    int32_t nCount;
};

// 1 when the magic matches and the version is at most 2.
int CheckM3DHeader(const M3DFileHeader& header);
// Size of one vertex record of a mesh block by its format, 0 for formats not read.
int M3DVertexRecordSize(int32_t format);
