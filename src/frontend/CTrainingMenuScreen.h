// The training menu (screen 18), after the team selection in training mode: the guided drill,
// the free practice, or back to the play menu. A drill starts the match scene at once.
#pragma once
#include "frontend/CMenuScreen.h"

class CTrainingMenuScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 109;
    static constexpr int kItemCount = 3;
    static const int kItemTexts[kItemCount];
    // The opponent of every drill.
    static constexpr int kDrillOpponent = 2;

    explicit CTrainingMenuScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void DrawTitle(CGraphics& g) override;
    void Enter() override;
    void Leave() override {}
    void OnSelect() override;
    void OnLeftSoftKey() override { OnSelect(); }
    void OnRightSoftKey() override;
    void DrawBody(CGraphics& g) override;

private:
    void StartDrill(int matchType);
};
