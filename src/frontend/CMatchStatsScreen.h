// The full-time statistics (screen 21): the score between both teams' big flags and eight
// rows comparing them. Entering it records the result for the achievements and the
// post-match points; its OK plays the rest of a competition round and leads on.
#pragma once
#include "frontend/CMenuScreen.h"

class Team;

class CMatchStatsScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 1027;
    static constexpr int kRows = 8;
    static constexpr int kDashText = 1;

    explicit CMatchStatsScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void DrawTitle(CGraphics& g) override;
    void Enter() override;
    void Leave() override;
    void PrevItem() override {}
    void NextItem() override {}
    void OnSelect() override {}
    void OnRightSoftKey() override {}
    void OnLeftSoftKey() override;
    void DrawBody(CGraphics& g) override;

    // The text of row 0..7 for team 0 (A) or 1 (B).
    void FormatValue(int row, int team, char* szOut, int size) const;

private:
    // Plays the rest of the round; true when the human's team is out.
    bool FinishCompetitionRound();
    void DrawCardIcon(CGraphics& g, int cx, int y, uint32_t rgb);
};
