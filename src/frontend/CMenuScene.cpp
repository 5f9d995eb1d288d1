#include "frontend/CMenuScene.h"

#include "app/CApp.h"
#include "frontend/CMenuScreen.h"
#include "frontend/CScreenManager.h"

namespace
{
constexpr int kMainMenu = 0;
} // namespace

CMenuScene::CMenuScene(CApp* pApp) : CScene(pApp)
{
    // Coming back from a match, the match scene has chosen the screen already.
    if (pApp->m_nSceneId != SCENE_MATCH && pApp->m_pScreenManager != nullptr)
        pApp->m_pScreenManager->SwitchScreen(kMainMenu);
}

bool CMenuScene::LoadStage4()
{
    m_pApp->m_bDemo = 0;
    return true;
}

void CMenuScene::Update()
{
    CScreenManager* pManager = m_pApp->m_pScreenManager;
    if (pManager == nullptr)
        return;
    if (CMenuScreen* pScreen = pManager->GetCurrentScreen())
        pScreen->Update();
    pManager->m_bResumed = 0;
}

void CMenuScene::Render()
{
    CScreenManager* pManager = m_pApp->m_pScreenManager;
    CMenuScreen* pScreen = pManager != nullptr ? pManager->GetCurrentScreen() : nullptr;
    if (pScreen != nullptr)
        pScreen->Draw(*m_pApp->m_pGraphics);
}
