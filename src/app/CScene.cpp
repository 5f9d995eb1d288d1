/*
 * Drives a scene's staged loading and draws the profiler overlay. LoadStep is meant to be called
 * once per frame until it returns true; m_nLoadStage carries the progress between calls, and
 * derived scenes supply the work by overriding the stages.
 */
#include "app/CScene.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CProfiler.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CImage.h"
#include "graphics/2d/CSprite.h"

#include <cstdio>

CScene::CScene(CApp* pApp) : m_pApp(pApp) {}

CScene::~CScene() = default;

bool CScene::LoadStep()
{
    using Stage = bool (CScene::*)();
    // m_nLoadStage indexes this table, so its order is the order of loading.
    static constexpr Stage kStages[kLoadStageCount] = {&CScene::LoadStage1, &CScene::LoadStage2,
                                                       &CScene::LoadStage3, &CScene::LoadStage4,
                                                       &CScene::LoadStage5, &CScene::LoadStage6};
    // Finished stages run on within one call. One that returns false keeps its index and is called
    // again next time.
    while (m_nLoadStage < kLoadStageCount && (this->*kStages[m_nLoadStage])())
        ++m_nLoadStage;
    if (m_nLoadStage < kLoadStageCount)
        return false;
    m_nStage = kRunning;
    return true;
}

void CScene::DrawProfiler(CGraphics& g)
{
    CDevice* pDevice = CDevice::GetInstance();
    CFont* pFont = m_pApp->m_pFontSmall;
    if (!m_bShowProfiler || pDevice == nullptr || pFont == nullptr || g.m_pTarget == nullptr)
        return;
    if (pFont->m_pSprite != nullptr)
        pFont->m_pSprite->SetPalette(1);
    const int width = g.m_pTarget->m_uWidth;
    const bool wide = width >= 200;
    const CProfiler* pProfiler = pDevice->GetProfiler();
    // Targets narrower than 200 pixels start higher and use rows of 10 instead of 12.
    int y = wide ? 60 : 20;
    for (int i = 0; i < pProfiler->GetCount(); ++i, y += wide ? 12 : 10)
    {
        const ProfilerEntry& entry = pProfiler->GetEntry(i);
        char szTime[16];
        std::snprintf(szTime, sizeof szTime, "%d", int(entry.uEndTick - entry.uStartTick));
        pFont->DrawStringIfShown(g, entry.name, 5, y, CFont::kLeft);
        pFont->DrawStringIfShown(g, szTime, width - 30, y, CFont::kLeft);
    }
}
