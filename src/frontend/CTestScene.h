// The test scene (scene 1), which nothing requests and which has no way out: one textured,
// blended square on grey and three rows of the small font in three colours. The hair meshes
// and the small font's picture are loaded but not drawn.
#pragma once
#include "app/CScene.h"

#include <memory>

class CM3DMesh;
class CPalettedImage;

class CTestScene : public CScene
{
public:
    static constexpr const char* kShadowTexture = "PShadow0.gtx";

    explicit CTestScene(CApp* pApp);
    ~CTestScene() override;

    bool LoadStage2() override;
    bool LoadStage3() override;
    void Update() override {}
    void Render() override;
    void DrawShadowQuad();

    std::unique_ptr<CM3DMesh> m_apHairMeshes[2];
    std::unique_ptr<CPalettedImage> m_pFontPicture;
};
