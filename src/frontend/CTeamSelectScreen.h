// The team selection screen (screen 12): the one team the player plays the training drills
// or a new competition with, chosen from the flag grid of one team group at a time below the
// focused team's panel. Confirming loads the team for training or stores it in the
// competition and goes on to its draw.
#pragma once
#include "frontend/CMenuScreen.h"
#include "frontend/TeamGrid.h"

#include <memory>

struct CTeamSlot;

class CTeamSelectScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 95;
    // The group range rows past the competition types: training and the fixed list.
    static constexpr int kTrainingRange = 13;
    static constexpr int kFixedListRange = 14;
    static const TeamGroupRange kGroupRanges[15];

    explicit CTeamSelectScreen(CScreenManager* pManager);
    ~CTeamSelectScreen() override;

    void Update() override;
    int LoadStep() override;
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

    // The focused team's id, record and chart from the slot's cell.
    void RefreshTeam();
    // The group range row of the menu mode and competition type.
    int GetRangeRow() const;
    bool IsFixedListMode() const;

    std::unique_ptr<CTeamSlot> m_pSlot;

private:
    TeamGroupRange Range() const { return kGroupRanges[GetRangeRow()]; }
    int Columns() const;
    // The draws of a new competition after its human team is stored.
    void RandomDraw();
    void FixedGroups();
};
