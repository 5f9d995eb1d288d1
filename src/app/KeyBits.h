// The bits of the key word: one per logical key of the handset.
#pragma once
#include "app/Types.h"

constexpr KeyBits kKey0 = 0x1; // digit d is kKey0 << d
constexpr KeyBits kKey1 = 0x2;
constexpr KeyBits kKey2 = 0x4;
constexpr KeyBits kKey3 = 0x8;
constexpr KeyBits kKey4 = 0x10;
constexpr KeyBits kKey5 = 0x20;
constexpr KeyBits kKey6 = 0x40;
constexpr KeyBits kKey7 = 0x80;
constexpr KeyBits kKey8 = 0x100;
constexpr KeyBits kKey9 = 0x200;
constexpr KeyBits kKeyHash = 0x400;
constexpr KeyBits kKeyStar = 0x800;
constexpr KeyBits kKeyUp = 0x1000;
constexpr KeyBits kKeyLeft = 0x2000;
constexpr KeyBits kKeyRight = 0x4000;
constexpr KeyBits kKeyDown = 0x8000;
constexpr KeyBits kKeySelect = 0x10000;
constexpr KeyBits kKeySoftLeft = 0x20000;
constexpr KeyBits kKeySoftRight = 0x40000;
constexpr KeyBits kKeyClear = 0x80000;
constexpr KeyBits kKeyAny = 0xFFFFF; // the low 20 bits are the keys

// Groups: an arrow or the keypad digit in its place.
constexpr KeyBits kKeyGroupUp = kKeyUp | kKey2;
constexpr KeyBits kKeyGroupLeft = kKeyLeft | kKey4;
constexpr KeyBits kKeyGroupRight = kKeyRight | kKey6;
constexpr KeyBits kKeyGroupDown = kKeyDown | kKey8;
constexpr KeyBits kKeyGroupSelect = kKeySelect | kKey5;
