// The whole program started headless with the menu host as the current scene, for driving
// one menu screen at a time: switch to it, run frames of it with given new presses, and
// reach the match objects the screens write.
#pragma once
#include "FrontendFixture.h"

#include "app/CKeyInput.h"
#include "app/CStylus.h"
#include "app/KeyBits.h"
#include "frontend/CMenuScreen.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "match/CMatch.h"

class ScreenFixture : public FrontendFixture
{
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        Start();
        App().m_nSceneId = SCENE_MENU;
    }
    template <typename T> T& Screen(int id) { return *static_cast<T*>(Manager().m_apScreens[id]); }
    CMatchController& Controller() { return *App().m_pMatch->m_pController; }
    TeamManager& Teams() { return *Controller().m_Links.m_pManager; }
    CCupLeague& Competition() { return Controller().m_CupLeague; }
    // One frame of the current screen: update with these new presses, then draw.
    void Frame(KeyBits pressed = 0)
    {
        App().m_pKeyInput->m_nPressed = pressed;
        Manager().UpdateCurrent();
        Manager().DrawCurrent(Graphics());
        App().m_pKeyInput->m_nPressed = 0;
    }
    // One frame with a new pen press at (x, y); the pen is up again after it.
    void TapFrame(int x, int y)
    {
        CStylus& pen = *App().m_pStylus;
        pen.m_nX = x;
        pen.m_nY = y;
        pen.m_bDown = 1;
        pen.m_bPrevDown = 0;
        Frame();
        pen.m_bDown = 0;
    }
    int Current() const { return g_pApp->m_pScreenManager->m_nCurrentScreen; }
};
