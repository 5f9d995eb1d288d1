/*
 * Builds the glyph lookup table in a constexpr function, giving every code the unknown frame first
 * and then overwriting the mapped ranges and single characters.
 */
#include "graphics/2d/FontCharacterMap.h"

#include <array>

namespace
{
constexpr std::array<uint8_t, 256> BuildMap()
{
    std::array<uint8_t, 256> m{};
    for (auto& v : m)
        v = kFontUnknownFrame;
    auto range = [&m](int first, int last, int frame)
    {
        // Consecutive codes get consecutive frames: range(0xE0, 0xE4, 106) puts 0xE2 at 106 + 2 =
        // 108.
        for (int c = first; c <= last; ++c)
            m[c] = static_cast<uint8_t>(frame + c - first);
    };
    range('A', 'Z', 0);
    range('a', 'z', 26);
    range('0', '9', 52);
    const int singles[][2] = {{',', 62},  {'.', 63},   {';', 64},   {'!', 66},  {'?', 67},
                              {'-', 69},  {'/', 70},   {'>', 71},   {'"', 72},  {'\'', 73},
                              {'%', 74},  {'#', 75},   {'*', 76},   {'=', 77},  {0xA9, 78},
                              {'@', 79},  {'(', 141},  {')', 142},  {':', 143}, {'+', 144},
                              {'&', 145}, {0xA1, 131}, {0xBF, 132}, {0xDF, 133}};
    for (const auto& s : singles)
        m[s[0]] = static_cast<uint8_t>(s[1]);
    // Frames 80 to 130 run on without a break although the codes have gaps; skipped codes such as
    // 0xD0 and 0xE5 keep the unknown frame.
    range(0xC0, 0xCF, 80);
    range(0xD1, 0xD6, 96);
    range(0xD9, 0xDC, 102);
    range(0xE0, 0xE4, 106);
    range(0xE6, 0xEF, 111);
    range(0xF1, 0xF6, 121);
    range(0xF9, 0xFC, 127);
    return m;
}

} // namespace

const std::array<uint8_t, 256> FontCharacterMap = BuildMap();
