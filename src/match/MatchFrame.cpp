/*
 * Prepares and draws one 3D match frame in three steps. The textures are loaded once into an empty
 * list, the camera is aimed from the match camera's eye and target, and then the passes run in a
 * fixed order: stadium, weather, match. Aiming comes before drawing, because DrawMatch3D sets no
 * view of its own.
 */
#include "match/MatchFrame.h"

#include "app/CApp.h"
#include "app/FixedMath.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include "match/CMatch.h"
#include "match/CMatchCamera.h"
#include "match/CStadium.h"
#include "match/MatchDrawing.h"

#include <string>

namespace
{
// 0.1 x 65536 is 6553.6, cut to 6553.
constexpr int32_t kNearPlane = 6553;    // 0.1 in 16.16
constexpr int32_t kFarPlane = 0x640000; // 100.0

Vec3 Times16(const Vec3& v)
{
    return Vec3{v.x * 16, v.y * 16, v.z * 16};
}
} // namespace

void LoadMatchTextures(CTextureList& list, const CMatchController& c)
{
    // Repeated calls cost nothing, but a change of stadium or weather shows only after the list
    // has been emptied.
    if (list.Count() != 0)
        return;
    const int stadium = CStadium::CheckedStadium(c.m_nStadium);
    const std::string a = CStadium::StadiumTextureName(stadium, c.m_nWeather, c.m_bNight, 'A');
    const std::string b = CStadium::StadiumTextureName(stadium, c.m_nWeather, c.m_bNight, 'B');
    // The loop holds bare c_str() pointers, so a and b must stay alive and unchanged until it
    // ends.
    for (const char* name : {"Player.gtx", a.c_str(), b.c_str(), "Cage.gtx", "CornerFlag.gtx",
                             "Flag\\forPal.gtx", "Flag\\forPal2.gtx"})
        list.Add(name);
    list.LoadPending();
}

void AimMatchCamera(CApp& app, CM3DRenderer& renderer, CMatchCamera& camera)
{
    Mat34 view;
    camera.GetViewMatrix(view);
    renderer.SetTransform(1, view);
    app.m_camera.m_near = kNearPlane;
    app.m_camera.m_far = kFarPlane;
    // The planes were written straight into the fields, so the flag is raised by hand.
    app.m_camera.m_bDirty = 1;
    app.m_camera.LookAt(Times16(camera.m_vEye), Times16(camera.m_vTarget));
}

void DrawMatch3D(CApp& app, CStadium& stadium, CMatch& match)
{
    RenderApi::ClearColor(0, 0, 0x10000, 0);
    RenderApi::Clear(kGlColorBufferBit | kGlDepthBufferBit);
    RenderApi::Enable(kGlCullFace);
    RenderApi::CullFace(kGlFrontAndBack);
    app.m_renderDevice.SetPerspectiveCorrection(0);
    app.m_renderDevice.Begin3D();
    // Without a team manager this is false and the near boards are drawn.
    const bool bThrowIn = match.m_pTeamManager != nullptr &&
                          match.m_pTeamManager->m_Context.m_nState == MATCH_THROWIN;
    stadium.Render(!bThrowIn);
    RenderApi::Flush();
    {
        // The inner scope ends after the flush, so the section's time includes it.
        CProfiled profile("Render Weather:");
        app.m_renderDevice.Begin3D();
        stadium.RenderWeather();
        RenderApi::Flush();
    }
    match.Render();
    RenderApi::Flush();
}
