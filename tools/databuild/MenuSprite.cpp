// The menu sprite "menu_select": the header, item and row bars with their animated focused
// forms, soft-key bars, value box, name bar and window, list and value arrows, flag and
// icon cursors, formation markers, frame corners and the competition hub's icons. The frame
// and animation numbers are the ones the screens ask for.
#include "app/Log.h"
#include "databuild/CSpriteSheet.h"
#include "databuild/DataSet.h"
#include "databuild/UiShapes.h"
#include "frontend/MenuSpriteAnim.h"

#include <cmath>
#include <vector>

namespace
{
// Colours are red, green and blue from 0 to 1, as the inks mixed and drawn below expect.
constexpr Rgb kWhite = {1, 1, 1};
constexpr Rgb kInk = {0.04f, 0.05f, 0.1f};
constexpr Rgb kNavyTop = {0.16f, 0.24f, 0.46f};
constexpr Rgb kNavyBottom = {0.06f, 0.1f, 0.25f};
constexpr Rgb kNavyBorder = {0.46f, 0.6f, 0.88f};
constexpr Rgb kOrangeTop = {1.0f, 0.6f, 0.16f};
constexpr Rgb kOrangeBottom = {0.8f, 0.28f, 0.02f};
constexpr Rgb kGold = {1.0f, 0.8f, 0.25f};
constexpr Rgb kLightTop = {0.9f, 0.93f, 0.98f};
constexpr Rgb kLightBottom = {0.74f, 0.8f, 0.9f};
constexpr Rgb kLightBorder = {0.45f, 0.52f, 0.68f};
constexpr float kTwoPi = 6.2831853f;

// The size of the item bars (frame 4 gives the list width), the row bars and the others.
constexpr int kBarW = 150, kBarH = 24;
constexpr int kRowW = 206, kRowH = 22;
// Steps in one pulse of the focused item bar. BuildMenuSprite samples a whole cosine cycle with
// them, so a change here also changes how many frames are added and shifts the numbers of all
// later frames.
constexpr int kFocusSteps = 6;
constexpr int kRowFocusSteps = 4;
constexpr int kMarkerBlinkSteps = 8;

// Pictures here start fully transparent, so whatever the drawing does not touch stays clear round
// corners and cursors.
CPictureCanvas Canvas(int w, int h)
{
    return CPictureCanvas::Transparent(w, h);
}

// The small ball at the left end of an item bar, clear of a text 13 pixels in.
void Bullet(CPictureCanvas& c, Rgb colour)
{
    // Centred at x 6.5 with radius 2.8, the ball ends near x 9.3 and so clears the text.
    c.Disc(6.5f, float(kBarH) / 2, 2.8f, colour);
    // The dark core has to follow the larger ball, which would otherwise cover it.
    c.Disc(6.5f, float(kBarH) / 2, 1.0f, Mix(colour, kInk, 0.6f));
}

CPictureCanvas Header()
{
    CPictureCanvas c = Canvas(240, 24);
    // The panel is 22 high on a canvas of 24, which leaves the two lowest rows for the rule.
    DrawPanel(c, 0, 0, 240, 22,
              {{0.1f, 0.2f, 0.42f}, {0.03f, 0.07f, 0.2f}, {0.1f, 0.2f, 0.42f}, 0, 0});
    // Pitch stripes fading to the right, then the gold rule.
    for (int k = 0; k < 6; ++k)
        c.Polygon({{150.0f + 16 * k, 0},
                   {158.0f + 16 * k, 0},
                   {148.0f + 16 * k, 22},
                   {140.0f + 16 * k, 22}},
                  {0.3f, 0.5f, 0.8f}, 0.08f + 0.03f * float(k));
    c.FillRect(0, 22, 240, 2, kGold);
    return c;
}

// A negative glow gives the plain navy bar; 0 to 1 gives the orange focused one, whose border goes
// from gold towards white as the style value after it grows from 1 to 2.
CPictureCanvas ItemBar(float glow)
{
    CPictureCanvas c = Canvas(kBarW, kBarH);
    // Zero is a valid glow, the dimmest point of the pulse, so only values below it may mean
    // unfocused.
    if (glow < 0)
    {
        DrawPanel(c, 0, 0, kBarW, kBarH, {kNavyTop, kNavyBottom, kNavyBorder, 1.0f, 7.0f});
        Bullet(c, {0.7f, 0.76f, 0.86f});
        return c;
    }
    DrawPanel(c, 0, 0, kBarW, kBarH,
              {Mix(kOrangeTop, {1, 0.8f, 0.45f}, glow * 0.5f), kOrangeBottom,
               Mix(kGold, kWhite, glow), 1.0f + glow, 7.0f});
    Bullet(c, kWhite);
    return c;
}

// Both soft keys are the same panel, and only the last argument to DrawPanel tells them apart: 1
// for the right key, 2 for the left.
CPictureCanvas SoftKey(bool bRight)
{
    CPictureCanvas c = Canvas(56, 19);
    DrawPanel(c, 0, 0, 56, 19, {kNavyTop, kNavyBottom, kNavyBorder, 1.0f, 8.0f}, bRight ? 1 : 2);
    return c;
}

CPictureCanvas ValueBox()
{
    CPictureCanvas c = Canvas(94, 16);
    DrawPanel(c, 0, 0, 94, 16, {kWhite, {0.9f, 0.9f, 0.92f}, {0.5f, 0.52f, 0.58f}, 1.0f, 3.0f});
    return c;
}

CPictureCanvas NameBar()
{
    CPictureCanvas c = Canvas(124, 16);
    DrawPanel(c, 0, 0, 124, 16,
              {{0.99f, 0.98f, 0.93f}, {0.88f, 0.86f, 0.78f}, {0.52f, 0.48f, 0.36f}, 1.0f, 4.0f});
    return c;
}

CPictureCanvas NameWindow()
{
    CPictureCanvas c = Canvas(148, 20);
    DrawPanel(c, 0, 0, 148, 20, {kNavyTop, kNavyBottom, kGold, 1.0f, 6.0f});
    return c;
}

// Follows the glow convention of ItemBar: negative for the plain light row, 0 to 1 for the pulsing
// one. Both forms have the same size, so moving the focus does not shift the layout.
CPictureCanvas RowBar(float glow)
{
    CPictureCanvas c = Canvas(kRowW, kRowH);
    if (glow < 0)
        DrawPanel(c, 0, 0, kRowW, kRowH, {kLightTop, kLightBottom, kLightBorder, 1.0f, 5.0f});
    else
        DrawPanel(c, 0, 0, kRowW, kRowH,
                  {{1.0f, 0.92f, 0.6f},
                   {0.98f, 0.72f, 0.22f},
                   Mix({0.85f, 0.45f, 0.05f}, kWhite, glow),
                   1.0f + glow,
                   5.0f});
    return c;
}

// The coloured disc lies over an ink disc whose radius is 1 larger, which leaves a dark rim one
// pixel wide.
CPictureCanvas Marker(Rgb colour)
{
    CPictureCanvas c = Canvas(7, 7);
    c.Disc(3.5f, 3.5f, 3.4f, kInk);
    c.Disc(3.5f, 3.5f, 2.4f, colour);
    return c;
}

// The callers' directions are 0 for up, 1 for down, 2 for left and 3 for right.
CPictureCanvas Arrow(int w, int h, int direction, Rgb fill)
{
    CPictureCanvas c = Canvas(w, h);
    DrawArrow(c, 0, 0, float(w), float(h), direction, fill, kInk);
    return c;
}

// Bracket corners round a flag cell (the cell sits at (4, 5) of the 29 x 24 frame, or at
// (3, 3) of a 27 x 20 one).
CPictureCanvas FlagCursor(int w, int h, Rgb colour)
{
    CPictureCanvas c = Canvas(w, h);
    // The ink outline goes first and the coloured one, set in by half a pixel on every side, goes
    // over it. In the other order the ink would hide the colour.
    DrawOutline(c, 0, 0, float(w), float(h), 3.0f, 3.0f, kInk);
    DrawOutline(c, 0.5f, 0.5f, float(w) - 1, float(h) - 1, 2.5f, 2.0f, colour);
    return c;
}

CPictureCanvas FrameCorner()
{
    CPictureCanvas c = Canvas(11, 11);
    c.Line(0.5f, 10.0f, 10.0f, 0.5f, 2.0f, {0.5f, 0.5f, 0.52f});
    c.Disc(3.5f, 3.5f, 2.2f, kGold);
    return c;
}

// The competition chooser's cursor: its cells are 55 x 45 apart, so that the third column
// stays inside the chooser's frame.
CPictureCanvas ChooserCursor(Rgb colour)
{
    // At 49 x 43 in cells 55 x 45 apart, the cursor leaves 6 pixels across and 2 down before the
    // next cell's cursor place.
    CPictureCanvas c = Canvas(49, 43);
    DrawOutline(c, 0, 0, 49, 43, 6.0f, 3.5f, kInk);
    DrawOutline(c, 0.5f, 0.5f, 48, 42, 5.5f, 2.5f, colour);
    return c;
}

// The hub icons: next match (a ball on the pitch), the table or bracket shares it, the
// statistics (bars) and save and leave (a disk with an arrow).
CPictureCanvas HubIcon(int kind, bool bFocused)
{
    // Kind 0 is the ball and 1 the bars; any other value falls to the disk. Focus changes only the
    // panel and the ink, not the shapes.
    CPictureCanvas c = Canvas(46, 40);
    DrawPanel(c, 0, 0, 46, 40,
              bFocused ? PanelStyle{kOrangeTop, kOrangeBottom, kGold, 2.0f, 8.0f}
                       : PanelStyle{kNavyTop, kNavyBottom, kNavyBorder, 1.0f, 8.0f});
    const Rgb ink = bFocused ? kWhite : Rgb{0.8f, 0.85f, 0.95f};
    switch (kind)
    {
    case 0:
        c.Line(6, 30, 40, 30, 1.5f, ink);
        c.Disc(23, 19, 8.5f, ink);
        for (int k = 0; k < 5; ++k)
        {
            // Taking off a quarter turn puts the first patch at the top of the ball: for k 0 the
            // angle is -90 degrees, so y is 19 - 5.2 = 13.8.
            const float a = kTwoPi * float(k) / 5.0f - kTwoPi / 4;
            c.Disc(23 + 5.2f * std::cos(a), 19 + 5.2f * std::sin(a), 1.6f, kInk);
        }
        c.Disc(23, 19, 2.2f, kInk);
        break;
    case 1:
        for (int k = 0; k < 4; ++k)
        {
            // Multiplying by 3 modulo 4 shuffles the heights without repeating one: k 0 to 3 gives
            // 8, 23, 18 and 13.
            const float h = 8.0f + 5.0f * float((k * 3) % 4);
            // The top is 32 - h, so all the bars stand on the same row just above the base line.
            c.FillRect(8 + 8 * k, int(32 - h), 6, int(h), ink);
        }
        c.Line(6, 33, 40, 33, 1.5f, ink);
        break;
    default:
        DrawPanel(c, 11, 8, 24, 24, {ink, ink, ink, 0, 2.0f});
        c.FillRect(16, 9, 14, 8, kInk);
        c.FillRect(15, 23, 16, 8, {0.55f, 0.6f, 0.7f});
        // Drawn last, because the arrow starts on the disk and its tip at x 38 reaches past the
        // disk's right edge at 35.
        c.Polygon({{30, 14}, {38, 20}, {30, 26}}, kGold);
        break;
    }
    return c;
}

// Adds the pictures in a fixed order, keeps the number each frame is given, and then builds the
// animations from those numbers. Screens ask for some frames directly, so a new frame belongs
// after the existing ones; one inserted earlier would move the frames that the check before
// writing compares.
bool BuildMenuSprite(CDataSet& data)
{
    CSpriteSheet s;
    // Wraps one picture as one module and one frame, and returns the frame number. The offsets are
    // zero except for the right soft key.
    auto frame = [&s](CPictureCanvas picture, int dx = 0, int dy = 0)
    { return s.AddFrame(s.AddModule(std::move(picture)), dx, dy); };

    const int header = frame(Header());
    const int bar = frame(ItemBar(-1));
    const int softLeft = frame(SoftKey(false));
    // An offset of 184 plus the key's width of 56 comes to 240, the width of the header.
    const int softRight = frame(SoftKey(true), 184, 0);
    int focus[kFocusSteps];
    // The glows are 0, 0.25, 0.75, 1, 0.75 and 0.25. Dividing by the step count leaves out a
    // second 0 at the end, so the loop does not pause at its dimmest point.
    for (int k = 0; k < kFocusSteps; ++k) // frame 4 is the first
        focus[k] = frame(ItemBar(0.5f - 0.5f * std::cos(kTwoPi * float(k) / kFocusSteps)));
    const int valueBox = frame(ValueBox());
    // The achievements' footers, portrait and landscape, are the plain row bar.
    const int rowModule = s.AddModule(RowBar(-1));
    const int footer = s.AddFrame(rowModule);
    const int row = s.AddFrame(rowModule);
    int rowFocus[kRowFocusSteps];
    // The same cosine with four samples gives glows of 0, 0.5, 1 and 0.5.
    for (int k = 0; k < kRowFocusSteps; ++k)
        rowFocus[k] = frame(RowBar(0.5f - 0.5f * std::cos(kTwoPi * float(k) / kRowFocusSteps)));
    const Rgb roles[4] = {
        {1.0f, 0.82f, 0.1f}, {0.25f, 0.55f, 1.0f}, {0.25f, 0.9f, 0.35f}, {1.0f, 0.3f, 0.22f}};
    int marker[4], markerLit[4];
    for (int k = 0; k < 4; ++k)
        marker[k] = frame(Marker(roles[k]));
    // The four lit markers look alike, yet each has its own frame. Sharing one would move every
    // later frame down, the list arrow at 31 included.
    for (int k = 0; k < 4; ++k)
        markerLit[k] = frame(Marker(kWhite));
    const int blink = frame(Arrow(8, 12, 3, kGold));
    const int blinkLit = frame(Arrow(8, 12, 3, kWhite));
    const int valueArrow = frame(Arrow(7, 12, 3, kWhite));
    const int leftArrow = frame(Arrow(8, 9, 2, kWhite));
    const int rightArrow = frame(Arrow(8, 9, 3, kWhite));
    const int nameWindow = frame(NameWindow());
    const int upArrow = frame(Arrow(11, 7, 0, kWhite)); // frame 31 gives the list arrows' width
    const int nameBar = frame(NameBar());
    const int flagCursor = frame(FlagCursor(29, 24, kGold));
    const int flagCursorLit = frame(FlagCursor(29, 24, kWhite));
    const int awayCursor = frame(FlagCursor(29, 24, {0.3f, 0.9f, 1.0f}));
    const int awayCursorLit = frame(FlagCursor(29, 24, kWhite));
    const int corner = frame(FrameCorner());
    const int chooser = frame(ChooserCursor(kGold));
    const int chooserLit = frame(ChooserCursor(kWhite));
    // The strip has no border and square corners, so it can run across the full 240 pixels.
    CPictureCanvas band = Canvas(240, 19);
    DrawPanel(band, 0, 0, 240, 19, {kNavyTop, kNavyBottom, kNavyBottom, 0, 0});
    const int headerExtra = frame(std::move(band));
    int sideArrows[6];
    // Up, up, down, left, right, down. Values below 2 are upright arrows and take the 9 x 8 size;
    // the sideways ones take 8 x 9.
    const int sideDirections[6] = {0, 0, 1, 2, 3, 1};
    for (int k = 0; k < 6; ++k)
        sideArrows[k] = frame(sideDirections[k] < 2 ? Arrow(9, 8, sideDirections[k], kWhite)
                                                    : Arrow(8, 9, sideDirections[k], kWhite));
    int hub[6];
    // Each kind takes two frames in a row, focused first: k 2 is the focused statistics icon and k
    // 3 its plain form.
    for (int k = 0; k < 6; ++k)
        hub[k] = frame(HubIcon(k / 2, k % 2 == 0));
    const int langCursor = frame(FlagCursor(27, 20, kGold));
    const int langCursorLit = frame(FlagCursor(27, 20, kWhite));

    using Step = CSpriteSheet::Step;
    s.SetAnim(MENU_ANIM_HEADER, {{header, 1, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_BAR, {{bar, 1, 0, 0, 0}});
    // Six steps of 2 add up to 12, as do the focused row's four steps of 3, so both pulses have
    // the same total.
    std::vector<Step> focusSteps;
    for (int k : focus)
        focusSteps.push_back({k, 2, 0, 0, 0});
    s.SetAnim(MENU_ANIM_FOCUS_BAR, focusSteps);
    s.SetAnim(MENU_ANIM_SOFT_KEY_LEFT, {{softLeft, 1, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_SOFT_KEY_RIGHT, {{softRight, 1, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_VALUE_BOX, {{valueBox, 1, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_NAME_BAR, {{nameBar, 1, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_ROW_BAR, {{row, 1, 0, 0, 0}});
    std::vector<Step> rowSteps;
    for (int k : rowFocus)
        rowSteps.push_back({k, 3, 0, 0, 0});
    s.SetAnim(MENU_ANIM_FOCUS_ROW_BAR, rowSteps);
    for (int k = 0; k < 4; ++k)
    {
        std::vector<Step> blinkSteps;
        // The first four steps show the role's colour and the last four the white marker.
        for (int i = 0; i < kMarkerBlinkSteps; ++i)
            blinkSteps.push_back(
                {i < kMarkerBlinkSteps / 2 ? marker[k] : markerLit[k], 2, 0, 0, 0});
        // The id is a base plus k, so the four marker ids must be consecutive and in the order of
        // the role colours. The side arrows and hub icons below rely on the same scheme with six
        // ids each.
        s.SetAnim(MENU_ANIM_MARKER + k, blinkSteps);
    }
    // The offset goes 0, -1, -2, -1, so the last step leads back to the first without a jump.
    s.SetAnim(MENU_ANIM_LIST_ARROW, {{upArrow, 4, 0, 0, 0},
                                     {upArrow, 4, 0, -1, 0},
                                     {upArrow, 4, 0, -2, 0},
                                     {upArrow, 4, 0, -1, 0}});
    s.SetAnim(MENU_ANIM_BLINK_ARROW, {{blink, 6, 0, 0, 0}, {blinkLit, 6, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_VALUE_ARROW, {{valueArrow, 3, 0, 0, 0},
                                      {valueArrow, 3, 1, 0, 0},
                                      {valueArrow, 3, 2, 0, 0},
                                      {valueArrow, 3, 1, 0, 0}});
    s.SetAnim(MENU_ANIM_LEFT_ARROW, {{leftArrow, 1, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_RIGHT_ARROW, {{rightArrow, 1, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_NAME_WINDOW, {{nameWindow, 1, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_FLAG_CURSOR, {{flagCursor, 5, 0, 0, 0}, {flagCursorLit, 5, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_SECOND_FLAG_CURSOR,
              {{awayCursor, 5, 0, 0, 0}, {awayCursorLit, 5, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_ICON_CURSOR, {{chooser, 5, 0, 0, 0}, {chooserLit, 5, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_FRAME_CORNER, {{corner, 1, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_HEADER_EXTRA, {{headerExtra, 1, 0, 0, 0}});
    for (int k = 0; k < 6; ++k)
        s.SetAnim(MENU_ANIM_SIDE_ARROW + k, {{sideArrows[k], 1, 0, 0, 0}});
    for (int k = 0; k < 6; ++k)
        s.SetAnim(MENU_ANIM_HUB_ICON + k, {{hub[k], 1, 0, 0, 0}});
    s.SetAnim(MENU_ANIM_LANGUAGE_CURSOR, {{langCursor, 5, 0, 0, 0}, {langCursorLit, 5, 0, 0, 0}});
    // Checks the frame numbers fixed by the order of the calls above. A mismatch fails the step
    // before Write, so no sprite with shifted frames reaches the data set.
    if (focus[0] != MENU_FRAME_FOCUS_BAR || upArrow != MENU_FRAME_LIST_ARROW ||
        footer != MENU_FRAME_FOOTER || row != MENU_FRAME_FOOTER_LANDSCAPE)
    {
        LogError("menu_select: frames %d, %d, %d and %d are not the focused bar, the list arrow "
                 "and the two footers",
                 int(MENU_FRAME_FOCUS_BAR), int(MENU_FRAME_LIST_ARROW), int(MENU_FRAME_FOOTER),
                 int(MENU_FRAME_FOOTER_LANDSCAPE));
        return false;
    }
    return s.Write(data, "menu_select");
}
} // namespace

DATABUILD_STEP(330, "menu sprite", BuildMenuSprite);
