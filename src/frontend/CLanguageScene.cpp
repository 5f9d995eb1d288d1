#include "frontend/CLanguageScene.h"

#include "app/CApp.h"
#include "app/CStylus.h"
#include "app/InputQueries.h"
#include "app/KeyBits.h"
#include "app/StringInGame.h"
#include "frontend/StartupDrawing.h"
#include "frontend/TouchLayout.h"

namespace
{
constexpr int kTitleText = 270;
constexpr int kLanguageNames[StringInGame::kLanguageCount] = {271, 272, 273, 274, 275, 277, 278};
} // namespace

CLanguageScene::CLanguageScene(CApp* pApp) : CScene(pApp), m_nChoice(pApp->m_nLanguage) {}

void CLanguageScene::Choose(int language)
{
    m_nChoice = language;
    m_pApp->m_nLanguage = language;
    StringInGame::Load(language);
}

void CLanguageScene::Update()
{
    const int count = StringInGame::kLanguageCount;
    if (IsKeyPressed(kKeyGroupLeft))
        Choose((m_nChoice + count - 1) % count);
    else if (IsKeyPressed(kKeyGroupRight))
        Choose((m_nChoice + 1) % count);
    if (IsKeyPressed(kKeyGroupSelect | kKeySoftLeft))
        m_pApp->RequestScene(SCENE_SOUND_OPTION);
    const CStylus& pen = *m_pApp->m_pStylus;
    const TouchLayout* pLayout = m_pApp->GetTouchLayout(0);
    if (!pen.IsNewPress() || pLayout == nullptr)
        return;
    const int32_t point[2] = {pen.m_nX, pen.m_nY};
    for (int i = 0; i < pLayout->count && i < kTouchZonesPerLayout; ++i)
    {
        const TouchZone& zone = pLayout->zones[i];
        if (!PointInRect(&zone.x, point))
            continue;
        if (zone.action == 5 || (zone.action == 0 && zone.param == m_nChoice))
            m_pApp->RequestScene(SCENE_SOUND_OPTION);
        else if (zone.action == 0 && zone.param >= 0 && zone.param < count)
            Choose(zone.param);
    }
}

void CLanguageScene::Render()
{
    int left = 0, top = 0;
    DrawChoiceBox(*m_pApp, left, top);
    const int centre = m_pApp->m_nScreenWidth / 2;
    DrawCentredText(*m_pApp, kTitleText, centre, top + 20, 1);
    DrawCentredText(*m_pApp, kLanguageNames[m_nChoice], centre, top + 75, 1);
    DrawChoicePrompt(*m_pApp);
}
