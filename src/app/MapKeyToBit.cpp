/*
 * Folds key events into the raw key word: for most keys a press sets a bit and a release clears
 * it. Shift only changes a flag, which the next press of '8' reads and uses up; the remaining keys
 * go through a fixed table.
 */
#include "app/MapKeyToBit.h"

#include "app/KeyBits.h"
#include "app/ShellGlobals.h"
#include "platform/KeyCodes.h"

namespace
{
// The bit the last key-down of '8' set (8 or star), cleared again by its key-up.
KeyBits g_nEightBit = kKey8;

// Codes that share a bit are not counted: with '1' and 'E' both held, releasing either clears
// kKey1.
KeyBits BitOf(int vk)
{
    switch (vk)
    {
    case '0':
        return kKey0;
    case '1':
    case 'E':
        return kKey1;
    case '2':
    case 'R':
        return kKey2;
    case '3':
    case 'T':
        return kKey3;
    case '4':
    case 'D':
        return kKey4;
    case '5':
    case 'F':
        return kKey5;
    case '6':
    case 'G':
        return kKey6;
    case '7':
    case 'X':
        return kKey7;
    case 'C':
        return kKey8;
    case '9':
    case 'V':
        return kKey9;
    case 'H':
    case kKeyCodeSlash:
        return kKeyHash;
    case kKeyCodeUp:
        return kKeyUp;
    case kKeyCodeLeft:
        return kKeyLeft;
    case kKeyCodeRight:
        return kKeyRight;
    case kKeyCodeDown:
        return kKeyDown;
    case kKeyCodeReturn:
    case kKeyCodeAction:
        return kKeySelect;
    case kKeyCodeClear:
    case 'B':
        return kKeyClear;
    default:
        // An unmapped key gives 0, which leaves the key word unchanged on press and release alike.
        return 0;
    }
}
} // namespace

void MapKeyToBit(int vk, bool down)
{
    if (vk == kKeyCodeShift)
    {
        g_bShiftDown = down ? 1 : 0;
        return;
    }
    if (vk == kKeyCodeF1 || vk == kKeyCodeF2)
    {
        // Soft keys set their bit on both events; the key input clears it a frame later.
        g_nKeyBits |= vk == kKeyCodeF1 ? kKeySoftLeft : kKeySoftRight;
        return;
    }
    if (vk == '8')
    {
        if (down)
        {
            // The chosen bit is remembered so that the release clears what this press set, even if
            // shift has changed since.
            g_nEightBit = g_bShiftDown ? kKeyStar : kKey8;
            g_bShiftDown = 0;
            g_nKeyBits |= g_nEightBit;
        }
        else
        {
            g_nKeyBits &= ~g_nEightBit;
        }
        return;
    }
    const KeyBits bit = BitOf(vk);
    if (down)
        g_nKeyBits |= bit;
    else
        g_nKeyBits &= ~bit;
}
