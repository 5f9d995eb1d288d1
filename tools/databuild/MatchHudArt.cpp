// The match HUD's sprites: "arrow" (the markers over players and at the screen edges, the
// radar's marks, the soft-key hint), "menu_interface" (the shot-power gauge and its aim
// marker), "Replay" (the replay panel and its play button) and "menu_photo_press" (the
// commentator of the captions). The frame, module and animation numbers are the ones the
// match scene asks for.
#include "databuild/CSpriteSheet.h"
#include "databuild/DataSet.h"
#include "databuild/UiShapes.h"

#include <cmath>
#include <string>

namespace
{
constexpr Rgb kInk = {0.04f, 0.05f, 0.1f};
constexpr Rgb kWhite = {1, 1, 1};
constexpr Rgb kGold = {1.0f, 0.8f, 0.25f};
constexpr Rgb kNavyTop = {0.16f, 0.24f, 0.46f};
constexpr Rgb kNavyBottom = {0.05f, 0.08f, 0.2f};
constexpr Rgb kOrangeTop = {1.0f, 0.62f, 0.18f};
constexpr Rgb kOrangeBottom = {0.85f, 0.32f, 0.04f};
constexpr const char* kBold = "DejaVuSans-Bold.ttf";

CPictureCanvas Canvas(int w, int h)
{
    return CPictureCanvas::Transparent(w, h);
}

// Frames up to index - 1 that nothing draws stay empty.
void PadFrames(CSpriteSheet& s, int index)
{
    while (s.GetFrameCount() < index)
        s.AddFrame(std::vector<CSpriteSheet::Placement>{}, 0, 0);
}

// ---- arrow -------------------------------------------------------------------------------

constexpr int kArrowLong = 11, kArrowShort = 8;

// A marker pointing right (edge of the screen) or down (over a player's head).
CPictureCanvas Marker(bool bDown, Rgb colour)
{
    const int w = bDown ? kArrowLong : kArrowShort, h = bDown ? kArrowShort : kArrowLong;
    CPictureCanvas c = Canvas(w, h);
    DrawArrow(c, 0, 0, float(w), float(h), bDown ? 1 : 3, colour, kInk);
    return c;
}

CPictureCanvas Dot(Rgb colour, int size)
{
    CPictureCanvas c = Canvas(size, size);
    const float r = float(size) / 2;
    c.Disc(r, r, r, kInk);
    c.Disc(r, r, r - 1.0f, colour);
    return c;
}

// The pause hint over the left soft key: a tab with the two pause bars and a notch pointing
// up (the scene draws it mirrored top to bottom, so it points down at the key).
CPictureCanvas PauseHint(bool bSideways)
{
    const int w = bSideways ? 12 : 20, h = bSideways ? 20 : 12;
    CPictureCanvas c = Canvas(w, h);
    if (!bSideways)
    {
        c.Polygon({{7, 4}, {10, 0}, {13, 4}}, kGold);
        DrawPanel(c, 0, 3, 20, 9, {kNavyTop, kNavyBottom, kGold, 1.0f, 3.0f});
        c.FillRect(7, 5, 2, 5, kWhite);
        c.FillRect(11, 5, 2, 5, kWhite);
    }
    else
    {
        c.Polygon({{8, 7}, {12, 10}, {8, 13}}, kGold);
        DrawPanel(c, 0, 0, 9, 20, {kNavyTop, kNavyBottom, kGold, 1.0f, 3.0f});
        c.FillRect(2, 7, 5, 2, kWhite);
        c.FillRect(2, 11, 5, 2, kWhite);
    }
    return c;
}

bool BuildArrow(CDataSet& data)
{
    CSpriteSheet s;
    PadFrames(s, 6);
    // Kinds 0 (the human's player), 1 (the pass target, or the human defending), 2 (offside):
    // frame 6 + 2k points right from the edge, 7 + 2k down over the head.
    const Rgb kinds[3] = {{1.0f, 0.86f, 0.12f}, {0.35f, 0.85f, 1.0f}, {0.96f, 0.22f, 0.16f}};
    for (const Rgb& colour : kinds)
    {
        s.AddFrame(s.AddModule(Marker(false, colour)), 0, -kArrowLong / 2);
        s.AddFrame(s.AddModule(Marker(true, colour)), -kArrowLong / 2, -kArrowShort);
    }
    PadFrames(s, 19);
    s.AddFrame(s.AddModule(Dot(kWhite, 4)), -2, -2); // 19: the ball on the radar
    const int hint = s.AddFrame(s.AddModule(PauseHint(false)), 0, 0);
    const int hintSideways = s.AddFrame(s.AddModule(PauseHint(true)), -12, -20);
    PadFrames(s, 37);
    s.AddFrame(s.AddModule(Dot({1.0f, 0.36f, 0.2f}, 5)), -2, -2); // 37: team A
    s.AddFrame(s.AddModule(Dot({0.3f, 0.62f, 1.0f}, 5)), -2, -2); // 38: team B
    s.SetAnim(23, {{hint, 1, 0, 0, 0}});
    s.SetAnim(24, {{hintSideways, 1, 0, 0, 0}});
    return s.Write(data, "arrow");
}

// ---- menu_interface ----------------------------------------------------------------------

// The gauge of a screen width: the fill (power from green to red) and its frame, a slim
// strip over the top of the player panel below it.
constexpr int kGaugeFillH = 3;

CPictureCanvas GaugeFill(int e)
{
    CPictureCanvas c = Canvas(e, kGaugeFillH);
    for (int x = 0; x < e; ++x)
    {
        const float t = float(x) / float(e - 1);
        const Rgb lit = t < 0.5f ? Mix({0.2f, 0.85f, 0.25f}, {1.0f, 0.9f, 0.15f}, t * 2)
                                 : Mix({1.0f, 0.9f, 0.15f}, {0.95f, 0.2f, 0.1f}, t * 2 - 1);
        c.Gradient(x, 0, 1, kGaugeFillH, Mix(lit, kWhite, 0.35f), Mix(lit, kInk, 0.2f));
    }
    return c;
}

CPictureCanvas GaugeFrame(int e)
{
    const int h = kGaugeFillH + 4;
    CPictureCanvas c = Canvas(e + 4, h);
    c.FillRect(0, 0, e + 4, 1, kInk);
    c.FillRect(0, h - 1, e + 4, 1, kInk);
    c.FillRect(0, 0, 1, h, kInk);
    c.FillRect(e + 3, 0, 1, h, kInk);
    c.FillRect(1, 1, e + 2, 1, kWhite);
    c.FillRect(1, h - 2, e + 2, 1, kWhite);
    c.FillRect(1, 1, 1, h - 2, kWhite);
    c.FillRect(e + 2, 1, 1, h - 2, kWhite);
    return c;
}

CPictureCanvas AimMarker()
{
    CPictureCanvas c = Canvas(7, 5);
    DrawArrow(c, 0, 0, 7, 5, 1, kWhite, kInk);
    return c;
}

bool BuildMenuInterface(CDataSet& data)
{
    constexpr int kPortrait = (240 - 115) / 2, kLandscape = (320 - 115) / 2;
    CSpriteSheet s;
    s.AddFrame(s.AddModule(GaugeFill(kPortrait)), 2, 2); // 0
    s.AddFrame(s.AddModule(GaugeFrame(kPortrait)));      // 1
    PadFrames(s, 3);
    s.AddFrame(s.AddModule(GaugeFill(kLandscape)), 2, 2); // 3
    PadFrames(s, 5);
    s.AddFrame(s.AddModule(GaugeFrame(kLandscape))); // 5
    s.AddFrame(s.AddModule(AimMarker()), -3, 0);     // 6
    return s.Write(data, "menu_interface");
}

// ---- Replay ------------------------------------------------------------------------------

constexpr int kPanelW = 200, kPanelH = 36;
struct ButtonBox
{
    int x, y, w, h;
};
// Buttons 0..8: back, play, forward, camera up (2), down (8), 7, 9, 1, 3; the boxes match
// the replay's touch zones.
constexpr ButtonBox kButtons[9] = {{4, 0, 26, 34},    {32, 0, 28, 34},   {62, 0, 26, 34},
                                   {118, 0, 24, 17},  {118, 17, 24, 17}, {94, 17, 24, 17},
                                   {142, 17, 24, 17}, {94, 0, 24, 17},   {142, 0, 24, 17}};
constexpr ButtonBox kEnd = {172, 0, 24, 34};
constexpr int kPlayW = 20, kPlayH = 16;

void ButtonFace(CPictureCanvas& c, const ButtonBox& b, bool bPressed)
{
    const PanelStyle style =
        bPressed
            ? PanelStyle{kOrangeTop, kOrangeBottom, kGold, 1.0f, 3.0f}
            : PanelStyle{
                  {0.24f, 0.32f, 0.56f}, {0.1f, 0.14f, 0.32f}, {0.45f, 0.58f, 0.85f}, 1.0f, 3.0f};
    DrawPanel(c, float(b.x) + 1, float(b.y) + 1, float(b.w) - 2, float(b.h) - 2, style);
}

// The icon of button k (not the play button) centred in its box at (ox, oy).
bool ButtonIcon(CPictureCanvas& c, int k, float cx, float cy)
{
    switch (k)
    {
    case 0: // a frame back
        c.Polygon({{cx + 4, cy - 5}, {cx + 4, cy + 5}, {cx - 3, cy}}, kWhite);
        c.FillRect(int(cx) - 6, int(cy) - 5, 2, 10, kWhite);
        return true;
    case 2: // a frame forward
        c.Polygon({{cx - 4, cy - 5}, {cx - 4, cy + 5}, {cx + 3, cy}}, kWhite);
        c.FillRect(int(cx) + 4, int(cy) - 5, 2, 10, kWhite);
        return true;
    case 3: // closer (key 2)
        return c.TextCentred("+", kBold, 13, int(cx), int(cy) + 5, kWhite);
    case 4: // farther (key 8)
        return c.TextCentred("\xe2\x88\x92", kBold, 13, int(cx), int(cy) + 5, kWhite);
    case 5: // up (key 7)
        c.Polygon({{cx - 4, cy + 3}, {cx + 4, cy + 3}, {cx, cy - 3}}, kWhite);
        return true;
    case 6: // down (key 9)
        c.Polygon({{cx - 4, cy - 3}, {cx + 4, cy - 3}, {cx, cy + 3}}, kWhite);
        return true;
    case 7: // round to the left (key 1)
        return c.TextCentred("\xe2\x86\xba", kBold, 12, int(cx), int(cy) + 5, kWhite);
    case 8: // round to the right (key 3)
        return c.TextCentred("\xe2\x86\xbb", kBold, 12, int(cx), int(cy) + 5, kWhite);
    default:
        return true;
    }
}

bool ReplayPanel(CPictureCanvas& c)
{
    DrawPanel(c, 0, 0, kPanelW, kPanelH,
              {{0.1f, 0.13f, 0.25f}, {0.02f, 0.03f, 0.09f}, kGold, 1.0f, 5.0f});
    bool ok = true;
    for (int k = 0; k < 9; ++k)
    {
        ButtonFace(c, kButtons[k], false);
        const ButtonBox& b = kButtons[k];
        ok = ok && ButtonIcon(c, k, float(b.x) + float(b.w) / 2, float(b.y) + float(b.h) / 2);
    }
    ButtonFace(c, kEnd, false);
    const float cx = float(kEnd.x) + float(kEnd.w) / 2, cy = float(kEnd.y) + float(kEnd.h) / 2;
    c.Line(cx - 5, cy - 5, cx + 5, cy + 5, 2.2f, kWhite);
    c.Line(cx - 5, cy + 5, cx + 5, cy - 5, 2.2f, kWhite);
    return ok;
}

// The play button's icon: a triangle (play) or two bars (pause); the pressed form, drawn on
// the pressed face of frame 1, has a dark rim.
CPictureCanvas PlayIcon(bool bPause, bool bPressed)
{
    CPictureCanvas c = Canvas(kPlayW, kPlayH);
    const Rgb rim = bPressed ? Rgb{0.45f, 0.12f, 0.0f} : kInk;
    if (bPause)
    {
        c.FillRect(5, 2, 5, 12, rim);
        c.FillRect(11, 2, 5, 12, rim);
        c.FillRect(6, 3, 3, 10, kWhite);
        c.FillRect(12, 3, 3, 10, kWhite);
    }
    else
    {
        c.Polygon({{5, 1}, {5, 15}, {16, 8}}, rim);
        c.Polygon({{6, 3}, {6, 13}, {14, 8}}, kWhite);
    }
    return c;
}

bool BuildReplay(CDataSet& data)
{
    CSpriteSheet s;
    // Modules 0 and 35: the pressed play and pause icons; 1 and 17: the plain ones.
    s.AddModule(PlayIcon(false, true));
    s.AddModule(PlayIcon(false, false));
    CPictureCanvas panel = Canvas(kPanelW, kPanelH);
    if (!ReplayPanel(panel))
        return false;
    const int background = s.AddModule(panel);
    int pressed[9] = {};
    for (int k = 0; k < 9; ++k)
    {
        const ButtonBox& b = kButtons[k];
        CPictureCanvas face = Canvas(b.w, b.h);
        ButtonFace(face, {0, 0, b.w, b.h}, true);
        if (!ButtonIcon(face, k, float(b.w) / 2, float(b.h) / 2))
            return false;
        pressed[k] = s.AddModule(face);
    }
    while (s.AddModule(Canvas(1, 1)) < 16)
    {
    }
    s.AddModule(PlayIcon(true, false));
    while (s.AddModule(Canvas(1, 1)) < 34)
    {
    }
    s.AddModule(PlayIcon(true, true));
    for (int k = 0; k < 9; ++k)
    {
        const ButtonBox& b = kButtons[k];
        s.AddFrame({{background, 0, 0, 0}, {pressed[k], b.x, b.y, 0}}, kPanelW, kPanelH);
    }
    return s.Write(data, "Replay");
}

// ---- menu_photo_press --------------------------------------------------------------------

// The commentator: head and shoulders in a blazer, a headset with its microphone.
CPictureCanvas Commentator()
{
    constexpr int w = 44, h = 60;
    CPictureCanvas c = Canvas(w, h);
    const Rgb blazer = {0.12f, 0.18f, 0.4f}, blazerDark = {0.06f, 0.09f, 0.22f};
    const Rgb skin = {0.93f, 0.74f, 0.6f}, skinShade = {0.8f, 0.58f, 0.45f};
    const Rgb hair = {0.3f, 0.2f, 0.12f};
    // Shoulders and chest.
    c.Polygon({{2, 60}, {4, 44}, {12, 37}, {32, 37}, {40, 44}, {42, 60}}, blazerDark);
    c.Polygon({{3, 60}, {5, 45}, {13, 38}, {31, 38}, {39, 45}, {41, 60}}, blazer);
    c.Polygon({{17, 38}, {27, 38}, {22, 52}}, kWhite);                                  // shirt
    c.Polygon({{21, 40}, {23, 40}, {24, 50}, {22, 53}, {20, 50}}, {0.8f, 0.12f, 0.1f}); // tie
    c.Polygon({{13, 38}, {17, 38}, {21, 50}, {15, 44}}, blazerDark);                    // lapels
    c.Polygon({{31, 38}, {27, 38}, {23, 50}, {29, 44}}, blazerDark);
    c.FillRect(10, 46, 6, 2, kGold); // the badge
    // Neck and head.
    c.FillRect(18, 31, 8, 8, skinShade);
    c.Ellipse(22, 21, 10.5f, 12.5f, skin);
    c.Ellipse(22, 12, 10.5f, 6.5f, hair);
    c.Ellipse(12.5f, 22, 2.0f, 3.0f, skinShade); // ears
    c.Ellipse(31.5f, 22, 2.0f, 3.0f, skinShade);
    c.Disc(18, 21, 1.2f, kInk); // eyes
    c.Disc(26, 21, 1.2f, kInk);
    c.Line(19, 28, 25, 28, 1.2f, {0.6f, 0.3f, 0.25f});
    // Headset: the band, the ear cups and the microphone on its boom.
    for (int k = 0; k <= 16; ++k)
    {
        const float a = 3.14159f * float(k) / 16.0f;
        c.Disc(22 - 12.0f * std::cos(a), 20 - 13.0f * std::sin(a), 1.1f, kInk);
    }
    c.Ellipse(10.5f, 22, 3.0f, 4.5f, kInk);
    c.Ellipse(33.5f, 22, 3.0f, 4.5f, kInk);
    c.Line(11, 25, 17, 31, 1.4f, kInk);
    c.Disc(18.5f, 31, 2.4f, {0.25f, 0.25f, 0.28f});
    return c;
}

bool BuildPhotoPress(CDataSet& data)
{
    CSpriteSheet s;
    const int frame = s.AddFrame(s.AddModule(Commentator()));
    s.SetAnim(0, {{frame, 1, 0, 0, 0}});
    return s.Write(data, "menu_photo_press");
}

bool BuildMatchHudArt(CDataSet& data)
{
    return BuildArrow(data) && BuildMenuInterface(data) && BuildReplay(data) &&
           BuildPhotoPress(data);
}
} // namespace

DATABUILD_STEP(345, "match HUD art", BuildMatchHudArt);
