/*
 * Draws one stadium from a fixed camera and shows how long the drawing took. The load stages set
 * the screen size, load the textures and then the model that uses them. Each Render places the
 * orbit camera, copies its eye and target to the app's camera, draws and swaps, and then prints
 * the profiler's figures. Update just waits for the key that leads back to the menus.
 */
#include "frontend/CStadiumViewScene.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CProfiler.h"
#include "app/InputQueries.h"
#include "app/KeyBits.h"
#include "app/SceneId.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include "match/CMatchCamera.h"
#include "match/MatchDrawing.h"

#include <string>

namespace
{
constexpr int kWeather = 0;
constexpr int kNight = 0;
constexpr Fix16 kOne = 0x10000;

// Converts the match camera's positions to the app camera's scale; eye and target must both go
// through it to keep the direction of view.
Vec3 Times16(const Vec3& v)
{
    return Vec3{v.x * 16, v.y * 16, v.z * 16};
}
} // namespace

CStadiumViewScene::CStadiumViewScene(CApp* pApp) : CScene(pApp), m_pCamera(new CMatchCamera)
{
    m_pCamera->m_pApp = pApp;
    pApp->m_pMatchCamera = m_pCamera;
    m_bShowProfiler = 1;
}

CStadiumViewScene::~CStadiumViewScene()
{
    delete m_pCamera;
}

bool CStadiumViewScene::LoadStage1()
{
    // A menu screen's 3D picture may have left the renderer on the back buffer not shown.
    m_pApp->SetScreenSize(m_pApp->IsLandscape() ? 1 : 0);
    return true;
}

bool CStadiumViewScene::LoadStage3()
{
    // The stadium model's submeshes find their atlases by name in the scene's list.
    for (char letter : {'A', 'B'})
        m_textures.Add(CStadium::StadiumTextureName(kStadium, kWeather, kNight, letter).c_str());
    m_textures.Add("Cage.gtx");
    // The names added above are loaded here, before the model looks its atlases up.
    m_textures.LoadPending();
    m_Stadium.Load(m_pApp->m_pModelRenderer, m_pCamera, &m_textures, kStadium, kWeather, kNight);
    return true;
}

void CStadiumViewScene::Update()
{
    if (IsKeyPressed(kKeySoftRight))
        m_pApp->RequestScene(SCENE_MENU);
}

void CStadiumViewScene::Render()
{
    CDevice* pDevice = CDevice::GetInstance();
    // Clearing first keeps the figures drawn at the end to this frame.
    if (pDevice != nullptr)
        pDevice->GetProfiler()->Clear();
    m_pCamera->m_vTarget = {0, 0, 0};
    m_pCamera->m_nDistance = kDistance;
    m_pCamera->m_nPitch = kPitch;
    m_pCamera->m_nYaw = kYaw;
    // Works out m_vEye from the target, distance and angles, so those are set first. A full turn
    // is 65536, which makes the pitch of 5461 about 30 degrees.
    m_pCamera->OrbitPlacement();
    CRenderContext* ctx = RenderApi::GetContext();
    if (ctx != nullptr)
    {
        ctx->MatrixMode(kGlModelView);
        ctx->LoadIdentity();
        CCamera& camera = m_pApp->m_camera;
        // Near and far are 16.16 fixed point, about 0.1 and exactly 100. The dirty flag is set
        // after them to mark the change.
        camera.m_near = 6553;
        camera.m_far = 0x640000;
        camera.m_bDirty = 1;
        camera.LookAt(Times16(m_pCamera->m_vEye), Times16(m_pCamera->m_vTarget));
        m_pApp->m_renderDevice.Begin3D();
        m_pApp->m_renderDevice.SetPerspectiveCorrection(0);
        ctx->ClearColor(0, 0, kOne, 0);
        ctx->Clear(kGlColorBufferBit | kGlDepthBufferBit);
        for (uint32_t state : {kGlCullFace, kGlDepthTest, kGlBlend, kGlAlphaTest})
            ctx->Disable(state);
        {
            const CProfiled stadium("Stadium");
            m_Stadium.Render(true);
            // Waiting for the renderer inside this block counts the drawing under the stadium, not
            // under the swap. The block's end closes the first timing before the second opens.
            ctx->Finish();
        }
        const CProfiled swap("Swap Buffer");
        ctx->SwapBuffers(0, 1);
    }
    // The swap's timing has ended with the block above, so the figures include it.
    if (m_pApp->m_pGraphics != nullptr)
        DrawProfiler(*m_pApp->m_pGraphics);
}
