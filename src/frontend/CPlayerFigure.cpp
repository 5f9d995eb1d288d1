/*
 * Draws a 3D player whose texture is put together from a kit, skin, hair and boots. Load reads the
 * pictures, the model and the colour tables, and CreateComposition allocates the 16-bit canvas;
 * both come before Compose, which paints the layers and makes a texture of them. SetupTarget has
 * to supply the surface before Render, which draws the model there and copies the result to the 2D
 * target. Compose without a canvas, or Render without a context, model or surface, returns without
 * doing anything.
 */
#include "frontend/CPlayerFigure.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/HairColours.h"
#include "frontend/FrontendPictures.h"
#include "frontend/MenuRenderTarget.h"
#include "game/data/PlayerInfo.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/2d/CTexture.h"
#include "graphics/2d/TextureFiles.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr int kSkinColours = 96;
constexpr int kHairEntry = 6;
constexpr int kHairStyleUncoloured = 2;
constexpr int kShortestCm = 160, kTallestCm = 196;
// Sizes are in 4096ths, as Render divides by 4096: 3248 is about 0.79 and 3831 about 0.94.
constexpr int kShortSize = 3248, kTallSize = 3831;
constexpr int kSkinHairX = 45, kSkinHairY = 6;
constexpr int kBootsX = 45, kBootsY = 0;

// A ".gtx" palette as LoadGtxPalette writes it: a header word, then 256 colours.
struct GtxPalette
{
    uint32_t uHeader = 0;
    uint16_t auColours[256] = {};
};

uint16_t ToRgb565(uint32_t c)
{
    // Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF8040 becomes 0xFC08.
    return uint16_t(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F));
}
} // namespace

CPlayerFigure::CPlayerFigure() = default;

CPlayerFigure::~CPlayerFigure() = default;

int CPlayerFigure::HeightScale(int heightCm)
{
    if (heightCm < kShortestCm)
        return kShortSize;
    if (heightCm > kTallestCm)
        return kTallSize;
    // Interpolates in whole numbers, multiplying before dividing to keep precision: 178 cm gives
    // 3248 + 18 * 583 / 36 = 3539. Heights outside 160 to 196 cm were clamped above.
    return kShortSize +
           (heightCm - kShortestCm) * (kTallSize - kShortSize) / (kTallestCm - kShortestCm);
}

void CPlayerFigure::Load(CApp& app, CM3DAnimationList* pAnimations)
{
    m_pSkinHair = LoadPalettedPicture("Texture\\Texture_SkinHair1.gtx", false);
    m_pBoots = LoadPalettedPicture("Texture\\Texture_Shoe1.gtx", false);
    m_pModel = std::make_unique<CM3DModel>();
    m_pModel->Load("Player1.smesh", app.m_pModelRenderer, nullptr);
    m_pModel->m_pRenderer = app.m_pModelRenderer;
    m_pModel->BindAnimations(pAnimations, 0);
    m_pModel->SetHeadFrame("Bip01_Head", 0);
    m_pModel->SetHandFrame("Bip01_R_Hand", 0);
    for (int s = 0; s < kSkinTones; ++s)
    {
        char szName[48];
        std::snprintf(szName, sizeof szName, "Texture\\Texture_SkinHair%d.gtx", s + 1);
        // A fresh zeroed palette for each tone keeps colours of the previous tone from carrying
        // over if the loader leaves entries unwritten. File numbers start at 1, so tone 0 comes
        // from file 1.
        GtxPalette palette;
        LoadGtxPalette(&palette, szName);
        std::memcpy(m_aauSkinPalettes[s], palette.auColours, sizeof palette.auColours);
    }
    const CDevice* pDevice = CDevice::GetInstance();
    for (int r = 0; r < kHairRamps; ++r)
        for (int k = 0; k < kHairSteps; ++k)
            m_aauHairRamps[r][k] = ToRgb565(pDevice != nullptr ? pDevice->m_pHairColours[r][k]
                                                               : kHairColourTable[r][k]);
}

void CPlayerFigure::Unload()
{
    m_pSkinHair.reset();
    m_pBoots.reset();
    m_pModel.reset();
}

void CPlayerFigure::SetupTarget(CApp& app)
{
    m_pRenderTarget = SetupMenuRenderSurface(app, m_bLandscape);
}

bool CPlayerFigure::IsTargetStale(const CApp& app) const
{
    return MenuRenderSurfaceStale(app, m_bLandscape);
}

void CPlayerFigure::CreateComposition()
{
    // The trailing parentheses zero the pixels, so areas no layer covers start as 0. The row
    // length passed below is in bytes, two for each pixel.
    m_pCompositionPixels.reset(new uint16_t[kTextureSize * kTextureSize]());
    m_pComposition = std::make_unique<CSurfaceImage>(kTextureSize, kTextureSize, 2 * kTextureSize,
                                                     m_pCompositionPixels.get());
}

void CPlayerFigure::FreeComposition()
{
    m_pPlayerTexture.reset();
    // The surface goes before the pixel buffer it was created on.
    m_pComposition.reset();
    m_pCompositionPixels.reset();
}

void CPlayerFigure::Compose(const PlayerInfo& player, const CPalettedImage* pKit)
{
    if (m_pComposition == nullptr)
        return;
    if (m_pSkinHair != nullptr && !m_pSkinHair->IsEmpty())
    {
        // Skin colours fill entries 0 to 95 and the hair ramp then replaces entries from 6 on, so
        // the skin has to come first. A skin value out of range leaves the picture's present
        // palette in place, and hair style 2 keeps the hair colours of the skin palette.
        if (player.m_uSkin < kSkinTones)
            m_pSkinHair->SetPalette(0, m_aauSkinPalettes[player.m_uSkin], kSkinColours);
        if (player.m_uHairStyle != kHairStyleUncoloured && player.m_uHairColor <= 3)
            m_pSkinHair->SetPalette(kHairEntry, m_aauHairRamps[player.m_uHairColor], kHairSteps);
    }
    CGraphics g;
    g.SetTarget(m_pComposition.get());
    g.SetClip(0, 0, kTextureSize, kTextureSize);
    g.m_uColor = 0xFFFFFFFF;
    const struct
    {
        const CPalettedImage* pPicture;
        int x, y;
    } layers[3] = {{pKit, 0, 0},
                   {m_pSkinHair.get(), kSkinHairX, kSkinHairY},
                   {m_pBoots.get(), kBootsX, kBootsY}};
    for (const auto& layer : layers)
        if (layer.pPicture != nullptr && !layer.pPicture->IsEmpty())
            g.DrawImage(*layer.pPicture, layer.x, layer.y);
    // The texture is made after the layers are painted, since it is created from the finished
    // pixels; the previous player's texture is released here.
    m_pPlayerTexture = std::make_unique<CTexture>();
    m_pPlayerTexture->CreateFromPixels(m_pCompositionPixels.get(), kTextureSize, kTextureSize,
                                       "Player.gtx");
}

void CPlayerFigure::Render(CApp& app, CGraphics& g, const Placement& place, int heightCm,
                           const std::function<void()>& animate)
{
    CRenderContext* ctx = RenderApi::GetContext();
    if (ctx == nullptr || m_pModel == nullptr || m_pRenderTarget == nullptr)
        return;
    ClearMenuRenderSurface();
    ctx->Enable(kGlCullFace);
    ctx->CullFace(kGlBack);
    app.m_renderDevice.Begin3D();
    app.m_renderDevice.SetPerspectiveCorrection(1);
    ctx->MatrixMode(kGlModelView);
    ctx->PushMatrix();
    // The product is formed in 64 bits to avoid overflow. A place scale of 4096 with a height of
    // 178 cm gives 3539.
    const Fix16 s = Fix16(int64_t(place.scale) * HeightScale(heightCm) / 4096);
    // Turned half round, facing the camera.
    const Mat34x16 m = {{-s, 0, 0}, {0, s, 0}, {0, 0, -s}, {place.x, place.y, place.z}};
    ctx->MultMatrix(m);
    // The callback poses the model, so it has to run before DrawFrame. It must not be empty, as
    // calling an empty std::function throws.
    animate();
    // Set again on each call because Compose replaces the texture, which would leave an older
    // pointer dangling.
    m_pModel->m_pOverride = m_pPlayerTexture.get();
    ctx->PushMatrix();
    m_pModel->DrawFrame(m_pModel->GetRoot());
    ctx->PopMatrix();
    ctx->PopMatrix();
    // The 3D drawing is finished and swapped before the surface is copied into the 2D picture
    // below.
    ctx->Finish();
    ctx->SwapBuffers(0, 1);
    g.m_uColor = 0xFF000000;
    g.DrawRegion(*m_pRenderTarget, 0, 0, m_pRenderTarget->m_uWidth, m_pRenderTarget->m_uHeight, 0,
                 0, 0, 0);
}
