// The orientation screen (screen 25): a row that returns to the wanted orientation and a row
// for each turn the orientation setting allows from the current orientation.
#pragma once
#include "frontend/CRowsScreen.h"

class COrientationScreen : public CRowsScreen
{
public:
    static constexpr int kRows = 4;
    // Row actions.
    static constexpr int kActionWanted = 0;
    static constexpr int kActionForward = 1;
    static constexpr int kActionHalf = 2;
    static constexpr int kActionBack = 3;

    explicit COrientationScreen(CScreenManager* pManager);

    void Update() override;
    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override { m_nSeenOrientation = -1; }
    void PrevItem() override;
    void NextItem() override;
    void OnLeft() override { PrevItem(); }
    void OnRight() override { NextItem(); }
    void OnSelect() override;
    void OnLeftSoftKey() override {}
    void OnRightSoftKey() override;
    void DrawTitle(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // The wanted row, then the turns the setting allows, in the order forward, half, back.
    void BuildRows();

    int m_anRowValue[kRows] = {};
    int m_anRowAction[kRows] = {};
    int m_nSeenOrientation = -1;
};
