// The sprite "achievements_icon": frames 0..19 the icons of the 20 achievements, each a
// badge in the colour of its points (bronze, silver, gold) with its own picture, and
// frame 20 the lock drawn over an achievement not yet earned.
#include "databuild/CSpriteSheet.h"
#include "databuild/DataSet.h"
#include "databuild/UiShapes.h"

#include <cmath>
#include <string>

namespace
{
constexpr int kIconW = 42, kIconH = 36;
constexpr int kIcons = 20;
constexpr float kTwoPi = 6.2831853f;
constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";

constexpr Rgb kWhite = {1, 1, 1};
constexpr Rgb kInk = {0.08f, 0.08f, 0.12f};
constexpr Rgb kGold = {1.0f, 0.8f, 0.2f};
constexpr Rgb kDarkGold = {0.72f, 0.5f, 0.06f};
constexpr Rgb kSilver = {0.86f, 0.88f, 0.92f};
constexpr Rgb kGrass = {0.2f, 0.62f, 0.26f};
constexpr Rgb kSky = {0.3f, 0.62f, 0.95f};
constexpr Rgb kRed = {0.9f, 0.22f, 0.18f};

// Points of the achievements 1..20: the badge's metal.
constexpr int kPoints[kIcons] = {10, 10,  20,  30, 50, 50, 50, 50, 40, 20,
                                 80, 120, 100, 40, 40, 40, 10, 40, 90, 110};

PanelStyle Badge(int points)
{
    if (points >= 80)
        return {{1.0f, 0.86f, 0.4f}, {0.78f, 0.52f, 0.08f}, {0.45f, 0.3f, 0.02f}, 1.5f, 7.0f};
    if (points >= 40)
        return {{0.9f, 0.92f, 0.96f}, {0.58f, 0.62f, 0.7f}, {0.3f, 0.33f, 0.4f}, 1.5f, 7.0f};
    return {{0.9f, 0.62f, 0.38f}, {0.6f, 0.34f, 0.16f}, {0.34f, 0.18f, 0.06f}, 1.5f, 7.0f};
}

// A ball with five dark patches round a centre one.
void Ball(CPictureCanvas& c, float cx, float cy, float r)
{
    c.Disc(cx, cy, r + 0.8f, kInk);
    c.Disc(cx, cy, r, kWhite);
    c.Disc(cx, cy, r * 0.32f, kInk);
    for (int k = 0; k < 5; ++k)
    {
        const float a = kTwoPi * float(k) / 5.0f - kTwoPi / 4.0f;
        c.Disc(cx + std::cos(a) * r * 0.82f, cy + std::sin(a) * r * 0.82f, r * 0.2f, kInk);
    }
}

// A goal with its net, seen from the front.
void Goal(CPictureCanvas& c, float x, float y, float w, float h)
{
    for (float gx = x + 3; gx < x + w - 1; gx += 4)
        c.Line(gx, y + 1, gx, y + h, 0.6f, {0.75f, 0.78f, 0.82f});
    for (float gy = y + 4; gy < y + h; gy += 4)
        c.Line(x + 1, gy, x + w - 1, gy, 0.6f, {0.75f, 0.78f, 0.82f});
    c.Line(x, y + h, x, y, 2.0f, kWhite);
    c.Line(x, y, x + w, y, 2.0f, kWhite);
    c.Line(x + w, y, x + w, y + h, 2.0f, kWhite);
}

void Cup(CPictureCanvas& c, float cx, float top, float scale, Rgb metal)
{
    const Rgb shade = Mix(metal, kInk, 0.35f);
    c.Polygon({{cx - 9 * scale, top},
               {cx + 9 * scale, top},
               {cx + 6 * scale, top + 11 * scale},
               {cx + 2 * scale, top + 14 * scale},
               {cx - 2 * scale, top + 14 * scale},
               {cx - 6 * scale, top + 11 * scale}},
              metal);
    c.Line(cx - 9 * scale, top + 2 * scale, cx - 12 * scale, top + 6 * scale, 1.6f * scale, shade);
    c.Line(cx + 9 * scale, top + 2 * scale, cx + 12 * scale, top + 6 * scale, 1.6f * scale, shade);
    c.FillRect(int(cx - 1.5f * scale), int(top + 14 * scale), int(3 * scale + 1), int(4 * scale),
               shade);
    c.FillRect(int(cx - 6 * scale), int(top + 18 * scale), int(12 * scale + 1), int(3 * scale),
               metal);
    c.Line(cx - 4 * scale, top + 2 * scale, cx - 3 * scale, top + 9 * scale, 1.2f * scale,
           Mix(metal, kWhite, 0.6f));
}

void Star(CPictureCanvas& c, float cx, float cy, float r, Rgb colour)
{
    std::vector<PointF> points;
    for (int k = 0; k < 10; ++k)
    {
        const float a = kTwoPi * float(k) / 10.0f - kTwoPi / 4.0f;
        const float rr = k % 2 == 0 ? r : r * 0.45f;
        points.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.Polygon(points, colour);
}

bool Label(CPictureCanvas& c, const std::string& text, int size, int cx, int baseline, Rgb colour)
{
    return c.TextCentred(text, kBoldFont, size, cx + 1, baseline + 1, kInk) &&
           c.TextCentred(text, kBoldFont, size, cx, baseline, colour);
}

// The picture of achievement id (1..20) on its badge.
bool DrawPicture(CPictureCanvas& c, int id)
{
    const float cx = kIconW / 2.0f, cy = kIconH / 2.0f;
    switch (id)
    {
    case 1: // the first goal: a ball in the net
        Goal(c, 7, 7, 28, 20);
        Ball(c, 24, 20, 6);
        return true;
    case 2: // a win: a small cup
        Cup(c, cx, 6, 1.1f, kSilver);
        return true;
    case 3: // a hat-trick: three balls
        Ball(c, 12, 21, 5.5f);
        Ball(c, 30, 21, 5.5f);
        Ball(c, 21, 12, 5.5f);
        return true;
    case 4: // five wins in a row: five rising bars
        for (int k = 0; k < 5; ++k)
            c.FillRect(7 + 6 * k, 27 - 4 * k, 4, 4 + 4 * k, k == 4 ? kGold : kWhite);
        return true;
    case 5: // the nations of the world: a globe
        c.Disc(cx, cy, 12, kInk);
        c.Disc(cx, cy, 11, kSky);
        c.Ellipse(cx - 3, cy - 3, 5, 4, kGrass);
        c.Ellipse(cx + 5, cy + 4, 4, 5, kGrass);
        c.Line(cx - 11, cy, cx + 11, cy, 0.8f, kWhite);
        c.Line(cx - 9, cy - 6, cx + 9, cy - 6, 0.6f, kWhite);
        c.Line(cx - 9, cy + 6, cx + 9, cy + 6, 0.6f, kWhite);
        for (int k = 0; k < 24; ++k) // a meridian
        {
            const float a0 = kTwoPi * float(k) / 24.0f - kTwoPi / 4.0f;
            const float a1 = kTwoPi * float(k + 1) / 24.0f - kTwoPi / 4.0f;
            c.Line(cx + 5 * std::cos(a0), cy + 11 * std::sin(a0), cx + 5 * std::cos(a1),
                   cy + 11 * std::sin(a1), 0.8f, kWhite);
        }
        c.Line(cx, cy - 11, cx, cy + 11, 0.8f, kWhite);
        return true;
    case 6: // a continental cup: a ring of stars
        for (int k = 0; k < 8; ++k)
        {
            const float a = kTwoPi * float(k) / 8.0f;
            Star(c, cx + std::cos(a) * 10, cy + std::sin(a) * 10, 3.6f, kGold);
        }
        Ball(c, cx, cy, 4.5f);
        return true;
    case 7: // a club league: the table
        c.FillRect(8, 6, 26, 24, kWhite);
        for (int k = 0; k < 4; ++k)
        {
            c.FillRect(10, 9 + 5 * k, 4, 3, k == 0 ? kGold : kInk);
            c.FillRect(16, 9 + 5 * k, 15, 3, {0.55f, 0.58f, 0.65f});
        }
        return true;
    case 8: // the club cup: a big gold cup
        Cup(c, cx, 5, 1.25f, kGold);
        return true;
    case 9: // the league of nations: three pennants
        for (int k = 0; k < 3; ++k)
        {
            const float x = 9.0f + 10.0f * float(k);
            const Rgb colours[3] = {kRed, kWhite, kSky};
            c.Line(x, 6, x, 30, 1.5f, kInk);
            c.Polygon({{x + 1, 7}, {x + 10, 11}, {x + 1, 15}}, colours[k]);
        }
        return true;
    case 10: // the shoot-out: the ball on the spot before the goal
        Goal(c, 6, 5, 30, 14);
        c.Ellipse(cx, 29, 12, 3, kGrass);
        Ball(c, cx, 26, 4.5f);
        return true;
    case 11: // 50 goals
        Ball(c, 11, 18, 6);
        return Label(c, "50", 15, 28, 24, kWhite);
    case 12: // 50 wins: a medal
        c.Polygon({{14, 3}, {20, 3}, {23, 14}, {17, 14}}, kRed);
        c.Polygon({{28, 3}, {22, 3}, {19, 14}, {25, 14}}, kSky);
        c.Disc(cx, 22, 10, kDarkGold);
        c.Disc(cx, 22, 8.5f, kGold);
        return Label(c, "50", 10, int(cx), 26, kInk);
    case 13: // every competition: a crown
        c.Polygon({{8, 27}, {8, 12}, {14, 19}, {21, 8}, {28, 19}, {34, 12}, {34, 27}}, kGold);
        c.FillRect(8, 26, 27, 3, kDarkGold);
        c.Disc(21, 8, 2, kRed);
        c.Disc(8, 12, 1.6f, kSky);
        c.Disc(34, 12, 1.6f, kSky);
        return true;
    case 14: // three quarters of the ball: a pie
    {
        c.Disc(cx, cy, 12, kInk);
        c.Disc(cx, cy, 11, {0.55f, 0.58f, 0.65f});
        std::vector<PointF> pie = {{cx, cy}};
        for (int k = 0; k <= 24; ++k)
        {
            const float a = -kTwoPi / 4.0f + kTwoPi * 0.75f * float(k) / 24.0f;
            pie.push_back({cx + std::cos(a) * 11, cy + std::sin(a) * 11});
        }
        c.Polygon(pie, kGold);
        return true;
    }
    case 15: // clean sheets: a shield with a nought
        c.Polygon({{9, 6}, {33, 6}, {33, 18}, {21, 31}, {9, 18}}, kWhite);
        c.Polygon({{11, 8}, {31, 8}, {31, 17}, {21, 28}, {11, 17}}, kSky);
        return Label(c, "0", 14, int(cx), 22, kWhite);
    case 16: // added time: a stopwatch
        c.FillRect(19, 3, 5, 4, kInk);
        c.Disc(cx, 20, 12, kInk);
        c.Disc(cx, 20, 10.5f, kWhite);
        c.Line(cx, 20, cx, 12, 1.8f, kInk);
        c.Line(cx, 20, cx + 6, 20, 1.8f, kInk);
        return Label(c, "+", 11, 31, 13, kRed);
    default: // not yet open
        return Label(c, "?", 22, int(cx), 27, kWhite);
    }
}

CPictureCanvas Lock()
{
    CPictureCanvas c = CPictureCanvas::Transparent(16, 20);
    const Rgb steel = {0.78f, 0.8f, 0.86f};
    c.Disc(8, 8, 6, kInk);
    c.Disc(8, 8, 4.8f, steel);
    c.Disc(8, 8, 3.4f, kInk);
    DrawPanel(c, 1, 8, 14, 11, {kGold, kDarkGold, kInk, 1.0f, 2.0f});
    c.Disc(8, 12.5f, 1.6f, kInk);
    c.FillRect(7, 13, 2, 4, kInk);
    return c;
}

bool BuildAchievementIcons(CDataSet& data)
{
    CSpriteSheet s;
    for (int k = 0; k < kIcons; ++k)
    {
        CPictureCanvas c = CPictureCanvas::Transparent(kIconW, kIconH);
        DrawPanel(c, 0, 0, kIconW, kIconH, Badge(kPoints[k]));
        if (!DrawPicture(c, k + 1))
            return false;
        s.AddFrame(s.AddModule(std::move(c)));
    }
    s.AddFrame(s.AddModule(Lock()));
    return s.Write(data, "achievements_icon");
}
} // namespace

DATABUILD_STEP(335, "achievement icons", BuildAchievementIcons);
