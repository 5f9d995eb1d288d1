/*
 * Draws a pitch picture centred in a box and sets a team's players on it in perspective. Draw
 * hands the picture's rectangle to SetProjection, which stores the edges in the device's shared
 * projection; ProjectPoint then writes its result into the same object, where Draw picks it up for
 * DrawMarker. Each point overwrites the one before, so it has to be used before the next is
 * projected. The blink moves on one step per Draw.
 */
#include "frontend/CFormationMiniMap.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "frontend/CScreenManager.h"
#include "frontend/FrontendPictures.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

namespace
{
MiniMapProjection* Projection()
{
    CDevice* pDevice = CDevice::GetInstance();
    return pDevice != nullptr ? &pDevice->m_MiniMapProjection : nullptr;
}
} // namespace

CFormationMiniMap::CFormationMiniMap(CScreenManager* pManager)
    : m_pSprite(pManager->GetMenuSprite()), m_pTeamManager(nullptr)
{
    CApp* pApp = pManager->m_pApp;
    if (pApp != nullptr && pApp->m_pMatch != nullptr)
        m_pTeamManager = pApp->m_pMatch->m_pTeamManager;
    m_nBlinkLength = m_pSprite != nullptr ? m_pSprite->GetAnimLength(MENU_ANIM_MARKER_BLINK) : 0;
    m_pPicture = LoadPalettedPicture(kPictureName, true);
    m_nPictureWidth = m_pPicture->m_uWidth;
    m_nPictureHeight = m_pPicture->m_uHeight;
}

// Defined here because the header only declares CPalettedImage, and the unique_ptr needs the
// complete type to delete it.
CFormationMiniMap::~CFormationMiniMap() = default;

void CFormationMiniMap::SetFormation(int index)
{
    if (m_pTeamManager != nullptr)
        m_pTeamManager->m_aTeams[m_nTeam].LoadFormation(index);
}

void CFormationMiniMap::SetProjection(int left, int top, int width, int height)
{
    MiniMapProjection* p = Projection();
    if (p == nullptr)
        return;
    p->m_nLeft = left;
    p->m_nTop = top;
    p->m_nWidth = width;
    p->m_nHeight = height;
    // The far edge is drawn in by 30 on both sides: a picture 200 wide has a far edge of 140 and a
    // near edge of 200.
    p->m_nFarX = left + 30;
    p->m_nFarY = top;
    p->m_nFarWidth = width - 60;
    p->m_nNearX = left;
    p->m_nNearY = top + height - 5;
    p->m_nNearWidth = width;
}

void CFormationMiniMap::ProjectPoint(int depth, int lateral)
{
    MiniMapProjection* p = Projection();
    if (p == nullptr)
        return;
    const int d = p->m_nNearY - p->m_nFarY;
    // A picture too low to hold a pitch has no depth: every point sits on its far edge.
    const int l = d > 0 ? depth * d * 2 / (2 * kDepthRange) : 0;
    // The row's width is interpolated between the two edges: with d = 100, l = 50 and edges of 140
    // and 200 it is 170. A lateral value of 336 then lands half of that, 85, right of the centre.
    const int rowWidth = d > 0 ? ((d - l) * p->m_nFarWidth + l * p->m_nNearWidth) / d : 0;
    p->m_nPointY = p->m_nFarY + l;
    p->m_nPointX =
        p->m_nLeft + (p->m_nWidth >> 1) + (rowWidth * lateral * 2 / (2 * kLateralRange)) / 2;
}

void CFormationMiniMap::DrawMarker(CGraphics& g, int x, int y, int role, bool bHighlighted)
{
    if (m_pSprite != nullptr)
        m_pSprite->PaintAnimFrame(g, MENU_ANIM_MARKER + role, bHighlighted ? m_nBlinkStep : 0, x, y,
                                  0);
}

void CFormationMiniMap::Draw(CGraphics& g, int x, int y, int w, int h, int highlight)
{
    const int px = x + w / 2 - m_nPictureWidth / 2;
    const int py = y + h / 2 - m_nPictureHeight / 2;
    if (!m_pPicture->IsEmpty())
        g.DrawRegion(*m_pPicture, 0, 0, m_nPictureWidth, m_nPictureHeight, 0, px, py, 0);
    SetProjection(px, py, m_nPictureWidth, m_nPictureHeight);
    const MiniMapProjection* p = Projection();
    if (m_pTeamManager != nullptr && p != nullptr)
    {
        const Team& team = m_pTeamManager->m_aTeams[m_nTeam];
        for (int k = 0; k < kTeamPlayers; ++k)
        {
            const Player& player = team.m_aPlayers[k];
            // Zone 0 runs against the depth: 16 gives 0, the far edge, and -16 gives 16 * 32 =
            // 512, close to the near edge at 528.
            ProjectPoint((16 - (player.m_aZone[0] + 16) / 2) * 32, player.m_aZone[1] * 32);
            DrawMarker(g, p->m_nPointX - 3, p->m_nPointY - 3, player.m_nLine, k == highlight);
        }
    }
    // Without a blinking animation the step stays 0.
    if (m_nBlinkLength > 0)
        m_nBlinkStep = (m_nBlinkStep + 1) % m_nBlinkLength;
}
