// Rain or snow over the pitch: a pool of 105 particles, one for each cell of a 15 x 7 grid
// over the grass, each falling along one slanted direction and spawned again at the top
// of its cell once it has fallen below the ground. Drawn every frame after the stadium.
#pragma once
#include "app/Types.h"
#include "graphics/model/CM3DPrimitive.h"

#include <cstdint>
#include <memory>

class CM3DRenderer;
class CMatchCamera;
class CTexture;

struct RainDrop
{
    int32_t nAlive;
    int32_t x, y, z; // where it started
    int32_t nFallen; // distance fallen since
};

struct SnowFlake
{
    int32_t nAlive;
    int32_t x, y, z;
    int32_t nFallen;
};

enum WeatherType
{
    WEATHER_CLEAR = 0,
    WEATHER_RAIN = 1,
    WEATHER_SNOW = 2,
};

class CWeather
{
public:
    static constexpr int kColumns = 15;
    static constexpr int kRows = 7;
    static constexpr int kParticles = kColumns * kRows;
    static constexpr int32_t kRainFall = 160; // a frame
    static constexpr int32_t kSnowFall = 8;

    CWeather() = default;
    virtual ~CWeather();
    CWeather(const CWeather&) = delete;
    CWeather& operator=(const CWeather&) = delete;

    // Draws the directions from the presentation's random stream; rain builds its streak
    // and its drops, snow loads "Snow.gtx" and builds its flake and flakes; other types
    // keep nothing. Every particle starts dead.
    void Init(CM3DRenderer* pRenderer, CMatchCamera* pCamera, int type);
    // Spawns the dead particles, then moves and draws the live ones (nothing when clear).
    void Render();
    // Every dead particle starts again at the top of its cell.
    void Respawn();

    std::unique_ptr<RainDrop[]> m_pRain;
    CTexture* m_pSnowTexture = nullptr;
    std::unique_ptr<SnowFlake[]> m_pSnow;
    Vec3 m_vFall{0, 4096, 0};  // unit length 4096; particles fall along minus it
    Vec3 m_vDrift{4096, 0, 0}; // horizontal, the snow's sway
    CM3DPrimitive m_Shape;     // the rain's streak or the snow's flake
    int32_t m_nType = WEATHER_CLEAR;
    CMatchCamera* m_pCamera = nullptr;
    CM3DRenderer* m_pRenderer = nullptr;

private:
    bool IsFlyOver() const;
    void RenderRain();
    void RenderSnow();
};
