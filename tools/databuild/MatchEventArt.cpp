// The event pictures of the match, "zi_EN" and its language forms "zi_FR" .. "zi_BR": a
// ribbon per event with its word in each language (goal, corner, free kick and the rest),
// every description drawing from the one atlas of "zi_EN". Animation n holds the picture the
// HUD shows for the caption rows that name it; each picture is centred on its point.
#include "databuild/CSpriteSheet.h"
#include "databuild/DataSet.h"
#include "databuild/UiShapes.h"

#include <algorithm>
#include <string>

namespace
{
// Draws nine slanted ribbons and 63 words, nine for each of the seven languages, and writes one
// sprite description per language over a shared set of modules. Ribbons and words stay separate
// modules, so a ribbon is stored once and each language's frames lay their own word on it. All
// modules are added before the first description is written, and the module indices gathered on
// the way link the two stages. A word that can't be drawn stops the step before anything is
// written.
constexpr int kLanguages = 7;
// The order here is also the order of the words in each row of kArt.
constexpr const char* kCodes[kLanguages] = {"EN", "FR", "DE", "IT", "SP", "PT", "BR"};
constexpr int kEvents = 10;
constexpr int kRibbonW = 226, kRibbonH = 36;
// The slant takes 10 pixels at each end, so 226 - 2 * 10 = 206 is the width free over the ribbon's
// full height.
constexpr int kWordRoom = 206;
constexpr int kLargestSize = 24, kSmallestSize = 12;
constexpr const char* kBold = "DejaVuSans-Bold.ttf";
constexpr Rgb kInk = {0.04f, 0.05f, 0.1f};
constexpr Rgb kWhite = {1, 1, 1};

struct EventArt
{
    Rgb top, bottom;
    // Only the first entry is tested for null, so a row has to fill all seven or none.
    const char* words[kLanguages]; // null: no picture
};

// Animations 0..9: extra time, corner, (none), free kick, half time, throw-in, penalty,
// offside, goal, full time.
const EventArt kArt[kEvents] = {
    {{0.6f, 0.3f, 0.85f},
     {0.3f, 0.1f, 0.5f},
     {"EXTRA TIME", "PROLONGATION", "VERLÄNGERUNG", "SUPPLEMENTARI", "PRÓRROGA", "PROLONGAMENTO",
      "PRORROGAÇÃO"}},
    {{0.3f, 0.8f, 0.35f},
     {0.08f, 0.42f, 0.14f},
     {"CORNER", "CORNER", "ECKBALL", "CALCIO D'ANGOLO", "CÓRNER", "CANTO", "ESCANTEIO"}},
    {{0, 0, 0}, {0, 0, 0}, {}},
    {{0.3f, 0.55f, 1.0f},
     {0.08f, 0.22f, 0.6f},
     {"FREE KICK", "COUP FRANC", "FREISTOSS", "PUNIZIONE", "TIRO LIBRE", "LIVRE", "TIRO LIVRE"}},
    {{0.25f, 0.35f, 0.65f},
     {0.06f, 0.1f, 0.3f},
     {"HALF TIME", "MI-TEMPS", "HALBZEIT", "INTERVALLO", "DESCANSO", "INTERVALO", "INTERVALO"}},
    {{0.2f, 0.75f, 0.75f},
     {0.04f, 0.36f, 0.4f},
     {"THROW-IN", "TOUCHE", "EINWURF", "RIMESSA", "SAQUE DE BANDA", "LANÇAMENTO", "LATERAL"}},
    {{0.95f, 0.3f, 0.25f},
     {0.55f, 0.05f, 0.05f},
     {"PENALTY", "PENALTY", "ELFMETER", "RIGORE", "PENALTI", "PENÁLTI", "PÊNALTI"}},
    {{1.0f, 0.8f, 0.2f},
     {0.8f, 0.45f, 0.0f},
     {"OFFSIDE", "HORS-JEU", "ABSEITS", "FUORIGIOCO", "FUERA DE JUEGO", "FORA DE JOGO",
      "IMPEDIMENTO"}},
    {{1.0f, 0.62f, 0.15f},
     {0.82f, 0.18f, 0.02f},
     {"GOAL!", "BUT !", "TOR!", "GOL!", "¡GOL!", "GOLO!", "GOL!"}},
    {{0.25f, 0.35f, 0.65f},
     {0.06f, 0.1f, 0.3f},
     {"FULL TIME", "FIN DU MATCH", "ABPFIFF", "FINE PARTITA", "FINAL", "FIM DO JOGO",
      "FIM DE JOGO"}},
};

CPictureCanvas Ribbon(const EventArt& art)
{
    CPictureCanvas c = CPictureCanvas::Transparent(kRibbonW, kRibbonH);
    const float w = kRibbonW, h = kRibbonH;
    // The ink shape goes down first and the fills stay 1.5 inside it, which leaves the outline.
    c.Polygon({{10, 0}, {w, 0}, {w - 10, h}, {0, h}}, kInk);
    c.Polygon({{11.5f, 1.5f}, {w - 2, 1.5f}, {w - 11.5f, h - 1.5f}, {2, h - 1.5f}}, art.bottom);
    // Covers the upper half of the bottom colour. At half height the slant has moved 5 pixels,
    // plus 1.5 of border gives the 6.5.
    c.Polygon({{11.5f, 1.5f}, {w - 2, 1.5f}, {w - 6.5f, h / 2}, {6.5f, h / 2}}, art.top);
    c.Polygon({{14, 3}, {w - 6, 3}, {w - 7, 5}, {13, 5}}, Mix(art.top, kWhite, 0.45f));
    return c;
}

// The word at the largest size that fits, outlined, cropped to what it covers; its offset
// from the ribbon's centre.
bool Word(const std::string& text, CPictureCanvas& out, int& dx, int& dy)
{
    int size = kLargestSize;
    // Stops at size 12 even if the word is still wider than the room.
    while (size > kSmallestSize && CPictureCanvas::TextWidth(text, kBold, size) > kWordRoom)
        --size;
    CPictureCanvas c = CPictureCanvas::Transparent(kRibbonW, kRibbonH);
    const int cx = kRibbonW / 2, base = kRibbonH / 2 + size * 36 / 100;
    // Eight ink copies around a point one pixel below the word: they land 0 to 2 rows down, so the
    // rim is heavier underneath. The white copy must come last to stay on top.
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox)
            if ((ox != 0 || oy != 0) &&
                !c.TextCentred(text, kBold, size, cx + ox, base + oy + 1, kInk))
                return false;
    if (!c.TextCentred(text, kBold, size, cx, base, kWhite))
        return false;
    // Starts as an inverted box, so x1 stays -1 when no pixel is at least half opaque.
    int x0 = kRibbonW, y0 = kRibbonH, x1 = -1, y1 = -1;
    for (int y = 0; y < kRibbonH; ++y)
        for (int x = 0; x < kRibbonW; ++x)
            if (c.AlphaAt(x, y) >= 0.5f)
            {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return false;
    // The bounds are inclusive, hence the + 1.
    out = CPictureCanvas::Transparent(x1 - x0 + 1, y1 - y0 + 1);
    out.Paste(c, -x0, -y0);
    // A left edge at x0 = 40 gives dx = 40 - 113 = -73, the word's place relative to the ribbon's
    // centre.
    dx = x0 - kRibbonW / 2;
    dy = y0 - kRibbonH / 2;
    return true;
}

bool BuildEventPictures(CDataSet& data)
{
    CSpriteSheet s;
    int ribbons[kEvents] = {};
    for (int e = 0; e < kEvents; ++e)
        ribbons[e] = kArt[e].words[0] != nullptr ? s.AddModule(Ribbon(kArt[e])) : -1;
    struct Placed
    {
        int module, dx, dy;
    };
    Placed words[kLanguages][kEvents] = {};
    for (int l = 0; l < kLanguages; ++l)
        for (int e = 0; e < kEvents; ++e)
        {
            if (ribbons[e] < 0)
                continue;
            CPictureCanvas word = CPictureCanvas::Transparent(1, 1);
            int dx = 0, dy = 0;
            if (!Word(kArt[e].words[l], word, dx, dy))
                return false;
            words[l][e] = {s.AddModule(std::move(word)), dx, dy};
        }
    for (int l = 0; l < kLanguages; ++l)
    {
        // The modules must outlive this, as the indices in ribbons and words serve every language.
        s.ClearFrames();
        for (int e = 0; e < kEvents; ++e)
        {
            if (ribbons[e] < 0)
            {
                // The empty frame keeps frame numbers in step with event numbers; no animation is
                // set for it.
                s.AddFrame(std::vector<CSpriteSheet::Placement>{}, 0, 0);
                continue;
            }
            const Placed& w = words[l][e];
            const int frame = s.AddFrame(
                {{ribbons[e], -kRibbonW / 2, -kRibbonH / 2, 0}, {w.module, w.dx, w.dy, 0}},
                kRibbonW, kRibbonH);
            s.SetAnim(e, {{frame, 1, 0, 0, 0}});
        }
        if (!s.Write(data, std::string("zi_") + kCodes[l], "zi_EN"))
            return false;
    }
    return true;
}
} // namespace

DATABUILD_STEP(345, "match event pictures", BuildEventPictures);
