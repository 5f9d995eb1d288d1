// CLineupScreen: the walking 3D figure of the focused player behind the panels.
#include "frontend/CLineupScreen.h"

#include "app/CApp.h"
#include "app/CResourcePackList.h"
#include "frontend/FrontendPictures.h"
#include "game/data/PlayerInfo.h"
#include "game/player/CAnimTable.h"
#include "game/team/Team.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DAnimationList.h"

#include <cstdio>
#include <string>

namespace
{
// Turns a decimal into 16.16 fixed point, so 22.0 becomes 1441792. The cast drops what lies below
// 1/65536: 0.8 gives 52428.
constexpr Fix16 Fixed(double v)
{
    return Fix16(v * 65536.0);
}
// Where the figure stands by layout column.
constexpr CPlayerFigure::Placement kPlacements[4] = {
    {Fixed(0.8), Fixed(-0.7), Fixed(-4.0), Fixed(22.0)},
    {Fixed(0.2), Fixed(-1.7), Fixed(-4.0), Fixed(22.0)},
    {Fixed(0.7), Fixed(-0.85), Fixed(-4.0), Fixed(22.0)},
    {Fixed(0.2), Fixed(-1.7), Fixed(-4.0), Fixed(22.0)},
};
} // namespace

CLineupScreen::CLineupScreen(CScreenManager* pManager) : CMenuScreen(pManager) {}

CLineupScreen::~CLineupScreen() = default;

void CLineupScreen::Leave()
{
    // Both kit pictures and the composition go here, and LoadKits brings them back. The animation
    // list and the walk clip stay loaded.
    m_pKit.reset();
    m_pKeeperKit.reset();
    m_Figure.FreeComposition();
}

void CLineupScreen::LoadPreview()
{
    m_pAnimations = std::make_unique<CM3DAnimationList>();
    const std::string walk = CAnimTable::GetClipPath(ANIM_WALK);
    m_pWalk = m_pAnimations->Load(walk.c_str(), 0);
    if (m_pWalk == nullptr)
    {
        // Unposed, the model would fill half the screen: the figure stands instead, or
        // is not drawn when that clip does not read either.
        const std::string stand = CAnimTable::GetClipPath(ANIM_WAIT);
        LogMissingResource("%s: the animation cannot be read; the figure plays %s", walk.c_str(),
                           stand.c_str());
        m_pWalk = m_pAnimations->Load(stand.c_str(), 0);
    }
    // The figure gets a plain pointer to the list, whose ownership stays with m_pAnimations.
    m_Figure.Load(*m_pApp, m_pAnimations.get());
}

void CLineupScreen::LoadKits()
{
    m_Figure.CreateComposition();
    char szName[48];
    // If no name comes back, m_pKit keeps its former value, which is null after Leave.
    if (m_pHumanTeam->GetKitTextureName(szName, sizeof szName, -1))
        m_pKit = LoadPalettedPicture(szName, false);
    // The variant counts up from the letter A, so variant 2 reads Texture_gk_C.gtx. This reuses
    // szName, so the outfield kit has to be loaded before it.
    std::snprintf(szName, sizeof szName, "Texture\\Texture_gk_%c.gtx",
                  'A' + m_pHumanTeam->m_nKitVariant);
    m_pKeeperKit = LoadPalettedPicture(szName, false);
}

void CLineupScreen::RefreshPlayers()
{
    const int p = GetFocusedPosition();
    const PlayerInfo* pInfo = GetPlayerAt(p);
    // With nobody at the focused position the last composition stays as it is; DrawPreview makes
    // the same check and draws nothing.
    if (pInfo == nullptr)
        return;
    // A starter is dressed by the role the lineup gives him, anyone else by his own position. An
    // outfield player put in goal therefore wears the keeper's kit.
    const int role = p < kStarters ? m_anRoleFlags[p] : pInfo->m_uPosition;
    m_Figure.Compose(*pInfo, (role & kRoleKeeper) != 0 ? m_pKeeperKit.get() : m_pKit.get());
}

void CLineupScreen::DrawPreview(CGraphics& g)
{
    const PlayerInfo* pInfo = GetPlayerAt(GetFocusedPosition());
    if (pInfo == nullptr || m_pWalk == nullptr)
        return;
    m_Figure.Render(*m_pApp, g, kPlacements[GetLayoutColumn()], pInfo->m_uHeight,
                    [this]
                    {
                        // Each drawn frame moves the clip on by 1024 units and wraps at its
                        // length: with length 10240, counter 12 gives 12288 % 10240 = 2048. The
                        // product is 64-bit because 32 bits would overflow at counter 2097152. A
                        // clip of length 0 is held at 0, which avoids a modulo by zero.
                        const int32_t length = m_pWalk->GetLength();
                        m_pWalk->Evaluate(
                            length > 0 ? int32_t(int64_t(m_nAnimCounter) * 1024 % length) : 0);
                    });
    ++m_nAnimCounter;
}
