// The model viewer (screen 20), which no screen opens: one of the game's twelve numbered
// models turning in an upper panel, its name in a lower one. Left and right step through
// the models, the right soft key leads back to the play menu. The model is rendered off
// screen and drawn over the menu with its magenta background keyed out.
#pragma once
#include "frontend/CMenuScreen.h"

#include <cstdint>

class CM3DMesh;
class CSurfaceImage;
class CTexture;

class CModelViewerScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 46;
    static constexpr int kModels = 12;
    // The name of model n is text kNameText + n - 1.
    static constexpr int kNameText = 869;
    static constexpr int kTurnPerFrame = 100; // 1/4096 turns
    // The angle the viewer starts from: the models' fronts face the eye.
    static constexpr int kFirstAngle = 2048;
    static constexpr const char* kMeshFormat = "%02d.mesh";
    static constexpr const char* kPictureFormat = "%02d.gtx";

    explicit CModelViewerScreen(CScreenManager* pManager);
    ~CModelViewerScreen() override;

    int LoadStep() override { return 1; }
    void DrawTitle(CGraphics& g) override;
    void Enter() override;
    void Leave() override {}
    void OnLeft() override { Step(-1); }
    void OnRight() override { Step(1); }
    void OnSelect() override {}
    void OnLeftSoftKey() override {}
    void OnRightSoftKey() override;
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // Model n (1..12) and its picture replace the current ones; any other number leaves
    // none (logged).
    void LoadModel(int n);
    void SetupRenderSurface();
    void RenderModel(CGraphics& g);

    CM3DMesh* m_pModelMesh = nullptr;
    CTexture* m_pModelTexture = nullptr;
    CSurfaceImage* m_pRenderTarget = nullptr;
    int32_t m_bLandscape = 0;
    int32_t m_nModelAngle = kFirstAngle;

private:
    void FreeModel();
    // The cursor one model on (by 1) or back (by -1), wrapping, and that model loaded.
    void Step(int by);
};
