// The competition's save slot (screen 9): start a new competition of the chosen type or
// continue the one saved for it. A new start on a slot in use asks first (screen 10).
#pragma once
#include "frontend/CMenuScreen.h"

class CCompetitionLoadScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 75;
    static constexpr int kItemTexts[2] = {76, 77}; // new, continue

    explicit CCompetitionLoadScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override {}
    void DrawTitle(CGraphics& g) override;
    void OnSelect() override { OnLeftSoftKey(); }
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawBody(CGraphics& g) override;
};
