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
    m_avChunkLow.clear();
    m_avChunkHigh.clear();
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

// The box round vertices indices[0 .. count - 1]; false when one lies past the vertices.
bool BoxOf(const CM3DMesh& mesh, const uint16_t* indices, int32_t count, Vec3& lo, Vec3& hi)
{
    lo = {INT32_MAX, INT32_MAX, INT32_MAX};
    hi = {INT32_MIN, INT32_MIN, INT32_MIN};
    bool inside = true;
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t v = indices[i];
        // An index past the vertices is refused by the render context; it is no point.
        if (v >= mesh.m_nVertexCount)
        {
            inside = false;
            continue;
        }
        const Vec3& p = mesh.m_pPositions[v];
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return inside;
}
} // namespace

void CM3DMesh::UpdateBounds()
{
    m_bBounds = false;
    m_avChunkLow.clear();
    m_avChunkHigh.clear();
    m_anFirstChunk[0] = 0;
    if (!m_pPositions || !m_pIndices)
        return;
    for (int s = 0; s < m_nSubmeshCount; ++s)
    {
        const int32_t count = DrawnIndexCount(*this, s);
        const uint16_t* indices = m_pIndices + (count > 0 ? m_aSubmeshes[s].m_nFirstIndex : 0);
        const bool valid = BoxOf(*this, indices, count, m_avBoundsLow[s], m_avBoundsHigh[s]);
        const size_t first = m_avChunkLow.size();
        // Runs of whole triangles. Leaving out a run with an index past the vertices would
        // change the render context's count of refused triangles: such a submesh has none.
        const int32_t triangles = count / 3;
        for (int32_t t = 0; valid && triangles > kChunkTriangles && t < triangles;
             t += kChunkTriangles)
        {
            Vec3 lo, hi;
            BoxOf(*this, indices + 3 * t, std::min(kChunkIndices, 3 * (triangles - t)), lo, hi);
            m_avChunkLow.push_back(lo);
            m_avChunkHigh.push_back(hi);
        }
        m_anFirstChunk[s] = int32_t(first);
        m_anFirstChunk[s + 1] = int32_t(m_avChunkLow.size());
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
        int32_t count = DrawnIndexCount(*this, s);
        if (count < 0)
            continue;
        // A submesh out of view would queue nothing: only the routine choice of the draw
        // is kept.
        if (m_bBounds && ctx->IsBoxOutsideView(m_avBoundsLow[s], m_avBoundsHigh[s]))
        {
            ctx->SelectTriangleRoutine();
            continue;
        }
        const uint16_t* indices = m_pIndices + sub.m_nFirstIndex;
        if (m_bBounds && m_anFirstChunk[s + 1] > m_anFirstChunk[s])
        {
            // Every triangle of a run out of view would be rejected by its clip flags: only
            // the runs in view are queued, in their order.
            m_aVisibleIndices.clear();
            const int32_t drawn = count - count % 3;
            for (int32_t c = m_anFirstChunk[s]; c < m_anFirstChunk[s + 1]; ++c)
            {
                if (ctx->IsBoxOutsideView(m_avChunkLow[c], m_avChunkHigh[c]))
                    continue;
                const int32_t from = (c - m_anFirstChunk[s]) * kChunkIndices;
                const int32_t to = std::min(from + kChunkIndices, drawn);
                m_aVisibleIndices.insert(m_aVisibleIndices.end(), indices + from, indices + to);
            }
            count = int32_t(m_aVisibleIndices.size());
            indices = m_aVisibleIndices.data();
        }
        ctx->DrawIndexedTriangles(count, indices);
    }
    return 1;
}
