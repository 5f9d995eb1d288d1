// The colours of the nine stadiums and the pictures of their two atlases: crowds in rows,
// terraces, seats, the stands' front bands and the material patches in atlas A; lattice,
// lamp banks, the video screen, trusses, railings, trees and mast steel in atlas B. Each
// surface is painted in the shades its faces take (see StadiumShape), in the light of the
// day, of an overcast sky or of the floodlights at night.
#include "databuild/StadiumArt.h"

#include "databuild/GtxWriter.h"
#include "databuild/KeyedPalette.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
// Takes channels of 0 to 255 and gives the 0 to 1 floats that the painting works in, so C(128,
// 128, 128) is about 0.5 in each channel.
constexpr Rgb C(int r, int g, int b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}

// The row number is the stadium number, and the values fill StadiumLook by position. A member
// added or moved in the struct therefore has to be added or moved in every row, or later colours
// land on the wrong surfaces without a compile error. A missing row would not be reported either;
// the last entry would just keep its default values.
const StadiumLook kLooks[kStadiumCount] = {
    // 0: red and white seats, light roofs
    {C(196, 32, 40),
     C(236, 236, 236),
     C(178, 174, 166),
     C(214, 216, 220),
     C(70, 72, 78),
     C(150, 154, 160),
     C(120, 118, 122),
     C(64, 88, 62),
     C(70, 130, 60),
     C(70, 96, 130),
     C(200, 30, 36),
     C(48, 50, 58),
     C(200, 30, 36),
     C(170, 174, 180),
     {C(200, 30, 36), C(230, 230, 230), C(200, 30, 36)},
     0.86},
    // 1: blue seats, white roofs
    {C(30, 70, 170),
     C(220, 224, 230),
     C(182, 180, 172),
     C(232, 234, 236),
     C(80, 86, 98),
     C(190, 192, 198),
     C(150, 156, 166),
     C(70, 92, 70),
     C(70, 128, 62),
     C(60, 100, 150),
     C(236, 238, 240),
     C(24, 36, 80),
     C(220, 224, 230),
     C(210, 212, 216),
     {C(30, 70, 170), C(240, 240, 240), C(30, 70, 170)},
     0.9},
    // 2: an old ground: green seats, brick, dark corrugated roofs
    {C(40, 110, 60),
     C(200, 190, 140),
     C(150, 146, 136),
     C(96, 108, 100),
     C(52, 50, 46),
     C(60, 84, 66),
     C(140, 70, 52),
     C(80, 86, 70),
     C(84, 132, 64),
     C(90, 100, 110),
     C(120, 30, 40),
     C(110, 34, 40),
     C(220, 200, 150),
     C(70, 90, 76),
     {C(120, 30, 40), C(230, 200, 60)},
     0.55},
    // 3: red seats, dark roofs, brick
    {C(180, 24, 30),
     C(250, 250, 250),
     C(160, 156, 150),
     C(110, 114, 120),
     C(56, 56, 60),
     C(90, 94, 100),
     C(150, 76, 58),
     C(76, 84, 72),
     C(80, 130, 60),
     C(80, 96, 120),
     C(30, 60, 140),
     C(236, 236, 236),
     C(30, 60, 140),
     C(120, 124, 130),
     {C(180, 24, 30), C(250, 250, 250), C(30, 30, 30)},
     0.82},
    // 4: blue and yellow seats, light concrete
    {C(36, 80, 180),
     C(240, 200, 30),
     C(196, 192, 182),
     C(190, 194, 200),
     C(74, 78, 88),
     C(140, 144, 150),
     C(180, 176, 168),
     C(70, 96, 66),
     C(74, 130, 60),
     C(80, 110, 150),
     C(240, 200, 30),
     C(30, 60, 140),
     C(240, 200, 30),
     C(200, 200, 204),
     {C(240, 200, 30), C(36, 80, 180)},
     0.88},
    // 5: an orange bowl
    {C(230, 110, 30),
     C(250, 250, 250),
     C(200, 196, 188),
     C(200, 200, 200),
     C(80, 80, 80),
     C(150, 150, 150),
     C(186, 182, 176),
     C(44, 96, 56),
     C(74, 130, 60),
     C(80, 110, 140),
     C(230, 110, 30),
     C(60, 60, 64),
     C(230, 110, 30),
     C(190, 190, 194),
     {C(230, 110, 30), C(250, 250, 250), C(20, 20, 20)},
     0.92},
    // 6: an arena in black, grey and white
    {C(50, 52, 58),
     C(220, 220, 224),
     C(170, 170, 174),
     C(236, 238, 240),
     C(60, 62, 70),
     C(120, 124, 132),
     C(90, 94, 104),
     C(60, 80, 64),
     C(70, 124, 60),
     C(50, 80, 120),
     C(20, 20, 24),
     C(24, 24, 28),
     C(230, 230, 236),
     C(200, 204, 210),
     {C(20, 20, 24), C(240, 240, 240)},
     0.9},
    // 7: claret and sky blue
    {C(120, 24, 50),
     C(120, 180, 230),
     C(176, 172, 164),
     C(150, 154, 160),
     C(62, 60, 66),
     C(120, 124, 132),
     C(130, 80, 70),
     C(72, 90, 70),
     C(76, 128, 62),
     C(80, 100, 130),
     C(120, 180, 230),
     C(110, 20, 46),
     C(120, 180, 230),
     C(150, 152, 158),
     {C(120, 24, 50), C(120, 180, 230)},
     0.84},
    // 8: a country ground: wooden benches, green roofs
    {C(130, 90, 50),
     C(170, 130, 80),
     C(150, 146, 136),
     C(60, 110, 70),
     C(40, 60, 44),
     C(70, 80, 74),
     C(170, 160, 140),
     C(82, 110, 60),
     C(86, 140, 64),
     C(90, 110, 110),
     C(40, 90, 50),
     C(40, 90, 50),
     C(240, 240, 230),
     C(110, 114, 116),
     {C(40, 90, 50), C(240, 240, 230)},
     0.5},
};

// Colours any crowd wears.
const Rgb kCommonShirts[] = {C(236, 236, 236), C(30, 30, 34),   C(120, 124, 130), C(40, 60, 130),
                             C(190, 40, 40),   C(230, 200, 60), C(50, 120, 60),   C(200, 120, 60),
                             C(90, 60, 110),   C(170, 190, 210)};
// PaintCrowd draws an index below 6 for this list, so the length and that number must change
// together.
const Rgb kSkins[] = {C(232, 190, 160), C(200, 150, 110), C(140, 96, 64),
                      C(90, 60, 40),    C(60, 44, 34),    C(220, 180, 120)}; // the last: a hat

// Shade factors of four-shade and two-shade surfaces.
constexpr double kShades4[3][4] = {
    {1.0, 0.84, 0.68, 0.5}, {0.95, 0.8, 0.66, 0.5}, {0.8, 0.66, 0.5, 0.34}};
// Both tables are indexed by variant first and shade second, so the rows must follow the values of
// StadiumVariant. Shade 0 is the brightest; FaceShade hands out the same shade numbers when the
// mesh is built.
constexpr double kShades2[3][2] = {{1.0, 0.72}, {0.92, 0.74}, {0.86, 0.56}};

// Picks the table by the surface's shade count: with v = 1 and shade 1 a crowd takes 0.74 and a
// wall 0.8. One-shade surfaces read column 0 of the four-shade table, but those are the lamps and
// the screen, which are painted as emissive and ignore the factor.
double Factor(StadiumSurface s, int shade, StadiumVariant v)
{
    return SurfaceShades(s) == 2 ? kShades2[v][shade] : kShades4[v][shade];
}

// Brightening steps such as the 1.4 on the roof's underside or the noise can push a channel past
// 1, so colours are brought back into range before they are stored.
Rgb Clamp(const Rgb& c)
{
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f)};
}

// Paints every texel of a surface's rectangle for one shade: fn(x, y) gives the colour
// in full light at the texel (x, y) of the rectangle, or nothing (transparent).
using TexelFn = std::function<bool(int x, int y, Rgb& colour)>;

// Paints the same picture once for each shade, changing only the light. fn is called again for
// every shade, so it must give the same answer for the same texel; a picture built from random
// draws has to be made beforehand, as PaintCrowd does.
void PaintSurface(CPictureCanvas& canvas, StadiumSurface s, StadiumVariant v, bool emissive,
                  const TexelFn& fn)
{
    for (int shade = 0; shade < SurfaceShades(s); ++shade)
    {
        const AtlasRect r = SurfaceRect(s, shade);
        const double k = Factor(s, shade, v);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
            {
                Rgb c;
                // A texel that fn declines keeps whatever the canvas already holds there.
                if (!fn(x, y, c))
                    continue;
                // Emissive surfaces skip both the variant's tint and the shade factor, so all
                // their shades come out alike.
                canvas.Blend(r.x + x, r.y + y, emissive ? Clamp(c) : InLight(c, v, k), 1.0f);
            }
    }
}

// Noise of 0 to 1 becomes a factor of 1 - amount to 1 + amount, so an amount of 0.12 gives 0.88 to
// 1.12. The period should match the size of the picture, or a seam shows where it repeats.
Rgb Noisy(const Rgb& c, double x, double y, int period, uint32_t seed, double amount)
{
    return Scale(c, 1.0 + amount * (TiledNoise(x, y, period, seed) - 0.5) * 2);
}

// Rows of people four texels high: the riser's shadow, heads, shirts; seats between.
void PaintCrowd(CPictureCanvas& canvas, StadiumSurface s, const StadiumLook& look, StadiumVariant v,
                uint32_t seed)
{
    // The picture is composed once in full light at the size of shade 0 and then copied into both
    // shades, so the same people sit in the bright and the shaded version.
    const AtlasRect r = SurfaceRect(s, 0);
    const bool terrace = s == SURF_TERRACE;
    // The chance that a place is taken: nearly empty for the plain seats, packed on the terrace,
    // and set by the stadium for the ordinary crowd.
    const double fill = s == SURF_SEATS ? 0.14 : terrace ? 0.97 : look.crowdFill;
    std::vector<Rgb> texels(size_t(r.w) * r.h);
    // The callers' seeds depend on the surface and the stadium but not on the variant, so day and
    // night show the same crowd. Adding or reordering a draw below changes everyone painted after
    // it.
    CArtRand rand(seed);
    std::vector<Rgb> shirts(std::begin(kCommonShirts), std::end(kCommonShirts));
    // The club's colours go in three times to outweigh the ten common ones: with three club shirts
    // the list has 19 entries, 9 of them the club's.
    for (int k = 0; k < 3; ++k)
        shirts.insert(shirts.end(), look.shirts.begin(), look.shirts.end());
    for (int row = 0; row < r.h / 4; ++row)
    {
        const int y0 = row * 4;
        for (int x = 0; x < r.w; ++x)
        {
            // Seats, with the second colour in a diagonal band.
            const bool alt = ((x / 6 + row) % 9) < 2;
            // Two blocks in nine take the second colour, each block six texels wide. The row
            // number shifts the count, so row 0 has the band at x 0 to 11 and each further row
            // moves it six texels to the left. Terraces have no seats and show bare concrete.
            const Rgb seat = terrace ? look.concrete : (alt ? look.seatAlt : look.seat);
            // The first of the row's four lines is the dark riser, and the loop after it fills the
            // other three, the upper one slightly darker. People are painted over this afterwards,
            // so gaps in the crowd show seats.
            texels[size_t(y0) * r.w + x] = Scale(look.concrete, terrace ? 0.62 : 0.42);
            for (int k = 1; k < 4; ++k)
                texels[size_t(y0 + k) * r.w + x] = Scale(seat, k == 1 ? 0.8 : 1.0);
            // Every fourth row, that is rows 3, 7, 11 and 15, has its riser line replaced by
            // steel.
            if (terrace && row % 4 == 3)
                texels[size_t(y0) * r.w + x] = look.steel; // a crush barrier
        }
        // Each person is two texels wide, and the step of two or sometimes three leaves uneven
        // gaps. Stopping before the last column keeps the writes to x + 1 inside the row; without
        // that they would spill into the next line.
        for (int x = rand.Below(3); x < r.w - 1; x += 2 + (rand.Unit() < 0.3 ? 1 : 0))
        {
            if (rand.Unit() > fill)
                continue;
            const Rgb shirt = shirts[rand.Below(int(shirts.size()))];
            const Rgb head = kSkins[rand.Below(6)];
            // Standing people reach up over the riser line and hide it, with one line of head and
            // three of shirt. Seated ones start a line lower, so the shadow stays visible between
            // rows.
            const int top = terrace ? y0 : y0 + 1;
            texels[size_t(top) * r.w + x] = head;
            // Half the heads are two texels wide and the rest one, which breaks up the regular
            // pattern.
            if (rand.Unit() < 0.5)
                texels[size_t(top) * r.w + x + 1] = Scale(head, 0.85);
            // The right half of the shirt is darker, giving a little roundness and parting
            // neighbours who stand without a gap.
            for (int k = top + 1; k < y0 + 4; ++k)
            {
                texels[size_t(k) * r.w + x] = shirt;
                texels[size_t(k) * r.w + x + 1] = Scale(shirt, 0.82);
            }
        }
    }
    PaintSurface(canvas, s, v, false,
                 [&](int x, int y, Rgb& c)
                 {
                     c = texels[size_t(y) * r.w + x];
                     return true;
                 });
}

// The stand's front: a light coping, the band with its stripe and small sponsor panels.
void PaintFascia(CPictureCanvas& canvas, const StadiumLook& look, StadiumVariant v)
{
    PaintSurface(canvas, SURF_FASCIA, v, false,
                 [&](int x, int y, Rgb& c)
                 {
                     if (y < 3)
                         c = look.concrete;
                     else if (y >= 12 && y < 15)
                         c = look.fasciaStripe;
                     else if (y >= 18 && y < 28 && x % 32 >= 4 && x % 32 < 28)
                         c = (y == 22 || y == 23) && x % 32 >= 8 && x % 32 < 24
                                 ? look.fascia
                                 : Mix(look.fasciaStripe, C(250, 250, 250), 0.6);
                     else if (y >= 29)
                         c = Scale(look.fascia, 0.6);
                     else
                         c = Noisy(look.fascia, x, y, 32, 7, 0.04);
                     return true;
                 });
}

void PaintPatches(CPictureCanvas& canvas, const StadiumLook& look, StadiumVariant v)
{
    // Plain materials differ only in base colour, seed and strength of noise. The noise period of
    // 16 is the size of a patch, so a patch joins up with its own copy.
    const auto solid = [&](StadiumSurface s, const Rgb& base, uint32_t seed, double amount)
    {
        PaintSurface(canvas, s, v, false,
                     [&](int x, int y, Rgb& c)
                     {
                         c = Noisy(base, x, y, 16, seed, amount);
                         return true;
                     });
    };
    solid(SURF_CONCRETE, look.concrete, 1, 0.05);
    solid(SURF_STEEL, look.steel, 2, 0.03);
    solid(SURF_ACCENT, look.accent, 3, 0.02);
    solid(SURF_DARK, C(22, 22, 26), 4, 0.02);
    solid(SURF_TRACK, look.track, 5, 0.06);
    solid(SURF_BANK, look.bank, 6, 0.12);
    PaintSurface(canvas, SURF_ROOF_TOP, v, false,
                 [&](int x, int, Rgb& c)
                 {
                     // The rib spacing of 4 divides the patch size of 16, as do the steps of 4 and
                     // 8 in the patterns below, so these lines stay regular when patches are laid
                     // side by side.
                     c = Scale(look.roofTop, x % 4 == 0 ? 0.86 : 1.0);
                     return true;
                 });
    PaintSurface(canvas, SURF_ROOF_UNDER, v, false,
                 [&](int, int y, Rgb& c)
                 {
                     c = Scale(look.roofUnder, y % 8 == 0 ? 1.4 : 1.0);
                     return true;
                 });
    PaintSurface(canvas, SURF_WALL, v, false,
                 [&](int x, int y, Rgb& c)
                 {
                     const bool joint = y % 4 == 0 || (x + (y / 4) * 4) % 8 == 0;
                     c = Scale(look.wall, joint ? 0.8 : 1.0);
                     return true;
                 });
    PaintSurface(canvas, SURF_STAIRS, v, false,
                 [&](int, int y, Rgb& c)
                 {
                     c = Scale(look.concrete, y % 4 == 0 ? 0.7 : 1.0);
                     return true;
                 });
    // Lit from inside at night.
    const bool night = v == VARIANT_NIGHT;
    // Emissive at night only, so every shade glows equally then, while by day the panes are shaded
    // like the other materials.
    PaintSurface(canvas, SURF_GLASS, v, night,
                 [&](int x, int y, Rgb& c)
                 {
                     const bool frame = x % 8 == 0 || y % 8 == 0;
                     c = frame ? (night ? C(40, 40, 44) : look.steel)
                               : (night ? C(250, 220, 150)
                                        : Mix(look.glass, C(200, 220, 240), y / 32.0));
                     return true;
                 });
    PaintSurface(canvas, SURF_LIGHT_STRIP, v, night,
                 [&](int x, int y, Rgb& c)
                 {
                     const bool lamp = x % 4 != 0 && y > 3 && y < 12;
                     c = night ? (lamp ? C(255, 255, 240) : C(150, 150, 160))
                               : (lamp ? C(230, 232, 236) : look.accent);
                     return true;
                 });
}
} // namespace

// A t of 0 gives a and 1 gives b. It is not limited here, so a t outside that range goes beyond
// the two colours.
Rgb Mix(const Rgb& a, const Rgb& b, double t)
{
    const float u = float(t);
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u};
}

// The result is clamped, so factors above 1 may be passed; very bright colours then lose some of
// their hue.
Rgb Scale(const Rgb& c, double k)
{
    return Clamp({float(c.r * k), float(c.g * k), float(c.b * k)});
}

// Turns a full-light colour into the one stored for a variant, with factor as the face's shade.
// Any variant other than day and dark is treated as night.
Rgb InLight(const Rgb& c, StadiumVariant variant, double factor)
{
    // The weights add up to 1, so a neutral grey keeps its value when mixed toward this.
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    switch (variant)
    {
    case VARIANT_DAY:
        return Scale(c, factor);
    case VARIANT_DARK:
    {
        // Washes out the colour, leans it toward a bluish grey and then dims it. White at a factor
        // of 0.95 ends with red near 0.72 and blue near 0.73.
        const Rgb dull = Mix(c, {grey, grey, grey}, 0.35);
        return Scale(Mix(dull, C(150, 160, 178), 0.12), factor * 0.8);
    }
    default:
    {
        // Keeps more colour than the overcast case but shifts it to blue: white at a factor of 0.8
        // becomes about 0.69, 0.74 and 0.86.
        const Rgb cool = Mix(c, {grey, grey, grey}, 0.2);
        return Clamp({float(cool.r * factor * 0.86), float(cool.g * factor * 0.92),
                      float(cool.b * factor * 1.08)});
    }
    }
}

// Value noise of 0 to 1 that repeats after period texels in both directions, summed from up to
// three grids of shrinking cells. The period must be positive, and the cell sizes should divide it
// for the repeat to be exact, as they do for 16 and 32.
double TiledNoise(double x, double y, int period, uint32_t seed)
{
    const auto lattice = [period, seed](int i, int j)
    {
        // The remainder of a negative number is negative in C++, so the period is added and taken
        // off again: with a period of 16, -1 becomes 15.
        i = ((i % period) + period) % period;
        j = ((j % period) + period) % period;
        // The products are meant to overflow; unsigned arithmetic wraps, so the hash is the same
        // on every machine.
        uint32_t h = uint32_t(i) * 374761393u + uint32_t(j) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
    };
    double total = 0, weight = 0;
    // A period of 16 gives cells of 4, 2 and 1, and one of 32 gives 8, 4 and 2. With a short
    // period the halving reaches 0 and the loop ends early.
    for (int octave = 0, cell = std::max(1, period / 4); octave < 3 && cell >= 1;
         ++octave, cell /= 2)
    {
        const double fx = x / cell, fy = y / cell;
        const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
        const double tx = fx - ix, ty = fy - iy;
        // Eases the position within a cell so that the slope is zero at the grid points and the
        // cells do not show as creases; 0.25 becomes about 0.16 and 0.5 stays 0.5.
        const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
        const int p = period / cell;
        // Wraps the cell number before it is hashed, so the right neighbour of the last cell is
        // the first: with a period of 16 and cells of 4, cell 4 reads cell 0.
        const auto at = [&](int i, int j)
        { return lattice(((i % p) + p) % p * cell, ((j % p) + p) % p * cell); };
        const double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
        // Each finer grid counts half as much as the one before. Dividing by the summed weights at
        // the end keeps the result within 0 to 1, however many grids ran.
        const double w = 1.0 / (1 << octave);
        total += w * (a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy);
        weight += w;
    }
    return weight > 0 ? total / weight : 0.5;
}

// A number outside the table takes the nearest entry, so -1 gives stadium 0. The reference is to
// static data and stays valid for the whole run.
const StadiumLook& GetStadiumLook(int stadium)
{
    return kLooks[std::clamp(stadium, 0, kStadiumCount - 1)];
}

Bytes PaintStadiumAtlasA(int stadium, StadiumVariant variant)
{
    const StadiumLook& look = GetStadiumLook(stadium);
    // The pictures lie in separate rectangles given by SurfaceRect, so the painting calls do not
    // depend on each other's order. What none of them covers stays mid grey.
    CPictureCanvas canvas(kAtlasSize, kAtlasSize, C(128, 128, 128));
    PaintCrowd(canvas, SURF_CROWD, look, variant, 100 + stadium);
    PaintCrowd(canvas, SURF_TERRACE, look, variant, 200 + stadium);
    PaintCrowd(canvas, SURF_SEATS, look, variant, 300 + stadium);
    PaintFascia(canvas, look, variant);
    PaintPatches(canvas, look, variant);
    const std::vector<uint16_t> pixels = canvas.ToRgb565();
    // Every painter of this atlas fills its rectangles completely, so the second plane, with one
    // entry for each pixel, is zero throughout.
    return WriteKeyedGtx(kAtlasSize, kAtlasSize, pixels, std::vector<uint8_t>(pixels.size(), 0));
}

namespace
{
// A line of texels a .. b of the given width into the mask.
void MaskLine(std::vector<uint8_t>& mask, int w, int h, double x0, double y0, double x1, double y1,
              double width)
{
    // Tests every texel of the mask, so the ends of a line may lie on or outside the border.
    // Texels are only ever set, which lets later lines be laid over earlier ones.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const double px = x + 0.5, py = y + 0.5;
            const double dx = x1 - x0, dy = y1 - y0;
            // The nearest point of the line to the texel's centre, limited to the two ends, which
            // makes them round. The ends must differ, because the squared length is the divisor.
            const double t =
                std::clamp(((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            // A vertical line at x = 2 with width 5 covers the centres from 0.5 to 4.5, which is
            // columns 0 to 4.
            if (std::hypot(px - x0 - t * dx, py - y0 - t * dy) <= width / 2)
                mask[size_t(y) * w + x] = 1;
        }
}

// Four bits for each channel, red on top and alpha at the bottom: C(80, 60, 40) drawn opaque
// becomes 0x542F.
uint16_t To4444(const Rgb& c, bool opaque)
{
    const auto q = [](float v) { return uint16_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 15)); };
    return uint16_t(q(c.r) << 12 | q(c.g) << 8 | q(c.b) << 4 | (opaque ? 15 : 0));
}
} // namespace

Bytes PaintStadiumAtlasB(int stadium, StadiumVariant variant)
{
    const StadiumLook& look = GetStadiumLook(stadium);
    // Zero has no alpha, so everything not painted below is transparent.
    std::vector<uint16_t> pixels(size_t(kAtlasSize) * kAtlasSize, 0);
    const bool night = variant == VARIANT_NIGHT;
    // Paints a surface from a cut-out mask (1 drawn) and a colour function.
    const auto paint = [&](StadiumSurface s, bool emissive, const std::vector<uint8_t>* mask,
                           const std::function<Rgb(int, int)>& colour)
    {
        for (int shade = 0; shade < SurfaceShades(s); ++shade)
        {
            const AtlasRect r = SurfaceRect(s, shade);
            const double k = Factor(s, shade, variant);
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x)
                {
                    // The mask has the size of one shade's rectangle and is reused for each shade.
                    // Any value but 0 is drawn, and without a mask the whole rectangle is filled.
                    if (mask && !(*mask)[size_t(y) * r.w + x])
                        continue;
                    const Rgb c = colour(x, y);
                    pixels[size_t(r.y + y) * kAtlasSize + r.x + x] =
                        To4444(emissive ? Clamp(c) : InLight(c, variant, k), true);
                }
        }
    };
    // Lattice: the two edges, bars and crossed braces of two bays.
    {
        const AtlasRect r = SurfaceRect(SURF_LATTICE, 0);
        std::vector<uint8_t> mask(size_t(r.w) * r.h, 0);
        MaskLine(mask, r.w, r.h, 2, 0, 2, r.h, 5);
        MaskLine(mask, r.w, r.h, r.w - 2, 0, r.w - 2, r.h, 5);
        for (int bay = 0; bay < 2; ++bay)
        {
            // Each bay is half the picture, 64 of 128 lines, and has a bar only at its top. When
            // the picture is stacked, the next copy's bar closes the lower bay.
            const double y0 = bay * r.h / 2.0, y1 = y0 + r.h / 2.0;
            MaskLine(mask, r.w, r.h, 0, y0 + 1.5, r.w, y0 + 1.5, 3);
            MaskLine(mask, r.w, r.h, 3, y0, r.w - 3, y1, 2.5);
            MaskLine(mask, r.w, r.h, r.w - 3, y0, 3, y1, 2.5);
        }
        paint(SURF_LATTICE, false, &mask,
              [&](int x, int y) { return Noisy(look.mast, x, y, 16, 9, 0.05); });
    }
    // Lamp bank: a frame holding two rows of four lamps.
    paint(SURF_LAMPS, true, nullptr,
          [&](int x, int y)
          {
              // Distance from the middle of a 16 x 16 cell; the 64 x 32 picture holds eight of
              // them. The lamps are emissive, so the variant's light is not applied and both looks
              // are chosen here.
              const double cx = (x % 16) - 7.5, cy = (y % 16) - 7.5;
              const double d = std::hypot(cx, cy);
              const Rgb frame = night ? C(60, 62, 70) : Scale(look.mast, 0.7);
              if (d > 6.5)
                  return frame;
              if (night)
                  return d < 4 ? C(255, 255, 246) : C(255, 236, 170);
              // By day the glass darkens toward its edge at 5.2, followed by a dark rim up to the
              // frame at 6.5.
              return d < 5.2 ? Mix(C(236, 238, 232), C(170, 176, 184), d / 5.2) : C(70, 72, 78);
          });
    // Video screen: a dark panel showing the score.
    {
        const AtlasRect r = SurfaceRect(SURF_SCREEN, 0);
        // The screen is composed on a canvas of its own in local coordinates and then read back
        // texel by texel, since text and gradients need a canvas and this atlas is a plain pixel
        // array.
        CPictureCanvas screen(r.w, r.h, C(10, 12, 18));
        screen.Gradient(4, 4, r.w - 8, r.h - 8, night ? C(30, 60, 150) : C(20, 40, 110),
                        night ? C(10, 20, 70) : C(8, 16, 50));
        screen.FillRect(10, 10, r.w - 20, 8, look.accent);
        screen.TextCentred("0 - 0", "DejaVuSans-Bold.ttf", 26, r.w / 2, r.h - 14,
                           night ? C(255, 250, 230) : C(230, 230, 220));
        // The screen bypasses InLight, so outside the night variant it is dimmed here instead.
        paint(SURF_SCREEN, true, nullptr,
              [&](int x, int y) { return night ? screen.At(x, y) : Scale(screen.At(x, y), 0.85); });
    }
    // Truss: chords, uprights and diagonals.
    {
        const AtlasRect r = SurfaceRect(SURF_TRUSS, 0);
        std::vector<uint8_t> mask(size_t(r.w) * r.h, 0);
        MaskLine(mask, r.w, r.h, 0, 2, r.w, 2, 4);
        MaskLine(mask, r.w, r.h, 0, r.h - 2, r.w, r.h - 2, 4);
        // Nine uprights bound eight fields of 16 texels. The first and last lie on the picture's
        // edges and show half their width, so two copies side by side form one full upright.
        // Diagonals belong to the fields and stop one earlier.
        for (int k = 0; k <= 8; ++k)
        {
            MaskLine(mask, r.w, r.h, k * 16, 0, k * 16, r.h, 2.5);
            if (k < 8)
                MaskLine(mask, r.w, r.h, k * 16, 2, k * 16 + 16, r.h - 2, 2);
        }
        paint(SURF_TRUSS, false, &mask, [&](int, int) { return look.steel; });
    }
    // Railing: a top rail, posts and thin uprights.
    {
        const AtlasRect r = SurfaceRect(SURF_RAIL, 0);
        std::vector<uint8_t> mask(size_t(r.w) * r.h, 0);
        MaskLine(mask, r.w, r.h, 0, 1.5, r.w, 1.5, 3);
        // The half texel puts a thin upright on the centre of its column, so a width of 1 fills
        // just that column. Every 32 texels a thicker post takes its place.
        for (int x = 0; x < r.w; x += 4)
            MaskLine(mask, r.w, r.h, x + 0.5, 0, x + 0.5, r.h, x % 32 == 0 ? 3 : 1);
        paint(SURF_RAIL, false, &mask, [&](int, int) { return look.steel; });
    }
    // Trees: a trunk under a rounded crown of leaves.
    {
        const AtlasRect r = SurfaceRect(SURF_TREE, 0);
        std::vector<uint8_t> mask(size_t(r.w) * r.h, 0);
        MaskLine(mask, r.w, r.h, 32, r.h, 32, 36, 5);
        CArtRand rand(40 + stadium);
        for (int k = 0; k < 70; ++k)
        {
            // The square root spreads the discs evenly over the circle; without it they would
            // crowd at the middle. With a reach of 20 and radii below 9 the crown keeps clear of
            // the picture's left and right edges.
            const double a = rand.Unit() * 6.2832, d = std::sqrt(rand.Unit()) * 20;
            const double cx = 32 + std::cos(a) * d, cy = 26 + std::sin(a) * d * 0.9;
            const double rr = 4 + rand.Unit() * 5;
            // Leaves are marked 2 and overwrite the trunk's 1, so the crown hangs in front of the
            // trunk and the colour function can tell them apart.
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x)
                    if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) < rr)
                        mask[size_t(y) * r.w + x] = 2;
        }
        paint(SURF_TREE, false, &mask,
              [&](int x, int y)
              {
                  if (mask[size_t(y) * r.w + x] == 1)
                      return C(80, 60, 40);
                  // Leaves darken downward, and the strong noise of a quarter either way breaks
                  // the crown into clumps.
                  return Noisy(Mix(C(50, 100, 46), C(30, 70, 34), y / 64.0), x, y, 16, 11, 0.25);
              });
    }
    // The mast needs no cut-out, and its four shades let round or square steelwork change tone
    // from face to face.
    paint(SURF_MAST, false, nullptr,
          [&](int x, int y) { return Noisy(look.mast, x, y, 16, 12, 0.04); });
    return WriteGtx16(kAtlasSize, kAtlasSize, 0x8033, pixels);
}
