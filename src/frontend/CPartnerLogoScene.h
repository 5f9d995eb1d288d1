// The partner logo scene (id 6): the partner picture and two lines for 51 frames, then the
// language choice.
#pragma once
#include "frontend/CLogoScene.h"

class CPartnerLogoScene : public CLogoScene
{
public:
    explicit CPartnerLogoScene(CApp* pApp);

    bool LoadStage5() override;
    void Render() override;
    void Update() override;
};
