// The pictures of the competition chooser: "cup_mode.gtx" with the icons of the five cups
// (three above, two centred below) and "league_mode.gtx" with the six leagues' shields, on
// the chooser's grid of 55 x 45 cells; keyed outside the icons.
#include "databuild/CPictureCanvas.h"
#include "databuild/DataSet.h"
#include "databuild/UiShapes.h"

#include <cmath>
#include <functional>
#include <vector>

namespace
{
constexpr float kPi = 3.14159265f;
// The picture lies 1 pixel right of and 2 below the cursor's first cell; icons sit 3 pixels
// inside their cell.
constexpr int kWidth = 157, kHeight = 86;
constexpr int kCellW = 55, kCellH = 45;
constexpr int kIconW = 43, kIconH = 37;
// Three columns take 165 pixels and two take 110; half of the 55 left over, rounded down, centres
// the second row.
constexpr int kCupSecondRowShift = 27;

constexpr Rgb kInk = {0.04f, 0.05f, 0.1f};
constexpr Rgb kWhite = {1, 1, 1};
constexpr Rgb kGold = {1.0f, 0.8f, 0.25f};
constexpr Rgb kGoldDark = {0.72f, 0.5f, 0.08f};
constexpr Rgb kSilver = {0.9f, 0.92f, 0.96f};
constexpr Rgb kSilverDark = {0.5f, 0.54f, 0.62f};

CPictureCanvas IconPanel(Rgb top, Rgb bottom)
{
    CPictureCanvas c = CPictureCanvas::Transparent(kIconW, kIconH);
    DrawPanel(c, 0, 0, kIconW, kIconH, {top, bottom, {0.55f, 0.62f, 0.8f}, 1.0f, 5.0f});
    return c;
}

// A trophy standing on (cx, base): bowl, handles, stem and plinth, shaded left to right.
void Trophy(CPictureCanvas& c, float cx, float base, float s, Rgb light, Rgb dark, bool bBigEars)
{
    // All measures hang from base and scale with s. With base 34 and s 1.05 the rim lies at 8.8
    // and the bowl ends at 21.4.
    const float bowlTop = base - 24 * s, bowlBottom = base - 12 * s;
    const float ear = bBigEars ? 8.5f * s : 5.5f * s;
    // Each handle is half an ellipse in 14 short lines, from straight up through sideways to
    // straight down; side mirrors it. The handles come first so that the bowl covers their inner
    // ends.
    for (int side = -1; side <= 1; side += 2)
    {
        const float x = cx + side * 6.5f * s;
        for (int k = 0; k < 14; ++k)
        {
            const float a0 = -kPi / 2 + kPi * float(k) / 14,
                        a1 = -kPi / 2 + kPi * float(k + 1) / 14;
            c.Line(x + side * ear * std::cos(a0), bowlTop + 5 * s + 4.5f * s * std::sin(a0),
                   x + side * ear * std::cos(a1), bowlTop + 5 * s + 4.5f * s * std::sin(a1),
                   1.6f * s, dark);
        }
    }
    // The bowl: a cup narrowing to the stem.
    std::vector<PointF> bowl;
    // The left wall from rim to stem, where the half-width shrinks from 8s to 2s; the sine makes
    // the bowl drop steeply at first and round off below.
    for (int k = 0; k <= 12; ++k)
    {
        const float t = float(k) / 12;
        bowl.push_back({cx - 8 * s + 8 * s * (1 - std::cos(t * kPi / 2)) * 0.75f,
                        bowlTop + (bowlBottom - bowlTop) * std::sin(t * kPi / 2)});
    }
    // The right wall is walked upwards so that the points form one closed outline without
    // crossing.
    for (int k = 12; k >= 0; --k)
    {
        const float t = float(k) / 12;
        bowl.push_back({cx + 8 * s - 8 * s * (1 - std::cos(t * kPi / 2)) * 0.75f,
                        bowlTop + (bowlBottom - bowlTop) * std::sin(t * kPi / 2)});
    }
    c.Polygon(bowl, dark);
    // Narrowed to 80% and moved left, the light copy leaves 0.8s of dark at the left of the rim
    // and 2.4s at the right, which reads as light from the left.
    for (PointF& p : bowl)
        p.x = cx + (p.x - cx) * 0.8f - 0.8f * s;
    c.Polygon(bowl, light);
    c.Ellipse(cx, bowlTop, 8 * s, 1.6f * s, Mix(light, kWhite, 0.4f));
    // The stem spans from the bowl's end, 12s above base, to the foot at 7s. The minimum keeps it
    // two pixels wide when a small s would truncate 2.6s to less.
    c.FillRect(int(cx - 1.3f * s), int(bowlBottom), std::max(2, int(2.6f * s)), int(5 * s), dark);
    c.Polygon({{cx - 4 * s, base - 7 * s},
               {cx + 4 * s, base - 7 * s},
               {cx + 6 * s, base - 3 * s},
               {cx - 6 * s, base - 3 * s}},
              light);
    c.FillRect(int(cx - 7 * s), int(base - 3 * s), int(14 * s), int(3 * s), {0.35f, 0.2f, 0.1f});
}

void Globe(CPictureCanvas& c, float cx, float cy, float r)
{
    c.Disc(cx, cy, r, {0.12f, 0.38f, 0.8f});
    c.Ellipse(cx - r * 0.25f, cy - r * 0.2f, r * 0.45f, r * 0.3f, {0.25f, 0.65f, 0.3f});
    c.Ellipse(cx + r * 0.35f, cy + r * 0.35f, r * 0.3f, r * 0.25f, {0.25f, 0.65f, 0.3f});
    const Rgb line = {0.6f, 0.78f, 1.0f};
    c.Line(cx - r, cy, cx + r, cy, 0.8f, line);
    // A closed ellipse of 24 lines, as high as the disc but only 0.45 as wide, suggests meridians
    // on a round body.
    for (int k = 0; k < 24; ++k)
    {
        const float a0 = 2 * kPi * float(k) / 24, a1 = 2 * kPi * float(k + 1) / 24;
        c.Line(cx + 0.45f * r * std::cos(a0), cy + r * std::sin(a0), cx + 0.45f * r * std::cos(a1),
               cy + r * std::sin(a1), 0.8f, line);
    }
}

void Ball(CPictureCanvas& c, float cx, float cy, float r)
{
    // A slightly larger dark disc underneath becomes the outline, which keeps the white ball
    // visible on any background.
    c.Disc(cx, cy, r + 0.8f, kInk);
    c.Disc(cx, cy, r, kWhite);
    c.Disc(cx, cy, r * 0.35f, kInk);
    // Five patches 72 degrees apart, the first at the top. They reach 1.07r, which for the radius
    // of 4.2 used here is about 4.5 and stays inside the dark rim at 5.0.
    for (int k = 0; k < 5; ++k)
    {
        const float a = 2 * kPi * float(k) / 5 - kPi / 2;
        c.Disc(cx + r * 0.85f * std::cos(a), cy + r * 0.85f * std::sin(a), r * 0.22f, kInk);
    }
}

CPictureCanvas CupIcon(int cup)
{
    // In each case the scenery is painted before the trophy, since later shapes cover earlier
    // ones. The default also serves index 4, the last one asked for.
    switch (cup)
    {
    case 0: // the world's nations: a gold trophy before the globe
    {
        CPictureCanvas c = IconPanel({0.1f, 0.2f, 0.45f}, {0.03f, 0.07f, 0.2f});
        Globe(c, 21.5f, 15, 11);
        Trophy(c, 21.5f, 34, 1.05f, kGold, kGoldDark, false);
        return c;
    }
    case 1: // the clubs: a silver cup with big ears
    {
        CPictureCanvas c = IconPanel({0.25f, 0.1f, 0.35f}, {0.08f, 0.03f, 0.14f});
        for (int k = 0; k < 7; ++k)
            c.Disc(6.0f + 5.2f * float(k), 6.0f + 3.0f * float(k % 2), 0.9f, {0.9f, 0.85f, 1});
        Trophy(c, 21.5f, 34, 1.1f, kSilver, kSilverDark, true);
        return c;
    }
    case 2: // the Americas: a trophy before the mountains, a condor above
    {
        CPictureCanvas c = IconPanel({0.55f, 0.75f, 0.95f}, {0.9f, 0.7f, 0.45f});
        c.Polygon(
            {{0, 30}, {9, 14}, {15, 22}, {24, 9}, {33, 20}, {38, 15}, {43, 26}, {43, 37}, {0, 37}},
            {0.35f, 0.32f, 0.4f});
        c.Polygon({{21, 12}, {24, 9}, {27, 12.5f}, {24, 11}}, kWhite);
        c.Polygon({{27, 6}, {32, 4}, {35, 5.5f}, {32, 6}, {30.5f, 7.5f}, {29, 6.5f}, {24, 8}},
                  kInk);
        Trophy(c, 16, 35, 0.95f, kGold, kGoldDark, false);
        return c;
    }
    case 3: // Africa: a trophy beside a baobab at sunset
    {
        CPictureCanvas c = IconPanel({0.95f, 0.55f, 0.15f}, {0.6f, 0.18f, 0.08f});
        c.Disc(12, 20, 7, {1.0f, 0.85f, 0.35f});
        const Rgb tree = {0.22f, 0.1f, 0.06f};
        c.Polygon({{29, 35}, {30, 16}, {35, 16}, {36, 35}}, tree);
        // The remainder scatters the branch tips: their heights come out as 8, 11, 10, 9 and 8
        // while x runs from 24 to 40.8.
        for (int k = 0; k < 5; ++k)
            c.Line(32.5f, 16, 24 + 4.2f * float(k), 8 + float((k * 3) % 4), 1.6f, tree);
        // Drawn after the tree so that the ground hides the foot of the trunk, and before the
        // trophy so that the trophy stands on it.
        c.FillRect(0, 33, kIconW, 4, {0.3f, 0.14f, 0.05f});
        Trophy(c, 14, 35, 0.9f, kGold, kGoldDark, false);
        return c;
    }
    default: // Asia and the Pacific: a cup of jade
    {
        CPictureCanvas c = IconPanel({0.7f, 0.12f, 0.1f}, {0.35f, 0.04f, 0.05f});
        // Discs of radius 15, 12, 9 and 6 are stacked from large to small; the odd ones repeat the
        // panel's top colour, leaving two gold rings.
        for (int k = 0; k < 4; ++k)
            c.Disc(21.5f, 17, 15.0f - 3.0f * float(k), k % 2 ? Rgb{0.7f, 0.12f, 0.1f} : kGold);
        Trophy(c, 21.5f, 34, 1.05f, {0.45f, 0.9f, 0.6f}, {0.1f, 0.45f, 0.3f}, false);
        return c;
    }
    }
}

// The shield of a league: flat top, straight sides, a rounded point below.
std::vector<PointF> ShieldOutline(float x, float y, float w, float h)
{
    // Points run from the top left corner clockwise on screen. The outline must stay convex
    // because Clip depends on it.
    std::vector<PointF> p = {{x, y}, {x + w, y}, {x + w, y + h * 0.5f}};
    for (int k = 1; k < 10; ++k)
    {
        // Moves x evenly towards the middle while y follows a sine: at t = 0.5 the point is at
        // three quarters of the width and about 0.85 of the height. The tip itself is added once,
        // between the two loops.
        const float t = float(k) / 10;
        p.push_back({x + w - w / 2 * t, y + h * 0.5f + h * 0.5f * std::sin(t * kPi / 2)});
    }
    p.push_back({x + w / 2, y + h});
    for (int k = 9; k >= 1; --k)
    {
        const float t = float(k) / 10;
        p.push_back({x + w / 2 * t, y + h * 0.5f + h * 0.5f * std::sin(t * kPi / 2)});
    }
    p.push_back({x, y + h * 0.5f});
    return p;
}

// A convex polygon cut to the band x0..x1, y0..y1.
std::vector<PointF> Clip(std::vector<PointF> poly, float x0, float y0, float x1, float y1)
{
    // Keeps the part of the polygon where side is not negative, walking each edge including the
    // one from last point to first. A polygon cut away entirely stays empty through the remaining
    // cuts.
    auto cut = [&poly](const std::function<float(PointF)>& side)
    {
        std::vector<PointF> out;
        for (size_t i = 0; i < poly.size(); ++i)
        {
            const PointF a = poly[i], b = poly[(i + 1) % poly.size()];
            const float da = side(a), db = side(b);
            if (da >= 0)
                out.push_back(a);
            if ((da >= 0) != (db >= 0))
            {
                // The fraction of the edge at which side reaches zero: da = 3 and db = -1 give
                // 0.75. The signs differ here, so the divisor cannot be zero.
                const float t = da / (da - db);
                out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            }
        }
        poly = out;
    };
    cut([x0](PointF p) { return p.x - x0; });
    cut([x1](PointF p) { return x1 - p.x; });
    cut([y0](PointF p) { return p.y - y0; });
    cut([y1](PointF p) { return y1 - p.y; });
    return poly;
}

struct Band
{
    float x0, y0, x1, y1; // fractions of the shield
    Rgb colour;
};

CPictureCanvas LeagueIcon(int league)
{
    constexpr Rgb kRed = {0.82f, 0.1f, 0.12f}, kGreen = {0.05f, 0.55f, 0.25f};
    constexpr Rgb kBlue = {0.1f, 0.22f, 0.65f}, kYellow = {1.0f, 0.8f, 0.1f};
    constexpr Rgb kBlack = {0.08f, 0.08f, 0.08f};
    // One list per league, painted in order, so later bands cover earlier ones: the first shield
    // is all white with two red bars crossing on it. The index must be 0 to 5.
    static const std::vector<Band> kBands[6] = {
        {{0, 0, 1, 1, kWhite}, {0.4f, 0, 0.6f, 1, kRed}, {0, 0.32f, 1, 0.5f, kRed}},
        {{0, 0, 0.34f, 1, kGreen}, {0.34f, 0, 0.67f, 1, kWhite}, {0.67f, 0, 1, 1, kRed}},
        {{0, 0, 0.34f, 1, kBlue}, {0.34f, 0, 0.67f, 1, kWhite}, {0.67f, 0, 1, 1, kRed}},
        {{0, 0, 1, 0.25f, kRed}, {0, 0.25f, 1, 0.6f, kYellow}, {0, 0.6f, 1, 1, kRed}},
        {{0, 0, 1, 0.33f, kBlack}, {0, 0.33f, 1, 0.62f, kRed}, {0, 0.62f, 1, 1, kYellow}},
        {{0, 0, 1, 1, {0.05f, 0.12f, 0.35f}}},
    };
    CPictureCanvas c = IconPanel({0.16f, 0.3f, 0.2f}, {0.05f, 0.14f, 0.08f});
    // Pitch stripes behind the shield.
    for (int k = 0; k < 5; ++k)
        c.FillRect(2 + 8 * k, 2, 4, kIconH - 4, {0.2f, 0.38f, 0.24f});
    const float sx = 11, sy = 4, sw = 21, sh = 28;
    // The same shape grown by 1.5 on every side; filled first, it remains as a gold rim around the
    // bands.
    const std::vector<PointF> outline = ShieldOutline(sx - 1.5f, sy - 1.5f, sw + 3, sh + 3);
    c.Polygon(outline, kGold);
    const std::vector<PointF> shield = ShieldOutline(sx, sy, sw, sh);
    // Fractions become canvas positions, so a band starting at 0.34 begins at x = 18.14. Clipping
    // to the shield lets the bands be plain rectangles.
    for (const Band& b : kBands[league])
        c.Polygon(Clip(shield, sx + sw * b.x0, sy + sh * b.y0, sx + sw * b.x1, sy + sh * b.y1),
                  b.colour);
    if (league == 5)
        Globe(c, sx + sw / 2, sy + sh * 0.42f, 7.5f);
    Ball(c, 33, 29, 4.2f);
    return c;
}

CPictureCanvas ModePicture(int count, const std::function<CPictureCanvas(int)>& icon,
                           int secondRowShift)
{
    CPictureCanvas c = CPictureCanvas::Transparent(kWidth, kHeight);
    for (int i = 0; i < count; ++i)
    {
        const int row = i / 3;
        // The -1 and -2 undo the picture's offset from the first cell and the 3s are the inset.
        // Cup 3 lands at x = 0 + 2 + 27 = 29, y = 45 + 1 = 46.
        const int x = kCellW * (i % 3) - 1 + 3 + (row == 1 ? secondRowShift : 0);
        const int y = kCellH * row - 2 + 3;
        c.Paste(icon(i), x, y);
    }
    return c;
}

bool BuildCompetitionPictures(CDataSet& data)
{
    // The second picture is neither drawn nor added if the first is refused, and the failure stops
    // the build.
    return data.AddFile("cup_mode.gtx",
                        ModePicture(5, CupIcon, kCupSecondRowShift).ToCoverageKeyedGtx()) &&
           data.AddFile("league_mode.gtx", ModePicture(6, LeagueIcon, 0).ToCoverageKeyedGtx());
}
} // namespace

// Registered during static initialisation; 345 places it among the image steps, ahead of the pack
// at 900.
DATABUILD_STEP(345, "competition pictures", BuildCompetitionPictures);
