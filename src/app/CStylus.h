// The stylus as seen in one frame: pen point and pen state, copied from the shell's
// globals once per frame.
#pragma once
#include <cstdint>

class CStylus
{
public:
    void Update();
    // Down in this frame and not in the previous one.
    bool IsNewPress() const { return m_bDown && !m_bPrevDown; }

    int32_t m_nX = 0;
    int32_t m_nY = 0;
    uint8_t m_bDown = 0;
    uint8_t m_bPrevDown = 0;
};
