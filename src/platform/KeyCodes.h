// Virtual-key codes carried by the key events. Digits and letters are their ASCII upper-case
// codes ('0'..'9', 'A'..'Z').
#pragma once

constexpr int kKeyCodeClear = 0x0C;
constexpr int kKeyCodeReturn = 0x0D;
constexpr int kKeyCodeShift = 0x10;
constexpr int kKeyCodeLeft = 0x25;
constexpr int kKeyCodeUp = 0x26;
constexpr int kKeyCodeRight = 0x27;
constexpr int kKeyCodeDown = 0x28;
constexpr int kKeyCodeF1 = 0x70; // left soft key
constexpr int kKeyCodeF2 = 0x71; // right soft key
constexpr int kKeyCodeAction = 0x86;
constexpr int kKeyCodeSlash = 0xBF; // the '/' key, read as hash

// A desktop key held over many frames is still one press of a soft key: the soft keys send
// only their key-down.
constexpr bool KeyUpIsSent(int code)
{
    return code != kKeyCodeF1 && code != kKeyCodeF2;
}
