/*
 * Turns each FontSpec into three files that share one layout: FreeType draws a glyph per frame,
 * the glyphs are packed on shelves into a 256-pixel-wide atlas, and the atlas positions go into
 * the picture, the mask and the sprite description alike. Order carries the meaning throughout:
 * the character at place k from FrameCharacters becomes glyph k, ref k and frame k. The colon
 * repair changes glyph sizes, so it runs after all glyphs are loaded and before packing. The build
 * step stops at the first font that fails.
 */
#include "databuild/FontBuilder.h"

#include "app/Log.h"
#include "databuild/BspriteWriter.h"
#include "databuild/GtxWriter.h"
#include "graphics/2d/FontCharacterMap.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <memory>
#include <string>

// A gap of -1 makes each frame one pixel wider than the glyph's advance; the gap added in drawing
// takes that pixel off again, so the spacing is still the advance.
const FontSpec kFontSpecs[3] = {
    {"font_s", "DejaVuSans-Bold.ttf", 8, 1},
    {"font_m", "DejaVuSans.ttf", 10, 1},
    {"font_l", "DejaVuSans-Bold.ttf", 14, -1},
};

const uint16_t kFontPaletteColors[6] = {0xFFFF, 0x0000, 0xFFE0, 0xC618, 0xF800, 0x07E0};

namespace
{
constexpr int kAtlasWidth = 256;
constexpr uint16_t kKey = 0xF81F;

// The Latin-1 character shown by each glyph frame; frames the map leaves unused get
// characters of their own so that every frame has a glyph.
std::array<int, kFontFrameCount> FrameCharacters()
{
    // Inverts FontCharacterMap. Characters are tried in ascending order, so when several share a
    // frame the highest code is the one drawn; -1 marks frames that no character has claimed.
    std::array<int, kFontFrameCount> chars{};
    chars.fill(-1);
    for (int c = 0; c < 256; ++c)
        if (FontCharacterMap[c] != kFontUnknownFrame && c != ' ')
            chars[FontCharacterMap[c]] = c;
    chars[kFontUnknownFrame] = 0xB7; // middle dot for characters the map lacks
    // Handed out in order to the frames still at -1. There must be at least as many entries here
    // as such frames, so extend the list if the map leaves more of them free.
    const int unused[] = {'_', 0xB0, 0xAA, 0xBA, 0xAB, 0xBB, 0xA3, 0xA5};
    int next = 0;
    for (int& c : chars)
        if (c < 0)
            c = unused[next++];
    return chars;
}

struct Glyph
{
    // All in whole pixels. left runs from the pen to the first column and top from the baseline up
    // to the first row; coverage holds width * height opacities, row by row without padding.
    int width, height, left, top, advance;
    std::vector<uint8_t> coverage;
    int atlasX = 0, atlasY = 0;
};

// Frees the FreeType objects on every way out of BuildFont, including the early error returns.
struct FtLibrary
{
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ~FtLibrary()
    {
        // The face goes first: FT_Done_FreeType destroys the library's remaining faces, so a face
        // released after it would be freed twice.
        if (face)
            FT_Done_Face(face);
        if (lib)
            FT_Done_FreeType(lib);
    }
};

int Round26_6(FT_Pos v)
{
    return static_cast<int>((v + 32) >> 6);
}

bool HasBlankRow(const Glyph& g)
{
    for (int y = 0; y < g.height; ++y)
        if (std::all_of(g.coverage.begin() + y * g.width, g.coverage.begin() + (y + 1) * g.width,
                        [](uint8_t a) { return a == 0; }))
            return true;
    return false;
}

// The glyph `upper` over `lower` with one blank row between them, standing where `lower`
// stands, as wide as `advance`.
Glyph Stacked(const Glyph& upper, const Glyph& lower, int advance)
{
    Glyph g{};
    // The box spans the columns of both parts, so neither is cut when their left edges or widths
    // differ.
    g.left = std::min(upper.left, lower.left);
    g.width = std::max(upper.left + upper.width, lower.left + lower.width) - g.left;
    g.height = upper.height + 1 + lower.height;
    // Raises the top so that `lower` keeps its height above the baseline: with lower.top 2 and
    // upper.height 2 the top is 5, and `lower`, starting at row 3, is again at 2.
    g.top = lower.top + upper.height + 1;
    g.advance = advance;
    g.coverage.assign(size_t(g.width) * g.height, 0);
    auto paste = [&g](const Glyph& part, int row)
    {
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x)
                g.coverage[size_t(row + y) * g.width + part.left - g.left + x] =
                    part.coverage[size_t(y) * part.width + x];
    };
    paste(upper, 0);
    paste(lower, upper.height + 1);
    return g;
}

// At small sizes the hinted ':' and ';' close the gap between their dots into one bar:
// then they are built from the period and the comma, one blank row apart.
void SeparateColonDots(const std::array<int, kFontFrameCount>& chars, std::vector<Glyph>& glyphs)
{
    // Finds a character's glyph through the shared index of chars and glyphs. The pointers stay
    // good because the vector is not resized while they are in use.
    auto at = [&](int c) -> Glyph*
    {
        const auto it = std::find(chars.begin(), chars.end(), c);
        return it != chars.end() ? &glyphs[size_t(it - chars.begin())] : nullptr;
    };
    // The colon decides for both characters: if it already has a blank row, the semicolon is left
    // alone too.
    Glyph *pColon = at(':'), *pSemicolon = at(';'), *pPeriod = at('.'), *pComma = at(',');
    if (pColon == nullptr || pSemicolon == nullptr || pPeriod == nullptr || pComma == nullptr ||
        HasBlankRow(*pColon))
        return;
    *pColon = Stacked(*pPeriod, *pPeriod, pColon->advance);
    *pSemicolon = Stacked(*pPeriod, *pComma, pSemicolon->advance);
}

} // namespace

bool BuildFont(const FontSpec& spec, CDataSet& data)
{
    const std::string path = std::string(kDejaVuFolder) + spec.szTtf;
    FtLibrary ft;
    // The conditions run in order, each needing the one before; a pixel width of 0 tells FreeType
    // to use the height for both.
    if (FT_Init_FreeType(&ft.lib) != 0 || FT_New_Face(ft.lib, path.c_str(), 0, &ft.face) != 0 ||
        FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(spec.nPixelSize)) != 0)
    {
        LogError("databuild: cannot read the font %s", path.c_str());
        return false;
    }
    // Design ascent and descent rounded to pixels (the hinted metrics round both up).
    auto toPixels = [&](int units)
    { return (units * spec.nPixelSize * 2 + ft.face->units_per_EM) / (2 * ft.face->units_per_EM); };
    // For example 1900 units of 2048 at 10 pixels give (38000 + 2048) / 4096 = 9. The descender is
    // negative, so its sign is turned before the rounding, which only suits positive values.
    const int ascent = toPixels(ft.face->ascender);
    const int lineHeight = ascent + toPixels(-ft.face->descender);

    const auto chars = FrameCharacters();
    std::vector<Glyph> glyphs;
    for (int c : chars)
    {
        if (FT_Load_Char(ft.face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0)
        {
            LogError("databuild: %s has no glyph for 0x%02X", path.c_str(), c);
            return false;
        }
        // The slot is overwritten by the next load, so its pixels are copied out here.
        const FT_GlyphSlot slot = ft.face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        Glyph g{static_cast<int>(bm.width), static_cast<int>(bm.rows),  slot->bitmap_left,
                slot->bitmap_top,           Round26_6(slot->advance.x), {}};
        g.coverage.resize(size_t(g.width) * g.height);
        // FreeType's rows are pitch bytes apart, which may exceed the width; the copy drops that
        // padding.
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.coverage[y * g.width + x] = bm.buffer[y * bm.pitch + x];
        glyphs.push_back(std::move(g));
    }
    SeparateColonDots(chars, glyphs);

    // Frame widths: the drawn advance is the frame width plus the gap. Module 0 is a
    // blank cell whose width (the measured space) equals that of the space frame.
    auto frameWidth = [&spec](const Glyph& g)
    { return std::clamp(g.advance - spec.nCharGap, 1, 255); };
    // With a gap of 1 an advance of 4 gives a frame 3 wide. The limits 1 to 255 keep the width in
    // the frame's single byte.
    const int spaceWidth = frameWidth(glyphs[kFontSpaceFrame]);

    // Shelf packing, one pixel of key between cells; the blank cell comes first.
    int x = spaceWidth + 1, y = 0, shelf = lineHeight;
    for (Glyph& g : glyphs)
    {
        // The gap is not counted at the right edge: at x = 250 a glyph 6 wide still fits, one 7
        // wide starts a new shelf.
        if (x + g.width > kAtlasWidth)
        {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        g.atlasX = x;
        g.atlasY = y;
        x += g.width + 1;
        shelf = std::max(shelf, g.height);
    }
    const int atlasHeight = y + shelf;

    // Everything not covered by a glyph stays at index 0 and opacity 0, which makes the gaps and
    // the blank cell transparent.
    std::vector<uint8_t> indices(size_t(kAtlasWidth) * atlasHeight, 0);
    std::vector<uint8_t> mask(indices.size(), 0);
    for (const Glyph& g : glyphs)
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
            {
                // Any coverage at all becomes full ink in the picture; only the mask keeps the
                // soft edges.
                const uint8_t a = g.coverage[gy * g.width + gx];
                const size_t at = size_t(g.atlasY + gy) * kAtlasWidth + g.atlasX + gx;
                indices[at] = a != 0 ? 1 : 0;
                mask[at] = a;
            }

    std::vector<GtxPalette> palettes;
    for (uint16_t ink : kFontPaletteColors)
    {
        GtxPalette p(256, 0);
        p[0] = kKey;
        p[1] = ink;
        palettes.push_back(p);
    }

    BspriteDesc desc;
    desc.modules.push_back(
        {0, 0, static_cast<int16_t>(spaceWidth), static_cast<int16_t>(lineHeight)});
    for (size_t k = 0; k < glyphs.size(); ++k)
    {
        const Glyph& g = glyphs[k];
        desc.modules.push_back({static_cast<int16_t>(g.atlasX), static_cast<int16_t>(g.atlasY),
                                static_cast<int16_t>(g.width), static_cast<int16_t>(g.height)});
        // Module 0 is the blank cell, so glyph k is module k + 1. The y offset turns height above
        // the baseline into rows below the frame's top: ascent 9 and top 7 give row 2.
        desc.refs.push_back({static_cast<uint16_t>(k + 1), static_cast<int16_t>(g.left),
                             static_cast<int16_t>(ascent - g.top), 0, false});
        desc.frames.push_back({1, static_cast<int16_t>(k), static_cast<uint8_t>(frameWidth(g)),
                               static_cast<uint8_t>(lineHeight)});
    }

    const std::string name = spec.szName;
    return data.AddFile(name + ".bsprite", WriteBsprite(desc)) &&
           data.AddFile(name + ".gtx",
                        WriteGtxPaletted(kAtlasWidth, atlasHeight, palettes, indices)) &&
           data.AddFile(name + "_mask.gtx", WriteGtxMask(kAtlasWidth, atlasHeight, mask));
}

bool BuildFonts(CDataSet& data)
{
    for (const FontSpec& spec : kFontSpecs)
        if (!BuildFont(spec, data))
            return false;
    return true;
}

DATABUILD_STEP(300, "fonts", BuildFonts);
