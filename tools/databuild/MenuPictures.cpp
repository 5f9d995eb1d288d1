// The pictures of the menus: the background "menu_bg.gtx" (a floodlit pitch at night), the
// rounded box corner "softcorner.gtx", the versus picture "vs.gtx" with its alpha mask
// "vs_mask.gtx" and the formation mini-map's pitch "map_small.gtx".
#include "databuild/CPictureCanvas.h"
#include "databuild/DataSet.h"
#include "databuild/GtxWriter.h"
#include "databuild/KeyedPalette.h"
#include "databuild/UiShapes.h"

#include <cmath>

namespace
{
constexpr float kPi = 3.14159265f;
constexpr Rgb kLine = {0.92f, 0.95f, 0.92f};

// The background: stands and floodlights above a pitch that runs away from the viewer.
bool BuildBackground(CDataSet& data)
{
    CPictureCanvas c(240, 320, {0.02f, 0.04f, 0.1f});
    c.Gradient(0, 0, 240, 90, {0.02f, 0.03f, 0.09f}, {0.06f, 0.1f, 0.2f});
    // Two floodlight glows.
    for (float x : {34.0f, 206.0f})
        for (int r = 30; r > 0; r -= 2)
            c.Disc(x, 30, float(r),
                   Mix({0.06f, 0.1f, 0.2f}, {0.55f, 0.6f, 0.5f}, 1.0f - float(r) / 30.0f));
    // The stand: rows of spectators as a dotted band.
    c.Gradient(0, 58, 240, 34, {0.08f, 0.09f, 0.14f}, {0.12f, 0.13f, 0.18f});
    for (int y = 62; y < 90; y += 4)
        for (int x = (y / 4) % 2 * 3; x < 240; x += 6)
            c.Disc(float(x), float(y), 1.1f, {0.22f, 0.22f, 0.3f});
    // The pitch: mown bands that narrow toward the far end.
    const float horizon = 92, bottom = 320;
    for (int y = int(horizon); y < 320; ++y)
    {
        const float t = (float(y) - horizon) / (bottom - horizon);
        const float depth = 1.0f / (0.25f + 0.75f * t); // far rows are deeper
        const int band = int(depth * 6.0f);
        const float shade = 0.55f + 0.45f * t;
        const Rgb grass = band % 2 ? Rgb{0.07f, 0.27f, 0.11f} : Rgb{0.09f, 0.33f, 0.14f};
        c.FillRect(0, y, 240, 1, {grass.r * shade, grass.g * shade, grass.b * shade});
    }
    // Faint lines: the touch lines, the halfway line and the centre circle.
    const Rgb faint = Mix({0.09f, 0.3f, 0.13f}, kLine, 0.35f);
    c.Line(60, horizon, -40, bottom, 1.2f, faint);
    c.Line(180, horizon, 280, bottom, 1.2f, faint);
    c.Line(0, 190, 240, 190, 1.2f, faint);
    for (int k = 0; k < 64; ++k)
    {
        const float a0 = 2 * kPi * float(k) / 64, a1 = 2 * kPi * float(k + 1) / 64;
        c.Line(120 + 52 * std::cos(a0), 190 + 20 * std::sin(a0), 120 + 52 * std::cos(a1),
               190 + 20 * std::sin(a1), 1.2f, faint);
    }
    // A darker foot for the soft keys.
    c.Gradient(0, 292, 240, 28, {0.05f, 0.18f, 0.08f}, {0.02f, 0.07f, 0.03f});
    const std::vector<uint16_t> pixels = c.ToRgb565();
    return data.AddFile("menu_bg.gtx",
                        WriteKeyedGtx(240, 320, pixels, std::vector<uint8_t>(pixels.size(), 0)));
}

// A quarter disc of radius 9 round the inner corner: index 1 inside (the box colour, set
// when drawn), index 0 the key outside.
bool BuildSoftCorner(CDataSet& data)
{
    constexpr int kSize = 9;
    std::vector<uint8_t> indices(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            indices[size_t(y * kSize + x)] =
                std::hypot(float(kSize) - (float(x) + 0.5f), float(kSize) - (float(y) + 0.5f)) <=
                        float(kSize)
                    ? 1
                    : 0;
    return data.AddFile("softcorner.gtx",
                        WriteGtxPaletted(kSize, kSize, {{0xF81F, 0xFFFF}}, indices));
}

// "VS" in gold with a dark outline; the mask holds its coverage.
bool BuildVersus(CDataSet& data)
{
    constexpr int kW = 40, kH = 26;
    CPictureCanvas c = CPictureCanvas::Transparent(kW, kH);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx * dx + dy * dy <= 5 &&
                !c.TextCentred("VS", "DejaVuSans-Bold.ttf", 19, kW / 2 + dx, 20 + dy,
                               {0.05f, 0.05f, 0.1f}))
                return false;
    if (!c.TextCentred("VS", "DejaVuSans-Bold.ttf", 19, kW / 2, 20, {1.0f, 0.78f, 0.2f}))
        return false;
    std::vector<uint8_t> alpha(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            alpha[size_t(y * kW + x)] = uint8_t(std::lround(c.AlphaAt(x, y) * 255.0f));
    const std::vector<uint16_t> pixels = c.ToRgb565();
    return data.AddFile("vs.gtx",
                        WriteKeyedGtx(kW, kH, pixels, std::vector<uint8_t>(pixels.size(), 0))) &&
           data.AddFile("vs_mask.gtx", WriteGtxMask(kW, kH, alpha));
}

// The pitch of the formation mini-map: a trapezoid 60 pixels narrower at the far (top) edge
// than at the near edge, which lies 5 pixels above the bottom; keyed outside.
bool BuildMiniMap(CDataSet& data)
{
    constexpr int kW = 96, kH = 56;
    constexpr float kNearY = kH - 5;
    CPictureCanvas c = CPictureCanvas::Transparent(kW, kH);
    auto at = [](float depth, float lateral) // depth 0 far .. 1 near, lateral -1 .. 1
    {
        const float half = (kW - 60) / 2.0f + 30.0f * depth;
        return PointF{kW / 2.0f + lateral * half, depth * kNearY};
    };
    for (int k = 0; k < 8; ++k)
    {
        const float d0 = float(k) / 8, d1 = float(k + 1) / 8;
        c.Polygon({at(d0, -1), at(d0, 1), at(d1, 1), at(d1, -1)},
                  k % 2 ? Rgb{0.12f, 0.5f, 0.2f} : Rgb{0.15f, 0.58f, 0.24f});
    }
    // Shadow below the near edge, as if the pitch were a board.
    c.Polygon({at(1, -1), at(1, 1), {kW - 3.0f, kH - 1.0f}, {3.0f, kH - 1.0f}},
              {0.04f, 0.16f, 0.07f});
    auto line = [&](PointF a, PointF b) { c.Line(a.x, a.y, b.x, b.y, 1.0f, kLine); };
    line(at(0, -1), at(0, 1));
    line(at(1, -1), at(1, 1));
    line(at(0, -1), at(1, -1));
    line(at(0, 1), at(1, 1));
    line(at(0.5f, -1), at(0.5f, 1));
    for (int k = 0; k < 32; ++k)
    {
        const float a0 = 2 * kPi * float(k) / 32, a1 = 2 * kPi * float(k + 1) / 32;
        line(at(0.5f + 0.1f * std::sin(a0), 0.18f * std::cos(a0)),
             at(0.5f + 0.1f * std::sin(a1), 0.18f * std::cos(a1)));
    }
    for (float d : {0.0f, 1.0f})
    {
        const float inner = d == 0 ? 0.16f : 0.84f;
        line(at(d, -0.45f), at(inner, -0.45f));
        line(at(inner, -0.45f), at(inner, 0.45f));
        line(at(inner, 0.45f), at(d, 0.45f));
    }
    return data.AddFile("map_small.gtx", c.ToCoverageKeyedGtx());
}

bool BuildMenuPictures(CDataSet& data)
{
    return BuildBackground(data) && BuildSoftCorner(data) && BuildVersus(data) &&
           BuildMiniMap(data);
}
} // namespace

DATABUILD_STEP(340, "menu pictures", BuildMenuPictures);
