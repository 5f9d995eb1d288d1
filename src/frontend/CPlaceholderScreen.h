// A screen that a later version of the game fills in: it says so in a framed box and goes
// back to the screen it came from on any key or tap.
#pragma once
#include "frontend/CMenuScreen.h"

class CPlaceholderScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 842;
    static constexpr int kMessageText = 843;

    CPlaceholderScreen(CScreenManager* pManager, int id);

    void Update() override;
    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override {}
    void OnSelect() override { GoBack(); }
    void OnLeftSoftKey() override { GoBack(); }
    void OnRightSoftKey() override { GoBack(); }
    void DrawTitle(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    int m_nId;
    int m_nReturnScreen = 0;

private:
    void GoBack();
};
