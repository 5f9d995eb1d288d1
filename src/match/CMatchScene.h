// The match scene (id 3): runs the match container every frame and shows it.
#pragma once
#include "app/CScene.h"

class CMatchCamera;

class CMatchScene : public CScene
{
public:
    explicit CMatchScene(CApp* pApp);
    ~CMatchScene() override;

    void Render() override;
    void Update() override;
    // Ends a running instant replay, or starts one when none runs.
    void ToggleReplay();
    bool IsTrainingHintShown() const { return m_bTrainingHint != 0; }

    CMatchCamera* m_pMatchCamera;
    uint8_t m_bTrainingHint = 0;
};
