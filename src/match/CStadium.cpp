// The stadium's loading and its pass of the frame: grass, stadium model, sky, pitch lines,
// goal frames and advertising boards.
#include "match/CStadium.h"

#include "app/CApp.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "graphics/2d/CTexture.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/model/M3DMeshReader.h"
#include "graphics/renderer/CCamera.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include "match/CMatchCamera.h"
#include "match/CWeather.h"
#include "match/MatchDrawing.h"

#include <algorithm>
#include <cstdio>

namespace
{
// 4096 stands for 1, so the goal frames are enlarged about 1.10 times.
constexpr Fix12 kCageScale = 4500;
constexpr int32_t kGoalLine = 8448;
constexpr Fix16 kSkyScale = 80000; // 16.16, about 1.22
constexpr int32_t kGroundDrop = -40;
// The 32 columns span 32 x 592 = 18944, centred on x = 0. CStadiumBuild.cpp lays the grass with
// its own copies of these numbers; if they differ, the visibility test checks other ground than is
// drawn.
constexpr int32_t kGrassLeft = -9472, kGrassColumnWidth = 592;
constexpr int32_t kGrassTestDepth = 102400; // 16.16, the grass's half width

// Night wins over weather, and both non-zero weathers share "_Dark". The night suffix is passed in
// because mesh names spell it "_Night" and texture names "_night".
const char* VariantSuffix(int weather, int night, const char* szNight)
{
    return night ? szNight : (weather ? "_Dark" : "");
}

// A texture that did not load is dropped.
CTexture* LoadTexture(const char* szPath)
{
    auto* texture = new CTexture(szPath, false);
    if (texture->m_nTextureObject == 0)
    {
        delete texture;
        return nullptr;
    }
    return texture;
}

// Clearing the pointer lets Load run again after a failed load and keeps the destructor from
// deleting the object twice.
template <typename T> void Free(T*& p)
{
    delete p;
    p = nullptr;
}
} // namespace

// Only the three textures and the weather are deleted here; the renderer, camera, texture list and
// application are borrowed and must outlive their use.
CStadium::~CStadium()
{
    delete m_pSkyTexture;
    delete m_pWeather;
    delete m_pAdTexture;
    delete m_pGrassTexture;
}

int CStadium::CheckedStadium(int stadium)
{
    if (stadium >= 0 && stadium < kStadiums)
        return stadium;
    LogError("stadium %d does not exist; stadium 0 is loaded", stadium);
    return 0;
}

std::string CStadium::StadiumMeshName(int stadium, int weather, int night)
{
    char name[48];
    std::snprintf(name, sizeof name, "stadium\\Stadium_%02d%s.mesh", stadium,
                  VariantSuffix(weather, night, "_Night"));
    return name;
}

std::string CStadium::GrassAtlasName(int stadium, int weather, int night)
{
    char name[48];
    // A night with weather 0 shares atlas 1 with weather 1; a night with weather 1 or 2 uses that
    // weather's own atlas.
    std::snprintf(name, sizeof name, "stadium\\BGTile_%02d_%d.gtx", stadium,
                  night && weather == 0 ? 1 : weather);
    return name;
}

const char* CStadium::SkyTextureName(int weather, int night)
{
    return night ? "skybox_Night.gtx" : (weather ? "skybox_Dark.gtx" : "skybox.gtx");
}

std::string CStadium::StadiumTextureName(int stadium, int weather, int night, char letter)
{
    char name[48];
    std::snprintf(name, sizeof name, "stadium\\stadium_%02d%c%s.gtx", stadium, letter,
                  VariantSuffix(weather, night, "_night"));
    return name;
}

void CStadium::Load(CM3DRenderer* pRenderer, CMatchCamera* pCamera, CTextureList* pList,
                    int stadium, int weather, int night)
{
    m_pRenderer = pRenderer;
    m_pCamera = pCamera;
    m_pTextureList = pList;
    m_pApp = pRenderer ? pRenderer->GetApp() : nullptr;
    // The checked variant is stored before anything is loaded, because the file names below and
    // the tile lookup in BuildPlayground read these members.
    m_nStadium = CheckedStadium(stadium);
    m_nWeather = std::clamp(weather, 0, 2);
    m_nNight = std::clamp(night, 0, 1);

    m_StadiumMesh.Free();
    LoadM3DMeshWithTextureList(StadiumMeshName(m_nStadium, m_nWeather, m_nNight).c_str(), pRenderer,
                               pList, &m_StadiumMesh);
    Free(m_pGrassTexture);
    m_pGrassTexture = LoadTexture(GrassAtlasName(m_nStadium, m_nWeather, m_nNight).c_str());
    m_CageMesh.Free();
    LoadM3DMeshWithTextureList("Cage.mesh", pRenderer, pList, &m_CageMesh);
    Free(m_pSkyTexture);
    // Loaded before the sky mesh, which is handed this texture. The old mesh is freed before the
    // new one is read, so a repeated Load replaces it.
    m_pSkyTexture = LoadTexture(SkyTextureName(m_nWeather, m_nNight));
    m_SkyMesh.Free();
    LoadM3DMesh("SkyBox.mesh", pRenderer, m_pSkyTexture, &m_SkyMesh);
    Free(m_pAdTexture);
    m_pAdTexture = LoadTexture("Adv01.gtx");
    if (pRenderer)
        pRenderer->SetTexture(0, m_pGrassTexture);

    BuildPlayground();
    BuildPitchLines();
    BuildAdBoards();
    // With both at 0, the first DrawAds starts a fresh pause.
    m_nAdScroll = 0;
    m_nAdPause = 0;
    Free(m_pWeather);
    m_pWeather = new CWeather;
    m_pWeather->Init(pRenderer, pCamera, m_nWeather);
}

void CStadium::RenderWeather()
{
    if (m_pWeather)
        m_pWeather->Render();
}

// ---- the frame's pass ----------------------------------------------------------------

int CStadium::DrawPlayground()
{
    if (!m_pRenderer)
        return 0;
    int drawn = 0;
    m_pRenderer->SetCullMode(0);
    // This matrix is still pushed on return: the stadium and the sky are drawn under it, and
    // Render pops it together with the sky's scale. Another caller has to pop it too.
    m_pRenderer->PushTranslate({0, kGroundDrop, 0});
    m_pRenderer->SetTexture(0, m_pGrassTexture);
    const int type = m_pCamera ? m_pCamera->m_nType : -1;
    const CCamera* engine = m_pApp ? m_pApp->m_renderDevice.m_pCamera : nullptr;
    if (engine && (type == CAMERA_NORMAL || type == CAMERA_NEAR || type == CAMERA_FAR))
    {
        // The side views see the grass from above: columns out of view are not queued.
        SetDepthTest(false);
        for (int c = 0; c < kGrassColumns; ++c)
        {
            // Grass units have 4096 to one, so 16 times them is 16.16: column 0 runs from -151552
            // to -142080.
            const int32_t x0 = 16 * (kGrassLeft + c * kGrassColumnWidth);
            const int32_t x1 = x0 + 16 * kGrassColumnWidth;
            // Three pairs of points, at the -z edge, the middle and the +z edge, bound two quads
            // that share the middle pair. Their order matches the halves of m_Playground: 2 * c is
            // the -z half, 2 * c + 1 the +z half.
            const Vec3 points[6] = {{x0, kGroundDrop, -kGrassTestDepth},
                                    {x1, kGroundDrop, -kGrassTestDepth},
                                    {x0, kGroundDrop, 0},
                                    {x1, kGroundDrop, 0},
                                    {x0, kGroundDrop, kGrassTestDepth},
                                    {x1, kGroundDrop, kGrassTestDepth}};
            int visible[2] = {0, 0};
            engine->TestQuadPairVisible(points, visible);
            for (int half = 0; half < 2; ++half)
                if (visible[half])
                {
                    m_pRenderer->DrawPrimitive(&m_Playground[2 * c + half], 0);
                    ++drawn;
                }
        }
    }
    else
    {
        for (const CM3DPrimitive& p : m_Playground)
            m_pRenderer->DrawPrimitive(&p, 0);
        drawn = 2 * kGrassColumns;
    }
    m_pRenderer->SetCullMode(2);
    return drawn;
}

void CStadium::RenderLines()
{
    CProfiled section("Render Playground Lines");
    m_pRenderer->SetCullMode(0);
    SetDrawColour(165, 179, 150, 255);
    SetDepthTest(false);
    RenderApi::Disable(kGlTexture2D);
    // All the bands go before the strokes: with the depth test off, what is drawn later lies on
    // top.
    for (int i = 0; i < kDrawnLines; ++i)
        m_pRenderer->DrawPrimitive(&m_LineBands[i], 0);
    for (int i = 0; i < kDrawnLines; ++i)
        m_pRenderer->DrawPrimitive(&m_LineStrokes[i], 0);
    // The queued lines are flushed while the depth test is still off; turning it on first could
    // let the ground hide them.
    RenderApi::Flush();
    SetDepthTest(true);
}

void CStadium::RenderCages()
{
    CProfiled section("Render Cage");
    m_pRenderer->SetCullMode(0);
    SetDrawColour(255, 255, 255, 255);
    const Mat34 minusX = {
        {kCageScale, 0, 0}, {0, kCageScale, 0}, {0, 0, kCageScale}, {-kGoalLine, 0, 0}};
    m_pRenderer->PushMatrix(minusX);
    // Both ends use one mesh. 0x8000 is half of the 65536 steps in a full turn, so the frame at -x
    // faces the opposite way to the one at +x.
    m_pRenderer->PushRotateY(Angle16(0x8000));
    m_CageMesh.Draw(nullptr);
    // Takes off the rotation and the placement; the +x end pushes no rotation and so pops one.
    m_pRenderer->PopMatrices(2);
    const Mat34 plusX = {
        {kCageScale, 0, 0}, {0, kCageScale, 0}, {0, 0, kCageScale}, {kGoalLine, 0, 0}};
    m_pRenderer->PushMatrix(plusX);
    m_CageMesh.Draw(nullptr);
    m_pRenderer->PopMatrices(1);
    m_pRenderer->SetCullMode(2);
    RenderApi::Flush();
}

void CStadium::Render(bool drawNearAds)
{
    if (!m_pRenderer)
        return;
    {
        CProfiled section("Render Playground");
        DrawPlayground();
        RenderApi::Flush();
    }
    {
        CProfiled section("Render Stadium");
        // Needed because DrawPlayground leaves the depth test off in the side views.
        SetDepthTest(true);
        m_StadiumMesh.Draw(nullptr);
        RenderApi::Flush();
    }
    {
        CProfiled section("Render Skybox");
        RenderApi::MatrixMode(kGlModelView);
        RenderApi::PushMatrix();
        const Mat34x16 scale = {{kSkyScale, 0, 0}, {0, kSkyScale, 0}, {0, 0, kSkyScale}, {0, 0, 0}};
        RenderApi::MultMatrix(scale);
        m_SkyMesh.Draw(nullptr);
        m_pRenderer->PopMatrices(2); // the scale and the grass's drop
        // Unbinds the sky's texture before the pitch lines, which carry no texture coordinates.
        m_pRenderer->SetTexture(0, nullptr);
        RenderApi::Flush();
    }
    RenderLines();
    RenderCages();
    CProfiled section("Render ADV");
    DrawAds(drawNearAds);
    RenderApi::Flush();
}

void CStadium::DrawAds(bool drawNearAds)
{
    if (!m_pRenderer)
        return;
    m_pRenderer->SetTexture(0, m_pAdTexture);
    Mat34 scroll;
    Mat34Identity(scroll);
    scroll.T.x = m_nAdScroll * 1024;
    m_pRenderer->SetTransform(2, scroll);
    m_pRenderer->SetCullMode(0);
    // Without a camera the eye is the origin, at least 6180 from each near board, so none is left
    // out.
    const Vec3 eye = m_pCamera ? m_pCamera->m_vEye : Vec3{0, 0, 0};
    for (int b = 0; b < kAdBoards; ++b)
    {
        const CM3DPrimitive& front = m_AdBoards[2 * b];
        // A near board the eye is close to (a throw-in is taken beside it) stays away.
        const Vec3& c = kAdBoardPlaces[b].centre;
        // Only boards 0 to 5 can be left out. With the eye at (2048, 0, -4000), board 2 is 2180
        // away and is skipped, while boards 1 and 3 are about 4640 away and are drawn.
        if (b < kNearAdBoards && !drawNearAds &&
            Vec3Length(Vec3{eye.x - c.x, eye.y - c.y, eye.z - c.z}) <= kNearAdDistance)
            continue;
        m_pRenderer->DrawPrimitive(&front, 0);
        m_pRenderer->DrawPrimitive(&m_AdBoards[2 * b + 1], 0);
    }
    Mat34 identity;
    Mat34Identity(identity);
    // The scroll is meant for the boards alone, so the identity goes back before other things are
    // drawn.
    m_pRenderer->SetTransform(2, identity);
    // The scroll moves once per call, not by elapsed time, so a second DrawAds in a frame would
    // double its speed.
    AdvanceAdScroll();
    m_pRenderer->SetCullMode(2);
}

// Alternates a rest with a slide. From 0 and no pause, one call gives scroll 2 and pause 239; 239
// calls run the pause down, and 31 more take the scroll to 64. There the next pause starts at 66,
// and the slide goes on to 128.
void CStadium::AdvanceAdScroll()
{
    if (m_nAdScroll % 64 != 0)
    {
        if (m_nAdPause > 0)
            --m_nAdPause;
        else
            m_nAdScroll += 2;
    }
    else if (m_nAdPause > 0)
        --m_nAdPause;
    else
    {
        m_nAdPause = 240;
        // 128 folds back to 0 before the step, so the cycle repeats from 2, after 542 calls. The
        // steps of 2 matter: the scroll has to land exactly on multiples of 64 for a pause to
        // start.
        if (m_nAdScroll >= 128)
            m_nAdScroll = 0;
        m_nAdScroll += 2;
        --m_nAdPause;
    }
}
