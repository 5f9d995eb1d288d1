// Base of the menu screens run by the screen manager: staged loading at start-up, entering
// and leaving, the frame's logic and its drawing.
#pragma once

class CApp;
class CGraphics;

class CMenuScreen
{
public:
    CMenuScreen(CApp* pApp, int id) : m_pApp(pApp), m_nId(id) {}
    virtual ~CMenuScreen() = default;
    CMenuScreen(const CMenuScreen&) = delete;
    CMenuScreen& operator=(const CMenuScreen&) = delete;

    // One load step; 1 when the screen is loaded.
    virtual int LoadStep() { return 1; }
    virtual void Enter() {}
    virtual void Leave() {}
    virtual void Update() {}
    virtual void Draw(CGraphics&) {}

    CApp* m_pApp;
    int m_nId;
};
