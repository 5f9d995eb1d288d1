// The match teams screen (screen 4): the home and then the away team of a friendly match or
// a penalty shoot-out, chosen one after the other from the flag grids of all team groups and
// shown side by side in two panels. The friendly goes on to the match settings; the
// shoot-out starts at once.
#pragma once
#include "frontend/CMenuScreen.h"
#include "frontend/TeamGrid.h"

struct CTeamSlot;

class CMatchTeamsScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 95;
    static constexpr TeamGroupRange kAllGroups = {0, 13};
    // The team slots of the screen manager.
    static constexpr int kHomeSlot = 0;
    static constexpr int kAwaySlot = 1;
    static constexpr int kFocusedSlot = 2;
    enum ChoiceState
    {
        CHOOSING_HOME = 0,
        CHOOSING_AWAY = 1,
        BOTH_CHOSEN = 2,
    };

    explicit CMatchTeamsScreen(CScreenManager* pManager) : CMenuScreen(pManager) {}

    void Update() override;
    int LoadStep() override { return 1; }
    void DrawTitle(CGraphics& g) override;
    void Enter() override;
    void Leave() override {}
    void PrevItem() override;
    void NextItem() override;
    void OnLeft() override;
    void OnRight() override;
    void OnKey1() override;
    void OnKey3() override;
    void OnSelect() override { OnLeftSoftKey(); }
    void OnRightSoftKey() override;
    void OnLeftSoftKey() override;
    void DrawBody(CGraphics& g) override;

    // The focused team's record and chart, copied into the slot of the team being chosen.
    void RefreshFocusedTeam();

    int m_nChoiceState = CHOOSING_HOME;

private:
    CTeamSlot& Slot(int n) const;
    int Columns() const;
    // Both teams into the match, then the match settings or, for a shoot-out, the match.
    void StartWithTeams();
};
