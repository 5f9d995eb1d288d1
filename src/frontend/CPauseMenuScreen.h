// The pause menu (screen 1) over a paused match: resume, tactics, the instant replay, the
// broadcast camera, options and quit; fewer items in a penalty shoot-out and in training.
// Entering it also saves the achievements.
#pragma once
#include "frontend/CMenuScreen.h"

class CMatchScene;

class CPauseMenuScreen : public CMenuScreen
{
public:
    static constexpr int kTitleText = 133;
    static constexpr int kCameraItemText = 92;
    static constexpr int kCameraLabelText = 1002;
    static constexpr int kFirstCameraName = 1003;
    static constexpr int kMaxItems = 6;

    explicit CPauseMenuScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void DrawTitle(CGraphics& g) override;
    void Enter() override;
    void Leave() override {}
    void OnSelect() override;
    void OnRightSoftKey() override;
    void OnLeftSoftKey() override {}
    void DrawBody(CGraphics& g) override;

    // The action of an item row in the current case.
    int ActionOf(int row) const;

    uint8_t m_bShootOut = 0;
    uint8_t m_bTraining = 0;
    const int* m_anItemText = nullptr;

private:
    // The match scene while it is the current scene, else null.
    CMatchScene* MatchScene() const;
};
