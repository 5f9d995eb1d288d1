#include "frontend/CompetitionScreens.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/ai/CCupLeague.h"
#include "game/ai/CMatchController.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

CCupLeague* GetCompetition(const CApp* pApp)
{
    if (pApp == nullptr || pApp->m_pMatch == nullptr || pApp->m_pMatch->m_pController == nullptr)
        return nullptr;
    return &pApp->m_pMatch->m_pController->m_CupLeague;
}

int ChooserModeOf(int type)
{
    return type >= CCupLeague::kFirstLeague ? MENU_MODE_LEAGUES : MENU_MODE_CUPS;
}

void LeaveToCompetitionStart(CScreenManager& manager, const CCupLeague& cup)
{
    if (cup.m_bVariant != 0)
        manager.SwitchScreenHighlighted(SCREEN_PLAY_MENU);
    else if (cup.m_nType == CCupLeague::kFinals)
        manager.SwitchScreenHighlighted(SCREEN_MAIN_MENU);
    else
    {
        manager.m_nMenuMode = ChooserModeOf(cup.m_nType);
        manager.SwitchScreenHighlighted(SCREEN_COMPETITION_SELECT);
    }
}

void GetButtonSize(const CSprite& menuSprite, int& width, int& height)
{
    width = menuSprite.GetAnimFrameWidth(MENU_ANIM_FOCUS_BAR, 3);
    height = menuSprite.GetAnimFrameHeight(MENU_ANIM_FOCUS_BAR, 3);
}

void DrawButton(CGraphics& g, CSprite& menuSprite, bool bFocused, int x, int y)
{
    if (bFocused)
        menuSprite.PaintAnim(g, 0, x, y, 0);
    else
        menuSprite.PaintAnimFrame(g, MENU_ANIM_BAR, 0, x, y, 0);
}
