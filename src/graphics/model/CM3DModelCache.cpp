/*
 * Bakes the frame tree in its current pose into one mesh per list and key, so that the pose can be
 * drawn again without walking the frames. BuildMeshCache counts the geometry, allocates for it,
 * then has FlattenFrame transform the vertices through the matrix stack; DrawCachedMesh looks the
 * result up. The first mesh of a list owns texture coordinates and indices that later ones may
 * borrow, and FreeMeshCache relies on that.
 */
#include "app/FixedMath.h"
#include "graphics/model/CM3DFrame.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DMeshNode.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/model/Mat34Fixed16.h"
#include <cstddef>

namespace
{
// Only a frame's first mesh is used, as in DrawFrame. Counting and flattening must agree on this,
// or the arrays would overrun.
const CM3DMesh* FirstMesh(const CM3DFrame* f)
{
    return f->m_pMeshes ? f->m_pMeshes->m_pMesh : nullptr;
}
} // namespace

CM3DMesh* CM3DModel::GetCachedMesh(int list, int32_t key) const
{
    if (list < 0 || list >= kCacheLists)
        return nullptr;
    for (CacheNode* n = m_apCache[list]; n; n = n->pNext)
    {
        if (n->nKey == key)
            return n->pMesh;
    }
    return nullptr;
}

void CM3DModel::BuildMeshCache(int list, int32_t key)
{
    // An existing key keeps its mesh; a new pose under the same key needs FreeMeshCache first.
    if (list < 0 || list >= kCacheLists || !m_pRoot || GetCachedMesh(list, key))
        return;
    int32_t vertices = 0, indices = 0;
    CountGeometry(m_pRoot, vertices, indices);
    // Indices are 16 bits wide: 65536 vertices end at index 65535. A larger model gets no entry,
    // and DrawCachedMesh then returns 0 for it.
    if (vertices > 0x10000)
        return;
    CM3DMesh* mesh = new CM3DMesh;
    mesh->m_pTexture = m_pOverride;
    mesh->m_nSubmeshCount = 1;
    mesh->m_aSubmeshes[0].m_nDescCount = 1;
    mesh->m_pPositions = new Vec3[size_t(vertices) + 1];
    // Later poses of a list share the first pose's texture coordinates and indices,
    // unless the model was reloaded with other geometry since.
    const CM3DMesh* first = m_apCache[list] ? m_apCache[list]->pMesh : nullptr;
    const bool share =
        first && first->m_nVertexCount == vertices && first->m_nIndexCount == indices;
    if (share)
    {
        mesh->m_pTexCoords = first->m_pTexCoords;
        mesh->m_pIndices = first->m_pIndices;
        mesh->m_nVertexFormat = kM3DFormatXyzNormalDiffuseTex;
    }
    else
    {
        mesh->m_pTexCoords = new int32_t[size_t(vertices) * 2 + 2];
        mesh->m_pIndices = new uint16_t[size_t(indices) + 1];
        mesh->m_nVertexFormat = kM3DFormatXyzNormalTex;
    }
    Mat34Identity16(m_amStack[0]);
    m_nStackDepth = 0;
    int32_t vertex = 0, index = 0;
    FlattenFrame(m_pRoot, *mesh, vertex, index, !share);
    mesh->m_apDescs[0] = new M3DPrimitiveDesc[1]{{kM3DTriangleList, index}};
    mesh->m_aSubmeshes[0].m_nIndexCount = index;
    mesh->m_nIndexCount = index;
    mesh->m_nVertexCount = vertex;

    // Appending keeps the owner of the shared arrays at the head, where the next build and
    // FreeMeshCache look for it.
    CacheNode** pp = &m_apCache[list];
    while (*pp)
        pp = &(*pp)->pNext;
    *pp = new CacheNode{key, mesh, nullptr};
}

int CM3DModel::DrawCachedMesh(int list, int32_t key, CTexture* pOverride)
{
    CM3DMesh* mesh = GetCachedMesh(list, key);
    return mesh ? mesh->Draw(pOverride) : 0;
}

void CM3DModel::FreeMeshCache()
{
    for (CacheNode*& head : m_apCache)
    {
        const CM3DMesh* first = head ? head->pMesh : nullptr;
        const uint16_t* sharedIndices = first ? first->m_pIndices : nullptr;
        const int32_t* sharedTexCoords = first ? first->m_pTexCoords : nullptr;
        CacheNode* node = head;
        while (node)
        {
            CacheNode* next = node->pNext;
            if (node->pMesh != first)
            {
                // Borrowed arrays are cleared so that they are deleted once, with the first mesh.
                // That one goes last because the others' pointers are compared with its arrays.
                if (node->pMesh->m_pIndices == sharedIndices)
                    node->pMesh->m_pIndices = nullptr;
                if (node->pMesh->m_pTexCoords == sharedTexCoords)
                    node->pMesh->m_pTexCoords = nullptr;
                delete node->pMesh;
            }
            delete node;
            node = next;
        }
        delete first;
        head = nullptr;
    }
}

void CM3DModel::CountGeometry(const CM3DFrame* pFrame, int32_t& vertices, int32_t& indices) const
{
    for (const CM3DFrame* f = pFrame; f; f = f->m_pNext)
    {
        if (const CM3DMesh* m = FirstMesh(f))
        {
            vertices += m->m_nVertexCount;
            indices += m->m_nIndexCount;
        }
        if (f->m_pChild)
            CountGeometry(f->m_pChild, vertices, indices);
    }
}

// Siblings are handled after the pop because they are relative to the same parent, and the
// animated matrix is pushed again for the children. The frame's m_mMesh affects its own mesh
// alone.
void CM3DModel::FlattenFrame(const CM3DFrame* pFrame, CM3DMesh& target, int32_t& vertex,
                             int32_t& index, bool bIndices)
{
    if (!pFrame)
        return;
    PushMultStack(pFrame->m_mAnimated);
    if (const CM3DMesh* m = FirstMesh(pFrame))
    {
        // Mesh indices count from zero, so they move up by the vertices already written: index 5
        // of a mesh that starts at vertex 100 becomes 105. With borrowed indices the index loop
        // only counts.
        const int32_t base = vertex;
        PushMultStack(pFrame->m_mMesh);
        for (int32_t i = 0; i < m->m_nVertexCount; ++i, ++vertex)
        {
            Mat34TransformPoint16(m_amStack[m_nStackDepth], m->m_pPositions[i],
                                  target.m_pPositions[vertex]);
            if (bIndices)
            {
                target.m_pTexCoords[2 * vertex] = m->m_pTexCoords ? m->m_pTexCoords[2 * i] : 0;
                target.m_pTexCoords[2 * vertex + 1] =
                    m->m_pTexCoords ? m->m_pTexCoords[2 * i + 1] : 0;
            }
        }
        for (int32_t i = 0; i < m->m_nIndexCount; ++i, ++index)
        {
            if (bIndices)
                target.m_pIndices[index] = uint16_t(m->m_pIndices[i] + base);
        }
        PopStack();
    }
    PopStack();
    FlattenFrame(pFrame->m_pNext, target, vertex, index, bIndices);
    if (pFrame->m_pChild)
    {
        PushMultStack(pFrame->m_mAnimated);
        FlattenFrame(pFrame->m_pChild, target, vertex, index, bIndices);
        PopStack();
    }
}

// A tree from Read, up to 20 levels under the root, needs at most 22 entries above the base: 20
// for the ancestors, one for the frame and one for its mesh. That stays below kStackLevels.
void CM3DModel::PushStack()
{
    if (m_nStackDepth + 1 >= kStackLevels)
        return;
    m_amStack[m_nStackDepth + 1] = m_amStack[m_nStackDepth];
    ++m_nStackDepth;
}

void CM3DModel::PopStack()
{
    if (m_nStackDepth > 0)
        --m_nStackDepth;
}

void CM3DModel::MultStack(const Mat34& m)
{
    Mat34x16 m16;
    Mat34ToFixed16(m16, m);
    // The stack top is both operand and result, so Mat34Mul16 has to accept that overlap.
    Mat34Mul16(m_amStack[m_nStackDepth], m16, m_amStack[m_nStackDepth]);
}

void CM3DModel::PushMultStack(const Mat34& m)
{
    PushStack();
    MultStack(m);
}
