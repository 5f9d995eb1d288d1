/*
 * Asks whether the game should have sound and then moves on to the splash. Update changes the
 * highlighted answer by key or touch and calls Confirm, which turns it into a volume and requests
 * the next scene. Render draws the question and both answers from the same m_nChoice, where 0 is
 * on and 1 is off. The constructor prepares the sprite slot that Render animates for the
 * highlighted answer.
 */
#include "frontend/CSoundOptionScene.h"

#include "app/CApp.h"
#include "app/CSoundManager.h"
#include "app/CStylus.h"
#include "app/InputQueries.h"
#include "app/KeyBits.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "frontend/StartupDrawing.h"
#include "frontend/TouchLayout.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

namespace
{
constexpr int kQuestionText = 943;
constexpr int kAnswerTexts[2] = {204, 205};
constexpr int kBarSlot = 0;
} // namespace

CSoundOptionScene::CSoundOptionScene(CApp* pApp) : CScene(pApp)
{
    if (pApp->m_pScreenManager != nullptr)
        pApp->m_pScreenManager->SetSpriteAnim(kBarSlot, MENU_ANIM_FOCUS_BAR);
}

void CSoundOptionScene::Confirm()
{
    CSoundManager& sound = *m_pApp->m_pSoundManager;
    // Off sets the volume to 0. On raises it to 33 if the level is 0, and otherwise keeps the
    // level already set.
    if (m_nChoice == 1)
        sound.SetVolume(0);
    else if (sound.GetVolumeLevel() == 0)
        sound.SetVolume(33);
    m_pApp->RequestScene(SCENE_SPLASH);
}

void CSoundOptionScene::Update()
{
    // With two answers, up and down do the same: 0 becomes 1 and 1 becomes 0.
    if (IsKeyPressed(kKeyGroupUp | kKeyGroupDown))
        m_nChoice = (m_nChoice + 1) % 2;
    if (IsKeyPressed(kKeyGroupSelect | kKeySoftLeft))
        Confirm();
    const CStylus& pen = *m_pApp->m_pStylus;
    const TouchLayout* pLayout = m_pApp->GetTouchLayout(0);
    if (pen.IsNewPress() && pLayout != nullptr)
    {
        pLayout->ScanAt(pen.m_nX, pen.m_nY,
                        [&](const TouchZone& zone)
                        {
                            // Tapping the highlighted answer confirms it, while tapping the other
                            // one just highlights it. The left soft key's zone confirms whichever
                            // is highlighted.
                            if (zone.action == TOUCH_LEFT_SOFT_KEY ||
                                (zone.action == TOUCH_SELECT && zone.param == m_nChoice))
                                Confirm();
                            else if (zone.action == TOUCH_SELECT &&
                                     (zone.param == 0 || zone.param == 1))
                                m_nChoice = zone.param;
                            return false;
                        });
    }
    CScreenManager* pManager = m_pApp->m_pScreenManager;
    if (pManager != nullptr && pManager->m_bResumed)
    {
        // The flag is cleared so that one resume acts once. This runs after the input, so the
        // answer returns to off even if a key changed it in this frame.
        pManager->m_bResumed = 0;
        m_nChoice = 1;
    }
}

void CSoundOptionScene::Render()
{
    CApp& app = *m_pApp;
    int left = 0, top = 0;
    DrawChoiceBox(app, left, top);
    const int centre = app.m_nScreenWidth / 2;
    DrawCentredText(app, kQuestionText, centre, top + 20, 1);
    CSprite* pSprite =
        app.m_pScreenManager != nullptr ? app.m_pScreenManager->GetMenuSprite() : nullptr;
    const int barWidth = pSprite != nullptr
                             ? pSprite->GetFrameWidth(pSprite->GetAnimFrameFrame(MENU_ANIM_BAR, 0))
                             : 0;
    const int barX = (app.m_nScreenWidth - barWidth) / 2;
    for (int item = 0; item < 2; ++item)
    {
        const int row = top + 40 + 28 * item;
        // The highlighted answer plays the animated slot; the other gets a still bar at the same
        // x, so the text lines up.
        if (pSprite != nullptr && item == m_nChoice)
            pSprite->PaintAnim(*app.m_pGraphics, kBarSlot, barX, row, 0);
        else if (pSprite != nullptr)
            pSprite->PaintAnimFrame(*app.m_pGraphics, MENU_ANIM_BAR, 0, barX, row, 0);
        DrawCentredText(app, kAnswerTexts[item], centre, row + 7, 0);
    }
    DrawChoicePrompt(app);
}
