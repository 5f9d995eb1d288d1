// Skin data of a mesh node: per bone its name, influence words and bone matrix, and the
// mesh matrix of the frame of the same name once bound. Drawing does not use it.
#pragma once
#include "app/Types.h"
#include "graphics/model/M3DFormat.h"
#include <cstdint>

struct M3DBone
{
    char szName[kM3DNameSize] = {};
    int32_t nInfluenceCount = 0;
    int32_t* pInfluences = nullptr; // owned
};

class CM3DSkin
{
public:
    explicit CM3DSkin(int32_t boneCount);
    ~CM3DSkin();
    CM3DSkin(const CM3DSkin&) = delete;
    CM3DSkin& operator=(const CM3DSkin&) = delete;

    int32_t m_nBoneCount;
    M3DBone* m_pBones;
    Mat34* m_pBoneMatrices;
    const Mat34** m_ppFrameMatrices; // filled by CM3DModel::BindSkin
};
