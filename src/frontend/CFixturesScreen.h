// The pairings of the competition's round (screen 14): for each group a heading and its
// matches with both flags and short names, in a list that scrolls up through a panel without
// end. Opened by the hub for a round without a match for the human, its OK plays the round.
#pragma once
#include "frontend/CMenuScreen.h"

class CFixturesScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 78;
    static constexpr int kGroupText = 69;
    static constexpr int kRowHeight = 35;
    static constexpr int kSlots = 64;

    explicit CFixturesScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override;
    void DrawTitle(CGraphics& g) override;
    void OnSelect() override { OnLeftSoftKey(); }
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override {}
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // One list row with its top at y, centred on cx: a group heading or a pairing.
    void DrawRow(CGraphics& g, int row, int cx, int y, int parity);
    // The rows of the list: a heading and the matches of each group.
    int RowCount() const;
    // What a list row shows: -1 for a heading, else the index of its fixture; and the group
    // it belongs to.
    int FixtureOfRow(int row) const;
    int GroupOfRow(int row) const { return row / m_nRowsPerGroup; }
    // The first row while the list scrolls in from below the panel.
    int FirstRowAtStart() const;

    int m_anShortNameText[kSlots];
    int m_nScrollY = 0;
    int m_nFirstRow = 0;
    int m_nTeamsPerGroup = 4;
    int m_nRowsPerGroup = 3;
};
