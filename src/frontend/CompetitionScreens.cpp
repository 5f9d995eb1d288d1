/*
 * Null-checked access to the running competition, and the button measurements taken from the menu
 * sprite.
 */
#include "frontend/CompetitionScreens.h"

#include "app/CApp.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "game/competition/CCupLeague.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

CCupLeague* GetCompetition(const CApp* pApp)
{
    if (pApp == nullptr || pApp->m_pMatch == nullptr || pApp->m_pMatch->m_pController == nullptr)
        return nullptr;
    // Points into the match controller, which keeps ownership; the pointer must not outlive it.
    return &pApp->m_pMatch->m_pController->m_CupLeague;
}

void GetButtonSize(const CSprite& menuSprite, int& width, int& height)
{
    width = menuSprite.GetAnimFrameWidth(MENU_ANIM_FOCUS_BAR, 3);
    height = menuSprite.GetAnimFrameHeight(MENU_ANIM_FOCUS_BAR, 3);
}
