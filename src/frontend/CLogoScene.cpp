/*
 * Shows one centred picture on a filled screen, with Render counting the frames and Update asking
 * for the partner logo once that count passes kShownFrames.
 */
#include "frontend/CLogoScene.h"

#include "app/CApp.h"
#include "frontend/FrontendPictures.h"
#include "frontend/StartupDrawing.h"
#include "graphics/2d/CPalettedImage.h"

CLogoScene::CLogoScene(CApp* pApp) : CScene(pApp) {}

CLogoScene::~CLogoScene() = default;

bool CLogoScene::LoadPicture(const char* szName)
{
    m_pPicture = LoadPalettedPicture(szName, true);
    // A picture that did not load does not fail the stage: Render skips it and still counts.
    return true;
}

bool CLogoScene::LoadStage5()
{
    return LoadPicture("logo.gtx");
}

void CLogoScene::Render()
{
    FillScreen(*m_pApp, false);
    if (m_pPicture != nullptr && !m_pPicture->IsEmpty())
        DrawPicture(*m_pApp, m_pPicture.get(), (m_pApp->m_nScreenWidth - m_pPicture->m_uWidth) / 2,
                    (m_pApp->m_nScreenHeight - m_pPicture->m_uHeight) / 2);
    ++m_nFrameCount;
}

void CLogoScene::Update()
{
    if (m_nFrameCount > kShownFrames)
        m_pApp->RequestScene(SCENE_PARTNER_LOGO);
}
