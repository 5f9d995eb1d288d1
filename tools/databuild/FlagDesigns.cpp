/*
 * Paints the flag of a team on a new canvas, choosing the design by team id. Ids 0 to 76 and 77 to
 * 85 index two tables of small painting functions, and higher ids that exist in the database get
 * an invented flag. For those, the colours come from the team's kits and the layout from a replay
 * of the pattern choices of the clubs before it. The designs draw through a CFlagPainter in
 * fractions of the flag's width and height, and later shapes cover earlier ones, so the order of
 * calls inside a design is part of the picture.
 */
#include "databuild/FlagDesigns.h"

#include "databuild/FlagPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace FlagColour;

namespace
{
using Design = void (*)(CFlagPainter& p);

// Paints a shield as two nested five-cornered shapes: the larger in the border colour, then a copy
// at 72 % in the field colour round the same centre, so that the uncovered rim is the border. The
// sides run straight down to 0.1 of the size below the centre, then meet in a point. Passing one
// colour twice, as Moldova does, gives a plain silhouette.
void Shield(CFlagPainter& p, float cx, float cy, float size, Rgb field, Rgb border)
{
    // The size counts in flag heights, so the width must be converted to a fraction of the flag's
    // width. A size of 0.46 on a 60 x 40 flag gives w = 0.307, which is 18.4 pixels both ways.
    const float w = size * float(p.GetHeight()) / float(p.GetWidth());
    p.Poly({{cx - w / 2, cy - size / 2},
            {cx + w / 2, cy - size / 2},
            {cx + w / 2, cy + size * 0.1f},
            {cx, cy + size / 2},
            {cx - w / 2, cy + size * 0.1f}},
           border);
    const float s = size * 0.72f, ws = w * 0.72f;
    p.Poly({{cx - ws / 2, cy - s / 2},
            {cx + ws / 2, cy - s / 2},
            {cx + ws / 2, cy + s * 0.1f},
            {cx, cy + s / 2},
            {cx - ws / 2, cy + s * 0.1f}},
           field);
}

// A cross of the northern countries: bars of thickness t centred 3/8 along.
void Nordic(CFlagPainter& p, Rgb field, Rgb cross, float t, Rgb inner = {-1, 0, 0})
{
    p.Fill(field);
    p.Cross(0.375f, t, cross);
    // The default inner colour has a red part of -1, which stands for no second cross. When one is
    // given it takes half the thickness: Norway's white cross of 0.26 gets a navy one of 0.13,
    // leaving 0.065 of white on either side.
    if (inner.r >= 0)
        p.Cross(0.375f, t / 2, inner);
}

// A design's position is its team id, France being 0 and Uzbekistan 76, so inserting or moving an
// entry gives other teams the wrong flag. With the size fixed at 77, a missing entry would leave a
// null pointer at the end. The lambdas capture nothing, which lets them convert to plain function
// pointers.
const Design kNational[77] = {
    [](CFlagPainter& p) {
        p.VBands({1, 1, 1}, {kBlue, kWhite, kRed});
    }, // France
    [](CFlagPainter& p) {
        p.HBands({1, 1, 1}, {kBlack, kRed, kYellow});
    }, // Germany
    [](CFlagPainter& p) {
        p.HBands({1, 1, 1}, {kRed, kWhite, kRed});
    },                  // Austria
    [](CFlagPainter& p) // England
    {
        p.Fill(kWhite);
        p.Cross(0.5f, 0.22f, kRed);
    },
    [](CFlagPainter& p) // Croatia
    {
        p.HBands({1, 1, 1}, {kRed, kWhite, kBlue});
        // Checks of 3 columns by 4 rows, starting with red at the top left. Neighbours compute
        // their common edge from the same expression, so after rounding to pixels they meet
        // without a gap.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j)
                p.Rect(0.42f + 0.053f * float(i), 0.26f + 0.12f * float(j),
                       0.42f + 0.053f * float(i + 1), 0.26f + 0.12f * float(j + 1),
                       (i + j) % 2 ? kWhite : kRed);
    },
    [](CFlagPainter& p) {
        p.VBands({1, 1, 1}, {kGreen, kWhite, kOrange});
    },                  // Ireland
    [](CFlagPainter& p) // Turkey
    {
        p.Fill(kRed);
        // The last colour is the one that bites the crescent out of its disc, so it must equal the
        // background. The star follows because that bite extends to the right and could cover it.
        p.Crescent(0.38f, 0.5f, 0.26f, kWhite, kRed);
        p.Star(0.56f, 0.5f, 0.12f, kWhite);
    },
    [](CFlagPainter& p) // Czech Republic
    {
        p.HBands({1, 1}, {kWhite, kRed});
        p.Poly({{0, 0}, {0.5f, 0.5f}, {0, 1}}, kBlue);
    },
    [](CFlagPainter& p) {
        p.HBands({1, 1, 1}, {kWhite, kBlue, kRed});
    }, // Russia
    [](CFlagPainter& p) {
        p.HBands({1, 1, 1}, {kRed, kWhite, kBlue});
    }, // Netherlands
    [](CFlagPainter& p) {
        p.VBands({1, 1, 1}, {kGreen, kWhite, kRed});
    }, // Italy
    [](CFlagPainter& p) {
        Nordic(p, {0.0f, 0.42f, 0.66f}, kYellow, 0.22f);
    },                  // Sweden
    [](CFlagPainter& p) // Switzerland
    {
        p.Fill(kRed);
        // Both bars are plain fractions of the two sides, so the arms match on a flag twice as
        // wide as high: 0.1 of the width is then 0.2 of the height, and 0.32 is 0.64.
        p.Rect(0.45f, 0.18f, 0.55f, 0.82f, kWhite);
        p.Rect(0.34f, 0.4f, 0.66f, 0.6f, kWhite);
    },
    [](CFlagPainter& p) {
        p.VBands({1, 1, 1}, {kBlack, kYellow, kRed});
    },                  // Belgium
    [](CFlagPainter& p) // Northern Ireland
    {
        p.Fill(kWhite);
        p.Cross(0.5f, 0.2f, kRed);
        p.Star(0.5f, 0.5f, 0.2f, kWhite, 6, 0.6f);
        p.Disc(0.5f, 0.52f, 0.07f, kRed);
    },
    [](CFlagPainter& p) // Spain
    {
        // Weights are relative: 1, 2, 1 puts the edges at 0.25 and 0.75 of the height.
        p.HBands({1, 2, 1}, {kRed, kYellow, kRed});
        p.Rect(0.26f, 0.36f, 0.38f, 0.64f, kRed);
        p.Rect(0.28f, 0.36f, 0.36f, 0.46f, kGold);
    },
    [](CFlagPainter& p) // Scotland
    {
        p.Fill({0.0f, 0.37f, 0.72f});
        p.Saltire(0.2f, kWhite);
    },
    [](CFlagPainter& p) // Portugal
    {
        // Weights 2 and 3 put the seam at 2 / 5 = 0.4 of the width, which is where the discs are
        // centred. They go from large to small, as each covers the middle of the one before.
        p.VBands({2, 3}, {kDarkGreen, kRed});
        p.Disc(0.4f, 0.5f, 0.24f, kYellow);
        p.Disc(0.4f, 0.5f, 0.15f, kRed);
        p.Disc(0.4f, 0.5f, 0.09f, kWhite);
    },
    [](CFlagPainter& p) // Serbia
    {
        p.HBands({1, 1, 1}, {kRed, kBlue, kWhite});
        Shield(p, 0.33f, 0.46f, 0.46f, kRed, kGold);
    },
    [](CFlagPainter& p) {
        p.VBands({1, 1, 1}, {kBlue, kYellow, kRed});
    }, // Romania
    [](CFlagPainter& p) {
        p.HBands({1, 1, 1}, {kWhite, kGreen, kRed});
    }, // Bulgaria
    [](CFlagPainter& p) {
        p.HBands({1, 1, 1}, {kRed, kWhite, kGreen});
    },                  // Hungary
    [](CFlagPainter& p) // Israel
    {
        p.Fill(kWhite);
        p.Rect(0, 0.1f, 1, 0.24f, kBlue);
        p.Rect(0, 0.76f, 1, 0.9f, kBlue);
        p.Poly({{0.5f, 0.3f}, {0.59f, 0.62f}, {0.41f, 0.62f}}, kBlue);
        p.Poly({{0.5f, 0.7f}, {0.59f, 0.38f}, {0.41f, 0.38f}}, kBlue);
        // Empties the middle of the two overlapping triangles, so it has to follow both.
        p.Disc(0.5f, 0.5f, 0.09f, kWhite);
    },
    [](CFlagPainter& p) // Montenegro
    {
        p.Fill(kGold);
        p.Rect(0.05f, 0.08f, 0.95f, 0.92f, kRed);
        p.Poly({{0.38f, 0.32f},
                {0.5f, 0.42f},
                {0.62f, 0.32f},
                {0.58f, 0.6f},
                {0.5f, 0.72f},
                {0.42f, 0.6f}},
               kGold);
    },
    [](CFlagPainter& p) {
        p.HBands({1, 1}, {kWhite, kRed});
    }, // Poland
    [](CFlagPainter& p) {
        Nordic(p, kWhite, {0.0f, 0.2f, 0.55f}, 0.27f);
    },                  // Finland
    [](CFlagPainter& p) // Albania
    {
        p.Fill(kRed);
        p.Poly({{0.28f, 0.25f},
                {0.44f, 0.38f},
                {0.5f, 0.22f},
                {0.56f, 0.38f},
                {0.72f, 0.25f},
                {0.66f, 0.6f},
                {0.56f, 0.62f},
                {0.5f, 0.8f},
                {0.44f, 0.62f},
                {0.34f, 0.6f}},
               kBlack);
    },
    [](CFlagPainter& p) {
        Nordic(p, {0.0f, 0.3f, 0.62f}, kWhite, 0.28f, {0.85f, 0.1f, 0.18f});
    },                  // Iceland
    [](CFlagPainter& p) // Slovakia
    {
        p.HBands({1, 1, 1}, {kWhite, kBlue, kRed});
        Shield(p, 0.34f, 0.5f, 0.56f, kRed, kWhite);
        p.Rect(0.33f, 0.32f, 0.35f, 0.62f, kWhite);
        p.Rect(0.3f, 0.4f, 0.38f, 0.44f, kWhite);
    },
    [](CFlagPainter& p) // Greece
    {
        // Nine stripes with blue on the even ones, so the first and the last are blue.
        p.Stripes(9, {0.05f, 0.37f, 0.69f}, kWhite);
        // The corner field is 5/9 high to end exactly on a stripe edge, and the cross bar from 2/9
        // to 3/9 fills the middle one of those five rows. The upright is centred on 0.185, half of
        // the field's width.
        p.Rect(0, 0, 0.37f, 5.0f / 9.0f, {0.05f, 0.37f, 0.69f});
        p.Rect(0.155f, 0, 0.215f, 5.0f / 9.0f, kWhite);
        p.Rect(0, 2.0f / 9.0f, 0.37f, 3.0f / 9.0f, kWhite);
    },
    [](CFlagPainter& p) // Wales
    {
        p.HBands({1, 1}, {kWhite, kGreen});
        p.Poly({{0.3f, 0.62f},
                {0.36f, 0.4f},
                {0.5f, 0.34f},
                {0.58f, 0.2f},
                {0.7f, 0.24f},
                {0.64f, 0.38f},
                {0.72f, 0.52f},
                {0.62f, 0.72f},
                {0.48f, 0.62f},
                {0.38f, 0.76f}},
               kRed);
    },
    [](CFlagPainter& p) // Malta
    {
        p.VBands({1, 1}, {kWhite, kRed});
        p.Rect(0.07f, 0.1f, 0.2f, 0.32f, kGrey);
        p.Rect(0.12f, 0.1f, 0.15f, 0.32f, kWhite);
        p.Rect(0.07f, 0.19f, 0.2f, 0.23f, kWhite);
    },
    [](CFlagPainter& p) // North Macedonia
    {
        p.Fill(kRed);
        // The rays all start at the centre, so the red disc has to come after them to cut them off
        // there. The smaller yellow disc then leaves a red ring between radius 0.13 and 0.17.
        p.Rays(0.5f, 0.5f, 8, 0.16f, kYellow);
        p.Disc(0.5f, 0.5f, 0.17f, kRed);
        p.Disc(0.5f, 0.5f, 0.13f, kYellow);
    },
    [](CFlagPainter& p) // Bosnia-Herzegovina
    {
        p.Fill({0.0f, 0.14f, 0.55f});
        p.Poly({{0.27f, 0}, {0.77f, 0}, {0.77f, 1}}, kYellow);
        // The stars run parallel to the long side of the triangle: that side moves 0.5 across
        // while it goes down 1, and each star moves 0.1 across and 0.2 down. They go from (0.19,
        // 0.06) to (0.59, 0.86).
        for (int k = 0; k < 5; ++k)
            p.Star(0.19f + 0.1f * float(k), 0.06f + 0.2f * float(k), 0.07f, kWhite);
    },
    [](CFlagPainter& p) {
        p.HBands({1, 1, 1}, {kYellow, kDarkGreen, kRed});
    }, // Lithuania
    [](CFlagPainter& p) {
        p.HBands({1, 1, 1}, {kBlue, kBlack, kWhite});
    }, // Estonia
    [](CFlagPainter& p) {
        p.HBands({1, 1, 1}, {kRed, kWhite, kLightBlue});
    },                  // Luxembourg
    [](CFlagPainter& p) // Cyprus
    {
        p.Fill(kWhite);
        p.Poly({{0.28f, 0.42f},
                {0.44f, 0.34f},
                {0.62f, 0.3f},
                {0.76f, 0.2f},
                {0.7f, 0.34f},
                {0.6f, 0.48f},
                {0.4f, 0.52f}},
               {0.83f, 0.5f, 0.12f});
        p.Line(0.36f, 0.66f, 0.49f, 0.74f, 0.07f, kDarkGreen);
        p.Line(0.64f, 0.66f, 0.51f, 0.74f, 0.07f, kDarkGreen);
    },
    [](CFlagPainter& p) {
        p.HBands({2, 1, 2}, {kMaroon, kWhite, kMaroon});
    }, // Latvia
    [](CFlagPainter& p) {
        Nordic(p, kWhite, {0.0f, 0.4f, 0.75f}, 0.3f, kRed);
    },                  // Faroe Islands
    [](CFlagPainter& p) // Liechtenstein
    {
        p.HBands({1, 1}, {kBlue, kRed});
        p.Poly({{0.17f, 0.34f},
                {0.17f, 0.16f},
                {0.22f, 0.24f},
                {0.27f, 0.12f},
                {0.32f, 0.24f},
                {0.37f, 0.16f},
                {0.37f, 0.34f}},
               kGold);
    },
    [](CFlagPainter& p) {
        p.HBands({1, 1, 1}, {kRed, kBlue, kOrange});
    }, // Armenia
    [](CFlagPainter& p) {
        p.HBands({1, 1}, {kBlue, kYellow});
    },                  // Ukraine
    [](CFlagPainter& p) // Belarus
    {
        p.HBands({2, 1}, {kRed, kGreen});
        p.Rect(0, 0, 0.11f, 1, kWhite);
        // Each diamond is 0.25 high and the step is 0.25 too, so the tip of one touches the next.
        for (int k = 0; k < 4; ++k)
            p.Poly({{0.055f, 0.05f + 0.25f * float(k)},
                    {0.1f, 0.175f + 0.25f * float(k)},
                    {0.055f, 0.3f + 0.25f * float(k)},
                    {0.01f, 0.175f + 0.25f * float(k)}},
                   kRed);
    },
    [](CFlagPainter& p) { Nordic(p, kRed, kWhite, 0.16f); }, // Denmark
    [](CFlagPainter& p)                                      // Moldova
    {
        p.VBands({1, 1, 1}, {kBlue, kYellow, kRed});
        Shield(p, 0.5f, 0.5f, 0.4f, kBrown, kBrown);
    },
    [](CFlagPainter& p) // Slovenia
    {
        p.HBands({1, 1, 1}, {kWhite, kBlue, kRed});
        Shield(p, 0.28f, 0.36f, 0.4f, kBlue, kRed);
        p.Poly({{0.24f, 0.42f}, {0.28f, 0.3f}, {0.32f, 0.42f}}, kWhite);
    },
    [](CFlagPainter& p) // Georgia
    {
        p.Fill(kWhite);
        p.Cross(0.5f, 0.2f, kRed);
        // Only the first element names its type. The list's type is deduced from it and the other
        // braces convert to it, so the std::pair must stay on the first one. The other loops of
        // this form depend on the same thing.
        for (auto [x, y] :
             {std::pair{0.22f, 0.22f}, {0.78f, 0.22f}, {0.22f, 0.78f}, {0.78f, 0.78f}})
        {
            p.Rect(x - 0.03f, y - 0.13f, x + 0.03f, y + 0.13f, kRed);
            p.Rect(x - 0.07f, y - 0.04f, x + 0.07f, y + 0.04f, kRed);
        }
    },
    [](CFlagPainter& p) // Andorra
    {
        // Of 25 parts the yellow takes 9, so the edges fall at 0.32 and 0.68 and the middle band
        // is slightly wider.
        p.VBands({8, 9, 8}, {kBlue, kYellow, kRed});
        Shield(p, 0.5f, 0.5f, 0.42f, kRed, kGold);
    },
    [](CFlagPainter& p) { Nordic(p, kRed, kWhite, 0.26f, kNavy); }, // Norway
    [](CFlagPainter& p)                                             // Azerbaijan
    {
        p.HBands({1, 1, 1}, {{0.0f, 0.6f, 0.85f}, kRed, kGreen});
        // The crescent lies inside the middle band, so its bite is red like that band and not like
        // the ones above and below.
        p.Crescent(0.47f, 0.5f, 0.13f, kWhite, kRed);
        p.Star(0.56f, 0.5f, 0.07f, kWhite, 8);
    },
    [](CFlagPainter& p) // San Marino
    {
        p.HBands({1, 1}, {kWhite, kLightBlue});
        Shield(p, 0.5f, 0.5f, 0.42f, kLightBlue, kGold);
    },
    [](CFlagPainter& p) // Argentina
    {
        p.HBands({1, 1, 1}, {kLightBlue, kWhite, kLightBlue});
        p.Sun(0.5f, 0.5f, 0.08f, kGold, 8);
    },
    [](CFlagPainter& p) // Brazil
    {
        p.Fill({0.0f, 0.6f, 0.23f});
        p.Poly({{0.07f, 0.5f}, {0.5f, 0.08f}, {0.93f, 0.5f}, {0.5f, 0.92f}}, kYellow);
        p.Disc(0.5f, 0.5f, 0.25f, {0.0f, 0.15f, 0.5f});
        p.Line(0.34f, 0.45f, 0.66f, 0.55f, 0.05f, kWhite);
    },
    [](CFlagPainter& p) // Chile
    {
        p.HBands({1, 1}, {kWhite, kRed});
        p.Rect(0, 0, 1.0f / 3.0f, 0.5f, kBlue);
        // The centre of the blue field, which is 1/3 wide and 1/2 high.
        p.Star(1.0f / 6.0f, 0.25f, 0.14f, kWhite);
    },
    [](CFlagPainter& p) {
        p.HBands({2, 1, 1}, {kYellow, kBlue, kRed});
    },                  // Colombia
    [](CFlagPainter& p) // Mexico
    {
        p.VBands({1, 1, 1}, {kDarkGreen, kWhite, kRed});
        p.Disc(0.5f, 0.5f, 0.13f, kBrown);
        p.Line(0.44f, 0.62f, 0.56f, 0.62f, 0.05f, kGreen);
    },
    [](CFlagPainter& p) // Paraguay
    {
        p.HBands({1, 1, 1}, {kRed, kWhite, kBlue});
        p.Disc(0.5f, 0.5f, 0.11f, kGold);
        p.Disc(0.5f, 0.5f, 0.07f, kWhite);
    },
    [](CFlagPainter& p) // United States
    {
        p.Stripes(7, kRed, kWhite);
        // Ends on a stripe edge, covering the first four of the seven stripes; the fifth, just
        // below it, is red. The 4 x 3 dots keep inside it, their centres reaching 0.36 across and
        // 0.46 down.
        p.Rect(0, 0, 0.42f, 4.0f / 7.0f, kNavy);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                p.Disc(0.06f + 0.1f * float(i), 0.1f + 0.18f * float(j), 0.035f, kWhite);
    },
    [](CFlagPainter& p) // Uruguay
    {
        p.Stripes(9, kWhite, {0.0f, 0.22f, 0.66f});
        // Five of the nine stripes high. The sixth stripe is blue, so the white field gets a clear
        // lower edge there.
        p.Rect(0, 0, 0.38f, 5.0f / 9.0f, kWhite);
        p.Sun(0.19f, 0.28f, 0.09f, kGold, 8);
    },
    [](CFlagPainter& p) // Cameroon
    {
        p.VBands({1, 1, 1}, {kGreen, kRed, kYellow});
        p.Star(0.5f, 0.5f, 0.17f, kYellow);
    },
    [](CFlagPainter& p) // Egypt
    {
        p.HBands({1, 1, 1}, {kRed, kWhite, kBlack});
        p.Poly({{0.44f, 0.38f}, {0.56f, 0.38f}, {0.58f, 0.55f}, {0.5f, 0.64f}, {0.42f, 0.55f}},
               kGold);
    },
    [](CFlagPainter& p) // Ghana
    {
        p.HBands({1, 1, 1}, {kRed, kYellow, kGreen});
        p.Star(0.5f, 0.52f, 0.17f, kBlack);
    },
    [](CFlagPainter& p) {
        p.VBands({1, 1, 1}, {kOrange, kWhite, kGreen});
    },                  // Ivory Coast
    [](CFlagPainter& p) // Morocco
    {
        p.Fill(kRed);
        const float r = 0.26f;
        PointF pts[5];
        for (int k = 0; k < 5; ++k)
        {
            // Starts a quarter turn back, which is straight up because y grows downwards, and goes
            // on in steps of a fifth of a turn. The first point is therefore (0.5, 0.52 - 0.26).
            // The height / width factor below keeps the star round on a flag that isn't square.
            const float a = -1.5707963f + 1.2566371f * float(k);
            pts[k] = {0.5f + r * std::cos(a) * float(p.GetHeight()) / float(p.GetWidth()),
                      0.52f + r * std::sin(a)};
        }
        // Joins each point to the one two further on, 0-2-4-1-3-0, which draws the open
        // five-pointed star as one closed path. It needs a loop of its own, since a line may end
        // at a point with a higher index.
        for (int k = 0; k < 5; ++k)
        {
            const PointF& a = pts[k];
            const PointF& b = pts[(k + 2) % 5];
            p.Line(a.x, a.y, b.x, b.y, 0.06f, {0.0f, 0.45f, 0.2f});
        }
    },
    [](CFlagPainter& p) {
        p.VBands({1, 1, 1}, {kGreen, kWhite, kGreen});
    },                  // Nigeria
    [](CFlagPainter& p) // Senegal
    {
        p.VBands({1, 1, 1}, {kGreen, kYellow, kRed});
        p.Star(0.5f, 0.52f, 0.16f, kGreen);
    },
    [](CFlagPainter& p) // Tunisia
    {
        p.Fill(kRed);
        p.Disc(0.5f, 0.5f, 0.27f, kWhite);
        // The crescent stands on the white disc, so its bite is white and not the red of the flag.
        p.Crescent(0.48f, 0.5f, 0.2f, kRed, kWhite);
        p.Star(0.54f, 0.5f, 0.1f, kRed);
    },
    [](CFlagPainter& p) // Australia
    {
        p.Fill(kNavy);
        // Fills the top left quarter and brings its own navy ground, so the flag's fill has to
        // come before it.
        p.UnionFlag(0, 0, 0.5f, 0.5f);
        p.Star(0.25f, 0.76f, 0.13f, kWhite, 7);
        for (auto [x, y] : {std::pair{0.75f, 0.2f}, {0.62f, 0.48f}, {0.88f, 0.42f}, {0.75f, 0.8f}})
            p.Star(x, y, 0.08f, kWhite, 7);
    },
    [](CFlagPainter& p) // China
    {
        p.Fill({0.87f, 0.16f, 0.06f});
        p.Star(0.17f, 0.27f, 0.16f, kYellow);
        for (auto [x, y] : {std::pair{0.33f, 0.1f}, {0.4f, 0.22f}, {0.4f, 0.38f}, {0.33f, 0.48f}})
            p.Star(x, y, 0.055f, kYellow);
    },
    [](CFlagPainter& p) // Iran
    {
        p.HBands({1, 1, 1}, {kGreen, kWhite, kRed});
        p.Disc(0.5f, 0.5f, 0.1f, kRed);
        p.Disc(0.5f, 0.5f, 0.05f, kWhite);
    },
    [](CFlagPainter& p) // Japan
    {
        p.Fill(kWhite);
        p.Disc(0.5f, 0.5f, 0.3f, {0.74f, 0.0f, 0.18f});
    },
    [](CFlagPainter& p) // Saudi Arabia
    {
        p.Fill({0.0f, 0.43f, 0.22f});
        p.Line(0.22f, 0.42f, 0.78f, 0.38f, 0.08f, kWhite);
        p.Line(0.25f, 0.66f, 0.72f, 0.66f, 0.05f, kWhite);
    },
    [](CFlagPainter& p) // South Korea
    {
        const Rgb blue = {0.0f, 0.2f, 0.6f};
        p.Fill(kWhite);
        p.Disc(0.5f, 0.5f, 0.25f, blue);
        // The upper half of the blue disc turns red. The two small discs then have half its radius
        // and sit half a radius left and right of the centre, on the dividing line. The red one
        // swells into the lower half and the blue one into the upper, which makes the wavy border.
        p.HalfDisc(0.5f, 0.5f, 0.25f, kRed);
        p.Disc(0.5f - 0.125f * p.Aspect(), 0.5f, 0.125f, kRed);
        p.Disc(0.5f + 0.125f * p.Aspect(), 0.5f, 0.125f, blue);
        for (auto [x, y] : {std::pair{0.2f, 0.24f}, {0.8f, 0.24f}, {0.2f, 0.76f}, {0.8f, 0.76f}})
        {
            // Positive at the top left and bottom right, where both tests agree, and negative in
            // the other two corners, so the bars on the left mirror those on the right.
            const float dx = (x < 0.5f) == (y < 0.5f) ? 0.06f : -0.06f;
            p.Line(x - dx, y - 0.09f, x + dx, y + 0.09f, 0.12f, kBlack);
        }
    },
    [](CFlagPainter& p) // New Zealand
    {
        p.Fill(kNavy);
        p.UnionFlag(0, 0, 0.5f, 0.5f);
        for (auto [x, y] :
             {std::pair{0.75f, 0.22f}, {0.65f, 0.46f}, {0.86f, 0.42f}, {0.75f, 0.78f}})
        {
            p.Star(x, y, 0.09f, kWhite);
            // Smaller than the white star at the same place, so a white rim remains round it.
            p.Star(x, y, 0.06f, kRed);
        }
    },
    [](CFlagPainter& p) // Qatar
    {
        p.Fill({0.54f, 0.08f, 0.24f});
        p.Rect(0, 0, 0.28f, 1, kWhite);
        // Nine teeth, each 1/9 of the height, so their bases join up from top to bottom. They
        // start at 0.27, a little inside the white area that ends at 0.28, so that no line of the
        // ground colour shows between.
        for (int k = 0; k < 9; ++k)
            p.Poly({{0.27f, float(k) / 9.0f},
                    {0.38f, (float(k) + 0.5f) / 9.0f},
                    {0.27f, float(k + 1) / 9.0f}},
                   kWhite);
    },
    [](CFlagPainter& p) // Uzbekistan
    {
        // The weights add up to 32, which puts the thin red lines at 0.3125 to 0.34375 and at
        // 0.65625 to 0.6875.
        p.HBands({10, 1, 10, 1, 10}, {{0.0f, 0.6f, 0.8f}, kRed, kWhite, kRed, {0.1f, 0.7f, 0.2f}});
        // The bite repeats the blue of the top band, so the two values have to be changed
        // together.
        p.Crescent(0.14f, 0.16f, 0.11f, kWhite, {0.0f, 0.6f, 0.8f});
        for (int k = 0; k < 3; ++k)
            p.Star(0.26f + 0.07f * float(k), 0.16f, 0.04f, kWhite);
    },
};

// The special teams of the friendlies, each in its kit colours with a motif of its name.
const Design kSpecial[9] = {
    [](CFlagPainter& p) // Aurora XI
    {
        p.Fill(kBlack);
        p.Poly({{0, 0.6f},
                {0.3f, 0.35f},
                {0.6f, 0.55f},
                {1, 0.25f},
                {1, 0.45f},
                {0.6f, 0.75f},
                {0.3f, 0.55f},
                {0, 0.8f}},
               {0.06f, 0.66f, 0.6f});
        for (auto [x, y] : {std::pair{0.2f, 0.2f}, {0.5f, 0.15f}, {0.82f, 0.7f}})
            p.Disc(x, y, 0.04f, kWhite);
    },
    [](CFlagPainter& p) // Borealis
    {
        p.Fill({0.05f, 0.3f, 0.15f});
        p.Star(0.5f, 0.5f, 0.36f, kOrange, 8, 0.35f);
    },
    [](CFlagPainter& p) // Meridian XI
    {
        p.Fill(kLightBlue);
        p.Disc(0.5f, 0.5f, 0.34f, kWhite);
        p.Disc(0.5f, 0.5f, 0.27f, kLightBlue);
        p.Rect(0.46f, 0, 0.54f, 1, kOrange);
    },
    [](CFlagPainter& p) // Zenith XI
    {
        p.Fill(kLightBlue);
        p.Sun(0.5f, 0.3f, 0.16f, kWhite, 12);
        p.Rect(0, 0.8f, 1, 1, kWhite);
    },
    [](CFlagPainter& p) // Solstice XI
    {
        p.Fill({0.55f, 0.09f, 0.28f});
        // Centred on the bottom edge, so just the upper half of the sun lies within the flag.
        p.Sun(0.5f, 1.0f, 0.32f, kYellow, 10);
        p.Rect(0, 0, 1, 0.12f, kNavy);
    },
    [](CFlagPainter& p) // Equinox XI
    {
        p.Fill({0.94f, 0.55f, 0.69f});
        p.Poly({{1, 0}, {1, 1}, {0, 1}}, kBlue);
        p.Disc(0.5f, 0.5f, 0.18f, kWhite);
    },
    [](CFlagPainter& p) // Nebula XI
    {
        p.Fill(kBlue);
        for (int k = 0; k < 7; ++k)
        {
            // Each dot turns 0.9 radians further, lies 0.045 further out and is a bit larger,
            // giving a spiral. The first has r = 0.05 and size 0.035, the last r = 0.32 and size
            // 0.083.
            const float a = 0.9f * float(k), r = 0.05f + 0.045f * float(k);
            p.Disc(0.5f + r * std::cos(a) * 0.7f, 0.5f + r * std::sin(a),
                   0.035f + 0.008f * float(k), kYellow);
        }
    },
    [](CFlagPainter& p) // Tempest XI
    {
        p.HBands({1, 1}, {kBlue, {0.05f, 0.3f, 0.15f}});
        p.Poly({{0.56f, 0.05f},
                {0.36f, 0.55f},
                {0.5f, 0.55f},
                {0.42f, 0.95f},
                {0.66f, 0.4f},
                {0.52f, 0.4f}},
               kYellow);
    },
    [](CFlagPainter& p) // Horizon XI
    {
        p.HBands({1, 1}, {{0.94f, 0.55f, 0.69f}, kGreen});
        p.Disc(0.5f, 0.5f, 0.26f, kOrange);
        // Paints the lower half again over the disc, which leaves a half sun standing on the
        // horizon.
        p.Rect(0, 0.5f, 1, 1, kGreen);
    },
};

// The first id after the 77 national and 9 special teams. It must move with the sizes of both
// tables and with the limits in PaintTeamFlag.
constexpr int kFirstClub = 86;

// Turns an index into the database's colour table into parts from 0 to 1. An index outside the
// table gives black. The value holds red in the high byte: 0xFF8000 becomes (1, 0.502, 0).
Rgb KitRgb(const DatabaseSources& db, int index)
{
    const uint32_t v =
        index >= 0 && index < int(db.colourRgb.size()) ? db.colourRgb[size_t(index)] : 0;
    return {float((v >> 16) & 255) / 255.0f, float((v >> 8) & 255) / 255.0f,
            float(v & 255) / 255.0f};
}

// The weights add up to 1, so black gives 0 and white gives 1, and the limits in ColoursOf can be
// read on that scale.
float Luma(const Rgb& c)
{
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// What ColoursOf works out for a club, used both to paint the flag and to tell whether two clubs
// would look alike.
struct ClubColours
{
    Rgb first, second, accent;
};

// A club's colours: its home shirt and a second colour (its shorts, socks or away shirt,
// whichever differs most), and an accent that stands out on both.
ClubColours ColoursOf(const DatabaseSources& db, const TeamSource& team)
{
    const Rgb first = KitRgb(db, team.home.nShirt);
    Rgb second = first;
    // Below any possible distance, so the first candidate is taken even if it equals the shirt.
    // Later ones must be strictly further away, so on a tie the earlier one stays.
    float best = -1;
    for (int index : {team.home.nShorts, team.home.nSocks, team.away.nShirt, team.away.nShorts})
    {
        const Rgb c = KitRgb(db, index);
        // The difference in brightness plus half the sum of the differences per channel. Black
        // against white gives 1 + 0.5 * 3 = 2.5, while two colours of equal brightness still
        // differ through the second part.
        const float d =
            std::fabs(Luma(c) - Luma(first)) +
            0.5f * (std::fabs(c.r - first.r) + std::fabs(c.g - first.g) + std::fabs(c.b - first.b));
        if (d > best)
        {
            best = d;
            second = c;
        }
    }
    // The whole kit is close to one colour, so black or white takes its place, whichever is
    // further from the shirt in brightness.
    if (best < 0.25f)
        second = Luma(first) > 0.5f ? kBlack : kWhite;
    // Black needs both colours to be light; one dark colour is enough for white.
    const Rgb accent = Luma(first) > 0.55f && Luma(second) > 0.55f ? kBlack : kWhite;
    return {first, second, accent};
}

// Must match the cases in PaintClubFlag, where 0 to 10 are listed and 11 is the default.
constexpr int kClubPatterns = 12;

// The pattern of each club: spread by the club id, and moved on to the next pattern when a
// club before it already has that pattern in the same colours.
int ClubPattern(const DatabaseSources& db, int teamId)
{
    // Built anew on each call by going through the clubs from the first up to this one. A club's
    // pattern therefore depends on the clubs before it and their colours, never on later ones, so
    // clubs added at the end leave the existing flags as they are.
    std::vector<std::pair<int, uint32_t>> used; // pattern, packed colours
    int pattern = 0;
    for (int id = kFirstClub; id <= teamId && id < int(db.teams.size()); ++id)
    {
        const ClubColours c = ColoursOf(db, db.teams[size_t(id)]);
        // Both colours in one number, the first in the upper half. Packing drops the fine
        // differences, so nearly equal colours count as the same. The cast comes before the shift
        // to keep it unsigned.
        const uint32_t key = uint32_t(PackRgb565(c.first)) << 16 | PackRgb565(c.second);
        // As 7 and 12 have no common factor, twelve ids in a row start on twelve different
        // patterns: 86 gives 605 % 12 = 5, 87 gives 0 and 88 gives 7.
        pattern = (id * 7 + 3) % kClubPatterns;
        // Stops at the first pattern still free for these colours. If all twelve are taken, the
        // steps lead once round to the starting pattern, and the club shares it.
        for (int tries = 0; tries < kClubPatterns; ++tries, pattern = (pattern + 1) % kClubPatterns)
            if (std::find(used.begin(), used.end(), std::pair{pattern, key}) == used.end())
                break;
        used.push_back({pattern, key});
    }
    return pattern;
}

// An invented club flag in the club's colours.
void PaintClubFlag(const DatabaseSources& db, const TeamSource& team, CFlagPainter& p)
{
    const ClubColours colours = ColoursOf(db, team);
    const Rgb first = colours.first, second = colours.second, accent = colours.accent;
    // ClubPattern uses the id as a position in db.teams, so nId has to equal the team's place in
    // that list.
    switch (ClubPattern(db, team.nId))
    {
    case 0:
        p.VBands({1, 1}, {first, second});
        break;
    case 1:
        p.Fill(first);
        // Paints the second, fourth and sixth of seven upright stripes, so the first colour keeps
        // both edges.
        for (int k = 1; k < 7; k += 2)
            p.Rect(float(k) / 7.0f, 0, float(k + 1) / 7.0f, 1, second);
        break;
    case 2:
        p.Stripes(5, first, second);
        break;
    case 3:
        p.Fill(first);
        p.Poly({{0, 0.75f}, {0, 1}, {0.3f, 1}, {1, 0.25f}, {1, 0}, {0.7f, 0}}, second);
        break;
    case 4:
        p.Fill(first);
        p.Rect(0.5f, 0, 1, 0.5f, second);
        p.Rect(0, 0.5f, 0.5f, 1, second);
        break;
    case 5:
        p.Fill(first);
        p.Poly({{0, 0.2f}, {0.5f, 0.62f}, {1, 0.2f}, {1, 0.5f}, {0.5f, 0.92f}, {0, 0.5f}}, second);
        break;
    case 6:
        p.Fill(first);
        p.Disc(0.5f, 0.5f, 0.3f, second);
        p.Disc(0.5f, 0.5f, 0.14f, first);
        break;
    case 7:
        // The colours swap roles here: the second one fills the flag and remains as a border round
        // the panel.
        p.Fill(second);
        p.Rect(0.1f, 0.15f, 0.9f, 0.85f, first);
        p.Star(0.5f, 0.52f, 0.2f, accent);
        break;
    case 8:
        p.Fill(first);
        p.Cross(0.5f, 0.24f, second);
        break;
    case 9:
        p.Fill(first);
        p.Poly({{0, 0}, {0.45f, 0.5f}, {0, 1}}, second);
        break;
    case 10:
        p.HBands({1, 1}, {first, second});
        p.Disc(0.5f, 0.5f, 0.22f, accent);
        // Covers the middle of the accent disc and leaves a ring 0.06 wide.
        p.Disc(0.5f, 0.5f, 0.16f, first);
        break;
    default:
        p.Fill(first);
        p.Saltire(0.22f, second);
        break;
    }
}
} // namespace

// An id below 0 or past the end of the database paints nothing and returns the plain white canvas.
CPictureCanvas PaintTeamFlag(const DatabaseSources& db, int teamId, int width, int height)
{
    CPictureCanvas canvas(width, height, kWhite);
    // The painter draws straight into the canvas, so what it paints is in the returned picture.
    CFlagPainter p(canvas, 0, 0, width, height);
    // These limits are the sizes of the two tables, and they keep each index inside its table. The
    // club branch comes last because db.teams is indexed by the same ids.
    if (teamId >= 0 && teamId < 77)
        kNational[teamId](p);
    else if (teamId >= 77 && teamId < 86)
        kSpecial[teamId - 77](p);
    else if (teamId >= 0 && teamId < int(db.teams.size()))
        PaintClubFlag(db, db.teams[size_t(teamId)], p);
    return canvas;
}

CPictureCanvas PaintBlankFlag(int width, int height)
{
    CPictureCanvas canvas(width, height, {0.86f, 0.86f, 0.88f});
    CFlagPainter p(canvas, 0, 0, width, height);
    // One light stroke from the lower left to the upper right. The frame comes after it, so the
    // border stays on top.
    p.Line(0.1f, 0.85f, 0.9f, 0.15f, 0.12f, {0.96f, 0.96f, 0.97f});
    p.Frame({0.62f, 0.62f, 0.66f});
    return canvas;
}
