// The logo scene (id 5): the logo picture for 51 frames, then the partner logo.
#pragma once
#include "app/CScene.h"

#include <memory>

class CPalettedImage;

class CLogoScene : public CScene
{
public:
    static constexpr int kShownFrames = 50;

    explicit CLogoScene(CApp* pApp);
    ~CLogoScene() override;

    bool LoadStage5() override;
    void Render() override;
    void Update() override;

    std::unique_ptr<CPalettedImage> m_pPicture;
    int m_nFrameCount = 0;

protected:
    // Reads a keyed picture of the data folder.
    bool LoadPicture(const char* szName);
};
