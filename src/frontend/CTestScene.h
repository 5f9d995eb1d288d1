// The test scene (id 1), which nothing requests.
#pragma once
#include "app/CScene.h"

class CTestScene : public CScene
{
public:
    explicit CTestScene(CApp* pApp);

    void Render() override;
    void Update() override {}
};
