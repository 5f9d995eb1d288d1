// The debug situation screen (screen 17), over a running match: one of 13 situations put
// straight into the match (restarts, the shoot-out, the period end, kick-offs, a sending
// off, a four-goal lead or deficit at full time, a foul). The match scene opens it, closes
// it and draws it over the match.
#pragma once
#include "frontend/CMenuScreen.h"

class CDebugSituationScreen : public CMenuScreen
{
public:
    static constexpr int kItems = 13;
    static constexpr const char* kItemNames[kItems] = {
        "Throw-in",   "Goal Kick",  "Coner Kick", "Free Kick", "Penalty Kick", "Penalty Shootout",
        "Half Match", "Kick Off A", "Kick Off B", "Card",      "Win",          "lose",
        "Do Foul"};
    // Where the situations put the ball (pitch units).
    static constexpr int kTouchLineZ = 0x15000;
    static constexpr int kGoalKickX = 120064;
    static constexpr int kGoalKickZ = 0xB200;
    static constexpr int kCornerX = 0x21000;
    // "Win" and "lose": the clock at 90:00 in the second half.
    static constexpr int kFullTimeClock = 540000;
    static constexpr int kGoalMargin = 4;
    static constexpr int kShootoutPeriod = 5;

    explicit CDebugSituationScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void Enter() override { m_nItemCount = kItems; }
    void Leave() override {}
    void OnSelect() override;
    void OnLeft() override {}
    void OnRight() override {}
    void OnLeftSoftKey() override {}
    void OnRightSoftKey() override {}
    void DrawTitle(CGraphics&) override {}
    void DrawBackground(CGraphics&) override {}
    void DrawBody(CGraphics& g) override;
    void DrawSoftKeys(CGraphics&) override {}
};
