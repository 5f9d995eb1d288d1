// The pictures a footballer's texture is composed of: the kit (one per team and kit
// letter, and the goalkeepers'), the skin-and-hair picture with its three skin palettes
// and the boots, laid out as PlayerTextureLayout.h says. The match composes them per
// player; the referee's and the default player texture are composed here.
#pragma once
#include "databuild/DataSet.h"
#include "databuild/TeamDatabaseSource.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int kKitLetters = 3; // A home, B away, C third
constexpr int kSkinTones = 3;
constexpr int kHairRamp = 11;        // palette entries 6..16 of the skin-and-hair picture
constexpr int kSkinPaletteUsed = 96; // entries the match copies from a skin palette

struct KitColours
{
    uint32_t shirt, shorts, socks, trim; // 0xRRGGBB
    int nPattern;                        // 0 plain, 1 stripes, 2 hoops, 3 yoke
};

// The kit of a team in the letter 0..2, from the database's colours.
KitColours TeamKit(const DatabaseSources& sources, const TeamSource& team, int letter);
KitColours KeeperKit(int letter);
KitColours RefereeKit();

// An indexed picture: width x height indices and one palette of 256 RGB565 entries.
struct IndexedPicture
{
    int nWidth = 0, nHeight = 0;
    std::vector<uint8_t> indices;
    std::vector<uint16_t> palette;
};

// The 45 x 64 kit picture.
IndexedPicture KitPicture(const KitColours& kit);
// The 19 x 58 skin-and-hair picture in skin tone 0..2; every tone has the same indices.
IndexedPicture SkinHairPicture(int tone);
// The 19 x 6 boots: dark, or light with dark stripes.
IndexedPicture ShoePicture(bool bLight);
// The hair ramp (11 RGB565 colours, palette order) of one of the database's hair colours.
std::vector<uint16_t> HairRamp(int hairColour);

// A 64 x 64 RGB565 texture as the match composes it: kit at (0, 0), boots at (45, 0),
// skin and hair at (45, 6); hairColour -1 keeps the picture's own hair colours.
std::vector<uint16_t> ComposePlayerTexture(const IndexedPicture& kit, int tone, int hairColour);

Bytes ToGtx(const IndexedPicture& picture);
