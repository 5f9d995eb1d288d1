// The debug camera screen (screen 16), over a running match: the four broadcast views'
// distance and angle tuned with left and right, the view cycled, and the player-speed
// display switched. The match scene opens it and draws it over the stopped match; the
// right soft key ("Back") closes it.
#pragma once
#include "frontend/CMenuScreen.h"

class CMatchCamera;

class CDebugCameraScreen : public CMenuScreen
{
public:
    static constexpr int kItems = 10;
    // The rows in use.
    static constexpr int kRowView = 0;
    static constexpr int kRowDistance = 1;
    static constexpr int kRowAngle = 2;
    static constexpr int kRowSpeed = 3;
    // The adjustment per frame starts at, and grows by, this much every fourth frame.
    static constexpr int kStep = 5;

    explicit CDebugCameraScreen(CScreenManager* pManager);

    void Update() override;
    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override {}
    void OnLeft() override { ToggleSpeedOnItsRow(); }
    void OnRight() override { ToggleSpeedOnItsRow(); }
    void OnSelect() override { ToggleSpeedOnItsRow(); }
    void OnLeftSoftKey() override {}
    // "Back": the screen closes and the match goes on.
    void OnRightSoftKey() override;
    void DrawTitle(CGraphics&) override {}
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;
    void DrawSoftKeys(CGraphics& g) override;

    uint8_t m_bUnused = 0;
    int m_nFrame = 0;
    int m_nStep = 0;

private:
    // The application's current match camera when it shows a broadcast view (types 0-3).
    CMatchCamera* BroadcastCamera() const;
    // The current view's entry in the camera's distance and angle tables: its type and the
    // orientation (portrait 0, landscape 1).
    int ViewEntry(const CMatchCamera& camera) const;
    void ToggleSpeedOnItsRow();
};
