// The keys as seen in one frame: held keys, new presses, releases, double presses, the last
// fire key and an eight-way direction, made from the raw key word once per frame.
#pragma once
#include "app/Types.h"

#include <cstdint>

class CApp;

class CKeyInput
{
public:
    static constexpr int kDoubleFrames = 20;
    static constexpr uint8_t kGroupIdle = 128;

    explicit CKeyInput(CApp* pApp);

    void Update();
    // Forgets every key: raw word, held, pressed and double-pressed words, fire key and
    // direction.
    void Reset();
    // Swallows this frame's held and newly pressed keys; a key still held reads as newly
    // pressed again only after its release.
    void Clear();
    // The keypad turned a quarter turn (the follow camera's view).
    static KeyBits RotateKeypad(KeyBits keys);

    CApp* m_pApp;
    KeyBits m_nPrevKeys = 0;
    KeyBits m_nKeys = 0;
    KeyBits m_nPressed = 0;
    KeyBits m_nReleased = 0;
    KeyBits m_nLastPressed = 0;
    KeyBits m_nDoublePressed = 0;
    int m_nDoubleWindow = 0;
    int m_nDoubleLife = 0;
    int m_nFireKey = 0;
    int m_nDirection = 0;
    uint8_t m_abSinceGroupPress[4] = {kGroupIdle, kGroupIdle, kGroupIdle, kGroupIdle};
    // Keys held when the input was cleared, until they are released.
    KeyBits m_nSwallowed = 0;

private:
    bool IsMatchScene(int stage) const;
    void UpdateDoublePress();
    void UpdateDirection();
};
