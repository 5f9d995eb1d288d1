// The render context of an installed device object, with a 240 x 320 depth-buffer surface and the
// portrait camera at the origin looking along -z.
#pragma once
#include "InstalledDevice.h"
#include "graphics/renderer/CCamera.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/CRenderDevice.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

constexpr Fix16 kFixOne = 0x10000;

inline Fix16 ToFix(double v)
{
    return Fix16(v * 65536.0 + (v < 0 ? -0.5 : 0.5));
}

class RendererFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_ctx = m_installed.Context();
        m_target.assign(240 * 320, 0);
        m_device.CreateSurface(*m_ctx, m_target.data(), 240, 320, 240);
        m_camera.InitForScreen(240, 320);
        m_device.SetCamera(&m_camera);
    }

    // Begins a pass with the camera and sets packed 16.16 vertex data.
    void BeginWith(const std::vector<Fix16>& xyz)
    {
        m_device.Begin3D();
        m_vertices = xyz;
        m_ctx->VertexPointer(3, 0, 0, m_vertices.data());
        m_ctx->EnableClientState(kGlVertexArray);
    }

    void Triangles(const std::vector<uint16_t>& indices)
    {
        m_ctx->DrawElements(kGlTriangles, int32_t(indices.size()), 0, indices.data());
    }

    void Lines(const std::vector<uint16_t>& indices)
    {
        m_ctx->DrawElements(kGlLines, int32_t(indices.size()), 0, indices.data());
    }

    InstalledDevice m_installed;
    CRenderContext* m_ctx = nullptr;
    CRenderDevice m_device;
    CCamera m_camera;
    std::vector<RGB565> m_target;
    std::vector<Fix16> m_vertices;
};
