#include "match/CMatchScene.h"

#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/DebugSequences.h"
#include "graphics/2d/CGraphics.h"
#include "match/CMatch.h"
#include "match/CMatchCamera.h"

CMatchScene::CMatchScene(CApp* pApp) : CScene(pApp), m_pMatchCamera(new CMatchCamera)
{
    pApp->m_pMatchCamera = m_pMatchCamera;
    if (pApp->m_pMatch != nullptr)
        m_pMatchCamera->Attach(pApp->m_pMatch);
}

CMatchScene::~CMatchScene()
{
    if (m_pApp->m_pMatchCamera == m_pMatchCamera)
        m_pApp->m_pMatchCamera = nullptr;
    delete m_pMatchCamera;
}

void CMatchScene::ToggleReplay()
{
    if (m_pApp->m_pMatch != nullptr)
        m_pApp->m_pMatch->m_nReplayActive = m_pApp->m_pMatch->m_nReplayActive != 0 ? 0 : 1;
}

void CMatchScene::Update()
{
    if (m_pApp->m_pKeyInput != nullptr)
        CheckDebugSequences(m_pApp->m_pKeyInput->m_nPressed);
}

void CMatchScene::Render()
{
    CGraphics& g = *m_pApp->m_pGraphics;
    g.m_uColor = 0xFF207020;
    g.FillRect(0, 0, m_pApp->m_nScreenWidth, m_pApp->m_nScreenHeight);
}
