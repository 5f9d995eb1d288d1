/*
 * Drives a render context through the life of a surface: creation with depth and default state, 3D
 * passes, presentation and teardown. CreateSurface stores the context that the other calls use,
 * and until then they do nothing to it. A frame runs Begin3D, drawing, End3D and then Present,
 * which copies the back buffer to the target where the two differ.
 */
#include "graphics/renderer/CRenderDevice.h"
#include "graphics/renderer/CCamera.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderEnums.h"

int32_t CRenderDevice::CreateSurface(CRenderContext& ctx, RGB565* target, int32_t width,
                                     int32_t height, int32_t pitch)
{
    m_pContext = &ctx;
    m_display = (uint32_t(width) & 0xFFFF) | (uint32_t(height) << 16);
    // The order matters: Initialize sets the dimensions and ChooseConfig the depth flag, and
    // CreateWindowSurface sizes the buffer from both.
    ctx.Initialize(m_display, nullptr, nullptr);
    const int32_t attribs[] = {kEglDepthSize, 16, 0};
    ctx.ChooseConfig(m_display, attribs, nullptr, 0, nullptr);
    ctx.CreateWindowSurface(m_display, 1, target, pitch);
    m_bSurface = m_bContext = 1;
    ctx.ShadeModel(kGlSmooth);
    ctx.Disable(kGlDepthTest);
    ctx.Enable(kGlCullFace);
    ctx.Hint(0, kGlNicest);
    ctx.Viewport(0, 0, width, height);
    ctx.Disable(kGlBlend);
    ctx.MatrixMode(kGlProjection);
    return 1;
}

void CRenderDevice::DestroySurface()
{
    m_bSurface = m_bContext = 0;
    // Clearing m_display makes a second call harmless, while m_pContext is kept.
    if (m_display != 0 && m_pContext)
    {
        m_pContext->DestroySurface();
        m_display = 0;
    }
}

int32_t CRenderDevice::ResetSurface(CRenderContext& ctx, RGB565* target, int32_t width,
                                    int32_t height, int32_t pitch)
{
    // The old surface is released through the old context before CreateSurface replaces
    // m_pContext.
    DestroySurface();
    return CreateSurface(ctx, target, width, height, pitch);
}

void CRenderDevice::Begin3D()
{
    if (!m_pContext)
        return;
    m_pContext->MatrixMode(kGlModelView);
    m_pContext->LoadIdentity();
    // The camera is applied on top of a fresh identity, so nothing carries over from the previous
    // pass.
    if (m_pCamera)
        m_pCamera->Apply(*m_pContext);
    m_pContext->Enable(kGlTexture2D);
    m_pContext->Enable(kGlDepthTest);
}

void CRenderDevice::End3D()
{
    if (m_pContext)
        m_pContext->Finish();
}

void CRenderDevice::Present()
{
    if (m_pContext)
        m_pContext->SwapBuffers(m_display, 1);
}

void CRenderDevice::SetPerspectiveCorrection(int32_t flag)
{
    if (m_pContext)
        m_pContext->m_bPerspective = flag != 0;
}

void CRenderDevice::UpdateCulling()
{
    if (m_pContext)
        m_pContext->Enable(kGlCullFace);
}
