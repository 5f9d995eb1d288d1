// The knock-out stage of a cup (screen 26) as a tree around the middle of a panel: the final
// a short stub in the middle, the upper half growing up from it and the lower half down,
// each tie a bar with two legs down to its teams or ties, ending in the teams' flags. Lines
// of played ties are orange on the winner's side and dark grey on the loser's.
#pragma once
#include "frontend/CMenuScreen.h"

#include <cstdint>

class CCupLeague;

class CCupBracketScreen : public CMenuScreen
{
public:
    static constexpr uint32_t kWinnerColour = 0xFFFF5000;
    static constexpr uint32_t kLineColour = 0xFF303030;
    static constexpr int kPanelWidth = 230;
    static constexpr int kPanelHeight = 200;
    static const int kPanelX[4];
    static const int kPanelY[4];

    explicit CCupBracketScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override {}
    void DrawTitle(CGraphics& g) override;
    void OnSelect() override { OnLeftSoftKey(); }
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // One half of the bracket from the tie at level d, its teams from bracket position f on
    // (count n); side -1 grows upwards, +1 downwards.
    void DrawBranch(CGraphics& g, int x, int y, int side, int level, int first, int count);
    static void DrawThickHLine(CGraphics& g, int x1, int x2, int y);
    static void DrawThickVLine(CGraphics& g, int x, int y1, int y2);

    int m_nChampionSide = 0;
    int m_nTitleText = 69;

private:
    // The knock-out's teams (16 or 8), its top level, and a level's bar width.
    int KnockoutTeams() const;
    int TopLevel() const;
    int BarWidth(int level) const;
    int VerticalStep() const;
    // Bracket entry i (a slot), and the first entry of a level.
    int Entry(int i) const;
    int LevelStart(int level) const;
};
