// The shape the two quit questions share: a yes/no choice (answer 204 item 0, 205 item 1)
// that opens on "no" and returns to it whenever the game comes back from an interruption.
#pragma once
#include "frontend/CMenuScreen.h"

class CQuitDialog : public CMenuScreen
{
public:
    static constexpr int kYesText = 204;
    static constexpr int kNoText = 205;
    static constexpr int kYes = 0;
    static constexpr int kNo = 1;

    explicit CQuitDialog(CScreenManager* pManager);

    void Update() override;
    int LoadStep() override { return 1; }
    void Leave() override {}
    void OnSelect() override { OnLeftSoftKey(); }

protected:
    // Answer row i with its bar at (x, y): the focused one glowing, its text centred.
    void DrawAnswer(CGraphics& g, int i, int x, int y);
    // Item 1 focused and the glowing bar restarted.
    void OpenOnNo();
};
