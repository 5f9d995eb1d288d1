// CLineupScreen: the walking 3D figure of the focused player behind the panels.
#include "frontend/CLineupScreen.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/HairColours.h"
#include "frontend/FrontendPictures.h"
#include "frontend/MenuRenderTarget.h"
#include "game/ai/PlayerInfo.h"
#include "game/ai/Team.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/2d/CTexture.h"
#include "graphics/2d/TextureFiles.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DAnimationList.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr int kTextureSize = 64;
constexpr int kSkinColours = 96;
constexpr int kHairEntry = 6;
constexpr int kHairStyleUncoloured = 2;
constexpr int kShortestCm = 160, kTallestCm = 196;
constexpr int kShortSize = 3248, kTallSize = 3831;
// x, y, z and scale of the figure by layout column, 16.16.
struct Placement
{
    Fix16 x, y, z, scale;
};
constexpr Fix16 Fixed(double v)
{
    return Fix16(v * 65536.0);
}
constexpr Placement kPlacements[4] = {
    {Fixed(0.8), Fixed(-0.7), Fixed(-4.0), Fixed(22.0)},
    {Fixed(0.2), Fixed(-1.7), Fixed(-4.0), Fixed(22.0)},
    {Fixed(0.7), Fixed(-0.85), Fixed(-4.0), Fixed(22.0)},
    {Fixed(0.2), Fixed(-1.7), Fixed(-4.0), Fixed(22.0)},
};

// A ".gtx" palette as LoadGtxPalette writes it: a header word, then 256 colours.
struct GtxPalette
{
    uint32_t uHeader = 0;
    uint16_t auColours[256] = {};
};

uint16_t ToRgb565(uint32_t c)
{
    return uint16_t(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F));
}
} // namespace

CLineupScreen::CLineupScreen(CScreenManager* pManager) : CMenuScreen(pManager) {}

CLineupScreen::~CLineupScreen() = default;

void CLineupScreen::Leave()
{
    m_pKit.reset();
    m_pKeeperKit.reset();
    m_pComposition.reset();
    m_pCompositionPixels.reset();
}

int CLineupScreen::HeightScale(int heightCm)
{
    if (heightCm < kShortestCm)
        return kShortSize;
    if (heightCm > kTallestCm)
        return kTallSize;
    return kShortSize +
           (heightCm - kShortestCm) * (kTallSize - kShortSize) / (kTallestCm - kShortestCm);
}

void CLineupScreen::LoadPreview()
{
    m_pSkinHair = LoadPalettedPicture("Texture\\Texture_SkinHair1.gtx", false);
    m_pBoots = LoadPalettedPicture("Texture\\Texture_Shoe1.gtx", false);
    m_pAnimations = std::make_unique<CM3DAnimationList>();
    m_pWalk = m_pAnimations->Load("act\\walk.anim", 0);
    m_pModel = std::make_unique<CM3DModel>();
    m_pModel->Load("Player1.smesh", m_pApp->m_pModelRenderer, nullptr);
    m_pModel->m_pRenderer = m_pApp->m_pModelRenderer;
    m_pModel->BindAnimations(m_pAnimations.get(), 0);
    m_pModel->SetHeadFrame("Bip01_Head", 0);
    m_pModel->SetHandFrame("Bip01_R_Hand", 0);
    for (int s = 0; s < 3; ++s)
    {
        char szName[48];
        std::snprintf(szName, sizeof szName, "Texture\\Texture_SkinHair%d.gtx", s + 1);
        GtxPalette palette;
        LoadGtxPalette(&palette, szName);
        std::memcpy(m_aauSkinPalettes[s], palette.auColours, sizeof palette.auColours);
    }
    const CDevice* pDevice = CDevice::GetInstance();
    for (int r = 0; r < kHairColourRamps; ++r)
        for (int k = 0; k < kHairColourSteps; ++k)
            m_aauHairRamps[r][k] = ToRgb565(pDevice != nullptr ? pDevice->m_pHairColours[r][k]
                                                               : kHairColourTable[r][k]);
}

void CLineupScreen::SetupRenderSurface()
{
    m_pRenderTarget = SetupMenuRenderSurface(*m_pApp, m_bLandscape);
}

void CLineupScreen::LoadKits()
{
    m_pCompositionPixels.reset(new uint16_t[kTextureSize * kTextureSize]());
    m_pComposition = std::make_unique<CSurfaceImage>(kTextureSize, kTextureSize, 2 * kTextureSize,
                                                     m_pCompositionPixels.get());
    char szName[48];
    if (m_pHumanTeam->GetKitTextureName(szName, sizeof szName, -1))
        m_pKit = LoadPalettedPicture(szName, false);
    std::snprintf(szName, sizeof szName, "Texture\\Texture_gk_%c.gtx",
                  'A' + m_pHumanTeam->m_nKitVariant);
    m_pKeeperKit = LoadPalettedPicture(szName, false);
}

void CLineupScreen::RefreshPlayers()
{
    const int p = GetFocusedPosition();
    const PlayerInfo* pInfo = GetPlayerAt(p);
    if (pInfo == nullptr || m_pComposition == nullptr)
        return;
    if (m_pSkinHair != nullptr && !m_pSkinHair->IsEmpty())
    {
        if (pInfo->m_uSkin < 3)
            m_pSkinHair->SetPalette(0, m_aauSkinPalettes[pInfo->m_uSkin], kSkinColours);
        if (pInfo->m_uHairStyle != kHairStyleUncoloured && pInfo->m_uHairColor <= 3)
            m_pSkinHair->SetPalette(kHairEntry, m_aauHairRamps[pInfo->m_uHairColor],
                                    kHairColourSteps);
    }
    const int role = p < kStarters ? m_anRoleFlags[p] : pInfo->m_uPosition;
    const CPalettedImage* pKit = (role & kRoleKeeper) != 0 ? m_pKeeperKit.get() : m_pKit.get();
    CGraphics g;
    g.SetTarget(m_pComposition.get());
    g.SetClip(0, 0, kTextureSize, kTextureSize);
    g.m_uColor = 0xFFFFFFFF;
    const struct
    {
        const CPalettedImage* pPicture;
        int x, y;
    } layers[3] = {{pKit, 0, 0}, {m_pSkinHair.get(), 45, 6}, {m_pBoots.get(), 45, 0}};
    for (const auto& layer : layers)
        if (layer.pPicture != nullptr && !layer.pPicture->IsEmpty())
            g.DrawImage(*layer.pPicture, layer.x, layer.y);
    m_pPlayerTexture = std::make_unique<CTexture>();
    m_pPlayerTexture->CreateFromPixels(m_pCompositionPixels.get(), kTextureSize, kTextureSize,
                                       "Player.gtx");
}

void CLineupScreen::DrawPreview(CGraphics& g)
{
    CRenderContext* ctx = RenderApi::GetContext();
    const PlayerInfo* pInfo = GetPlayerAt(GetFocusedPosition());
    if (ctx == nullptr || m_pModel == nullptr || m_pRenderTarget == nullptr || pInfo == nullptr)
        return;
    ClearMenuRenderSurface();
    ctx->Enable(kGlCullFace);
    ctx->CullFace(kGlBack);
    m_pApp->m_renderDevice.Begin3D();
    m_pApp->m_renderDevice.SetPerspectiveCorrection(1);
    ctx->MatrixMode(kGlModelView);
    ctx->PushMatrix();
    const Placement& place = kPlacements[GetLayoutColumn()];
    const Fix16 s = Fix16(int64_t(place.scale) * HeightScale(pInfo->m_uHeight) / 4096);
    // Turned half round, facing the camera.
    const Mat34x16 m = {{-s, 0, 0}, {0, s, 0}, {0, 0, -s}, {place.x, place.y, place.z}};
    ctx->MultMatrix(m);
    if (m_pWalk != nullptr)
    {
        const int32_t length = m_pWalk->GetLength();
        m_pWalk->Evaluate(length > 0 ? int32_t(int64_t(m_nAnimCounter) * 1024 % length) : 0);
    }
    ++m_nAnimCounter;
    m_pModel->m_pOverride = m_pPlayerTexture.get();
    ctx->PushMatrix();
    m_pModel->DrawFrame(m_pModel->GetRoot());
    ctx->PopMatrix();
    ctx->PopMatrix();
    ctx->Finish();
    ctx->SwapBuffers(0, 1);
    g.m_uColor = 0xFF000000;
    g.DrawRegion(*m_pRenderTarget, 0, 0, m_pRenderTarget->m_uWidth, m_pRenderTarget->m_uHeight, 0,
                 0, 0, 0);
}
