// The quit-game question (screen 34), opened by the main menu's last item: yes ends the
// program, no goes back to the main menu.
#pragma once
#include "frontend/CQuitDialog.h"

class CQuitGameScreen : public CQuitDialog
{
public:
    static constexpr int kQuestionText = 900;

    explicit CQuitGameScreen(CScreenManager* pManager) : CQuitDialog(pManager) {}

    void DrawTitle(CGraphics&) override {}
    void Enter() override { OpenOnNo(); }
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawBody(CGraphics& g) override;
};
