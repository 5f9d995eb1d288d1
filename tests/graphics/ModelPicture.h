// Test utility: draws models, clips and meshes through the real renderer into a
// 240 x 320 RGB565 picture and saves it as a PNG. Positions are world units (4.12);
// players are drawn as the match draws them (scale 5000, then 4505, turned by their
// facing angle, mirrored on request).
#pragma once
#include "InstalledDevice.h"
#include "app/Types.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/renderer/CCamera.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/CRenderDevice.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include "platform/PngFile.h"
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CModelPicture
{
public:
    static constexpr int kWidth = 240, kHeight = 320;

    CModelPicture() : m_ctx(m_installed.Context()), m_pixels(kWidth * kHeight)
    {
        m_device.CreateSurface(*m_ctx, m_pixels.data(), kWidth, kHeight, kWidth);
        m_camera.InitForScreen(kWidth, kHeight);
        m_camera.m_near = 0x400;
        m_camera.m_far = 0x80000;
        m_device.SetCamera(&m_camera);
        m_renderer = std::make_unique<CM3DRenderer>(m_ctx, nullptr);
    }
    CModelPicture(const CModelPicture&) = delete;
    CModelPicture& operator=(const CModelPicture&) = delete;

    // Aims the camera and starts a frame cleared to the colour.
    void Begin(const Vec3& eye, const Vec3& target, Fix16 grey = 0x9000)
    {
        m_camera.LookAt(Shift(eye), Shift(target));
        m_device.Begin3D();
        m_ctx->ClearColor(grey / 2, grey, grey / 2, 0x10000);
        m_ctx->Clear(kGlColorBufferBit | kGlDepthBufferBit);
    }

    void DrawPlayer(CM3DModel& model, CM3DAnimation* pClip, int frame, CTexture* pKit,
                    bool mirror = false, const Vec3& pos = {0, 0, 0}, Angle16 angle = 0)
    {
        if (pClip)
            pClip->Evaluate(frame * 1024);
        model.m_pRenderer = m_renderer.get();
        const Mat34 place = {{5000, 0, 0}, {0, 5000, 0}, {0, 0, 5000}, pos};
        m_renderer->PushMatrix(place);
        m_renderer->PushRotateY(Angle16(65535 - angle));
        if (mirror)
        {
            m_renderer->PushScale({-4096, 4096, 4096});
            m_renderer->SetCullMode(1);
        }
        m_renderer->PushScale({4505, 4505, 4505});
        model.Draw(pKit, 0);
        m_renderer->SetCullMode(2);
        m_renderer->PopMatrices(mirror ? 4 : 3);
    }

    void DrawMesh(CM3DMesh& mesh, CTexture* pTexture, Fix12 scale, const Vec3& pos)
    {
        const Mat34 place = {{scale, 0, 0}, {0, scale, 0}, {0, 0, scale}, pos};
        m_renderer->PushMatrix(place);
        mesh.Draw(pTexture);
        m_renderer->PopMatrices(1);
    }

    // Flushes the frame into the picture and writes it; false when the file fails.
    bool Save(const std::string& path)
    {
        m_device.End3D();
        m_device.Present();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        return WritePngRgb565(path, m_pixels.data(), kWidth, kHeight, kWidth * 2);
    }

    CRenderContext& Context() { return *m_ctx; }
    const std::vector<RGB565>& Pixels() const { return m_pixels; }

private:
    static Vec3 Shift(const Vec3& v)
    {
        return {int32_t(uint32_t(v.x) << 4), int32_t(uint32_t(v.y) << 4),
                int32_t(uint32_t(v.z) << 4)};
    }

    InstalledDevice m_installed;
    CRenderContext* m_ctx;
    std::vector<RGB565> m_pixels;
    CRenderDevice m_device;
    CCamera m_camera;
    std::unique_ptr<CM3DRenderer> m_renderer;
};
