// The three bitmap fonts "font_s", "font_m" and "font_l": glyphs rasterised from a
// DejaVu font into an 8-bit atlas ("<name>.gtx", index 1 ink on the 0xF81F key, one
// palette per text colour), its opacity mask ("<name>_mask.gtx") and the sprite
// description ("<name>.bsprite") whose frame k is the glyph of character-map frame k.
#pragma once
#include "databuild/DataSet.h"

struct FontSpec
{
    const char* szName; // "font_s"
    const char* szTtf;  // file under the DejaVu folder
    int nPixelSize;     // em size in pixels
    int nCharGap;       // the gap the game draws after each glyph (frame width = advance - gap)
};

// The folder of the DejaVu fonts (Debian's fonts-dejavu-core).
constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

extern const FontSpec kFontSpecs[3];
// The RGB565 ink colour of each palette: 0 white, 1 black, 2 yellow, 3 grey, 4 red, 5 green.
extern const uint16_t kFontPaletteColors[6];

// Adds the three files of one font; false (with a message) when the font cannot be read.
bool BuildFont(const FontSpec& spec, CDataSet& data);
bool BuildFonts(CDataSet& data);
