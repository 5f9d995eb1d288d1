// The match settings screen (screen 3): the six settings of a friendly match (length,
// difficulty, stadium, weather, time of day, draw rule) between the teams and the kits.
// Confirming writes them into the match; rows left on their random choice are drawn then.
#pragma once
#include "frontend/CMenuScreen.h"

class CMatchSettingsScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 91;
    static constexpr int kRows = 6;
    static constexpr int kMaxChoices = 13;
    enum Row
    {
        ROW_LENGTH = 0,
        ROW_DIFFICULTY = 1,
        ROW_STADIUM = 2,
        ROW_WEATHER = 3,
        ROW_TIME_OF_DAY = 4,
        ROW_DRAW_RULE = 5,
    };
    struct RowChoices
    {
        int nCount, nLabel, anChoice[kMaxChoices];
    };
    static const RowChoices kRowTable[kRows];
    // The stadium of a stadium choice: its name's text id less this.
    static constexpr int kStadiumNameBase = 16;

    explicit CMatchSettingsScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void DrawTitle(CGraphics& g) override;
    void Enter() override;
    void Leave() override {}
    void OnLeft() override;
    void OnRight() override;
    void OnSelect() override { OnLeftSoftKey(); }
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // Writes the six settings into the match, drawing the random ones.
    void StoreSettings();

    int m_anValue[kRows] = {};

private:
    int RowTop() const;
};
