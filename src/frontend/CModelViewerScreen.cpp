/*
 * Shows one model at a time, turning, with its name below. Stepping left or right frees the
 * current mesh and texture and loads the next pair. Each frame DrawBackground first renews the
 * render surface if it no longer fits the display, then paints the panels; DrawBody renders the
 * model into that surface, copies it into the menu picture and paints the name bar over it.
 */
#include "frontend/CModelViewerScreen.h"

#include "app/CApp.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuRenderTarget.h"
#include "frontend/MenuSpriteAnim.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/2d/CTexture.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/M3DMeshReader.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/MatrixBuilders16.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"

#include <cstdio>

namespace
{
struct Panel
{
    int x, y, w, h;
};
// By layout column.
struct ViewerLayout
{
    Panel model, name;
    Vec3 translation; // 16.16
    int32_t nTilt;    // about z, 1/4096 turns
};
// In 16.16, -262144 is -4.0, -65536 is -1.0 and -98304 is -1.5. A tilt of 30 is 30/4096 of a turn,
// about 2.6 degrees.
constexpr ViewerLayout kLayouts[4] = {
    {{10, 39, 220, 150}, {10, 199, 220, 100}, {0, -65536, -262144}, 30},
    {{10, 39, 220, 150}, {10, 199, 220, 100}, {65536, -98304, -262144}, 35},
    {{10, 59, 220, 150}, {10, 219, 220, 100}, {0, -78643, -262144}, 30},
    {{10, 39, 220, 150}, {10, 199, 220, 100}, {65536, -98304, -262144}, 35}};
constexpr Fix16 kModelScale = 0x180000; // 24.0
constexpr Fix16 kOne = 0x10000;
constexpr int kLeftArrowSlot = 1;
constexpr int kRightArrowSlot = 2;
constexpr int kNameBarSlot = 3;
constexpr int kMirrored = 1;
} // namespace

CModelViewerScreen::CModelViewerScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_nItemCount = kModels;
}

CModelViewerScreen::~CModelViewerScreen()
{
    FreeModel();
}

// Both objects belong to this screen. The pointers are cleared so that a second call is harmless
// and RenderModel sees that there is nothing to draw.
void CModelViewerScreen::FreeModel()
{
    delete m_pModelMesh;
    m_pModelMesh = nullptr;
    delete m_pModelTexture;
    m_pModelTexture = nullptr;
}

// The old model goes first, so two are never held at once, and a number out of range leaves the
// viewer empty. Model 3 is read from "03.mesh" and "03.gtx".
void CModelViewerScreen::LoadModel(int n)
{
    FreeModel();
    if (n < 1 || n > kModels)
    {
        LogError("model viewer: no model %d (1..%d)", n, kModels);
        return;
    }
    char szName[16];
    std::snprintf(szName, sizeof szName, kMeshFormat, n);
    m_pModelMesh = new CM3DMesh;
    LoadM3DMesh(szName, m_pApp->m_pModelRenderer, nullptr, m_pModelMesh);
    std::snprintf(szName, sizeof szName, kPictureFormat, n);
    m_pModelTexture = new CTexture;
    m_pModelTexture->Load(szName, false);
}

void CModelViewerScreen::SetupRenderSurface()
{
    m_pRenderTarget = SetupMenuRenderSurface(*m_pApp, m_bLandscape);
}

void CModelViewerScreen::Enter()
{
    m_pManager->SetSpriteAnim(kLeftArrowSlot, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(kRightArrowSlot, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(kNameBarSlot, MENU_ANIM_FOCUS_ROW_BAR);
    SetupRenderSurface();
    LoadModel(1);
}

// The cursor counts from 0, the models from 1. Back from cursor 0: -1 % 12 is -1, plus 12 is 11,
// so model 12 is loaded.
void CModelViewerScreen::Step(int by)
{
    // Kept in 0..11 even from a cursor set out of range.
    m_nCursor = ((m_nCursor + by) % kModels + kModels) % kModels;
    LoadModel(m_nCursor + 1);
}

void CModelViewerScreen::OnRightSoftKey()
{
    m_pManager->SwitchScreenHighlighted(SCREEN_PLAY_MENU);
}

void CModelViewerScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CModelViewerScreen::DrawBackground(CGraphics& g)
{
    // Must come before DrawBody, which renders into this surface.
    if (MenuRenderSurfaceStale(*m_pApp, m_bLandscape))
        SetupRenderSurface();
    CMenuScreen::DrawBackground(g);
    const ViewerLayout& l = kLayouts[GetLayoutColumn()];
    for (const Panel& p : {l.model, l.name})
    {
        g.m_uColor = 0xFF404040;
        m_pManager->DrawFrame(g, p.x, p.y, p.w, p.h);
        g.m_uColor = 0xA0C0C0C0;
        // The box is inset by 5 on every side, hence 10 less in width and height.
        m_pManager->DrawBox(g, p.x + 5, p.y + 5, p.w - 10, p.h - 10);
    }
}

// Without a render context it returns before any 3D state is touched, and the model does not turn
// either.
void CModelViewerScreen::RenderModel(CGraphics& g)
{
    CRenderContext* ctx = RenderApi::GetContext();
    if (ctx == nullptr)
        return;
    const ViewerLayout& l = kLayouts[GetLayoutColumn()];
    // 19660 is about 0.3 in 16.16.
    m_pApp->m_camera.LookAt({0, 19660, kOne}, {0, 0, 0});
    m_pApp->m_renderDevice.Begin3D();
    m_pApp->m_renderDevice.SetPerspectiveCorrection(1);
    ClearMenuRenderSurface();
    ctx->Disable(kGlCullFace);
    ctx->MatrixMode(kGlModelView);
    ctx->PushMatrix();
    // Scale and translation come first, then the tilt about z, then the turn about y; changing the
    // order would change the axis the model spins on. The two products swap model and product as
    // input and output, so neither writes over its own operand.
    Mat34x16 model = {{kModelScale, 0, 0}, {0, kModelScale, 0}, {0, 0, kModelScale}, l.translation};
    Mat34x16 turn, product;
    Mat34RotateZ16(turn, l.nTilt);
    Mat34Mul16(model, turn, product);
    Mat34RotateY16(turn, m_nModelAngle);
    Mat34Mul16(product, turn, model);
    ctx->MultMatrix(model);
    // Drawn in its own picture (the flat grey of an untextured mesh shows only its outline).
    ctx->Color(kOne, kOne, kOne, kOne);
    // A texture that has no texture object is passed as null, so the mesh is drawn without it.
    if (m_pModelMesh != nullptr)
        m_pModelMesh->Draw(m_pModelTexture != nullptr && m_pModelTexture->m_nTextureObject != 0
                               ? m_pModelTexture
                               : nullptr);
    ctx->PopMatrix();
    // Rendering has to be finished and swapped before the target is copied into the menu picture
    // below.
    ctx->Finish();
    ctx->SwapBuffers(0, 1);
    g.m_uColor = 0xFF000000;
    if (m_pRenderTarget != nullptr)
        g.DrawRegion(*m_pRenderTarget, 0, 0, m_pRenderTarget->m_uWidth, m_pRenderTarget->m_uHeight,
                     0, 0, 0, 0);
    // 100 of 4096 per frame makes a full turn in about 41 frames. The remainder keeps the angle in
    // range: 4000 goes to 4100 and then to 4.
    m_nModelAngle = (m_nModelAngle + kTurnPerFrame) % 4096;
}

void CModelViewerScreen::DrawBody(CGraphics& g)
{
    // Comes first because the copied picture starts at the menu's corner and spans the whole
    // render target; the bar, arrows and name must lie on top of it.
    RenderModel(g);
    const Panel& p = kLayouts[GetLayoutColumn()].name;
    if (m_pMenuSprite != nullptr)
    {
        g.m_uColor = 0xFFFFFFFF;
        m_pMenuSprite->PaintAnim(g, kNameBarSlot, p.x + 8, p.y + p.h - 26, 0);
        m_pMenuSprite->PaintAnim(g, kLeftArrowSlot, p.x + 20, p.y + p.h - 22, kMirrored);
        m_pMenuSprite->PaintAnim(g, kRightArrowSlot, p.x + 200, p.y + p.h - 22, 0);
        m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_NAME_BAR, 0, p.x + 25, p.y + p.h - 24, 0);
    }
    if (m_pFontSmall == nullptr || m_nCursor < 0 || m_nCursor >= kModels)
        return;
    m_pFontSmall->SetPalette(1);
    // Cursor 2, which is model 3, shows text 871.
    m_pFontSmall->DrawText(g, kNameText + m_nCursor, p.x + p.w / 2, p.y + p.h - 22,
                           CFont::kHCenter | CFont::kTop);
}
