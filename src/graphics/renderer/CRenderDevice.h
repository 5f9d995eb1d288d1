// Creates the render surface for the screen and runs 3D passes with the current camera.
#pragma once
#include "app/Types.h"
#include <cstdint>

class CCamera;
class CRenderContext;

class CRenderDevice
{
public:
    // target: the RGB565 image the application presents, pitch in pixels.
    int32_t CreateSurface(CRenderContext& ctx, RGB565* target, int32_t width, int32_t height,
                          int32_t pitch);
    void DestroySurface();
    int32_t ResetSurface(CRenderContext& ctx, RGB565* target, int32_t width, int32_t height,
                         int32_t pitch);
    void Begin3D();
    void End3D();
    void Present();
    void SetPerspectiveCorrection(int32_t flag);
    void UpdateCulling();
    void SetCamera(CCamera* camera) { m_pCamera = camera; }

    uint32_t m_display = 0; // width | height << 16 while a surface exists
    uint8_t m_bSurface = 0;
    uint8_t m_bContext = 0;
    CRenderContext* m_pContext = nullptr;
    CCamera* m_pCamera = nullptr;
};
