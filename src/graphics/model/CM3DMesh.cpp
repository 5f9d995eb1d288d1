#include "graphics/model/CM3DMesh.h"
#include "graphics/2d/CTexture.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"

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
        int32_t count = 0;
        for (int d = 0; d < sub.m_nDescCount && m_apDescs[s]; ++d)
            count += m_apDescs[s][d].nCount;
        if (sub.m_nFirstIndex < 0 || count < 0 || sub.m_nFirstIndex + count > m_nIndexCount)
            continue;
        ctx->DrawIndexedTriangles(count, m_pIndices + sub.m_nFirstIndex);
    }
    return 1;
}
