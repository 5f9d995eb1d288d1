/*
 * Draws the frame tree by recursion, with the renderer's matrix stack holding the pose. A frame's
 * mesh is drawn under its animated and mesh matrices, and the head mesh or the card is added
 * inside those, so it follows its frame. Nothing is drawn while m_pRenderer is null.
 */
#include "app/FixedMath.h"
#include "graphics/model/CM3DFrame.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DMeshNode.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"

namespace
{
// 4505 / 4096 is about 1.1, applied on top of the scale in m_mHand.
constexpr Fix12 kCardScale = 4505;
}

void CM3DModel::Draw(CTexture* pOverride, int32_t)
{
    // Kept after the call, because BuildMeshCache gives it to the mesh it builds.
    m_pOverride = pOverride;
    RenderApi::MatrixMode(kGlModelView);
    RenderApi::PushMatrix();
    DrawFrame(m_pRoot);
    RenderApi::PopMatrix();
}

void CM3DModel::DrawFrame(CM3DFrame* pFrame)
{
    if (!pFrame || !m_pRenderer)
        return;
    m_pRenderer->PushMatrix(pFrame->m_mAnimated);
    if (pFrame->m_pMeshes && pFrame->m_pMeshes->m_pMesh)
    {
        m_pRenderer->PushMatrix(pFrame->m_mMesh);
        pFrame->m_pMeshes->m_pMesh->Draw(m_pOverride);
        if (pFrame == m_pHeadFrame && m_pHeadMesh)
        {
            m_pRenderer->PushMatrix(m_mHead);
            const bool tilt = m_nHeadTilt != 0;
            if (tilt)
            {
                Mat34 r;
                Mat34RotateX(-int(m_uHeadAngle), r);
                m_pRenderer->PushMatrix(r);
            }
            m_pHeadMesh->Draw(m_pOverride);
            m_pRenderer->SetCullMode(0);
            m_pHeadMesh->Draw(m_pOverride);
            m_pRenderer->PopMatrices(tilt ? 2 : 1);
        }
        else if (pFrame == m_pHandFrame && m_pCard)
        {
            m_pRenderer->PushMatrix(m_mHand);
            CRenderContext* ctx = RenderApi::GetContext();
            // 0 gives (254, 31, 0), 1 gives (254, 254, 0), and other values keep the current
            // colour. DrawPrimitive turns the colour array off, so one colour covers the card.
            if (ctx && (m_nCardColour == 0 || m_nCardColour == 1))
            {
                ctx->m_color[0] = 254;
                ctx->m_color[1] = m_nCardColour == 0 ? 31 : 254;
                ctx->m_color[2] = 0;
                ctx->m_color[3] = 255;
            }
            m_pRenderer->PushScale({kCardScale, kCardScale, kCardScale});
            m_pRenderer->DrawPrimitive(m_pCard, 0);
            m_pRenderer->PopMatrices(2);
        }
        m_pRenderer->PopMatrices(1);
    }
    m_pRenderer->PopMatrices(1);
    // Siblings share the parent's matrix, so this waits for the pop; children need the animated
    // matrix again, without m_mMesh.
    DrawFrame(pFrame->m_pNext);
    if (pFrame->m_pChild)
    {
        m_pRenderer->PushMatrix(pFrame->m_mAnimated);
        DrawFrame(pFrame->m_pChild);
        m_pRenderer->PopMatrices(1);
    }
}
