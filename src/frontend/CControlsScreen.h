// The controls (screen 23): two pages of texts in a framed box, the keys in attack and in
// defence. Up and down, or the page zones, show the first and the second page; a pen held on
// a page zone turns the page again every fourth frame.
#pragma once
#include "frontend/CMenuScreen.h"

class CControlsScreen : public CMenuScreen
{
public:
    static constexpr int kPages = 2;
    // Held frames a page zone counts before it turns the page again.
    static constexpr int kHoldRepeat = 3;

    explicit CControlsScreen(CScreenManager* pManager);

    void OnTouch() override;
    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override {}
    void PrevItem() override;
    void NextItem() override;
    void OnSelect() override {}
    void OnLeftSoftKey() override {}
    void OnRightSoftKey() override;
    void DrawTitle(CGraphics& g) override;
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    int m_nPage = 0;
    int m_nHoldFrames = 0;

private:
    // The pen held on a page zone.
    void OnHold();
};
