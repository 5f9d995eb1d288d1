/*
 * Runs the menus as a scene by passing each update and each drawing call to the screen manager,
 * and does nothing in a frame without one.
 */
#include "frontend/CMenuScene.h"

#include "app/CApp.h"
#include "frontend/CScreenManager.h"
#include "game/CMatchController.h"
#include "match/CMatch.h"

CMenuScene::CMenuScene(CApp* pApp) : CScene(pApp)
{
    // Coming back from a match, the match scene has chosen the screen already.
    if (pApp->m_nSceneId != SCENE_MATCH && pApp->m_pScreenManager != nullptr)
        pApp->m_pScreenManager->SwitchScreenHighlighted(SCREEN_MAIN_MENU);
    // CMatchTeamsScreen sets this flag for a shoot-out; left set, it would carry over into a
    // friendly chosen next.
    if (pApp->m_pMatch != nullptr && pApp->m_pMatch->m_pController != nullptr)
        pApp->m_pMatch->m_pController->m_bShootoutOnly = 0;
}

bool CMenuScene::LoadStage4()
{
    m_pApp->m_bDemo = 0;
    return true;
}

void CMenuScene::Update()
{
    if (m_pApp->m_pScreenManager != nullptr)
        m_pApp->m_pScreenManager->UpdateCurrent();
}

void CMenuScene::Render()
{
    if (m_pApp->m_pScreenManager != nullptr)
        m_pApp->m_pScreenManager->DrawCurrent(*m_pApp->m_pGraphics);
}
