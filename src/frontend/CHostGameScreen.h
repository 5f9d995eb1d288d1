// The host game menu (screen 28), which no screen opens: two fixed rows, "Host Game" and
// "Search Game"; choosing one only blanks the body.
#pragma once
#include "frontend/CMenuScreen.h"

class CHostGameScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 108;
    static constexpr int kRows = 2;
    static constexpr const char* kRowTexts[kRows] = {"Host Game", "Search Game"};
    // m_nChoice: still choosing, or the row chosen.
    static constexpr int kChoosing = 0;
    static constexpr int kChoseHost = 1;
    static constexpr int kChoseSearch = 2;

    explicit CHostGameScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void DrawTitle(CGraphics& g) override;
    void Enter() override;
    void Leave() override {}
    void OnSelect() override;
    void OnLeftSoftKey() override {}
    void OnRightSoftKey() override {}
    void DrawBody(CGraphics& g) override;

    int m_nChoice = kChoosing;
};
