// Text drawn with a font over any sprite description: every Latin-1 character, line
// breaks past the line table, hidden characters, numbers and draw ranges are measured,
// wrapped and drawn over a fixed atlas without reading outside the sprite or drawing
// outside the target.
#include "FuzzAtlas.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/CSurfaceImage.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Every Latin-1 character once, with line breaks and hidden characters among them.
std::string AllCharacters()
{
    std::string s;
    for (int c = 1; c < 256; ++c)
        s += char(c);
    return s;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WriteFuzzAtlas("stk_fuzz_font_text");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 18))
        return 0;
    CSprite sprite;
    if (!sprite.Parse(data, size, "fuzz_font.bsprite"))
        return 0;
    sprite.LoadImage("fuzz_atlas");
    CFont font;
    font.m_pSprite = &sprite;
    std::vector<uint16_t> pixels(48 * 40, 0);
    CSurfaceImage target(48, 40, 96, pixels.data());
    CGraphics g;
    g.SetTarget(&target);

    const std::string texts[] = {AllCharacters(), std::string(300, '|'),
                                 "^a^|^^b c  d|e" + std::string(80, 'W'), "", "^"};
    const int anchors[] = {0, CFont::kHCenter | CFont::kVCenter, CFont::kRight | CFont::kBottom,
                           CFont::kLeft | CFont::kTop};
    for (const std::string& text : texts)
    {
        for (int anchor : anchors)
        {
            font.SetPalette(anchor & 1);
            font.m_anDrawRange[0] = -1;
            font.m_anDrawRange[1] = -1;
            font.DrawString(g, text.c_str(), 24, 20, anchor);
            font.m_anDrawRange[0] = 3;
            font.m_anDrawRange[1] = 1 << 20;
            font.DrawString(g, text.c_str(), -10, 50, anchor);
            font.m_anDrawRange[0] = -1;
            font.m_anDrawRange[1] = -1;
            for (int width : {0, 1, 30, 1000})
            {
                if (font.WrapText(text.c_str(), width) > CFont::kMaxLines)
                    __builtin_trap();
                font.DrawWrapped(g, text.c_str(), 24, 20, anchor, anchor - 2);
            }
        }
        font.SetTightSpacing();
    }
    for (int32_t value : {INT32_MIN, -1, 0, 7, 1234567890, INT32_MAX})
    {
        font.MeasureNumber(value);
        font.DrawNumber(g, value, 24, 20, CFont::kHCenter);
    }
    return 0;
}
