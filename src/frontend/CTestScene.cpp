/*
 * Draws a fixed scene from assets loaded in two stages. LoadStage2 fills the texture list and
 * builds the masked font picture, and LoadStage3 hands the same list to the mesh reader. Render
 * goes through the render context first, sets the state that DrawShadowQuad relies on (culling,
 * blending, projection), and swaps. It then draws the text rows through the app's 2D graphics.
 * Either half is skipped on its own when what it draws with is absent.
 */
#include "frontend/CTestScene.h"

#include "app/CApp.h"
#include "app/CMemoryStream.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CTexture.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/M3DMeshReader.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"

#include <cstdio>

namespace
{
// 1.0 with 16 fraction bits; the coordinates, colours and matrix entries below are in this scale.
constexpr Fix16 kOne = 0x10000;
constexpr const char* kFontPicture = "font_s.gtx";
constexpr const char* kFontMask = "font_s_mask.gtx";

struct SampleRow
{
    int nPalette, nY;
    const char* szText;
};
constexpr SampleRow kSampleRows[3] = {{0, 5, "abcdefghijklmn"},
                                      {1, 25, "ABCDEFGFIJKLMNOPQRSTUVW"},
                                      {2, 45, "ABCDEFGFIJKLMNOPQRSTUVW"}};
} // namespace

CTestScene::CTestScene(CApp* pApp) : CScene(pApp) {}

// Defined here, where CM3DMesh and CPalettedImage are complete types, because the unique_ptr
// members must be able to delete them.
CTestScene::~CTestScene() = default;

bool CTestScene::LoadStage2()
{
    m_textures.Add(kShadowTexture);
    m_textures.LoadPending();
    CMemoryStream picture(kFontPicture);
    m_pFontPicture = std::make_unique<CPalettedImage>(picture, kFontPicture);
    CMemoryStream mask(kFontMask);
    // The mask goes into the picture built just above, so the picture has to be read first.
    m_pFontPicture->LoadAlphaMap(mask, kFontMask);
    return true;
}

bool CTestScene::LoadStage3()
{
    for (int i = 0; i < 2; ++i)
    {
        char szName[16];
        std::snprintf(szName, sizeof szName, "hair_%d.mesh", i);
        m_apHairMeshes[i] = std::make_unique<CM3DMesh>();
        LoadM3DMeshWithTextureList(szName, m_pApp->m_pModelRenderer, &m_textures,
                                   m_apHairMeshes[i].get());
    }
    return true;
}

void CTestScene::DrawShadowQuad()
{
    CRenderContext* ctx = RenderApi::GetContext();
    if (ctx == nullptr)
        return;
    // Corners as x, y, z: (0,0), (0,1), (1,1), (1,0). Their winding matters, since Render culls
    // one side.
    static constexpr Fix16 kVertices[12] = {0, 0, 0, 0, kOne, 0, kOne, kOne, 0, kOne, 0, 0};
    // v runs against y: the corners at y = 0 take v = 1 and those at y = 1 take v = 0.
    static constexpr Fix16 kTexCoords[8] = {0, kOne, 0, 0, kOne, 0, kOne, kOne};
    static constexpr uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    ctx->MatrixMode(kGlModelView);
    ctx->PushMatrix();
    // The last triple is the translation: the unit square comes to span -1..0 in x and y at z =
    // -6.
    const Mat34x16 move = {{kOne, 0, 0}, {0, kOne, 0}, {0, 0, kOne}, {-kOne, -kOne, -6 * kOne}};
    ctx->MultMatrix(move);
    ctx->EnableClientState(kGlVertexArray);
    ctx->EnableClientState(kGlTexCoordArray);
    ctx->Color(kOne, kOne, kOne, kOne);
    const CTexture* pShadow = m_textures.Find(kShadowTexture);
    if (pShadow != nullptr && pShadow->m_nTextureObject != 0)
    {
        ctx->Enable(kGlTexture2D);
        ctx->BindTexture(kGlTexture2D, uint32_t(pShadow->m_nTextureObject));
    }
    else
        ctx->Disable(kGlTexture2D);
    ctx->VertexPointer(3, 0, 0, kVertices);
    ctx->VertexArrayCount(4);
    ctx->TexCoordPointer(2, 0, 0, kTexCoords);
    ctx->DrawIndexedTriangles(6, kIndices);
    ctx->PopMatrix();
}

void CTestScene::Render()
{
    if (CRenderContext* ctx = RenderApi::GetContext())
    {
        // 127 * 65536 / 255 = 32639, just under one half.
        const Fix16 grey = 127 * kOne / 255;
        ctx->ClearColor(grey, grey, grey, 0);
        ctx->Clear(kGlColorBufferBit | kGlDepthBufferBit);
        ctx->Enable(kGlCullFace);
        ctx->CullFace(kGlFront);
        m_pApp->m_renderDevice.Begin3D();
        m_pApp->m_renderDevice.SetPerspectiveCorrection(1);
        ctx->Enable(kGlBlend);
        ctx->BlendFunc(kGlSrcAlpha, kGlOneMinusSrcAlpha);
        DrawShadowQuad();
        ctx->Finish();
        ctx->SwapBuffers(0, 1);
    }
    // Reached without a render context too, so the text does not depend on the 3D part.
    CFont* pFont = m_pApp->m_pFontSmall;
    if (pFont == nullptr || m_pApp->m_pGraphics == nullptr)
        return;
    for (const SampleRow& row : kSampleRows)
    {
        pFont->SetPalette(row.nPalette);
        pFont->DrawStringIfShown(*m_pApp->m_pGraphics, row.szText, 6, row.nY,
                                 CFont::kLeft | CFont::kTop);
    }
}
