// The sound question (id 7): sound on (item 0) or off (item 1), then the splash.
#pragma once
#include "app/CScene.h"

class CSoundOptionScene : public CScene
{
public:
    explicit CSoundOptionScene(CApp* pApp);

    void Render() override;
    void Update() override;
    // Applies the choice to the volume and requests the splash.
    void Confirm();

    int m_nChoice = 1;
};
