/*
 * Carries model matrices and primitives to the render API. The push methods build a matrix in
 * 16.16 and multiply it onto the model-view stack; each adds one level, which the caller takes off
 * again with PopMatrices.
 */
#include "graphics/model/CM3DRenderer.h"
#include "graphics/2d/CTexture.h"
#include "graphics/model/CM3DPrimitive.h"
#include "graphics/model/Mat34Fixed16.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/MatrixBuilders16.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"

// Drawing goes through RenderApi, so the context argument is not kept.
CM3DRenderer::CM3DRenderer(CRenderContext*, CApp* pApp) : m_pApp(pApp) {}

void CM3DRenderer::SetTransform(int slot, const Mat34& m)
{
    if (slot < 0 || slot > 2)
        return;
    m_amTransforms[slot] = m;
    // Slot 1 is only stored. Slots 0 and 2 also replace the current matrix, and leave their matrix
    // mode selected.
    if (slot == 1)
        return;
    Mat34x16 m16;
    Mat34ToFixed16(m16, m);
    RenderApi::MatrixMode(slot == 0 ? kGlModelView : kGlTexture);
    RenderApi::LoadMatrix(m16);
}

int32_t CM3DRenderer::SetTexture(int32_t, const CTexture* pTexture)
{
    const uint32_t name = pTexture ? uint32_t(pTexture->m_nTextureObject) : 0;
    RenderApi::BindTexture(kGlTexture2D, name);
    return int32_t(name);
}

int32_t CM3DRenderer::SetCullMode(int32_t mode)
{
    switch (mode)
    {
    case 0:
        RenderApi::Disable(kGlCullFace);
        return 1;
    case 1:
        RenderApi::Enable(kGlCullFace);
        RenderApi::CullFace(kGlFront);
        return 1;
    case 2:
        RenderApi::Enable(kGlCullFace);
        RenderApi::CullFace(kGlBack);
        return 1;
    default:
        // An unknown mode changes nothing and comes back as the result.
        return mode;
    }
}

void CM3DRenderer::PushMult(const Mat34x16& m)
{
    // Selected on each push, because SetTransform may have left the texture matrix current.
    RenderApi::MatrixMode(kGlModelView);
    RenderApi::PushMatrix();
    RenderApi::MultMatrix(m);
}

void CM3DRenderer::PushMatrix(const Mat34& m)
{
    Mat34x16 m16;
    Mat34ToFixed16(m16, m);
    PushMult(m16);
}

void CM3DRenderer::PushTranslate(const Vec3& v)
{
    // 4096 is 1.0 here, so this is the identity with v as its offset.
    Mat34 m = {{4096, 0, 0}, {0, 4096, 0}, {0, 0, 4096}, v};
    PushMatrix(m);
}

void CM3DRenderer::PushScale(const Vec3& v)
{
    Mat34 m = {{v.x, 0, 0}, {0, v.y, 0}, {0, 0, v.z}, {0, 0, 0}};
    PushMatrix(m);
}

void CM3DRenderer::PushRotateY(Angle16 angle)
{
    Mat34x16 m;
    // The low four bits are dropped: 0x8000 becomes 0x800.
    Mat34RotateY16(m, angle >> 4);
    PushMult(m);
}

void CM3DRenderer::PushRotateX(Angle16 angle)
{
    Mat34x16 m;
    Mat34RotateX16(m, angle >> 4);
    PushMult(m);
}

void CM3DRenderer::PopMatrices(int n)
{
    CRenderContext* ctx = RenderApi::GetContext();
    // Stops when another matrix mode is current, so a pop meant for the model-view stack does not
    // hit the texture stack.
    for (int i = 0; i < n && ctx && ctx->m_uMatrixMode == kGlModelView; ++i)
        ctx->PopMatrix();
}

int CM3DRenderer::DrawPrimitive(const CM3DPrimitive* pPrimitive, int32_t)
{
    CRenderContext* ctx = RenderApi::GetContext();
    if (!ctx || !pPrimitive || !pPrimitive->m_pPositions || !pPrimitive->m_pIndices)
        return 0;
    // Texturing and the colour array are turned off first so that an earlier draw's settings do
    // not carry over. Texturing returns only when the primitive has coordinates, and then uses
    // whatever texture is bound.
    ctx->Disable(kGlTexture2D);
    ctx->EnableClientState(kGlVertexArray);
    ctx->DisableClientState(kGlColorArray);
    ctx->DisableClientState(kGlTexCoordArray);
    ctx->VertexPointer(3, 0, 0, pPrimitive->m_pPositions);
    ctx->VertexArrayCount(pPrimitive->m_nVertexCount);
    if (pPrimitive->m_pTexCoords)
    {
        ctx->Enable(kGlTexture2D);
        ctx->EnableClientState(kGlTexCoordArray);
        ctx->TexCoordPointer(2, 0, 0, pPrimitive->m_pTexCoords);
    }
    // Create sets the mode to 1 for lines and 4 for triangles. The count passed on is of indices,
    // not of primitives.
    if (pPrimitive->m_nDrawMode == kGlLines)
        ctx->DrawIndexedLines(pPrimitive->m_nIndexCount, pPrimitive->m_pIndices);
    else
        ctx->DrawIndexedTriangles(pPrimitive->m_nIndexCount, pPrimitive->m_pIndices);
    return 0;
}
