// The stadium viewer (scene 8), which nothing requests: stadium 4 by day in clear weather from
// a fixed eye above the near touchline toward the centre spot, the profiler's timings over it.
// The right soft key goes back to the menus.
#pragma once
#include "app/CScene.h"
#include "app/Types.h"
#include "match/CStadium.h"

class CMatchCamera;

class CStadiumViewScene : public CScene
{
public:
    static constexpr int kStadium = 4;
    // The camera's orbit: round the centre spot, 3905 away, 30 degrees up.
    static constexpr int32_t kDistance = 3905;
    static constexpr int32_t kPitch = 5461;
    static constexpr int32_t kYaw = 0;

    explicit CStadiumViewScene(CApp* pApp);
    ~CStadiumViewScene() override;

    // The renderer back on the shown back buffer, the stadium's atlases in the texture list.
    bool LoadStage1() override;
    bool LoadStage3() override;
    void Update() override;
    void Render() override;

    CStadium m_Stadium;
    CMatchCamera* m_pCamera;
};
