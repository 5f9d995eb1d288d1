#include "frontend/CSoundOptionScene.h"

#include "app/CApp.h"
#include "app/CSoundManager.h"
#include "app/CStylus.h"
#include "app/InputQueries.h"
#include "app/KeyBits.h"
#include "frontend/CScreenManager.h"
#include "frontend/StartupDrawing.h"
#include "frontend/TouchLayout.h"
#include "graphics/2d/CGraphics.h"

namespace
{
constexpr int kQuestionText = 943;
constexpr int kAnswerTexts[2] = {204, 205};
} // namespace

CSoundOptionScene::CSoundOptionScene(CApp* pApp) : CScene(pApp) {}

void CSoundOptionScene::Confirm()
{
    CSoundManager& sound = *m_pApp->m_pSoundManager;
    if (m_nChoice == 1)
        sound.SetVolume(0);
    else if (sound.GetVolumeLevel() == 0)
        sound.SetVolume(33);
    m_pApp->RequestScene(SCENE_SPLASH);
}

void CSoundOptionScene::Update()
{
    if (IsKeyPressed(kKeyGroupUp | kKeyGroupDown))
        m_nChoice = (m_nChoice + 1) % 2;
    if (IsKeyPressed(kKeyGroupSelect | kKeySoftLeft))
        Confirm();
    const CStylus& pen = *m_pApp->m_pStylus;
    const TouchLayout* pLayout = m_pApp->GetTouchLayout(0);
    if (pen.IsNewPress() && pLayout != nullptr)
    {
        const int32_t point[2] = {pen.m_nX, pen.m_nY};
        for (int i = 0; i < pLayout->count && i < kTouchZonesPerLayout; ++i)
        {
            const TouchZone& zone = pLayout->zones[i];
            if (!PointInRect(&zone.x, point))
                continue;
            if (zone.action == 5 || (zone.action == 0 && zone.param == m_nChoice))
                Confirm();
            else if (zone.action == 0 && (zone.param == 0 || zone.param == 1))
                m_nChoice = zone.param;
        }
    }
    CScreenManager* pManager = m_pApp->m_pScreenManager;
    if (pManager != nullptr && pManager->m_bResumed)
    {
        pManager->m_bResumed = 0;
        m_nChoice = 1;
    }
}

void CSoundOptionScene::Render()
{
    int left = 0, top = 0;
    DrawChoiceBox(*m_pApp, left, top);
    const int centre = m_pApp->m_nScreenWidth / 2;
    DrawCentredText(*m_pApp, kQuestionText, centre, top + 20, 1);
    CGraphics& g = *m_pApp->m_pGraphics;
    for (int item = 0; item < 2; ++item)
    {
        const int row = top + 40 + 28 * item;
        g.m_uColor = item == m_nChoice ? 0xFFF0C000 : 0xFF606060;
        g.FillRect(left + 20, row, 160, 20);
        DrawCentredText(*m_pApp, kAnswerTexts[item], centre, row + 7, 0);
    }
    DrawChoicePrompt(*m_pApp);
}
