/*
 * Draws a match into a pixel array in memory, which SavePng writes out. The constructor makes this
 * object's device the current one and the destructor puts the previous one back. LoadAssets fills
 * the textures and the stadium that Draw needs, and Frame is one tick followed by Draw.
 */
#include "MatchDrawing.h"

#include "app/FixedMath.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include "match/MatchFrame.h"
#include "match/MatchMachinery.h"
#include "platform/PngFile.h"

#include <filesystem>

namespace
{
// LoadAssets gives up when the view still asks for more after step 1001.
constexpr int kMaxAssetSteps = 1000;

} // namespace

// m_pPrevious is the first member, so it takes the current device before m_device is built.
CMatchDrawing::CMatchDrawing()
    : m_pPrevious(CDevice::GetInstance()), m_aPixels(size_t(kWidth) * kHeight, 0)
{
    CDevice::SetInstance(&m_device);
    CRenderContext& ctx = *m_device.m_pRenderContext;
    m_app.m_nScreenWidth = kWidth;
    m_app.m_nScreenHeight = kHeight;
    m_app.m_pModelRenderer = new CM3DRenderer(&ctx, &m_app);
    // The surface gets the address of m_aPixels, so the vector must not be resized while the
    // surface exists.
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
    LoadMatchTextures(m_textures, c);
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
    AimMatchCamera(m_app, *m_app.m_pModelRenderer, w.camera);
    DrawMatch3D(m_app, m_stadium, w.match);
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
    // A folder that cannot be made is not reported here; it shows as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // An RGB565 pixel takes two bytes, so a row is 240 x 2 = 480 bytes.
    return WritePngRgb565(path, m_aPixels.data(), kWidth, kHeight, kWidth * 2);
}
