/*
 * Lets the player choose the kits of both teams on two turning 3D shirts. Enter builds four
 * textures, two per team, prepares the render surface and usually picks a starting combination,
 * which left and right then change. For each frame DrawBody renders the shirts into that surface,
 * copies it to the screen and puts labels, arrows and flags on top. The choice stays in this
 * screen until the left soft key writes it to the match's teams. The shirt mesh comes from
 * LoadStep, and without it DrawShirt does nothing.
 */
#include "frontend/CKitSelectScreen.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/FrontendPictures.h"
#include "frontend/MenuRenderTarget.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/2d/CTexture.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/M3DMeshReader.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/MatrixBuilders16.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include "match/CMatch.h"
#include "match/KitLook.h"

#include <cstdio>
#include <memory>

// Each pair is the home kit and the away kit, 0 for a team's first and 1 for its second. Index 2
// therefore means the home side in its first kit against the away side in its second.
const int CKitSelectScreen::kCombinationKits[kCombinations][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

namespace
{
constexpr int kTextureSize = 64;
constexpr Fix16 kShirtScale = 0x190000; // 25.0
// Three pairs, each a left shirt and its mirror image in x. The values are 16.16 fixed point, so z
// = -131072 is -2.0.
constexpr Vec3 kShirtPositions[6] = {{-24248, -44564, -131072}, {24248, -44564, -131072},
                                     {-30801, -43909, -131072}, {30801, -43909, -131072},
                                     {-24248, -49152, -131072}, {24248, -49152, -131072}};
// The home shirt's position by layout column; the away shirt's is the next.
constexpr int kFirstPosition[4] = {0, 2, 4, 2};
// By layout column.
struct KitLayout
{
    int nVersusTop, nPanelTop, nPanelWidth, nPanelHeight, nDividerY, nDecorationY, nLabelY, nNameY;
};
constexpr KitLayout kLayouts[4] = {{40, 63, 200, 160, 96, 245, 252, 98},
                                   {39, 44, 280, 130, 70, 193, 200, 72},
                                   {59, 79, 200, 160, 112, 259, 266, 114},
                                   {39, 44, 280, 130, 70, 193, 200, 72}};
constexpr int kLeftArrowSlot = 1;
constexpr int kRightArrowSlot = 2;
constexpr int kBigFlagWidth = 29;

CRenderContext* Context()
{
    return RenderApi::GetContext();
}
} // namespace

// The textures are freed here too, in case the screen is destroyed without a Leave. After a Leave
// their pointers are null and deleting them has no effect.
CKitSelectScreen::~CKitSelectScreen()
{
    delete m_pShirtMesh;
    FreeKitTextures();
}

int CKitSelectScreen::LoadStep()
{
    m_pShirtMesh = new CM3DMesh;
    LoadM3DMesh(kShirtMeshName, m_pApp->m_pModelRenderer, nullptr, m_pShirtMesh);
    return 1;
}

void CKitSelectScreen::FreeKitTextures()
{
    for (CTexture*& pTexture : m_apKitTextures)
    {
        delete pTexture;
        pTexture = nullptr;
    }
}

void CKitSelectScreen::LoadKitTextures()
{
    // Releases the set of an earlier visit before the pointers are overwritten below.
    FreeKitTextures();
    const std::unique_ptr<CPalettedImage> pSkinHair =
        LoadPalettedPicture("Texture\\Texture_SkinHair1.gtx", false);
    const std::unique_ptr<CPalettedImage> pBoots =
        LoadPalettedPicture("Texture\\Texture_Shoe2.gtx", false);
    std::unique_ptr<uint16_t[]> pixels(new uint16_t[kTextureSize * kTextureSize]());
    // The surface draws straight into the pixel buffer, at 128 bytes per row of 64 16-bit pixels.
    // The buffer is declared first and so outlives it.
    CSurfaceImage composition(kTextureSize, kTextureSize, 2 * kTextureSize, pixels.get());
    CGraphics g;
    g.SetTarget(&composition);
    g.SetClip(0, 0, kTextureSize, kTextureSize);
    g.m_uColor = 0xFFFFFFFF;
    CMatchController* pController = GetMatchController();
    TeamManager* pTeams = pController != nullptr ? pController->m_Links.m_pManager : nullptr;
    // The index is team * 2 + kit: 0 and 1 are the home team's kits, 2 and 3 the away team's.
    // DrawBody counts on this order when it picks a texture.
    for (int i = 0; i < 4; ++i)
    {
        const int t = i / 2;
        const int kitNumber = m_pManager->m_aTeamSlots[t].m_Info.m_uTeamIdPlus1;
        // The match's team is told whose kit it wears as well; both passes for a team store the
        // same number.
        if (pTeams != nullptr)
            pTeams->m_aTeams[t].m_nKitTeam = int16_t(kitNumber);
        char szName[48];
        // The number is padded to three digits: kit number 7 gives Texture_007_A.gtx for the first
        // kit and Texture_007_B.gtx for the second.
        std::snprintf(szName, sizeof szName, "Texture\\Texture_%03d_%c.gtx", kitNumber,
                      'A' + i % 2);
        if (kitNumber >= 1 && kitNumber <= CScreenManager::kTeamCount)
        {
            const std::unique_ptr<CPalettedImage> pKit = LoadPalettedPicture(szName, false);
            if (!pKit->IsEmpty())
                g.DrawImage(*pKit, 0, 0);
        }
        // Skin, hair and boots go over the kit, so they have to follow it. They are drawn again
        // for each texture because all four are composed on the same surface.
        if (!pSkinHair->IsEmpty())
            g.DrawImage(*pSkinHair, 45, 6);
        if (!pBoots->IsEmpty())
            g.DrawImage(*pBoots, 45, 0);
        m_apKitTextures[i] = new CTexture;
        m_apKitTextures[i]->CreateFromPixels(pixels.get(), kTextureSize, kTextureSize, szName);
    }
}

void CKitSelectScreen::SetupRenderSurface()
{
    m_pRenderTarget = SetupMenuRenderSurface(*m_pApp, m_bLandscape);
}

void CKitSelectScreen::SetCombination(int combination)
{
    // The combination indexes the table unchecked and has to be 0 to 3; OnLeft and OnRight keep it
    // there by wrapping around.
    m_nKitCombination = combination;
    m_nHomeKit = kCombinationKits[combination][0];
    m_nAwayKit = kCombinationKits[combination][1];
}

void CKitSelectScreen::Enter()
{
    LoadKitTextures();
    SetupRenderSurface();
    m_pManager->SetSpriteAnim(kLeftArrowSlot, MENU_ANIM_VALUE_ARROW);
    m_pManager->SetSpriteAnim(kRightArrowSlot, MENU_ANIM_VALUE_ARROW);
    // Coming back from the tactics screen keeps the kits chosen before. The textures and the
    // surface are still set up above, since Leave has freed the textures.
    if (m_pManager->m_nPreviousScreen == SCREEN_TACTICS)
        return;
    const int teamA = m_pManager->m_aTeamSlots[0].m_nTeamId;
    const int teamB = m_pManager->m_aTeamSlots[1].m_nTeamId;
    // If the two teams' kits call for it, the away side starts in its second kit (combination 2);
    // otherwise both start in their first.
    SetCombination(SecondTeamInAwayKit(teamA, teamB) ? 2 : 0);
}

void CKitSelectScreen::Leave()
{
    FreeKitTextures();
}

void CKitSelectScreen::OnLeft()
{
    // Adding kCombinations - 1 steps back without a negative remainder: from 0 it gives 3 % 4 = 3.
    SetCombination((m_nKitCombination + kCombinations - 1) % kCombinations);
}

void CKitSelectScreen::OnRight()
{
    SetCombination((m_nKitCombination + 1) % kCombinations);
}

void CKitSelectScreen::OnLeftSoftKey()
{
    CMatchController* pController = GetMatchController();
    if (pController != nullptr && pController->m_Links.m_pManager != nullptr)
    {
        Team* teams = pController->m_Links.m_pManager->m_aTeams;
        // Both overrides are stored before the switch, so the tactics screen already finds the
        // chosen kits in the teams.
        teams[0].m_nKitOverride = int16_t(m_nHomeKit);
        teams[1].m_nKitOverride = int16_t(m_nAwayKit);
    }
    m_pManager->SwitchScreenHighlighted(SCREEN_TACTICS);
}

void CKitSelectScreen::OnRightSoftKey()
{
    const CMatchController* pController = GetMatchController();
    const bool bCompetition = pController != nullptr && pController->m_CupLeague.m_bActive != 0;
    m_pManager->SwitchScreenHighlighted(bCompetition ? SCREEN_COMPETITION_HUB
                                                     : SCREEN_MATCH_SETTINGS);
}

void CKitSelectScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}

void CKitSelectScreen::DrawBackground(CGraphics& g)
{
    // Checked on each frame before DrawBody needs the surface, so one that no longer fits the
    // screen is replaced before the shirts are rendered.
    if (MenuRenderSurfaceStale(*m_pApp, m_bLandscape))
        SetupRenderSurface();
    CMenuScreen::DrawBackground(g);
    const KitLayout& l = kLayouts[GetLayoutColumn()];
    const int w = m_pApp->m_nScreenWidth;
    const int x = (w - l.nPanelWidth) / 2;
    g.SetClip(x, l.nPanelTop, l.nPanelWidth, l.nPanelHeight);
    g.m_uColor = 0xB0E0E0E0;
    m_pManager->DrawBox(g, x, l.nPanelTop, l.nPanelWidth, l.nPanelHeight);
    // The clip held the box inside the panel; the versus sign and the bars lie outside it and need
    // the whole screen.
    g.SetClip(0, 0, w, m_pApp->m_nScreenHeight);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, x, l.nPanelTop, l.nPanelWidth, l.nPanelHeight);
    g.DrawLine(x, l.nDividerY, x + l.nPanelWidth - 1, l.nDividerY);
    // Two lines side by side make the middle divider two pixels wide.
    g.DrawLine(w / 2, l.nPanelTop, w / 2, l.nPanelTop + l.nPanelHeight - 1);
    g.DrawLine(w / 2 + 1, l.nPanelTop, w / 2 + 1, l.nPanelTop + l.nPanelHeight - 1);
    g.m_uColor = 0xFFFFFFFF;
    m_pManager->DrawVersus(g, w / 2, l.nVersusTop);
    if (m_pMenuSprite == nullptr)
        return;
    const int decorationWidth =
        m_pMenuSprite->GetFrameWidth(m_pMenuSprite->GetAnimFrameFrame(MENU_ANIM_FOCUS_ROW_BAR, 1));
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_FOCUS_ROW_BAR, 1, (w - decorationWidth) / 2 + 3,
                                  l.nDecorationY + 2, 0);
    m_pMenuSprite->PaintAnimFrame(g, MENU_ANIM_NAME_BAR, 0, (w - 130) / 2 + 2, l.nDecorationY + 4,
                                  0);
}

void CKitSelectScreen::DrawShirt(CTexture* pTexture, int p)
{
    CRenderContext* ctx = Context();
    if (ctx == nullptr || m_pShirtMesh == nullptr)
        return;
    // With culling off, faces turned away from the viewer are drawn as well while the shirt turns.
    ctx->Disable(kGlCullFace);
    m_pApp->m_renderDevice.Begin3D();
    m_pApp->m_renderDevice.SetPerspectiveCorrection(1);
    ctx->MatrixMode(kGlModelView);
    ctx->PushMatrix();
    // A full turn is 4096. The shirt at an odd position takes the opposite angle, 3072 for 1024,
    // so the two turn against each other.
    const int angle = p % 2 == 0 ? m_nShirtAngle : 4096 - m_nShirtAngle;
    Mat34x16 m;
    Mat34RotateY16(m, angle);
    // Scales the rotation's axes by 25 in 16.16. The product needs 64 bits: 1.0 * 25.0 is 65536 *
    // 1638400 before the shift, far beyond 32 bits. The position is set afterwards and so stays
    // unscaled.
    for (Vec3* axis : {&m.X, &m.Y, &m.Z})
    {
        axis->x = int32_t(int64_t(axis->x) * kShirtScale >> 16);
        axis->y = int32_t(int64_t(axis->y) * kShirtScale >> 16);
        axis->z = int32_t(int64_t(axis->z) * kShirtScale >> 16);
    }
    m.T = kShirtPositions[p];
    ctx->MultMatrix(m);
    m_pShirtMesh->Draw(pTexture);
    // Takes the shirt's transform off again, so that the second shirt starts from the same matrix
    // as the first.
    ctx->PopMatrix();
    ctx->Finish();
    ctx->SwapBuffers(0, 1);
    // Advances once per shirt, not per frame: two shirts move it by 2 * kShirtTurn, and the second
    // is drawn one step further on than the first.
    m_nShirtAngle = (m_nShirtAngle + kShirtTurn) % 4096;
}

void CKitSelectScreen::DrawBody(CGraphics& g)
{
    const KitLayout& l = kLayouts[GetLayoutColumn()];
    const int w = m_pApp->m_nScreenWidth;
    // Cleared once for both shirts; clearing in DrawShirt instead would wipe the first before the
    // copy.
    ClearMenuRenderSurface();
    const int first = kFirstPosition[GetLayoutColumn()];
    DrawShirt(m_apKitTextures[m_nHomeKit], first);
    DrawShirt(m_apKitTextures[2 + m_nAwayKit], first + 1);
    g.m_uColor = 0xFFFFFFFF;
    // The copy comes before the labels, arrows and flags, which would otherwise lie beneath it.
    if (m_pRenderTarget != nullptr)
        g.DrawRegion(*m_pRenderTarget, 0, 0, m_pRenderTarget->m_uWidth, m_pRenderTarget->m_uHeight,
                     0, 0, 0, 0);
    if (m_pFontSmall != nullptr)
    {
        if (m_pFontSmall->m_pSprite != nullptr)
            m_pFontSmall->m_pSprite->SetPalette(1);
        m_pFontSmall->DrawText(g, kKitText + m_nHomeKit % 2, w / 2 - 55, l.nLabelY,
                               CFont::kLeft | CFont::kTop);
        m_pFontSmall->DrawText(g, kKitText + m_nAwayKit % 2, w / 2 + 55, l.nLabelY,
                               CFont::kRight | CFont::kTop);
    }
    if (m_pMenuSprite != nullptr)
    {
        m_pMenuSprite->PaintAnim(g, kLeftArrowSlot, w / 2 - 85, l.nLabelY, 1);
        m_pMenuSprite->PaintAnim(g, kRightArrowSlot, w / 2 + 85, l.nLabelY, 0);
    }
    // Centres the flags between the panel's top and the divider: in layout column 0 that is (63 +
    // 96) / 2 - 8 = 71.
    const int flagTop = (l.nPanelTop + l.nDividerY) / 2 - 8;
    for (int n = 0; n < 2; ++n)
    {
        // The middle of each panel half: a screen 240 wide with a panel of 200 gives 70 and 170.
        // Flag and team name share this centre.
        const int centre = n == 0 ? w / 2 - l.nPanelWidth / 4 : w / 2 + l.nPanelWidth / 4;
        const CTeamSlot& slot = m_pManager->m_aTeamSlots[n];
        m_pManager->DrawBigFlag(g, slot.m_nTeamId, centre - kBigFlagWidth / 2, flagTop, 0);
        if (m_pFontSmall != nullptr)
            m_pFontSmall->DrawText(g, slot.m_Info.m_nNameText, centre, l.nNameY,
                                   CFont::kHCenter | CFont::kTop);
    }
}
