// The hint box of the two training drills: an orange box explaining the current drill step
// (the match controller's), a strip with the soft-key labels, and the keys that move on to
// the next step or leave the drill for the training menu.
#pragma once
#include <cstdint>

class CApp;
class CGraphics;

class CTutorialHud
{
public:
    static constexpr int kTextSize = 256;
    static constexpr int kSteps = 24;
    static constexpr int kMaxScroll = 50;

    explicit CTutorialHud(CApp* pApp);

    // Clears the steps and, in a drill (match type 7 or 8), puts the controller on the
    // drill's first step.
    void Reset();
    void UpdateText();
    // The advance and leave keys, once a frame before the match tick.
    void Update();
    void Draw(CGraphics& g);

    // Copies a hint, cut to the box's 255 characters.
    void SetText(const char* szText);
    // The hint of a step that is not yet done (the final steps have none of their own).
    static int StepText(int step);

    CApp* m_pApp;
    uint8_t m_bActive = 0;
    int32_t m_nTextId = 0;
    int32_t m_bFinished = 0;
    int32_t m_abStepDone[kSteps] = {};
    char m_szText[kTextSize] = {};
    int32_t m_nScroll = 0;

private:
    void Advance();
    void Leave();
};
