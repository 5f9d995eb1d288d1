// The overwrite question (screen 10): a new competition would replace the one saved in its
// slot. It opens on yes, which goes on to the settings; the slot keeps its bytes until the
// hub saves. Like the quit questions it returns to no after an interruption.
#pragma once
#include "frontend/CQuitDialog.h"

class CCompetitionConfirmScreen : public CQuitDialog
{
public:
    static constexpr int kTitleText = 75;
    static constexpr int kMessageText = 304;

    explicit CCompetitionConfirmScreen(CScreenManager* pManager) : CQuitDialog(pManager) {}

    void Enter() override {}
    void DrawTitle(CGraphics& g) override;
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawBody(CGraphics& g) override;
};
