// The players' statistics of the running competition (screen 24): three pages of eight
// players each, with rank, name, team and the page's figure; left and right change the page.
#pragma once
#include "frontend/CMenuScreen.h"
#include "game/competition/CCupLeague.h"

class CCompetitionStatsScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 64;
    static constexpr int kPages = 3;
    static constexpr int kRows = 8;
    static constexpr int kPageTitles[kPages] = {237, 238, 239};
    static constexpr int kValueHeaders[kPages] = {240, 241, 242};
    static constexpr int kRankHeader = 86;
    static constexpr int kNameHeader = 87;
    static constexpr int kTeamHeader = 88;

    explicit CCompetitionStatsScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override;
    void DrawTitle(CGraphics& g) override;
    void OnLeft() override;
    void OnRight() override;
    void PrevItem() override {}
    void NextItem() override {}
    void OnSelect() override { OnRightSoftKey(); }
    void OnLeftSoftKey() override {}
    void OnRightSoftKey() override;
    void DrawBody(CGraphics& g) override;

    void DrawStatRow(CGraphics& g, const CCupLeague::StatEntry& entry, int x, int y);
    // A page's figure as shown: a count, or hundredths with two decimals ("8.05").
    static void FormatValue(int page, int value, char* szOut, int size);

    const CCupLeague::StatEntry* m_apStatTable[kPages] = {};
};
