#include "match/CMatchScene.h"

#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/DebugSequences.h"
#include "graphics/2d/CGraphics.h"
#include "match/CMatch.h"
#include "match/CMatchCamera.h"
#include "match/CMatchView.h"

CMatchScene::CMatchScene(CApp* pApp) : CScene(pApp), m_pMatchCamera(new CMatchCamera)
{
    m_pMatchCamera->m_pApp = pApp;
    pApp->m_pMatchCamera = m_pMatchCamera;
    if (pApp->m_pMatch != nullptr)
    {
        pApp->m_pMatch->ResetNets();
        m_pMatchCamera->Attach(pApp->m_pMatch);
    }
}

CMatchScene::~CMatchScene()
{
    if (m_pApp->m_pMatch != nullptr && m_pApp->m_pMatch->m_pView != nullptr)
        m_pApp->m_pMatch->m_pView->FreeAssets();
    delete m_pMatchCamera;
}

void CMatchScene::ToggleReplay()
{
    CMatch* match = m_pApp->m_pMatch;
    if (match == nullptr)
        return;
    if (match->m_bReplay != 0)
        match->EndReplay();
    else
        match->StartReplay(0);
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
