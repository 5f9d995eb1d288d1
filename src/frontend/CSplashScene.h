// The splash (id 4): the title picture with a blinking prompt and the title music; any key
// or tap leads to the menus.
#pragma once
#include "app/CScene.h"

#include <memory>

class CImage16;

class CSplashScene : public CScene
{
public:
    static constexpr int kTitleMusic = 5;

    explicit CSplashScene(CApp* pApp);
    ~CSplashScene() override;

    bool LoadStage5() override;
    void Render() override;
    void Update() override;

    std::unique_ptr<CImage16> m_pPortrait;
    std::unique_ptr<CImage16> m_pLandscape; // always null
    int m_nFrameCount = 0;
};
