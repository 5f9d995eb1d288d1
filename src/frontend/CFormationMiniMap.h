// The formation mini-map: a small pitch in perspective from behind the own goal with one
// marker per player of one team of the match (the first unless a screen shows the human's
// second), placed by its formation zone. The projection is published in the device object's
// MiniMapProjection.
#pragma once
#include "frontend/MenuSpriteAnim.h"

#include <cstdint>
#include <memory>

class CGraphics;
class CPalettedImage;
class CScreenManager;
class CSprite;
class TeamManager;

class CFormationMiniMap
{
public:
    static constexpr const char* kPictureName = "map_small.gtx";
    static constexpr int kDepthRange = 528;   // far edge 0 .. near edge 528
    static constexpr int kLateralRange = 336; // -336 .. 336 across

    explicit CFormationMiniMap(CScreenManager* pManager);
    ~CFormationMiniMap();
    CFormationMiniMap(const CFormationMiniMap&) = delete;
    CFormationMiniMap& operator=(const CFormationMiniMap&) = delete;

    // Loads formation 0..23 into the team shown.
    void SetFormation(int index);
    // The picture centred in the box and the eleven markers; highlight 0..10 blinks that
    // player, -1 none.
    void Draw(CGraphics& g, int x, int y, int w, int h, int highlight);
    void SetProjection(int left, int top, int width, int height);
    // Projects (depth, lateral) into the projection's output point.
    void ProjectPoint(int depth, int lateral);
    void DrawMarker(CGraphics& g, int x, int y, int role, bool bHighlighted);

    std::unique_ptr<CPalettedImage> m_pPicture;
    CSprite* m_pSprite;
    TeamManager* m_pTeamManager;
    int32_t m_nPictureWidth = 0;
    int32_t m_nPictureHeight = 0;
    int32_t m_nBlinkLength = 0;
    int32_t m_nBlinkStep = 0;
    // The team shown and set: 0 Team A, 1 Team B.
    int32_t m_nTeam = 0;
};
