#include "MatchDrawing.h"

#include "app/FixedMath.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include "match/MatchMachinery.h"
#include "platform/PngFile.h"

#include <filesystem>

namespace
{
constexpr int kMaxAssetSteps = 1000;

Vec3 Times16(const Vec3& v)
{
    return Vec3{v.x * 16, v.y * 16, v.z * 16};
}
} // namespace

CMatchDrawing::CMatchDrawing()
    : m_pPrevious(CDevice::GetInstance()), m_aPixels(size_t(kWidth) * kHeight, 0)
{
    CDevice::SetInstance(&m_device);
    CRenderContext& ctx = *m_device.m_pRenderContext;
    m_app.m_nScreenWidth = kWidth;
    m_app.m_nScreenHeight = kHeight;
    m_app.m_pModelRenderer = new CM3DRenderer(&ctx, &m_app);
    m_app.m_renderDevice.CreateSurface(ctx, m_aPixels.data(), kWidth, kHeight, kWidth);
    m_app.m_camera.InitForScreen(kWidth, kHeight);
    m_app.m_renderDevice.SetCamera(&m_app.m_camera);
    // The match scene's projection stage: the model slot holds the identity.
    Mat34 identity;
    Mat34Identity(identity);
    m_app.m_pModelRenderer->SetTransform(0, identity);
}

CMatchDrawing::~CMatchDrawing()
{
    m_app.m_renderDevice.DestroySurface();
    CDevice::SetInstance(m_pPrevious);
}

bool CMatchDrawing::LoadAssets(MatchMachinery& w)
{
    CMatchController& c = w.controller;
    c.m_nStadium = CStadium::CheckedStadium(c.m_nStadium);
    if (m_textures.Count() == 0)
    {
        const std::string a =
            CStadium::StadiumTextureName(c.m_nStadium, c.m_nWeather, c.m_bNight, 'A');
        const std::string b =
            CStadium::StadiumTextureName(c.m_nStadium, c.m_nWeather, c.m_bNight, 'B');
        for (const char* name : {"Player.gtx", a.c_str(), b.c_str(), "Cage.gtx", "CornerFlag.gtx",
                                 "Flag\\forPal.gtx", "Flag\\forPal2.gtx"})
            m_textures.Add(name);
        m_textures.LoadPending();
    }
    m_stadium.Load(GetRenderer(), &w.camera, &m_textures, c.m_nStadium, c.m_nWeather, c.m_bNight);
    w.match.ResetNets();
    int steps = 0;
    while (w.view.LoadAssets(&m_textures) != 0)
        if (++steps > kMaxAssetSteps)
            return false;
    w.camera.Attach(&w.match);
    w.camera.RequestType(0);
    return true;
}

void CMatchDrawing::Draw(MatchMachinery& w)
{
    CRenderContext& ctx = *m_device.m_pRenderContext;
    Mat34 view;
    w.camera.GetViewMatrix(view);
    m_app.m_pModelRenderer->SetTransform(1, view);
    m_app.m_camera.m_near = 6553;
    m_app.m_camera.m_far = 0x640000;
    m_app.m_camera.m_bDirty = 1;
    m_app.m_camera.LookAt(Times16(w.camera.m_vEye), Times16(w.camera.m_vTarget));
    ctx.ClearColor(0, 0, 0x10000, 0);
    ctx.Clear(kGlColorBufferBit | kGlDepthBufferBit);
    ctx.Enable(kGlCullFace);
    ctx.CullFace(kGlFrontAndBack);
    m_app.m_renderDevice.SetPerspectiveCorrection(0);
    m_app.m_renderDevice.Begin3D();
    m_stadium.Render(w.manager.m_Context.m_nState != MATCH_THROWIN);
    RenderApi::Flush();
    m_app.m_renderDevice.Begin3D();
    m_stadium.RenderWeather();
    RenderApi::Flush();
    w.match.Render();
    m_app.m_renderDevice.End3D();
    m_app.m_renderDevice.Present();
}

const RenderDropCounts& CMatchDrawing::GetDrops() const
{
    return m_device.m_pRenderContext->m_drops;
}

void CMatchDrawing::Frame(MatchMachinery& w)
{
    w.Tick();
    Draw(w);
}

bool CMatchDrawing::SavePng(const std::string& path) const
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return WritePngRgb565(path, m_aPixels.data(), kWidth, kHeight, kWidth * 2);
}
