// The menu host (id 2): hands every frame to the current screen of the screen manager.
#pragma once
#include "app/CScene.h"

class CMenuScene : public CScene
{
public:
    explicit CMenuScene(CApp* pApp);

    bool LoadStage4() override;
    void Render() override;
    void Update() override;
};
