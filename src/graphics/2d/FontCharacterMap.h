// Latin-1 code to glyph frame of the bitmap fonts; unmapped codes show frame 68.
#pragma once
#include <array>
#include <cstdint>

extern const std::array<uint8_t, 256> FontCharacterMap;

constexpr int kFontUnknownFrame = 68;
constexpr int kFontMinusFrame = 69;
constexpr int kFontDigitFrame = 52;  // '0'; the digits follow in order
constexpr int kFontSpaceFrame = 32;  // its width is the drawn width of a space
constexpr int kFontFrameCount = 146; // frames the map uses: 0..145
