// The overwrite question (screen 10): a new competition would replace the one saved in its
// slot. Yes goes on to the settings; the slot keeps its bytes until the hub saves.
#pragma once
#include "frontend/CMenuScreen.h"

class CCompetitionConfirmScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 75;
    static constexpr int kMessageText = 304;
    static constexpr int kItemTexts[2] = {204, 205}; // yes, no

    explicit CCompetitionConfirmScreen(CScreenManager* pManager);

    void Update() override;
    int LoadStep() override { return 1; }
    void Enter() override {}
    void Leave() override {}
    void DrawTitle(CGraphics& g) override;
    void OnSelect() override { OnLeftSoftKey(); }
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawBody(CGraphics& g) override;
};
