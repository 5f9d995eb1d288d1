#include "frontend/CTestScene.h"

#include "frontend/StartupDrawing.h"

CTestScene::CTestScene(CApp* pApp) : CScene(pApp) {}

void CTestScene::Render()
{
    FillScreen(*m_pApp, true);
}
