// The tactics screen (screen 5): the human team's formation, shown on the formation mini-map,
// and its attack/defence balance, shown as two gauges. Before a match it leads from the kits
// to the line-up; from the pause menu it changes the formation of the running match.
#pragma once
#include "frontend/CMenuScreen.h"

#include <cstdint>

class CFormationMiniMap;
class Team;

class CTacticsScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 161;
    static constexpr int kBalanceCount = 5;
    static const int kBalanceValues[kBalanceCount];
    enum Row
    {
        ROW_FORMATION = 0,
        ROW_BALANCE = 1,
    };

    explicit CTacticsScreen(CScreenManager* pManager) : CMenuScreen(pManager) {}

    int LoadStep() override;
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

    // A 63 x 8 gauge of ten cells for a value 0..100: blue to cyan, or reversed yellow to red.
    void DrawGauge(CGraphics& g, int x, int y, int value, bool bReversed);
    // The team the formation belongs to: Team B when the human plays away in a competition.
    Team* GetHumanTeam() const;

    int32_t m_nFormation = 0;
    int32_t m_nBalance = 0;
    CFormationMiniMap* m_pMiniMap = nullptr;
    // The formation the human team plays when this screen is left by back: the one it had
    // when the screen was entered, or the one last confirmed.
    int32_t m_nKeptFormation = 0;

private:
    // Loads the formation into the human team and shows that team on the mini-map.
    void ShowFormation(int formation);
};
