// Everything static round the players: the grass laid from the tiles of a per-stadium
// atlas, the stadium model, the sky, the painted pitch lines, the two goal frames and the
// ten advertising boards; it owns the weather. Nine stadiums (0..8), each by day, dark
// (rain or snow) and night.
#pragma once
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DPrimitive.h"

#include <cstdint>
#include <string>

class CApp;
class CM3DRenderer;
class CMatchCamera;
class CTexture;
class CTextureList;
class CWeather;

// Where an advertising board stands: its centre, the unit direction it runs along and
// the unit normal its front faces (4096 long).
struct AdBoardPlace
{
    Vec3 centre, along, normal;
};

class CStadium
{
public:
    static constexpr int kStadiums = 9;
    static constexpr int kAdBoards = 10;
    static constexpr int kNearAdBoards = 6;
    static constexpr int kLineSlots = 11;
    static constexpr int kDrawnLines = 9;
    static constexpr int kGrassColumns = 32;
    static constexpr int32_t kNearAdDistance = 2500;
    // The six near boards along the touchlines, then the four behind the goals.
    static const AdBoardPlace kAdBoardPlaces[kAdBoards];

    CStadium() = default;
    virtual ~CStadium();
    CStadium(const CStadium&) = delete;
    CStadium& operator=(const CStadium&) = delete;

    // Loads the variant's assets, builds the grass, lines and boards and creates the
    // weather. The weather is clamped to 0..2 and night to 0..1; a stadium number outside
    // 0..8 is logged and stadium 0 is loaded instead.
    void Load(CM3DRenderer* pRenderer, CMatchCamera* pCamera, CTextureList* pList, int stadium,
              int weather, int night);
    // The frame's pass: grass, stadium, sky, lines, goal frames, boards. The near boards
    // are left out when drawNearAds is 0 and the eye is within 2500 of them.
    void Render(bool drawNearAds);
    void DrawAds(bool drawNearAds);
    void RenderWeather();
    // The grass queued for this frame (Render's first block, before its flush): in the
    // three side views only the halves of columns the engine camera can see, with the
    // depth test off; in every other view all 64 halves. Returns how many were queued.
    int DrawPlayground();

    // The stadium number, or 0 (logged) for one outside 0..8.
    static int CheckedStadium(int stadium);
    // The names of a variant's files (weather and night as Load clamps them).
    static std::string StadiumMeshName(int stadium, int weather, int night);
    static std::string GrassAtlasName(int stadium, int weather, int night);
    static const char* SkyTextureName(int weather, int night);
    // "stadium\stadium_00A.gtx" and its dark and night forms; letter 'A' or 'B'.
    static std::string StadiumTextureName(int stadium, int weather, int night, char letter);

    CWeather* m_pWeather = nullptr;
    int32_t m_nAdScroll = 0;
    int32_t m_nAdPause = 0;
    CM3DPrimitive m_AdBoards[2 * kAdBoards]; // front and back of each board
    CTexture* m_pAdTexture = nullptr;
    int32_t m_nWeather = 0;
    int32_t m_nNight = 0;
    int32_t m_nStadium = 0;
    CM3DMesh m_CageMesh;
    CM3DPrimitive m_LineBands[kLineSlots];
    CM3DPrimitive m_LineStrokes[kLineSlots];
    CM3DMesh m_StadiumMesh;
    CTexture* m_pSkyTexture = nullptr;
    CM3DMesh m_SkyMesh;
    CM3DPrimitive m_Playground[2 * kGrassColumns];
    CTexture* m_pGrassTexture = nullptr;
    CTextureList* m_pTextureList = nullptr;
    CMatchCamera* m_pCamera = nullptr;
    CM3DRenderer* m_pRenderer = nullptr;
    CApp* m_pApp = nullptr;

private:
    void BuildPlayground();
    void BuildPitchLines();
    void BuildAdBoards();
    void BuildAdBoard(int board, const AdBoardPlace& place);
    void RenderLines();
    void RenderCages();
    void AdvanceAdScroll();
};
