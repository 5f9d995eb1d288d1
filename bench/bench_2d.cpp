// The 2D layer's hot paths on a 240 x 320 RGB565 screen with the fonts the data builder
// makes: a screen of wrapped text, a full-screen 16-bit blit, alpha-map glyph blits and
// a keyed 8-bit full-screen blit.
#include "app/CMemoryStream.h"
#include "app/TempDataFolder.h"
#include "databuild/FontBuilder.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/2d/FontCharacterMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kW = 240, kH = 320;

// The members are built in order: image takes the address of the pixels and g that of image. A
// copy would still draw into the screen it was copied from.
struct Screen
{
    std::vector<uint16_t> pixels = std::vector<uint16_t>(kW * kH, 0x1234);
    CSurfaceImage image{kW, kH, kW * 2, pixels.data()};
    CGraphics g;
    Screen() { g.SetTarget(&image); }
};

// The three fonts, built once into a temporary data folder and loaded with their masks.
struct Fonts
{
    TempDataFolder folder;
    std::unique_ptr<CFont> fonts[3];

    Fonts()
    {
        CDataSet data(folder.Path("").string());
        BuildFonts(data);
        // The built files must be in the folder before the loop below looks fonts and masks up by
        // name.
        for (const auto& [name, file] : data.GetFiles())
            folder.Write(name, file.bytes);
        const char* names[3] = {"font_s", "font_m", "font_l"};
        for (int i = 0; i < 3; ++i)
        {
            fonts[i] = std::make_unique<CFont>();
            fonts[i]->LoadSprite(names[i]);
            // "font_s" gives "font_s_mask.gtx"; the alpha map goes into the image that LoadSprite
            // has just made.
            const std::string mask = std::string(names[i]) + "_mask.gtx";
            CMemoryStream s(mask.c_str());
            fonts[i]->GetImage()->LoadAlphaMap(s, mask.c_str());
        }
    }
};

// The first caller pays for building the fonts. Each benchmark calls this before its timed loop,
// and the folder stays until the program exits.
Fonts& TheFonts()
{
    static Fonts fonts;
    return fonts;
}

const char* const kParagraph =
    "The referee blows the final whistle and the crowd rises: a late header from the "
    "captain, a save at the post, and three points that keep the league race open. ";

void BM_WrappedTextScreen(benchmark::State& state)
{
    CFont& font = *TheFonts().fonts[state.range(0)];
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += kParagraph;
    Screen screen;
    for (auto _ : state)
    {
        // Wrapping comes first, as it lays out the lines that DrawWrapped paints; both are inside
        // the measured time.
        int lines = font.WrapText(text.c_str(), kW - 10);
        font.DrawWrapped(screen.g, text.c_str(), 5, 2, 0, 0);
        benchmark::DoNotOptimize(lines);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(font.m_nLineCount) + " lines");
}
BENCHMARK(BM_WrappedTextScreen)->Arg(0)->Arg(1)->Arg(2);

void BM_FullScreenBlit16(benchmark::State& state)
{
    Screen screen;
    std::vector<uint16_t> source(kW * kH, 0x4321);
    CSurfaceImage image(kW, kH, kW * 2, source.data());
    const int transform = int(state.range(0));
    for (auto _ : state)
    {
        screen.g.DrawRegion(image, 0, 0, kW, kH, transform, 0, 0, 0);
        benchmark::ClobberMemory();
    }
    // One blit counts as 240 * 320 * 2 = 153600 bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * kW * kH * 2);
}
BENCHMARK(BM_FullScreenBlit16)->Arg(0)->Arg(2)->Arg(5);

void BM_AlphaMapGlyphs(benchmark::State& state)
{
    CFont& font = *TheFonts().fonts[2];
    Screen screen;
    const int frame = FontCharacterMap[uint8_t('W')];
    for (auto _ : state)
    {
        // The steps scatter the glyphs over x 0 to 219 and y 0 to 299: glyph 32 lands at 224 % 220
        // = 4, 416 % 300 = 116.
        for (int i = 0; i < 100; ++i)
            font.m_pSprite->PaintFrame(screen.g, frame, (i * 7) % 220, (i * 13) % 300, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 100);
}
BENCHMARK(BM_AlphaMapGlyphs);

void BM_KeyedPalettedFullScreen(benchmark::State& state)
{
    Screen screen;
    // The large font's atlas, keyed and without a mask, tiled over the screen.
    TheFonts();
    // The call above is made for its side effect: font_l.gtx exists only once the fonts are built,
    // also when this benchmark runs alone.
    CMemoryStream stream("font_l.gtx");
    CPalettedImage atlas(stream, "font_l.gtx");
    atlas.SetColorKey(0xF81F);
    for (auto _ : state)
    {
        // The last strip is cut to what is left of the screen: an atlas 128 high would give strips
        // at 0, 128 and 256, the last 64 high. The height must not be zero, or y would never
        // advance.
        for (int y = 0; y < kH; y += atlas.m_uHeight)
            screen.g.DrawRegion(atlas, 0, 0, kW, std::min<int>(atlas.m_uHeight, kH - y), 0, 0, y,
                                0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KeyedPalettedFullScreen);
} // namespace
