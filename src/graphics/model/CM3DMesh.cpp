#include "graphics/model/CM3DMesh.h"
#include "graphics/2d/CTexture.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include <algorithm>
#include <climits>

CM3DMesh::~CM3DMesh()
{
    Free();
}

void CM3DMesh::Free()
{
    delete[] m_pPositions;
    delete[] m_pIndices;
    delete[] m_pTexCoords;
    m_pPositions = nullptr;
    m_pIndices = nullptr;
    m_pTexCoords = nullptr;
    for (M3DPrimitiveDesc*& pDescs : m_apDescs)
    {
        delete[] pDescs;
        pDescs = nullptr;
    }
    m_bBounds = false;
}

namespace
{
// The index count Draw queues for submesh s: the sum of its descriptors' counts; -1 when
// the range lies outside the mesh's indices.
int32_t DrawnIndexCount(const CM3DMesh& mesh, int s)
{
    const CM3DSubmesh& sub = mesh.m_aSubmeshes[s];
    int32_t count = 0;
    for (int d = 0; d < sub.m_nDescCount && mesh.m_apDescs[s]; ++d)
        count += mesh.m_apDescs[s][d].nCount;
    if (sub.m_nFirstIndex < 0 || count < 0 || sub.m_nFirstIndex + count > mesh.m_nIndexCount)
        return -1;
    return count;
}
} // namespace

void CM3DMesh::UpdateBounds()
{
    m_bBounds = false;
    if (!m_pPositions || !m_pIndices)
        return;
    for (int s = 0; s < m_nSubmeshCount; ++s)
    {
        const int32_t count = DrawnIndexCount(*this, s);
        Vec3 lo = {INT32_MAX, INT32_MAX, INT32_MAX}, hi = {INT32_MIN, INT32_MIN, INT32_MIN};
        for (int32_t i = 0; i < count; ++i)
        {
            const int32_t v = m_pIndices[m_aSubmeshes[s].m_nFirstIndex + i];
            // An index past the vertices is refused by the render context; it is no point.
            if (v >= m_nVertexCount)
                continue;
            const Vec3& p = m_pPositions[v];
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        m_avBoundsLow[s] = lo;
        m_avBoundsHigh[s] = hi;
    }
    m_bBounds = true;
}

int CM3DMesh::Draw(CTexture* pOverride)
{
    CRenderContext* ctx = RenderApi::GetContext();
    if (!ctx || !m_pPositions || !m_pIndices)
        return 1;
    ctx->EnableClientState(kGlVertexArray);
    ctx->DisableClientState(kGlColorArray);
    ctx->DisableClientState(kGlTexCoordArray);
    ctx->Disable(kGlTexture2D);
    ctx->VertexPointer(3, 0, 0, m_pPositions);
    ctx->VertexArrayCount(m_nVertexCount);
    if (m_pTexCoords)
    {
        ctx->EnableClientState(kGlTexCoordArray);
        ctx->TexCoordPointer(2, 0, 0, m_pTexCoords);
    }
    for (int s = 0; s < m_nSubmeshCount; ++s)
    {
        const CM3DSubmesh& sub = m_aSubmeshes[s];
        ctx->Enable(kGlTexture2D);
        CTexture* pTexture = pOverride ? pOverride : sub.m_pTexture;
        if (pTexture)
            ctx->BindTexture(kGlTexture2D, uint32_t(pTexture->m_nTextureObject));
        else
            ctx->Disable(kGlTexture2D);
        const int32_t count = DrawnIndexCount(*this, s);
        if (count < 0)
            continue;
        // A submesh out of view would queue nothing: only the routine choice of the draw
        // is kept.
        if (m_bBounds && ctx->IsBoxOutsideView(m_avBoundsLow[s], m_avBoundsHigh[s]))
            ctx->SelectTriangleRoutine();
        else
            ctx->DrawIndexedTriangles(count, m_pIndices + sub.m_nFirstIndex);
    }
    return 1;
}
