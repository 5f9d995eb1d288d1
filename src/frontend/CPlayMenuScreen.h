// The play menu (screen 7): cups, leagues, the qualifying competition, the penalty
// shoot-out and training; a choice acts at once.
#pragma once
#include "frontend/CMainMenuScreen.h"

class CPlayMenuScreen : public CMainMenuScreen
{
public:
    explicit CPlayMenuScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void Enter() override;
    void OnSelect() override;
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawTitle(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;
};
