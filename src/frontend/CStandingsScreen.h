// The tables of the running competition (screen 27): a cup's groups one at a time, the
// qualifying's groups of up to eight scrolling six rows at a time, a league's whole table
// scrolling eight rows at a time. Each row has the flag and points, won, drawn, lost and goal
// difference; the human team's flag blinks. Up and down repeat while held.
#pragma once
#include "frontend/CMenuScreen.h"

class CCupLeague;

class CStandingsScreen : public CMenuScreen
{
public:
    static constexpr int kGroupText = 69;
    static constexpr int kHeaderTexts[5] = {56, 57, 58, 59, 60};
    static constexpr int kHeaderRow = -1;
    static constexpr int kFlagBlinkPhases = 8;

    explicit CStandingsScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override {}
    void DrawTitle(CGraphics& g) override;
    void OnKey() override;
    void OnTouch() override;
    void PrevItem() override;
    void NextItem() override;
    void OnKey1() override;
    void OnKey3() override;
    void OnSelect() override {}
    void OnLeftSoftKey() override {}
    void OnRightSoftKey() override;
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // The header (kHeaderRow) or the team at an entry of the sorted table, at (x, y).
    void DrawRow(CGraphics& g, int entry, int x, int y);
    // The last first-row the table scrolls to.
    int ScrollLimit() const { return m_nItemCount - m_nVisibleRows; }

    int m_nGroup = 0;
    int m_nFlagBlink = 0;
    int m_nTitleText = 44;
    int m_nVisibleRows = 0;
    int m_nRowsPerGroup = 0;
    int m_nKeyRepeat = 0;
    int m_nTouchRepeat = 0;

private:
    enum Kind
    {
        KIND_CUP,
        KIND_QUALIFYING,
        KIND_LEAGUE,
    };
    Kind KindOf(const CCupLeague& cup) const;
    void StepGroup(int delta);
    void DrawLeague(CGraphics& g, int x, int y, int w, int h);
    void DrawQualifying(CGraphics& g, const CCupLeague& cup, int x, int y, int w, int h);
    void DrawCup(CGraphics& g, int x, int y, int w);
    void DrawGroupHeading(CGraphics& g, int cx, int y);
    void DrawStripes(CGraphics& g, int x, int y, int w, int count);
};
