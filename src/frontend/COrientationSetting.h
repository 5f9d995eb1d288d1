// Which screen orientations the game may use and which one is current (1 portrait, 2 and 8
// the two landscape orientations). The keypad map follows the current one. Created disabled
// and with no orientation allowed, so the game stays in portrait.
#pragma once

class COrientationSetting
{
public:
    static constexpr int kPortrait = 1;
    static constexpr int kLandscapeRight = 2;
    static constexpr int kPortraitUpsideDown = 4; // never entered
    static constexpr int kLandscapeLeft = 8;

    // When enabled, allowed by the mask and not the current one: it becomes current (1).
    int SetCurrent(int orientation);
    void ApplyWanted() { SetCurrent(m_nWanted); }
    // A quarter turn forward (1 -> 2, 8 -> 1), a half turn (2 <-> 8), a quarter turn back
    // (1 -> 8, 2 -> 1), each when enabled and allowed.
    void TurnForward();
    void TurnHalf();
    void TurnBack();
    // Whether the mask allows the turn from the current orientation (the enabled flag is not
    // looked at).
    bool CanTurnForward() const;
    bool CanTurnHalf() const;
    bool CanTurnBack() const;
    void SetSupported(int mask) { m_uSupported = mask; }

    int m_uSupported = 0;
    int m_nCurrent = kPortrait;
    int m_nWanted = kPortrait;
    int m_bEnabled = 0;

private:
    bool Allows(int orientation) const { return (m_uSupported & orientation) != 0; }
};
