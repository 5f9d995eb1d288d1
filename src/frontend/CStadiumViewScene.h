// The stadium viewer (id 8), which nothing requests: shows the profiler overlay and owns a
// match camera.
#pragma once
#include "app/CScene.h"

#include <memory>

class CMatchCamera;

class CStadiumViewScene : public CScene
{
public:
    explicit CStadiumViewScene(CApp* pApp);
    ~CStadiumViewScene() override;

    void Render() override;
    void Update() override {}

    std::unique_ptr<CMatchCamera> m_pMatchCamera;
};
