/*
 * Allocates a skin's per-bone arrays in one step and frees them, together with the influence
 * arrays the bones have been given since.
 */
#include "graphics/model/CM3DSkin.h"
#include <cstddef>

CM3DSkin::CM3DSkin(int32_t boneCount)
    : m_nBoneCount(boneCount), m_pBones(new M3DBone[size_t(boneCount)]),
      m_pBoneMatrices(new Mat34[size_t(boneCount)]()),
      m_ppFrameMatrices(new const Mat34*[size_t(boneCount)]())
{
}

CM3DSkin::~CM3DSkin()
{
    for (int32_t i = 0; i < m_nBoneCount; ++i)
        delete[] m_pBones[i].pInfluences;
    delete[] m_pBones;
    delete[] m_pBoneMatrices;
    delete[] m_ppFrameMatrices;
}
