// The kit selection screen (screen 2): which of its two kits each team wears, shown on two
// 3D shirts that turn slowly in opposite directions below the teams' flags and names. Left
// and right step through the four combinations; OK leads on to the tactics.
#pragma once
#include "frontend/CMenuScreen.h"

#include <cstdint>

class CM3DMesh;
class CSurfaceImage;
class CTexture;

class CKitSelectScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 148;
    static constexpr int kKitText = 149; // + 1 for the second kit
    static constexpr const char* kShirtMeshName = "Strip.mesh";
    static constexpr int kCombinations = 4;
    static constexpr int kShirtTurn = 20; // 1/4096 turns a shirt drawn
    // Home kit, away kit of each combination.
    static const int kCombinationKits[kCombinations][2];

    explicit CKitSelectScreen(CScreenManager* pManager) : CMenuScreen(pManager) {}
    ~CKitSelectScreen() override;

    int LoadStep() override;
    void DrawTitle(CGraphics& g) override;
    void Enter() override;
    void Leave() override;
    void OnLeft() override;
    void OnRight() override;
    void OnSelect() override { OnLeftSoftKey(); }
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // Home kit A, home kit B, away kit A, away kit B, each composed with skin and boots.
    void LoadKitTextures();
    void SetupRenderSurface();
    // One shirt at position p (0..5) in a texture.
    void DrawShirt(CTexture* pTexture, int p);

    CM3DMesh* m_pShirtMesh = nullptr;
    CTexture* m_apKitTextures[4] = {};
    CSurfaceImage* m_pRenderTarget = nullptr;
    int32_t m_bLandscape = 0;
    int32_t m_nShirtAngle = 0;
    int32_t m_nHomeKit = 0;
    int32_t m_nAwayKit = 0;
    int32_t m_nKitCombination = 0;

private:
    void FreeKitTextures();
    void SetCombination(int combination);
};
