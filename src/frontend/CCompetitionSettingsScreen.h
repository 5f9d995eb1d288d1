// The settings of a new competition (screen 11): match length and difficulty for all its
// matches, and the draw mode handed to the team selection.
#pragma once
#include "frontend/CMenuScreen.h"

class CCompetitionSettingsScreen : public CMenuScreen
{
public:
    static constexpr int kRows = 3;
    static constexpr int kTitleText = 124;
    // Label and value texts of the rows: row r's label is entry first(r), its value v entry
    // first(r) + 1 + v.
    static constexpr int kSettingTexts[12] = {67, 9, 10, 11, 68, 12, 13, 14, 69, 15, 302, 54};
    static constexpr int kDrawModes[3] = {7, 8, 9}; // random, manual, fixed groups

    struct SettingRow
    {
        int nFirstText;
        int nValueCount;
    };

    explicit CCompetitionSettingsScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override {}
    void DrawTitle(CGraphics& g) override;
    void OnLeft() override;
    void OnRight() override;
    void OnSelect() override { OnLeftSoftKey(); }
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawBody(CGraphics& g) override;

    int m_anSettingValue[4] = {};
    SettingRow m_aSettingRow[kRows] = {{0, 3}, {4, 3}, {8, 2}};
};
