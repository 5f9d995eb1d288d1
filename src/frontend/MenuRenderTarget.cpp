/*
 * Prepares an off-screen image for 3D drawing and ties the render device and camera to it. The
 * orientation that setup stores is what the stale check later compares, so a caller can tell when
 * to set up again. Clearing paints the key colour that setup gave the image.
 */
#include "frontend/MenuRenderTarget.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CDisplay.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderEnums.h"

namespace
{
constexpr int32_t kColourKey = 0xF81F;
constexpr Fix16 kOne = 0x10000;

bool IsLandscape(const CApp& app)
{
    return app.m_pDisplay != nullptr && app.m_pDisplay->IsLandscape();
}
} // namespace

CSurfaceImage* SetupMenuRenderSurface(CApp& app, int32_t& bLandscape)
{
    bLandscape = IsLandscape(app) ? 1 : 0;
    if (app.m_pDisplay == nullptr)
        return nullptr;
    CSurfaceImage* pTarget =
        app.m_pDisplay->GetImage(bLandscape ? CDisplay::kPortrait : CDisplay::kLandscape);
    if (pTarget == nullptr)
        return nullptr;
    const int w = app.m_nScreenWidth, h = app.m_nScreenHeight;
    // Bytes per row at two bytes a pixel, rounded up to a multiple of 4: width 175 gives 352.
    // ResetSurface is passed half of that, 176.
    const int pitch = (2 * w + 3) & ~3;
    pTarget->SetSize(w, h, pitch);
    pTarget->SetColorKey(kColourKey);
    if (CDevice* pDevice = CDevice::GetInstance(); pDevice != nullptr && pDevice->m_pRenderContext)
        app.m_renderDevice.ResetSurface(*pDevice->m_pRenderContext, pTarget->GetPixels16(), w, h,
                                        pitch / 2);
    app.m_renderDevice.SetCamera(&app.m_camera);
    // The eye is at about (0, 0.3, 1), looking at the origin.
    app.m_camera.LookAt({0, 19660, kOne}, {0, 0, 0});
    return pTarget;
}

bool MenuRenderSurfaceStale(const CApp& app, int32_t bLandscape)
{
    return (IsLandscape(app) ? 1 : 0) != bLandscape;
}

void ClearMenuRenderSurface()
{
    CDevice* pDevice = CDevice::GetInstance();
    CRenderContext* ctx = pDevice != nullptr ? pDevice->m_pRenderContext : nullptr;
    if (ctx == nullptr)
        return;
    // Full red and blue without green is 0xF81F in 16-bit 5-6-5, so this must agree with
    // kColourKey.
    ctx->ClearColor(kOne, 0, kOne, 0);
    ctx->Clear(kGlColorBufferBit | kGlDepthBufferBit);
}
