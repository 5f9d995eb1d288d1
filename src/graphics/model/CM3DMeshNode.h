// One entry of a frame's mesh list: the mesh and its skin, both owned.
#pragma once

class CM3DMesh;
class CM3DSkin;

struct CM3DMeshNode
{
    CM3DSkin* m_pSkin = nullptr;
    CM3DMesh* m_pMesh = nullptr;
    CM3DMeshNode* m_pNext = nullptr;
};
