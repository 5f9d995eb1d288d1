// The pictures of the match intro: "weather" (frame 0 the stadium name's box, frames 1..3
// the weather panel for clear, rain and snow with the wind and temperature signs),
// "match_vsgoal" (the versus panel, its bands sliding in) and "court" (the pitch in depth
// the line-ups stand on).
#include "databuild/CSpriteSheet.h"
#include "databuild/DataSet.h"
#include "databuild/UiShapes.h"

#include <cmath>

namespace
{
// Paints each picture on a transparent canvas, registers it as a module of a sprite sheet, places
// modules in frames and writes the finished sheet into the data set under its name. Frame numbers
// follow the order of the AddFrame calls, so moving one changes which picture a number selects.
// The three builders share only the data set and run in turn; the first that returns false stops
// the rest and fails the step.
constexpr Rgb kInk = {0.04f, 0.05f, 0.1f};
constexpr Rgb kWhite = {1, 1, 1};
constexpr Rgb kGold = {1.0f, 0.8f, 0.25f};
constexpr Rgb kNavyTop = {0.16f, 0.24f, 0.46f};
constexpr Rgb kNavyBottom = {0.04f, 0.07f, 0.18f};
constexpr const char* kBold = "DejaVuSans-Bold.ttf";
constexpr float kPi = 3.14159265f;

const PanelStyle kNavyPanel = {kNavyTop, kNavyBottom, kGold, 1.0f, 4.0f};

CPictureCanvas Canvas(int w, int h)
{
    return CPictureCanvas::Transparent(w, h);
}

// ---- weather -----------------------------------------------------------------------------

constexpr int kNameBoxW = 128, kNameBoxH = 20;
// Subtracting kPanelX turns a screen x into an x inside the panel: figure A at 120 lies at 110.
constexpr int kPanelX = 10, kPanelW = 186, kPanelH = 24;

// Eight rays, 45 degrees apart, run from radius 6.5 to 9.5, clear of the disc of radius 5.5. The
// small pale disc up and left of the centre is a highlight.
void Sun(CPictureCanvas& c, float cx, float cy)
{
    for (int k = 0; k < 8; ++k)
    {
        const float a = kPi * float(k) / 4;
        c.Line(cx + 6.5f * std::cos(a), cy + 6.5f * std::sin(a), cx + 9.5f * std::cos(a),
               cy + 9.5f * std::sin(a), 1.4f, {1.0f, 0.78f, 0.15f});
    }
    c.Disc(cx, cy, 5.5f, {1.0f, 0.85f, 0.2f});
    c.Disc(cx - 1.5f, cy - 1.5f, 2.5f, {1.0f, 0.95f, 0.6f});
}

void Cloud(CPictureCanvas& c, float cx, float cy, Rgb colour)
{
    c.Disc(cx - 5, cy + 1, 4.5f, colour);
    c.Disc(cx + 1, cy - 2, 6.0f, colour);
    c.Disc(cx + 6, cy + 1.5f, 4.0f, colour);
    // Fills the gap under the middle disc, which ends higher than the outer two, and so gives the
    // cloud a flat base.
    c.FillRect(int(cx) - 5, int(cy) + 1, 11, 5, colour);
}

// The weather picture (0 clear, 1 rain, 2 snow) in a box whose left part holds the sign.
CPictureCanvas WeatherPanel(int weather)
{
    CPictureCanvas c = Canvas(kPanelW, kPanelH);
    DrawPanel(c, 0, 0, kPanelW, kPanelH, kNavyPanel);
    const float cx = 15, cy = 11;
    if (weather == 0)
        Sun(c, cx, cy);
    else
    {
        // Raised by 2 so that its base ends at y 15, above the drops and flakes, which start at
        // about 17.
        Cloud(c, cx, cy - 2, {0.82f, 0.85f, 0.9f});
        for (int k = 0; k < 3; ++k)
        {
            const float x = cx - 5 + 5.0f * float(k), y = cy + 7;
            if (weather == 1)
                c.Line(x + 1, y - 1, x - 1, y + 3, 1.3f, {0.45f, 0.7f, 1.0f});
            else
                c.Disc(x, y + 1, 1.4f, kWhite);
        }
    }
    // The wind: three strokes before figure A (x 120 on the screen).
    const int wx = 120 - kPanelX - 18;
    // The strokes start at x 92 and lie at y 7, 11.5 and 16. The middle one is 8 long, the others
    // 11.
    for (int k = 0; k < 3; ++k)
    {
        const float y = 7.0f + 4.5f * float(k);
        c.Line(float(wx), y, float(wx) + 11 - 3.0f * float(k % 2), y, 1.2f, {0.75f, 0.85f, 1.0f});
    }
    // The thermometer before figure B and the degrees after it (x 166 on the screen).
    const int tx = 166 - kPanelX - 32;
    c.FillRect(tx, 5, 3, 10, kWhite);
    // The red column runs one row below the white tube, to y 15, and the bulb drawn next covers
    // the joint. Its centre, tx + 1.5, is the middle of this one-pixel column.
    c.FillRect(tx + 1, 9, 1, 7, {0.95f, 0.2f, 0.15f});
    c.Disc(float(tx) + 1.5f, 17, 2.6f, {0.95f, 0.2f, 0.15f});
    // The literal is split because a hex escape takes in every hex digit that follows, and C is
    // one.
    c.TextCentred("\xc2\xb0"
                  "C",
                  kBold, 10, 166 - kPanelX + 9, 16, kWhite);
    return c;
}

CPictureCanvas NameBox()
{
    CPictureCanvas c = Canvas(kNameBoxW, kNameBoxH);
    DrawPanel(c, 0, 0, kNameBoxW, kNameBoxH, kNavyPanel);
    return c;
}

bool BuildWeather(CDataSet& data)
{
    CSpriteSheet s;
    s.AddFrame(s.AddModule(NameBox()));
    // The name box already holds frame 0, so weather value w gets frame w + 1.
    for (int weather = 0; weather < 3; ++weather)
        s.AddFrame(s.AddModule(WeatherPanel(weather)));
    return s.Write(data, "weather");
}

// ---- match_vsgoal ------------------------------------------------------------------------

constexpr int kBandW = 240, kBandH = 26;
constexpr int kBandAY = 86, kBandBY = 150;
constexpr int kBadge = 40;
constexpr int kSlideSteps = 8;

// A light band for a team's flag and name (drawn in black over it), its colour edge on the
// side the band comes from.
CPictureCanvas Band(bool bFromLeft, Rgb accent)
{
    CPictureCanvas c = Canvas(kBandW, kBandH);
    c.Gradient(0, 1, kBandW, kBandH - 2, {0.98f, 0.98f, 1.0f}, {0.78f, 0.82f, 0.9f});
    c.FillRect(0, 0, kBandW, 1, kInk);
    c.FillRect(0, kBandH - 1, kBandW, 1, kInk);
    for (int k = 0; k < 3; ++k)
    {
        // The three slanted stripes sit at the end opposite the colour edge, at x 206, 216 and 226
        // or mirrored at 24, 14 and 4, and grow stronger toward that end.
        const float x = bFromLeft ? float(kBandW - 34 + 10 * k) : float(24 - 10 * k);
        c.Polygon({{x, 1}, {x + 6, 1}, {x + 1, float(kBandH) - 1}, {x - 5, float(kBandH) - 1}},
                  accent, 0.35f + 0.2f * float(k));
    }
    const int edge = bFromLeft ? 0 : kBandW - 6;
    c.FillRect(edge, 1, 6, kBandH - 2, accent);
    return c;
}

// Discs of radius 20, 18 and 16 leave a dark rim and a gold ring, each 2 wide. The dark text, one
// pixel right and down, must come first to be the shadow of the gold one. Returns false if either
// text fails.
bool VersusBadge(CPictureCanvas& c)
{
    c.Disc(kBadge / 2.0f, kBadge / 2.0f, kBadge / 2.0f, kInk);
    c.Disc(kBadge / 2.0f, kBadge / 2.0f, kBadge / 2.0f - 2, kGold);
    c.Disc(kBadge / 2.0f, kBadge / 2.0f, kBadge / 2.0f - 4, {0.1f, 0.15f, 0.35f});
    return c.TextCentred("VS", kBold, 16, kBadge / 2 + 1, 27, kInk) &&
           c.TextCentred("VS", kBold, 16, kBadge / 2, 26, kGold);
}

bool BuildVsGoal(CDataSet& data)
{
    CSpriteSheet s;
    const int a = s.AddModule(Band(true, {0.85f, 0.15f, 0.12f}));
    const int b = s.AddModule(Band(false, {0.15f, 0.35f, 0.85f}));
    CPictureCanvas badge = Canvas(kBadge, kBadge);
    if (!VersusBadge(badge))
        return false;
    const int v = s.AddModule(badge);
    std::vector<CSpriteSheet::Step> steps;
    for (int k = 1; k <= kSlideSteps; ++k)
    {
        // Multiplying before dividing keeps the steps even: the shift falls from 210 at k = 1 by
        // 30 a step to 0 at k = 8. The bands use it with opposite signs, so they come in from
        // opposite sides.
        const int shift = kBandW * (kSlideSteps - k) / kSlideSteps;
        const int frame =
            s.AddFrame({{a, -shift, kBandAY, 0}, {b, shift, kBandBY, 0}}, kBandW, kBandBY + kBandH);
        steps.push_back({frame, 4, 0, 0, 0});
    }
    // The badge grows in, then everything holds.
    const int cx = (kBandW - kBadge) / 2, cy = (kBandAY + kBandBY + kBandH - kBadge) / 2;
    // The badge appears at full size in this one frame, at x 100, y 111. Being 40 high, it
    // overlaps by one pixel each of the bands, which lie 38 apart.
    const int full = s.AddFrame({{a, 0, kBandAY, 0}, {b, 0, kBandBY, 0}, {v, cx, cy, 0}}, kBandW,
                                kBandBY + kBandH);
    steps.push_back({full, 255, 0, 0, 0});
    s.SetAnim(0, steps);
    return s.Write(data, "match_vsgoal");
}

// ---- court -------------------------------------------------------------------------------

constexpr int kCourtW = 184, kCourtH = 110;
// kFarX must stay half of kCourtW - kFarW, here (184 - 124) / 2 = 30, or the pitch leans to one
// side.
constexpr int kDepth = 105, kFarX = 30, kFarW = 124;

// A point of the pitch in depth: u across (-1 left .. 1 right), v down (0 far .. 1 near).
PointF CourtPoint(float u, float v)
{
    const float d = v * kDepth;
    // The width grows evenly from 124 to 184 while the left edge moves from 30 to 0. At v = 0.5
    // the row is 154 wide from x 15, so u = 0 gives x 92, the middle of the canvas.
    const float width = ((kDepth - d) * kFarW + d * kCourtW) / kDepth;
    const float left = float(kFarX) * (1 - v);
    return {left + (u + 1) / 2 * width, d};
}

// Converting only the ends is enough where u or v is constant, since such lines stay straight in
// depth. A curve has to be cut into short pieces first.
void CourtLine(CPictureCanvas& c, float u0, float v0, float u1, float v1)
{
    const PointF a = CourtPoint(u0, v0), b = CourtPoint(u1, v1);
    c.Line(a.x, a.y, b.x, b.y, 1.0f, kWhite);
}

CPictureCanvas Court()
{
    CPictureCanvas c = Canvas(kCourtW, kCourtH);
    for (int k = 0; k < 10; ++k)
    {
        const float v0 = float(k) / 10, v1 = float(k + 1) / 10;
        const PointF a = CourtPoint(-1, v0), b = CourtPoint(1, v0), d = CourtPoint(1, v1),
                     e = CourtPoint(-1, v1);
        // The corners go round the strip; in another order its sides would cross. The grass comes
        // before the lines, which would otherwise be covered.
        c.Polygon({a, b, d, e}, k % 2 ? Rgb{0.16f, 0.5f, 0.2f} : Rgb{0.2f, 0.58f, 0.24f});
    }
    CourtLine(c, -1, 0, 1, 0);
    CourtLine(c, -1, 1, 1, 1);
    CourtLine(c, -1, 0, -1, 1);
    CourtLine(c, 1, 0, 1, 1);
    CourtLine(c, -1, 0.5f, 1, 0.5f);
    // The boxes at both ends and the centre circle.
    for (int end = 0; end < 2; ++end)
    {
        // Each box needs three lines, as the pitch outline already closes it at v0. The far box
        // ends at y 16.8, the near one begins at y 88.2.
        const float v0 = end == 0 ? 0.0f : 1.0f, v1 = end == 0 ? 0.16f : 0.84f;
        CourtLine(c, -0.45f, v0, -0.45f, v1);
        CourtLine(c, 0.45f, v0, 0.45f, v1);
        CourtLine(c, -0.45f, v1, 0.45f, v1);
    }
    // Starting at angle 0 lets the chord for k = 32 close the ring. The radii 0.2 and 0.09 give
    // about 15 pixels across and 9 down, a circle seen flattened.
    PointF prev = CourtPoint(0.2f, 0.5f);
    for (int k = 1; k <= 32; ++k)
    {
        const float a = 2 * kPi * float(k) / 32;
        const PointF p = CourtPoint(0.2f * std::cos(a), 0.5f + 0.09f * std::sin(a));
        c.Line(prev.x, prev.y, p.x, p.y, 1.0f, kWhite);
        prev = p;
    }
    return c;
}

bool BuildCourt(CDataSet& data)
{
    CSpriteSheet s;
    s.AddFrame(s.AddModule(Court()));
    return s.Write(data, "court");
}

bool BuildMatchIntroArt(CDataSet& data)
{
    return BuildWeather(data) && BuildVsGoal(data) && BuildCourt(data);
}
} // namespace

DATABUILD_STEP(345, "match intro art", BuildMatchIntroArt);
