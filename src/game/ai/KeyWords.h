// The per-frame key words an input controller reads: held keys, new presses, releases,
// double presses, the last fire key and the pad direction of the key input.
#pragma once
#include "app/Types.h"
#include <cstdint>

constexpr KeyBits kKeyStar = 0x800;
constexpr KeyBits kKeyFire = 0x10020; // select or 5
constexpr KeyBits kKickOrderKeys = 0x700000;

struct KeyWords
{
    KeyBits m_nKeys = 0;
    KeyBits m_nPressed = 0;
    KeyBits m_nReleased = 0;
    KeyBits m_nDoublePressed = 0;
    int32_t m_nDirection = -1;
    int32_t m_nFireKey = -1;
};
