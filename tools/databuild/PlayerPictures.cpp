// Build step: the kits of the 208 teams in their database colours ("Texture/Texture_%03d_%c.gtx",
// letters A home, B away, C third), the goalkeepers' kits ("Texture/Texture_gk_%c.gtx"),
// the skin-and-hair pictures of the three skin tones ("Texture/Texture_SkinHair1..3.gtx"),
// the boots ("Texture/Texture_Shoe1.gtx", and the light pair "Texture_Shoe2.gtx" of the kit
// screen), the referee's texture ("Referee.gtx") and the default player texture
// ("Player.gtx") that the player meshes name.
#include "databuild/PlayerPictures.h"
#include "app/HairColours.h"
#include "databuild/GtxWriter.h"
#include "databuild/PlayerTextureLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace
{
namespace T = PlayerTexture;

// Hair ramp entries from darkest to brightest (the ramps are not stored in order).
constexpr int kHairOrder[kHairRamp] = {0, 1, 2, 4, 3, 7, 8, 10, 9, 5, 6};

// Truncates instead of rounding, so close colours can become the same value. 0xE6B898 gives red
// 28, green 46 and blue 19, that is the top 5, 6 and 5 bits of its channels.
uint16_t To565(uint32_t rgb)
{
    return uint16_t(((rgb >> 8) & 0xF800) | ((rgb >> 5) & 0x07E0) | ((rgb >> 3) & 0x001F));
}

// Each channel is rounded and clamped on its own, so a factor above 1 brightens until a channel
// stops at 255 and cannot spill into its neighbour.
uint32_t Scale(uint32_t rgb, double f)
{
    auto c = [&](int shift)
    { return uint32_t(std::clamp(std::lround(((rgb >> shift) & 0xFF) * f), 0L, 255L)) << shift; };
    return c(16) | c(8) | c(0);
}

// There is no clamp here, unlike in Scale: t has to stay within 0..1, or a channel could leave its
// 8 bits and disturb the next one.
uint32_t Mix(uint32_t a, uint32_t b, double t)
{
    auto c = [&](int shift)
    {
        const double x = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        return uint32_t(std::lround(x)) << shift;
    };
    return c(16) | c(8) | c(0);
}

// The weights add up to 1, so the result runs from 0 for black to 1 for white and can be compared
// with fixed thresholds.
double Luminance(uint32_t rgb)
{
    return (0.30 * ((rgb >> 16) & 0xFF) + 0.59 * ((rgb >> 8) & 0xFF) + 0.11 * (rgb & 0xFF)) / 255;
}

// A picture whose palette grows with the colours drawn into it.
class CPaletteCanvas
{
public:
    CPaletteCanvas(int width, int height) { m_pic.nWidth = width, m_pic.nHeight = height; }

    // Points outside the picture are dropped silently. A pixel that is never put keeps index 0,
    // which is the first colour drawn and not a background colour.
    void Put(int x, int y, uint32_t rgb)
    {
        if (x < 0 || y < 0 || x >= m_pic.nWidth || y >= m_pic.nHeight)
            return;
        // Allocates on the first visible point; later calls find the size unchanged and keep the
        // pixels.
        m_pic.indices.resize(size_t(m_pic.nWidth) * m_pic.nHeight);
        const uint16_t c = To565(rgb);
        auto it = m_index.find(c);
        if (it == m_index.end())
        {
            // The palette size before the push is the new entry's index. Colours are compared
            // after To565, so shades that differ only in dropped bits share an entry. The index is
            // 8 bits wide, so a picture has to stay within 256 distinct colours.
            it = m_index.emplace(c, uint8_t(m_pic.palette.size())).first;
            m_pic.palette.push_back(c);
        }
        m_pic.indices[size_t(y) * m_pic.nWidth + x] = it->second;
    }
    IndexedPicture Finish()
    {
        // Pads the unused entries with black, since IndexedPicture promises a full palette of 256.
        m_pic.palette.resize(256, 0);
        return m_pic;
    }

private:
    IndexedPicture m_pic;
    std::map<uint16_t, uint8_t> m_index;
};

// Baked light of a tube's four quarters: front, right, back, left.
double QuarterLight(const UvRect& r, int x)
{
    // In a tube 44 pixels wide, x offsets 0..10 are the front, 11..21 the right, 22..32 the back
    // and 33..43 the left.
    static const double kLight[4] = {1.0, 0.80, 0.90, 0.80};
    const int w = r.x1 - r.x0 + 1;
    return kLight[std::clamp((x - r.x0) * 4 / w, 0, 3)];
}

// Both ends of the rectangle are included. A band passed as a rectangle of its own needs the
// tube's x0 and x1, otherwise its light quarters would not line up with the tube below it.
void FillTube(CPaletteCanvas& c, const UvRect& r, uint32_t rgb)
{
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            c.Put(x, y, Scale(rgb, QuarterLight(r, x)));
}

// A 3 x 5 digit scaled 2 x into the back quarter of the chest, mirrored: the tube's u
// runs from the player's left to his right across his back.
void DrawNumber(CPaletteCanvas& c, int digit, int left, int top, uint32_t rgb)
{
    static const char* const kDigits[10] = {"111101101101111", "010110010010111", "111001111100111",
                                            "111001111001111", "101101111001001", "111100111001111",
                                            "111100111101111", "111001001001001", "111101111101111",
                                            "111101111001111"};
    // Each string holds five rows of three cells from the top, and the digit must not be negative.
    const char* d = kDigits[digit % 10];
    // Column 0 of the glyph goes to the rightmost pixel pair, left + 4 and left + 5, which does
    // the mirroring. The four values of k fill a block of 2 x 2 pixels per cell.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (d[row * 3 + col] == '1')
                for (int k = 0; k < 4; ++k)
                    c.Put(left + (2 - col) * 2 + k % 2, top + row * 2 + k / 2, Scale(rgb, 0.9));
}

// An index outside the colour table gives a mid grey, so a bad database entry does not stop the
// build.
uint32_t KitRgb(const DatabaseSources& s, int index)
{
    return index >= 0 && index < int(s.colourRgb.size()) ? s.colourRgb[size_t(index)] : 0x808080;
}

// Skin tones: deep shadow, base, highlight.
struct SkinTone
{
    // The first three span the skin ramp; stubble is darkened to give the brows and the picture's
    // own hair.
    uint32_t shadow, base, light, lips, stubble;
};
constexpr SkinTone kSkin[kSkinTones] = {
    {0xB07A5C, 0xE6B898, 0xF6D2B6, 0xB8695C, 0x8A6A54},
    {0x8C5C3A, 0xC08A5C, 0xD6A478, 0x90503C, 0x5A4230},
    {0x4E321E, 0x7E5236, 0x986A4A, 0x5C3024, 0x2C1E16},
};

// Palette layout of the skin-and-hair picture.
enum SkinIndex : uint8_t
{
    kPupil = 0,
    kEyeWhite = 1,
    kLips = 2,
    kBrow = 3,
    kDeepShadow = 4,
    kHighlight = 5,
    // The ramp takes kHairRamp entries, 6 to 16, so kSkinFirst has to stay 17 for the two ranges
    // to meet without overlap.
    kHairFirst = 6,
    kSkinFirst = 17, // 15 shades, shadow to light
    kSkinShades = 15,
};

// Brightness 0.6 gives lround(8.4) = 8 and so palette entry 25, close to the tone's base colour.
// Values outside 0..1 end at the first or last shade.
uint8_t SkinShade(double t)
{
    return uint8_t(kSkinFirst + std::clamp(int(std::lround(t * (kSkinShades - 1))), 0, 14));
}

// Brightness selects a rank, and kHairOrder turns the rank into a palette slot. 0.6 is rank 6,
// stored at ramp position 8, so the index is 14.
uint8_t HairShade(double t)
{
    return uint8_t(kHairFirst + kHairOrder[std::clamp(int(std::lround(t * 10)), 0, 10)]);
}

// A small deterministic noise for hair strands.
double Noise(int x, int y)
{
    // Unsigned arithmetic wraps in a defined way, so the same coordinates give the same strand in
    // every build. The result lies in 0..1 with both ends included.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}
} // namespace

KitColours TeamKit(const DatabaseSources& s, const TeamSource& t, int letter)
{
    // Only letter 1 reads the away colours; the third kit starts from the home set and is
    // rearranged below.
    const KitSource& k = letter == 1 ? t.away : t.home;
    KitColours kit{KitRgb(s, k.nShirt), KitRgb(s, k.nShorts), KitRgb(s, k.nSocks), 0, 0};
    if (letter == 2) // third kit: the home colours turned round
        kit = {KitRgb(s, t.home.nShorts), KitRgb(s, t.home.nShirt), KitRgb(s, t.home.nShorts), 0,
               0};
    // Takes the first of shorts and socks that differs from the shirt, and otherwise a dark or
    // light grey by the shirt's brightness. An all-white kit gets 0x202020. The trim therefore
    // differs from the shirt in every case, and it must be chosen after the third kit has swapped
    // its colours.
    kit.trim = kit.shorts != kit.shirt      ? kit.shorts
               : kit.socks != kit.shirt     ? kit.socks
               : Luminance(kit.shirt) > 0.5 ? 0x202020
                                            : 0xF0F0F0;
    // Clubs wear patterns on their home and third shirts; national teams play plain.
    if (t.nId >= 86 && letter != 1)
    {
        // Half of the remainders give a plain shirt. A team with nId 87 has remainder 3 and gets
        // pattern 2, hoops.
        static const int kPatterns[6] = {0, 1, 0, 2, 0, 3};
        kit.nPattern = kPatterns[t.nId % 6];
    }
    return kit;
}

// Keepers are plain and do not depend on the team; a letter out of range takes the nearest kit.
KitColours KeeperKit(int letter)
{
    static const KitColours kKeeper[kKitLetters] = {
        {0x1E9A3C, 0x1C1C1C, 0x1E9A3C, 0x0A3A16, 0},
        {0xF2C21E, 0x1C1C1C, 0xF2C21E, 0x1C1C1C, 0},
        {0x7A7A86, 0x2A2A30, 0x7A7A86, 0xF07010, 0},
    };
    return kKeeper[std::clamp(letter, 0, kKitLetters - 1)];
}

KitColours RefereeKit()
{
    // Shirt and shorts are equal, so KitPicture draws the side stripes in the light trim.
    return {0x161616, 0x161616, 0x161616, 0xE8E8E8, 0};
}

// Paints in layers: base fills come first and details such as collar, number and cuffs go over
// them, so the order of the steps matters.
IndexedPicture KitPicture(const KitColours& kit)
{
    CPaletteCanvas c(T::kKitWidth, T::kSize);
    // Joins the two tubes into one rectangle so that stripes and hoops run on across the waist.
    // This relies on the waist lying directly below the chest in the layout.
    const UvRect chestAndWaist = {T::kChest.x0, T::kChest.y0, T::kWaist.x1, T::kWaist.y1};
    for (int y = chestAndWaist.y0; y <= chestAndWaist.y1; ++y)
    {
        for (int x = chestAndWaist.x0; x <= chestAndWaist.x1; ++x)
        {
            bool second = false;
            // Pattern coordinates are those of the whole picture. Stripes put the trim on x 3..5,
            // 9..11 and so on; hoops put it on y 6..9, 14..17 and so on; the yoke covers the rows
            // above 5.
            if (kit.nPattern == 1)
                second = (x / 3) % 2 == 1;
            else if (kit.nPattern == 2)
                second = y >= 2 && ((y - 2) / 4) % 2 == 1;
            else if (kit.nPattern == 3)
                second = y < 5;
            c.Put(x, y, Scale(second ? kit.trim : kit.shirt, QuarterLight(chestAndWaist, x)));
        }
    }
    for (int x = 0; x <= 43; ++x) // collar, deeper at the front
        for (int y = 0; y < (x <= 10 ? 2 : 1); ++y)
            c.Put(x, y, Scale(kit.trim, QuarterLight(T::kChest, x)));
    // Keeps the number readable by contrast. A white shirt with blue trim 0x0000FF (luminance
    // 0.11) gets a blue number, while yellow trim (0.89) is too light and gives way to 0x181818.
    const uint32_t number = Luminance(kit.shirt) > 0.55
                                ? (Luminance(kit.trim) < 0.4 ? kit.trim : 0x181818)
                                : (Luminance(kit.trim) > 0.6 ? kit.trim : 0xF4F4F4);
    // Every kit carries the same digit. It covers x 24..29 and y 4..13, inside the back quarter of
    // the 44-pixel chest.
    DrawNumber(c, 9, 24, 4, number);
    c.Put(7, 5, kit.trim); // badge on the chest
    c.Put(8, 5, kit.trim);
    c.Put(7, 6, kit.trim);
    c.Put(8, 6, kit.trim);
    for (const UvRect& sleeve : {T::kLeftSleeve, T::kRightSleeve})
    {
        // A yoke continues over the sleeves in the trim colour, so there the cuff in the last two
        // rows merges with the sleeve.
        FillTube(c, sleeve, kit.nPattern == 3 ? kit.trim : kit.shirt);
        FillTube(c, {sleeve.x0, sleeve.y1 - 1, sleeve.x1, sleeve.y1}, kit.trim);
    }
    FillTube(c, T::kShorts, kit.shorts);
    for (const UvRect& thigh : {T::kLeftThigh, T::kRightThigh})
    {
        FillTube(c, thigh, kit.shorts);
        // The bottom row is darkened to show the hem of the shorts above the leg.
        FillTube(c, {thigh.x0, thigh.y1, thigh.x1, thigh.y1}, Scale(kit.shorts, 0.8));
    }
    // Falls back to the trim when shirt and shorts match, since a stripe in the shirt colour would
    // vanish. The stripes run from the shorts down over the thighs and have to follow both fills.
    const uint32_t stripe = kit.shirt != kit.shorts ? kit.shirt : kit.trim;
    for (int y = T::kShorts.y0; y <= T::kLeftThigh.y1; ++y) // side stripes down the shorts
        for (int x : {16, 38})
            c.Put(x, y, Scale(stripe, 0.85));
    for (const UvRect& sock : {T::kLeftSock, T::kRightSock})
    {
        // The top two rows form the turnover. When the trim was taken from the socks, the shirt
        // colour is used there so that the band still shows.
        FillTube(c, sock, kit.socks);
        FillTube(c, {sock.x0, sock.y0, sock.x1, sock.y0 + 1},
                 kit.socks != kit.trim ? kit.trim : kit.shirt);
    }
    for (int y = 0; y < T::kSize; ++y) // the unused column
        c.Put(44, y, kit.shirt);
    return c.Finish();
}

// Fills the palette slots by hand instead of letting a canvas assign them, because
// ComposePlayerTexture replaces the hair slots by position. The tone affects the palette alone.
IndexedPicture SkinHairPicture(int tone)
{
    const SkinTone& s = kSkin[std::clamp(tone, 0, kSkinTones - 1)];
    IndexedPicture p;
    p.nWidth = T::kSkinHairWidth;
    p.nHeight = T::kSkinHairHeight;
    // Slots that get no colour of their own below, from 32 on, keep the base skin colour.
    p.palette.assign(256, To565(s.base));
    p.palette[kPupil] = To565(0x1A1410);
    p.palette[kEyeWhite] = To565(0xE0DCD4);
    p.palette[kLips] = To565(s.lips);
    p.palette[kBrow] = To565(Scale(s.stubble, 0.6));
    p.palette[kDeepShadow] = To565(Scale(s.shadow, 0.75));
    p.palette[kHighlight] = To565(s.light);
    // Goes through kHairOrder like HairShade does, so that brightness ranks agree. The brightest
    // entry is still only 60 percent of the way to the skin shadow.
    for (int i = 0; i < kHairRamp; ++i) // the picture's own hair: stubble over the skin
        p.palette[size_t(kHairFirst + kHairOrder[i])] =
            To565(Mix(Scale(s.stubble, 0.7), s.shadow, double(i) / 10 * 0.6));
    for (int i = 0; i < kSkinShades; ++i)
    {
        // Two straight ramps meet at the base colour at t = 0.6. Shade 8 (t = 0.571) lies just
        // below it and shade 9 (0.643) just above; shade 14 is the full highlight.
        const double t = double(i) / (kSkinShades - 1);
        p.palette[size_t(kSkinFirst + i)] =
            To565(t < 0.6 ? Mix(s.shadow, s.base, t / 0.6) : Mix(s.base, s.light, (t - 0.6) / 0.4));
    }
    p.indices.assign(size_t(p.nWidth) * p.nHeight, SkinShade(0.6));
    // Has no bounds check, unlike Put: coordinates must be relative to this picture, which is why
    // each layout rectangle goes through local first.
    const auto at = [&](int x, int y) -> uint8_t& { return p.indices[size_t(y) * p.nWidth + x]; };
    const auto local = [](const UvRect& r)
    {
        return UvRect{r.x0 - T::kSkinHairX, r.y0 - T::kSkinHairY, r.x1 - T::kSkinHairX,
                      r.y1 - T::kSkinHairY};
    };
    // Head: lit from the front; hair over the crown, longer at the back.
    const UvRect head = local(T::kHead);
    for (int y = head.y0; y <= head.y1; ++y)
    {
        for (int x = head.x0; x <= head.x1; ++x)
        {
            // Quarters run as in QuarterLight. On a strip as wide as the 19-pixel picture, x 0..4
            // is the front, where the face is drawn.
            const int quarter = std::clamp((x - head.x0) * 4 / (head.x1 - head.x0 + 1), 0, 3);
            const double light = quarter == 0 ? 0.8 : quarter == 2 ? 0.45 : 0.55;
            at(x, y) = SkinShade(light - 0.03 * (y - head.y0) / 4.0);
            // Hair reaches down 2 rows in front, 4 at the sides and 9 at the back, counted from
            // the top of the picture.
            const int hairline = quarter == 0 ? 2 : quarter == 2 ? 9 : 4;
            if (y < hairline)
                at(x, y) = HairShade(0.35 + 0.5 * Noise(x, y));
        }
    }
    // The face is set at fixed pixels after the head fill, which would otherwise cover it. These
    // positions do not follow the head's rectangle if the layout moves.
    at(0, 4) = at(1, 4) = at(3, 4) = at(4, 4) = kBrow;
    at(0, 5) = at(3, 5) = kEyeWhite;
    at(1, 5) = at(4, 5) = kPupil;
    // A bright ridge with a dark pixel under it makes the nose.
    at(2, 7) = at(2, 8) = SkinShade(0.95);
    at(2, 9) = kDeepShadow;
    at(1, 11) = at(2, 11) = at(3, 11) = kLips;
    for (int y = 5; y <= 9; ++y) // ears on the sides
        at(7, y) = at(16, y) = SkinShade(0.4);
    const UvRect neck = local(T::kNeck);
    // The top row is much darker, like a shadow cast by the chin.
    for (int y = neck.y0; y <= neck.y1; ++y)
        for (int x = neck.x0; x <= neck.x1; ++x)
            at(x, y) = SkinShade(y == neck.y0 ? 0.15 : 0.4);
    // The comparison counts as 0 or 1, so every fourth column is raised from 0.55 to 0.8.
    for (const UvRect& arm : {local(T::kLeftForearm), local(T::kRightForearm)})
        for (int y = arm.y0; y <= arm.y1; ++y)
            for (int x = arm.x0; x <= arm.x1; ++x)
                at(x, y) = SkinShade(0.55 + 0.25 * ((x - arm.x0) % 4 == 0));
    for (const UvRect& hand : {local(T::kLeftHand), local(T::kRightHand)})
        for (int y = hand.y0; y <= hand.y1; ++y)
            for (int x = hand.x0; x <= hand.x1; ++x)
                at(x, y) = SkinShade(0.7 - 0.08 * (y - hand.y0));
    // Hair of the hair meshes: strands from root to tip.
    const UvRect hair = local(T::kHair);
    // Halving x gives two neighbouring pixels the same noise and so strands two pixels wide. Every
    // fifth diagonal is lighter, and the sum stays within 0.25..0.95.
    for (int y = hair.y0; y <= hair.y1; ++y)
        for (int x = hair.x0; x <= hair.x1; ++x)
            at(x, y) = HairShade(0.25 + 0.55 * Noise(x / 2, y) + 0.15 * ((x + y) % 5 == 0));
    return p;
}

IndexedPicture ShoePicture(bool bLight)
{
    CPaletteCanvas c(T::kShoeWidth, T::kShoeHeight);
    const UvRect shoe = {0, 0, T::kShoeWidth - 1, T::kShoeHeight - 1};
    const uint32_t body = bLight ? 0xE4E4E0 : 0x262626;
    // The extra light on the top row can pass full brightness: 0xE4 times 1.2 is 273.6, which
    // Scale holds at 255.
    for (int y = 0; y < T::kShoeHeight; ++y)
        for (int x = 0; x < T::kShoeWidth; ++x)
            c.Put(x, y, Scale(body, QuarterLight(shoe, x) + (y == 0 ? 0.2 : 0)));
    for (int x : {6, 7, 8, 14, 15, 16}) // stripes on the sides
        for (int y = 1; y <= 2; ++y)
            c.Put(x, y, bLight ? 0x1A2A6A : 0xE8E8E8);
    // Only x is shifted, because the boots start at the top row of the player texture. The sole is
    // painted last and covers whatever lies under it.
    const UvRect sole = {T::kSole.x0 - T::kShoeX, T::kSole.y0, T::kSole.x1 - T::kShoeX,
                         T::kSole.y1};
    for (int y = sole.y0; y <= sole.y1; ++y)
        for (int x = sole.x0; x <= sole.x1; ++x)
            c.Put(x, y, 0x8A8A80);
    return c.Finish();
}

// A colour number out of range takes the nearest ramp. The order of the table is kept, so the
// result can be copied straight into the palette.
std::vector<uint16_t> HairRamp(int hairColour)
{
    std::vector<uint16_t> ramp;
    for (uint32_t c : kHairColourTable[std::clamp(hairColour, 0, kHairColourRamps - 1)])
        ramp.push_back(To565(c));
    return ramp;
}

// Kit and side column fill the square exactly: 45 + 19 columns, and 6 + 58 rows for boots and
// skin, so no pixel keeps the initial 0.
std::vector<uint16_t> ComposePlayerTexture(const IndexedPicture& kit, int tone, int hairColour)
{
    std::vector<uint16_t> out(size_t(T::kSize) * T::kSize, 0);
    const auto blit =
        [&out](const IndexedPicture& p, const std::vector<uint16_t>& palette, int left, int top)
    {
        // Does not clip, so picture and offset together must fit into the texture.
        for (int y = 0; y < p.nHeight; ++y)
            for (int x = 0; x < p.nWidth; ++x)
                out[size_t(top + y) * T::kSize + left + x] =
                    palette[p.indices[size_t(y) * p.nWidth + x]];
    };
    blit(kit, kit.palette, 0, 0);
    const IndexedPicture shoe = ShoePicture(false);
    blit(shoe, shoe.palette, T::kShoeX, T::kShoeY);
    const IndexedPicture skin = SkinHairPicture(tone);
    // Works on a copy of the palette: the ramp replaces entries 6..16 only, and brows, lips and
    // skin keep the tone's colours.
    std::vector<uint16_t> palette = skin.palette;
    if (hairColour >= 0)
    {
        const std::vector<uint16_t> ramp = HairRamp(hairColour);
        std::copy(ramp.begin(), ramp.end(), palette.begin() + kHairFirst);
    }
    blit(skin, palette, T::kSkinHairX, T::kSkinHairY);
    return out;
}

Bytes ToGtx(const IndexedPicture& p)
{
    return WriteGtxPaletted(p.nWidth, p.nHeight, {p.palette}, p.indices);
}

namespace
{
// Stops with false at the first source or file that fails.
bool BuildPlayerPictures(CDataSet& data)
{
    DatabaseSources sources;
    if (!LoadDatabaseSources(sources))
        return false;
    for (const TeamSource& t : sources.teams)
    {
        for (int letter = 0; letter < kKitLetters; ++letter)
        {
            char name[64];
            // File numbers start at 1, so nId 0 with letter 2 becomes Texture_001_C.gtx.
            std::snprintf(name, sizeof name, "Texture/Texture_%03d_%c.gtx", t.nId + 1,
                          'A' + letter);
            if (!data.AddFile(name, ToGtx(KitPicture(TeamKit(sources, t, letter)))))
                return false;
        }
    }
    for (int letter = 0; letter < kKitLetters; ++letter)
    {
        const std::string name = std::string("Texture/Texture_gk_") + char('A' + letter) + ".gtx";
        if (!data.AddFile(name, ToGtx(KitPicture(KeeperKit(letter)))))
            return false;
    }
    for (int tone = 0; tone < kSkinTones; ++tone)
    {
        const std::string name = "Texture/Texture_SkinHair" + std::to_string(tone + 1) + ".gtx";
        if (!data.AddFile(name, ToGtx(SkinHairPicture(tone))))
            return false;
    }
    // Near-white cloth with grey trim, belonging to no team.
    const KitColours neutral = {0xE8E8E8, 0xE8E8E8, 0xE8E8E8, 0x9A9A9A, 0};
    // The chain stops at the first failure. Both composed textures use skin tone 0 and differ in
    // kit and hair colour.
    return data.AddFile("Texture/Texture_Shoe1.gtx", ToGtx(ShoePicture(false))) &&
           data.AddFile("Texture/Texture_Shoe2.gtx", ToGtx(ShoePicture(true))) &&
           data.AddFile("Referee.gtx",
                        WriteGtx16(T::kSize, T::kSize, 0x8363,
                                   ComposePlayerTexture(KitPicture(RefereeKit()), 0, 0))) &&
           data.AddFile("Player.gtx", WriteGtx16(T::kSize, T::kSize, 0x8363,
                                                 ComposePlayerTexture(KitPicture(neutral), 0, 1)));
}
} // namespace

DATABUILD_STEP(300, "player pictures", BuildPlayerPictures);
