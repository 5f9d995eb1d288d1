// A footballer in 3D over a menu screen: the player model dressed in a 64 x 64 texture that
// is composed at run time from a kit picture, the skin-and-hair picture tinted for the player
// and the boots, rendered into the display's other back buffer on magenta and drawn from
// there over the screen with the magenta keyed out. The line-up's preview and the
// competition-over screen show one.
#pragma once
#include "app/Types.h"

#include <cstdint>
#include <functional>
#include <memory>

class CApp;
class CGraphics;
class CM3DAnimationList;
class CM3DModel;
class CM3DRenderer;
class CPalettedImage;
class CSurfaceImage;
class CTexture;
struct PlayerInfo;

class CPlayerFigure
{
public:
    static constexpr int kTextureSize = 64;
    static constexpr int kSkinTones = 3;
    static constexpr int kHairRamps = 5;
    static constexpr int kHairSteps = 11;

    // Where the figure stands (16.16, before the half turn that faces it to the camera) and
    // its scale.
    struct Placement
    {
        Fix16 x, y, z, scale;
    };

    CPlayerFigure();
    ~CPlayerFigure();
    CPlayerFigure(const CPlayerFigure&) = delete;
    CPlayerFigure& operator=(const CPlayerFigure&) = delete;

    // The skin-and-hair and boots pictures, the palettes of the three skin tones, the five
    // hair ramps in RGB565, and the model "Player1.smesh" with the animation list bound to
    // its frames (slot 0) and its head and hand frames.
    void Load(CApp& app, CM3DAnimationList* pAnimations);
    // The pictures and the model go (the palettes stay).
    void Unload();
    // The render target: the display's back buffer of the orientation not shown.
    void SetupTarget(CApp& app);
    bool IsTargetStale(const CApp& app) const;
    // The composition image over pixels of its own, for a visit; freed with the texture.
    void CreateComposition();
    void FreeComposition();
    // The player's texture: the kit at (0, 0), the skin-and-hair picture with the player's
    // skin tone and hair colour at (45, 6), the boots at (45, 0).
    void Compose(const PlayerInfo& player, const CPalettedImage* pKit);
    // The model for a player of heightCm at the placement, its animation set by animate(),
    // rendered into the target and the target drawn over g.
    void Render(CApp& app, CGraphics& g, const Placement& place, int heightCm,
                const std::function<void()>& animate);
    // The model's size for a player's height in cm (4096 = the model as made).
    static int HeightScale(int heightCm);

    std::unique_ptr<CPalettedImage> m_pSkinHair;
    std::unique_ptr<CPalettedImage> m_pBoots;
    std::unique_ptr<CM3DModel> m_pModel;
    uint16_t m_aauSkinPalettes[kSkinTones][256] = {};
    uint16_t m_aauHairRamps[kHairRamps][kHairSteps] = {};
    CSurfaceImage* m_pRenderTarget = nullptr;
    int32_t m_bLandscape = 0;
    std::unique_ptr<uint16_t[]> m_pCompositionPixels;
    std::unique_ptr<CSurfaceImage> m_pComposition;
    std::unique_ptr<CTexture> m_pPlayerTexture;
};
