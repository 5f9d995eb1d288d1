// The screen orientation the player chose for the keypad and the display.
#pragma once

class COrientationSetting
{
public:
    COrientationSetting(int supportedMask, int current, int wanted, int enabled)
        : m_nSupportedMask(supportedMask), m_nCurrent(current), m_nWanted(wanted),
          m_bEnabled(enabled)
    {
    }

    int m_nSupportedMask;
    int m_nCurrent; // 1, 2, 4 or 8
    int m_nWanted;
    int m_bEnabled;
};
