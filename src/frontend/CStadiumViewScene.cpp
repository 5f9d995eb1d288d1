#include "frontend/CStadiumViewScene.h"

#include "app/CApp.h"
#include "frontend/StartupDrawing.h"
#include "match/CMatchCamera.h"

CStadiumViewScene::CStadiumViewScene(CApp* pApp)
    : CScene(pApp), m_pMatchCamera(std::make_unique<CMatchCamera>())
{
    m_bShowProfiler = 1;
    m_pMatchCamera->m_pApp = pApp;
    pApp->m_pMatchCamera = m_pMatchCamera.get();
}

CStadiumViewScene::~CStadiumViewScene() = default;

void CStadiumViewScene::Render()
{
    FillScreen(*m_pApp, true);
    DrawProfiler(*m_pApp->m_pGraphics);
}
