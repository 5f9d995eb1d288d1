// The manual draw of a new competition (screen 13): one group of the competition above, a
// flag grid of the teams it takes below. A team picked in the grid goes to the place picked
// in the group; places left empty are filled at random when the draw is finished.
#pragma once
#include "frontend/CMenuScreen.h"
#include "frontend/TeamGrid.h"

class CCupLeague;

class CCompetitionDrawScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 84;
    static constexpr int kGroupText = 218;
    static constexpr int kHumanText = 299;
    static constexpr int kComputerText = 301;
    static constexpr int kNameLabelText = 87;
    static constexpr int kControlLabelText = 300;
    static constexpr int kTickerText = 991;
    static constexpr int kRows = 4;
    static constexpr int kNoName = 256; // the name cache's mark of a name not read yet
    enum Focus
    {
        FOCUS_GROUP = 0,
        FOCUS_GRID = 1,
    };

    explicit CCompetitionDrawScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override {}
    void DrawTitle(CGraphics& g) override;
    void PrevItem() override;
    void NextItem() override;
    void OnLeft() override;
    void OnRight() override;
    void OnKey1() override;
    void OnKey3() override;
    void OnSelect() override;
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void OnTouch() override;
    void DrawBody(CGraphics& g) override;

    void DrawGroupRow(CGraphics& g, int teamId, int x, int y);
    void MarkPlacedTeams(CGraphics& g);
    int CountPlacedTeams() const;

    // The number of group pages, the slot and the position in its group of a row of the
    // current page, and whether that place exists (the last place of qualifying groups B-G
    // does not).
    int PageCount() const;
    int RowSlot(int row) const;
    int RowPosition(int row) const { return row + kRows * m_nHalf; }
    bool PlaceExists(int row) const;
    // The team of the grid cell under the cursor.
    int GridTeam() const;

    int m_nGroup = 0;
    int m_nGroupRow = 0;
    int m_nGridGroup = 0;
    int m_nGridIndex = 0;
    int m_anTeamNameText[256];
    int m_nBlink = 0;
    int m_nHalf = 0;

private:
    CCupLeague* Cup() const;
    bool IsQualifying() const;
    int Columns() const;
    // The team groups the type's grid spans.
    TeamGroupRange Range() const;
    // The row of the last place of the current group's second half.
    int LastRowOfSecondHalf() const;
    // The name text of a team, read from the database the first time.
    int NameText(int teamId);
};
