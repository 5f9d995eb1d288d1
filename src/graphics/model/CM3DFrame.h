// A named node of a model's frame tree: its animated matrix (relative to the parent,
// written by animation tracks), the mesh matrix of its own meshes, and its mesh list.
#pragma once
#include "app/Types.h"
#include "graphics/model/M3DFormat.h"

struct CM3DMeshNode;

class CM3DFrame
{
public:
    CM3DFrame();

    // Depth-first, exact and case-sensitive: this frame, its child subtree, then the
    // subtrees of its following siblings. Null when absent.
    CM3DFrame* FindByName(const char* szName);
    // Appends the frame as the last child.
    void AppendChild(CM3DFrame* pChild);
    // Deletes every mesh node with its mesh and skin.
    void FreeMeshes();
    // Frees the child subtree, the following siblings' subtrees, the meshes and the frame.
    static void FreeTree(CM3DFrame* pFrame);

    char m_szName[kM3DNameSize];
    Mat34 m_mAnimated;
    Mat34 m_mMesh;
    CM3DFrame* m_pNext = nullptr;
    CM3DFrame* m_pChild = nullptr;
    CM3DMeshNode* m_pMeshes = nullptr;
};
