/*
 * Keeps a fixed pool of raindrops or snowflakes falling over the pitch. Init picks one fall
 * direction for the whole pool and builds one shared shape; from then on each Render call refills
 * dead particles through Respawn, then moves and draws the live ones. A particle stores only its
 * start and the distance fallen, and its position is worked out afresh from these, so rounding
 * does not build up. There is no time step: one Render call is one step of the fall.
 */
#include "match/CWeather.h"

#include "app/FixedMath.h"
#include "app/Random.h"
#include "graphics/2d/CTexture.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/model/M3DFormat.h"
#include "match/CMatchCamera.h"
#include "match/MatchDrawing.h"

namespace
{
constexpr int32_t kFirstCellX = -9472, kCellStepX = 1353;
constexpr int32_t kFirstCellZ = -6400, kCellStepZ = 2133;
constexpr int32_t kRainGround = -800;
constexpr int32_t kSnowGround = -100;
constexpr int32_t kStreakLength = 200;
constexpr int16_t kFlakeHalf = 20;

// A particle's start in its cell, its three numbers drawn in the order z, y, x; the
// height is base + step x (a draw below count).
template <typename Particle>
void Spawn(Particle& p, int cell, int32_t base, int32_t step, int32_t count)
{
    // Cells run along x first: cell 104 is column 104 % 15 = 14 and row 104 / 15 = 6, which puts
    // its centre at x = -9472 + 14 * 1353 = 9470 and z = -6400 + 6 * 2133 = 6398.
    const int32_t cellX = kFirstCellX + cell % CWeather::kColumns * kCellStepX;
    const int32_t cellZ = kFirstCellZ + cell / CWeather::kColumns * kCellStepZ;
    // The offset reaches a full step to either side, so the areas of neighbouring cells overlap.
    p.z = cellZ + ViewRand() % (2 * kCellStepZ + 1) - kCellStepZ;
    p.y = base + step * (ViewRand() % count);
    p.x = cellX + ViewRand() % (2 * kCellStepX + 1) - kCellStepX;
    p.nFallen = 0;
    p.nAlive = 1;
}
} // namespace

CWeather::~CWeather()
{
    // Owned here: Init makes it with new for snow, and for other types it stays null, which delete
    // accepts.
    delete m_pSnowTexture;
}

void CWeather::Init(CM3DRenderer* pRenderer, CMatchCamera* pCamera, int type)
{
    m_pRenderer = pRenderer;
    m_pCamera = pCamera;
    m_nType = type;
    const int32_t a = ViewRand() % 51 * 20;
    const int32_t b = ViewRand() % 31 * 20;
    Vec3Normalize(Vec3{b, 4096, a}, m_vFall);
    m_vDrift = Vec3{4096, 0, 0};
    // With both at zero the fall is vertical and has no horizontal part to normalize, so the x
    // axis set above stays.
    if (a != 0 || b != 0)
        Vec3Normalize(Vec3{b, 0, a}, m_vDrift);
    if (type == WEATHER_RAIN)
    {
        // The third point lies 200 units along m_vFall. Drops move along minus m_vFall, so the
        // streak trails above the drop's position.
        const int16_t streak[2 * 6] = {0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       int16_t(kStreakLength * m_vFall.x / 4096),
                                       int16_t(kStreakLength * m_vFall.y / 4096),
                                       int16_t(kStreakLength * m_vFall.z / 4096),
                                       0,
                                       0,
                                       0};
        CM3DPrimitive::Create(&m_Shape, kM3DLineStrip, 1, kM3DFormatXyz, streak, kM3DLineStrip - 2);
        m_pRain = std::make_unique<RainDrop[]>(kParticles);
    }
    else if (type == WEATHER_SNOW)
    {
        m_pSnowTexture = new CTexture("Snow.gtx", false);
        if (m_pRenderer)
            m_pRenderer->SetTexture(0, m_pSnowTexture);
        // Its front faces -z: turned by the camera's heading, toward the eye.
        constexpr int16_t h = kFlakeHalf;
        const int16_t flake[4 * 5] = {-h, -h, 0, 0,    4096, -h, h,  0, 0,    0,
                                      h,  h,  0, 4096, 0,    h,  -h, 0, 4096, 4096};
        CM3DPrimitive::Create(&m_Shape, kM3DQuadList, 1, kM3DFormatXyzTex, flake, kM3DQuadList - 2);
        m_pSnow = std::make_unique<SnowFlake[]>(kParticles);
    }
}

bool CWeather::IsFlyOver() const
{
    return m_pCamera && m_pCamera->m_nType == CAMERA_LOOKAT;
}

void CWeather::Respawn()
{
    // The fly-over's eye is high above the pitch: new particles start higher.
    const bool high = IsFlyOver();
    for (int i = 0; i < kParticles; ++i)
    {
        // Rain starts at heights 2000..8400, or 5000..11400 in the fly-over; snow at 1200..1840,
        // or 4200..7400. The spread keeps particles from landing all at once.
        if (m_pRain && !m_pRain[i].nAlive)
            Spawn(m_pRain[i], i, high ? 5000 : 2000, 160, 41);
        if (m_pSnow && !m_pSnow[i].nAlive)
            Spawn(m_pSnow[i], i, high ? 4200 : 1200, 8, high ? 401 : 81);
    }
}

void CWeather::Render()
{
    if (m_nType != WEATHER_RAIN && m_nType != WEATHER_SNOW)
        return;
    Respawn();
    if (m_pRenderer)
    {
        if (m_nType == WEATHER_RAIN)
            RenderRain();
        else
            RenderSnow();
        m_pRenderer->SetCullMode(2);
    }
}

void CWeather::RenderRain()
{
    if (!m_pRain)
        return;
    SetAlphaBlend(true);
    SetDrawColour(255, 255, 255, 101);
    for (int i = 0; i < kParticles; ++i)
    {
        RainDrop& p = m_pRain[i];
        if (!p.nAlive)
            continue;
        p.nFallen += kRainFall;
        // Falling straight down from 8400, a drop is at -720 after 57 frames and at -880 after 58.
        // That is below -800, so it is marked dead and the next Render spawns it again.
        const Vec3 at{p.x - p.nFallen * m_vFall.x / 4096, p.y - p.nFallen * m_vFall.y / 4096,
                      p.z - p.nFallen * m_vFall.z / 4096};
        if (at.y < kRainGround)
        {
            p.nAlive = 0;
            continue;
        }
        m_pRenderer->PushTranslate(at);
        m_pRenderer->SetTexture(0, nullptr);
        m_pRenderer->DrawPrimitive(&m_Shape, 0);
        m_pRenderer->PopMatrices(1);
    }
    SetAlphaBlend(false);
    SetDrawColour(255, 255, 255, 255);
}

void CWeather::RenderSnow()
{
    if (!m_pSnow)
        return;
    SetAlphaBlend(true);
    Angle16 heading = 0;
    if (m_pCamera)
    {
        // Only the horizontal view direction counts, so flakes turn about y and stay upright; one
        // heading serves all of them.
        Vec3 v{m_pCamera->m_vTarget.x - m_pCamera->m_vEye.x, 0,
               m_pCamera->m_vTarget.z - m_pCamera->m_vEye.z};
        Vec3NormalizeInPlace(v);
        heading = AngleAtan2(v.x, v.z);
    }
    const CTexture* texture =
        m_pSnowTexture && m_pSnowTexture->m_nTextureObject ? m_pSnowTexture : nullptr;
    for (int i = 0; i < kParticles; ++i)
    {
        SnowFlake& p = m_pSnow[i];
        if (!p.nAlive)
            continue;
        p.nFallen += kSnowFall;
        // The sway follows from the distance fallen alone, its angle growing by 8 * 64 = 512 a
        // frame, so a flake needs no swing state of its own.
        const int32_t sway = FixSin(Angle16(p.nFallen * 64)) >> 5;
        const Vec3 at{p.x - p.nFallen * m_vFall.x / 4096 + m_vDrift.x * sway / 4096,
                      p.y - m_vFall.y * p.nFallen / 4096,
                      p.z + m_vDrift.z * sway / 4096 - p.nFallen * m_vFall.z / 4096};
        if (at.y < kSnowGround)
        {
            p.nAlive = 0;
            continue;
        }
        m_pRenderer->PushTranslate(at);
        m_pRenderer->PushRotateY(heading);
        m_pRenderer->SetTexture(0, texture);
        m_pRenderer->DrawPrimitive(&m_Shape, 0);
        // Undoes the translation and the rotation; the count must match the pushes above.
        m_pRenderer->PopMatrices(2);
    }
    SetAlphaBlend(false);
}
