/*
 * Draws a row of flags with a marker at the chosen one and its name below, and switches the game's
 * texts as the choice moves. Update handles the keys first, then a new pen press, and passes a new
 * language to Choose. Choose keeps the scene, the application and the loaded texts on one
 * language, so confirming only has to request the next scene.
 */
#include "frontend/CLanguageScene.h"

#include "app/CApp.h"
#include "app/CStylus.h"
#include "app/InputQueries.h"
#include "app/KeyBits.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "frontend/StartupDrawing.h"
#include "frontend/TouchLayout.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kTitleText = 270;
// The numbers skip 276, so a name has to be looked up here and cannot be reckoned as 271 plus the
// language.
constexpr int kLanguageNames[StringInGame::kLanguageCount] = {271, 272, 273, 274, 275, 277, 278};
// The flags of the languages: the national teams of England, France, Germany, Italy, Spain,
// Portugal and Brazil in the team database.
constexpr int kLanguageFlagTeams[StringInGame::kLanguageCount] = {3, 0, 1, 10, 15, 17, 53};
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
    // A press on the flag already chosen confirms, as the soft key does; on another flag it only
    // selects. The range check keeps a zone's parameter inside the language tables.
    pLayout->ScanAt(pen.m_nX, pen.m_nY,
                    [&](const TouchZone& zone)
                    {
                        if (zone.action == TOUCH_LEFT_SOFT_KEY ||
                            (zone.action == TOUCH_SELECT && zone.param == m_nChoice))
                            m_pApp->RequestScene(SCENE_SOUND_OPTION);
                        else if (zone.action == TOUCH_SELECT && zone.param >= 0 &&
                                 zone.param < count)
                            Choose(zone.param);
                        return false;
                    });
}

int CLanguageScene::GetFlagTeam(int language)
{
    return kLanguageFlagTeams[language];
}

void CLanguageScene::Render()
{
    CApp& app = *m_pApp;
    int left = 0, top = 0;
    DrawChoiceBox(app, left, top);
    const int centre = app.m_nScreenWidth / 2;
    DrawCentredText(app, kTitleText, centre, top + 20, 1);
    if (CScreenManager* pManager = app.m_pScreenManager)
    {
        CGraphics& g = *app.m_pGraphics;
        for (int i = 0; i < StringInGame::kLanguageCount; ++i)
            pManager->DrawTeamFlag(g, kLanguageFlagTeams[i], left + 10 + 26 * i, top + 40);
        if (CSprite* pSprite = pManager->GetMenuSprite())
            pSprite->PaintAnimSlot0(g, left + 7 + 26 * m_nChoice, top + 37);
    }
    DrawCentredMenuFrame(app, MENU_ANIM_NAME_WINDOW, top + 71);
    DrawCentredMenuFrame(app, MENU_ANIM_NAME_BAR, top + 73);
    DrawCentredText(app, kLanguageNames[m_nChoice], centre, top + 75, 1);
    DrawChoicePrompt(app);
}
