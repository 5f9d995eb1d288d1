/*
 * Keeps the frame tree as first-child and next-sibling links. Searching and freeing loop along
 * siblings and recurse only into children, so the stack grows with the depth of the tree, not its
 * width.
 */
#include "graphics/model/CM3DFrame.h"
#include "app/FixedMath.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DMeshNode.h"
#include "graphics/model/CM3DSkin.h"
#include <cstring>

CM3DFrame::CM3DFrame() : m_szName()
{
    Mat34Identity(m_mAnimated);
    Mat34Identity(m_mMesh);
}

CM3DFrame* CM3DFrame::FindByName(const char* szName)
{
    for (CM3DFrame* f = this; f; f = f->m_pNext)
    {
        if (std::strcmp(f->m_szName, szName) == 0)
            return f;
        if (f->m_pChild)
        {
            if (CM3DFrame* found = f->m_pChild->FindByName(szName))
                return found;
        }
    }
    return nullptr;
}

void CM3DFrame::AppendChild(CM3DFrame* pChild)
{
    // Following the link itself makes an empty list and a tail the same case; siblings already
    // chained to pChild come along.
    CM3DFrame** pp = &m_pChild;
    while (*pp)
        pp = &(*pp)->m_pNext;
    *pp = pChild;
}

void CM3DFrame::FreeMeshes()
{
    while (m_pMeshes)
    {
        CM3DMeshNode* next = m_pMeshes->m_pNext;
        delete m_pMeshes->m_pMesh;
        delete m_pMeshes->m_pSkin;
        delete m_pMeshes;
        m_pMeshes = next;
    }
}

void CM3DFrame::FreeTree(CM3DFrame* pFrame)
{
    while (pFrame)
    {
        // Read before the delete, which takes the link with it.
        CM3DFrame* next = pFrame->m_pNext;
        FreeTree(pFrame->m_pChild);
        pFrame->FreeMeshes();
        delete pFrame;
        pFrame = next;
    }
}
