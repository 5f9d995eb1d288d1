// One textured part of a mesh: its texture and the fields of its file record; the first
// index and index count give its range in the mesh's expanded triangle list.
#pragma once
#include "graphics/model/M3DFormat.h"
#include <cstdint>

class CTexture;

struct CM3DSubmesh
{
    CTexture* m_pTexture = nullptr;
    char m_szTexture[kM3DNameSize] = {};
    int16_t m_anWords[5] = {};
    int32_t m_nFirstIndex = 0;
    int32_t m_nIndexCount = 0;
    int32_t m_anExtra[2] = {};
    int32_t m_nDescCount = 0;
};
