// The pictures of the start-up scenes: our logo ("logo.gtx", keyed over black), the partner
// emblem ("ZEP.gtx") and the 240x320 title screen ("splash_240x320.gtx", 16-bit).
#include "databuild/CPictureCanvas.h"
#include "databuild/DataSet.h"
#include "databuild/GtxWriter.h"

#include <cmath>

namespace
{
constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kWhite = {1, 1, 1};
constexpr Rgb kGrass = {0.18f, 0.55f, 0.22f};
constexpr Rgb kDarkGrass = {0.14f, 0.46f, 0.18f};
constexpr Rgb kGold = {1.0f, 0.8f, 0.2f};
constexpr float kTwoPi = 6.2831853f;

// A ball: a white disc with five dark patches round a centre one.
void DrawBall(CPictureCanvas& c, float cx, float cy, float r)
{
    // The patches go on after the white disc because later shapes cover earlier ones.
    c.Disc(cx, cy, r, kWhite);
    const Rgb patch = {0.12f, 0.12f, 0.14f};
    c.Disc(cx, cy, r * 0.28f, patch);
    for (int k = 0; k < 5; ++k)
    {
        // The quarter turn taken off puts the first patch straight above the centre, as y grows
        // downwards: for the logo's ball (centre 80, 42, radius 30) it sits at (80, 18.6). A patch
        // reaches out to 0.78 + 0.2 = 0.98 of the radius, so it stays inside the disc.
        const float a = kTwoPi * float(k) / 5.0f - kTwoPi / 4.0f;
        c.Disc(cx + std::cos(a) * r * 0.78f, cy + std::sin(a) * r * 0.78f, r * 0.2f, patch);
    }
}

bool BuildLogo(CDataSet& data)
{
    CPictureCanvas c(160, 120, kBlack);
    DrawBall(c, 80, 42, 30);
    if (!c.TextCentred("STK", "DejaVuSans-Bold.ttf", 30, 80, 104, kGold))
        return false;
    // The key is the colour the canvas was filled with, so the two must change together.
    return data.AddFile("logo.gtx", c.ToKeyedGtx(kBlack));
}

bool BuildPartnerEmblem(CDataSet& data)
{
    // A pitch seen from above with its lines.
    CPictureCanvas c(120, 80, kBlack);
    c.FillRect(4, 4, 112, 72, kGrass);
    // Seven stripes of 16 fill the 112 wide grass exactly; the odd ones, at x = 20, 52 and 84, are
    // painted darker.
    for (int s = 0; s < 7; ++s)
        if (s % 2)
            c.FillRect(4 + s * 16, 4, 16, 72, kDarkGrass);
    c.Line(8, 8, 112, 8, 1.5f, kWhite);
    c.Line(8, 72, 112, 72, 1.5f, kWhite);
    c.Line(8, 8, 8, 72, 1.5f, kWhite);
    c.Line(112, 8, 112, 72, 1.5f, kWhite);
    c.Line(60, 8, 60, 72, 1.5f, kWhite);
    for (int k = 0; k < 48; ++k)
    {
        // The centre circle is 48 short chords; each ends at the angle where the next starts, and
        // the last one closes the ring.
        const float a0 = kTwoPi * float(k) / 48.0f, a1 = kTwoPi * float(k + 1) / 48.0f;
        c.Line(60 + 12 * std::cos(a0), 40 + 12 * std::sin(a0), 60 + 12 * std::cos(a1),
               40 + 12 * std::sin(a1), 1.5f, kWhite);
    }
    // Each penalty area needs three lines, since the goal line closes it. The right one mirrors
    // the left about x = 60.
    c.Line(8, 26, 24, 26, 1.5f, kWhite);
    c.Line(24, 26, 24, 54, 1.5f, kWhite);
    c.Line(8, 54, 24, 54, 1.5f, kWhite);
    c.Line(112, 26, 96, 26, 1.5f, kWhite);
    c.Line(96, 26, 96, 54, 1.5f, kWhite);
    c.Line(112, 54, 96, 54, 1.5f, kWhite);
    return data.AddFile("ZEP.gtx", c.ToKeyedGtx(kBlack));
}

bool BuildSplash(CDataSet& data)
{
    // Night sky, floodlights, stands and a pitch in perspective with the ball.
    CPictureCanvas c(240, 320, kBlack);
    c.Gradient(0, 0, 240, 150, {0.03f, 0.05f, 0.2f}, {0.15f, 0.2f, 0.45f});
    for (int x : {30, 210})
    {
        c.Line(float(x), 40, float(x), 130, 3, {0.5f, 0.5f, 0.55f});
        c.FillRect(x - 14, 30, 28, 12, {0.95f, 0.95f, 0.85f});
    }
    // The stands cover the sky and the masts from y = 110 down, so they must be drawn after both.
    c.Gradient(0, 110, 240, 45, {0.3f, 0.3f, 0.35f}, {0.18f, 0.18f, 0.22f});
    for (int y = 155; y < 320; ++y)
    {
        const float t = float(y - 155) / 165.0f;
        // The exponent below 1 makes the mowing bands widen towards the viewer: band 0 takes 8
        // rows at the far end, band 8 the last 25.
        const int band = int(std::pow(t, 0.7f) * 9.0f);
        c.FillRect(0, y, 240, 1, band % 2 ? kDarkGrass : kGrass);
    }
    c.Line(0, 200, 240, 200, 2, kWhite);
    for (int k = 0; k < 64; ++k)
    {
        const float a0 = kTwoPi * float(k) / 64.0f, a1 = kTwoPi * float(k + 1) / 64.0f;
        c.Line(120 + 70 * std::cos(a0), 200 + 18 * std::sin(a0), 120 + 70 * std::cos(a1),
               200 + 18 * std::sin(a1), 2, kWhite);
    }
    DrawBall(c, 120, 262, 26);
    if (!c.TextCentred("STK", "DejaVuSans-Bold.ttf", 56, 120, 86, kGold) ||
        !c.TextCentred("FOOTBALL", "DejaVuSans-Bold.ttf", 22, 120, 114, kWhite))
        return false;
    return data.AddFile("splash_240x320.gtx", WriteGtx16(240, 320, 0x8363, c.ToRgb565()));
}

bool BuildStartupPictures(CDataSet& data)
{
    // The first picture that fails ends the step, and the later ones are not built.
    return BuildLogo(data) && BuildPartnerEmblem(data) && BuildSplash(data);
}
} // namespace

DATABUILD_STEP(310, "start-up pictures", BuildStartupPictures);
