// Build step: the pitch-side art of the match view. The soft pictures the renderer blends
// are RGBA4444 (the player shadows "PShadow0.gtx" at night and "PShadow1.gtx" by day,
// "BallShadow.gtx", the floodlight glow "Light.gtx"); the aim arrow "ShootArrow.gtx" and
// the net "cage_01.gtx" are colour-keyed. Also the net's cage "cage_01.mesh", the corner
// flag ("CornerFlag_0.smesh" waved by "CornerFlag_0.anim", "CornerFlag_1.mesh",
// "CornerFlag.gtx"), the stadium flags' clip "TeamFlag.anim", and the team flags
// "Flag/flag.bin" (32 x 32 indices a team) with their palettes "Flag/forPal.gtx" and
// "Flag/forPal2.gtx".
#include "databuild/DataSet.h"
#include "databuild/GameObjectMeshes.h"
#include "databuild/GtxWriter.h"
#include "databuild/M3dfWriter.h"
#include "databuild/TeamDatabaseSource.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr uint16_t kKey = 0xF81F;

struct Rgba
{
    double r, g, b, a; // 0..1
};

uint16_t Pack4444(const Rgba& c)
{
    auto q = [](double v) { return uint16_t(std::clamp(std::lround(v * 15), 0L, 15L)); };
    return uint16_t(q(c.r) << 12 | q(c.g) << 8 | q(c.b) << 4 | q(c.a));
}

uint16_t Pack565(double r, double g, double b)
{
    auto q = [](double v, int max) { return int(std::lround(std::clamp(v, 0.0, 1.0) * max)); };
    return uint16_t(q(r, 31) << 11 | q(g, 63) << 5 | q(b, 31));
}

uint16_t From888(uint32_t rgb, double f = 1.0)
{
    return Pack565(((rgb >> 16) & 0xFF) / 255.0 * f, ((rgb >> 8) & 0xFF) / 255.0 * f,
                   (rgb & 0xFF) / 255.0 * f);
}

// An RGBA4444 picture of size x size from a function of the texel centre in -1..1.
Bytes SoftPicture(int size, const std::function<Rgba(double, double)>& fn)
{
    std::vector<uint16_t> pixels(size_t(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[size_t(y) * size + x] =
                Pack4444(fn((x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1));
    return WriteGtx16(size, size, 0x8033, pixels);
}

double Smooth(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Opacity of a soft capsule from the origin along (dx, dy) of the given length and radius.
double Capsule(double x, double y, double dx, double dy, double length, double radius)
{
    const double t = std::clamp(x * dx + y * dy, 0.0, length);
    const double d = std::hypot(x - t * dx, y - t * dy);
    return 1 - Smooth(radius * 0.45, radius, d);
}

constexpr Rgba kShadow = {0.04, 0.06, 0.03, 0};

// By day one shadow falls away from the sun; the quad spans about two player heights.
Rgba DayShadow(double x, double y)
{
    const double a = std::max(Capsule(x, y, 0.8, 0.6, 0.36, 0.14), Capsule(x, y, 0, 0, 0, 0.17));
    return {kShadow.r, kShadow.g, kShadow.b, 0.62 * a};
}

// At night the four corner floodlights each cast a faint shadow.
Rgba NightShadow(double x, double y)
{
    double a = 0.55 * Capsule(x, y, 0, 0, 0, 0.13);
    for (double dx : {-0.707, 0.707})
        for (double dy : {-0.707, 0.707})
            a = std::max(a, 0.32 * Capsule(x, y, dx, dy, 0.34, 0.1));
    return {kShadow.r, kShadow.g, kShadow.b, a};
}

Rgba BallShadow(double x, double y)
{
    return {kShadow.r, kShadow.g, kShadow.b, 0.6 * (1 - Smooth(0.2, 0.45, std::hypot(x, y)))};
}

// A white core in a warm halo with a faint cross of rays.
Rgba Glow(double x, double y)
{
    const double d = std::hypot(x, y);
    const double core = 1 - Smooth(0.05, 0.16, d);
    const double halo = std::exp(-d * d * 9) * (1 - Smooth(0.7, 1.0, d));
    const double rays = (std::exp(-std::abs(x) * 40) + std::exp(-std::abs(y) * 40)) * 0.35 *
                        (1 - Smooth(0.2, 0.95, d));
    const double a = std::clamp(core + 0.75 * halo + rays, 0.0, 1.0);
    const double w = std::clamp(core + 0.4, 0.0, 1.0);
    return {1.0, 0.92 + 0.08 * w, 0.72 + 0.28 * w, a};
}

// The aim arrow on the ground: its tip at the right edge (u = 1, at the goal), the tail at
// the left; the quads use the upper 3392 / 4096 of the picture.
Bytes ShootArrow()
{
    constexpr int kSize = 64;
    const double cy = kSize * 3392.0 / 4096 / 2;
    std::vector<uint16_t> palette = {kKey, Pack565(0.1, 0.08, 0.02), Pack565(1, 0.86, 0.18),
                                     Pack565(1, 0.62, 0.1), Pack565(1, 1, 0.7)};
    palette.resize(256, 0);
    std::vector<uint8_t> indices(size_t(kSize) * kSize, 0);
    const auto inside = [cy](double x, double y, double grow)
    {
        const double dy = std::abs(y - cy);
        if (x >= 4 - grow && x <= 36 && dy <= 5 + grow)
            return true;
        const double headHalf = (62 + grow - x) * 0.85; // the head narrows to the tip
        return x >= 34 - grow && x <= 62 + grow && dy <= std::min(headHalf, 21 + grow);
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const double px = x + 0.5, py = y + 0.5;
            if (inside(px, py, 0))
                indices[size_t(y) * kSize + x] =
                    std::abs(py - cy) < 2 ? 4 : (px > 44 ? 3 : 2); // light stripe, deeper head
            else if (inside(px, py, 1.5))
                indices[size_t(y) * kSize + x] = 1;
        }
    return WriteGtxPaletted(kSize, kSize, {palette}, indices);
}

// The net: two meshes of a square knot pattern per repeat, holes keyed.
Bytes NetPicture()
{
    constexpr int kSize = 32;
    std::vector<uint16_t> palette = {kKey, Pack565(0.94, 0.94, 0.92), Pack565(0.74, 0.75, 0.74)};
    palette.resize(256, 0);
    std::vector<uint8_t> indices(size_t(kSize) * kSize, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const bool row = y % 16 < 2, column = x % 16 < 2;
            if (row || column)
                indices[size_t(y) * kSize + x] = row && column ? 1 : ((x + y) % 3 == 0 ? 2 : 1);
        }
    return WriteGtxPaletted(kSize, kSize, {palette}, indices);
}

// A quad from corner a along the edges eu and ev, split into patches of at most one
// texture repeat each way (the texture coordinates of a vertex reach only 2.0).
void AddPanel(M3dfMesh& mesh, const double a[3], const double eu[3], const double ev[3],
              double repeat)
{
    const double lu = std::sqrt(eu[0] * eu[0] + eu[1] * eu[1] + eu[2] * eu[2]);
    const double lv = std::sqrt(ev[0] * ev[0] + ev[1] * ev[1] + ev[2] * ev[2]);
    const int nu = std::max(1, int(std::ceil(lu / repeat))),
              nv = std::max(1, int(std::ceil(lv / repeat)));
    std::vector<uint16_t>& idx = mesh.submeshes[0].indices;
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i)
        {
            const uint16_t base = uint16_t(mesh.vertices.size());
            for (int k = 0; k < 4; ++k)
            {
                const int ci = i + (k == 1 || k == 2), cj = j + (k >= 2);
                const double su = double(ci) / nu, sv = double(cj) / nv;
                M3dfVertex v;
                v.x = int32_t(std::lround(a[0] + eu[0] * su + ev[0] * sv));
                v.y = int32_t(std::lround(a[1] + eu[1] * su + ev[1] * sv));
                v.z = int32_t(std::lround(a[2] + eu[2] * su + ev[2] * sv));
                v.u = int16_t(std::lround((k == 1 || k == 2) * lu / nu / repeat * 16383));
                v.v = int16_t(std::lround((k >= 2) * lv / nv / repeat * 16383));
                mesh.vertices.push_back(v);
            }
            idx.insert(idx.end(), {base, uint16_t(base + 1), uint16_t(base + 2), base,
                                   uint16_t(base + 2), uint16_t(base + 3)});
        }
}
} // namespace

// The net behind the goal at +x, in the units of its 4500 / 4096 drawing scale: the goal
// line at x 0, posts at z +-662, the bar at 430, the back 336 behind the line.
M3dfMesh GoalNetMesh()
{
    const double s = 4096.0 / 4500.0;
    const double depth = 336 * s, half = 662 * s, front = 430 * s, back = 392 * s;
    const double repeat = 88 * s; // two meshes of 44 world units
    M3dfMesh mesh;
    mesh.name = "cage_01";
    mesh.submeshes.push_back({"cage_01.gtx", {}});
    const double roofA[3] = {0, front, -half}, roofU[3] = {0, 0, 2 * half},
                 roofV[3] = {depth, back - front, 0};
    AddPanel(mesh, roofA, roofU, roofV, repeat);
    const double backA[3] = {depth, 0, -half}, backU[3] = {0, 0, 2 * half}, backV[3] = {0, back, 0};
    AddPanel(mesh, backA, backU, backV, repeat);
    for (double z : {-half, half})
    {
        const double sideA[3] = {0, 0, z}, sideU[3] = {depth, 0, 0}, sideV[3] = {0, front, 0};
        AddPanel(mesh, sideA, sideU, sideV, repeat);
    }
    // The side panels' top edge follows the roof down to the back.
    for (M3dfVertex& v : mesh.vertices)
        if (std::abs(std::abs(v.z) - half) < 1 && v.y > back + 1)
            v.y = int32_t(std::lround(front + (back - front) * (v.x / depth)));
    return mesh;
}

// A cloth of three segments hanging from the pole top, each 30 along x and 55 down.
M3dfMesh CornerFlagSegment(int k)
{
    M3dfMesh m;
    m.name = "CornerFlag_" + std::to_string(k + 1);
    m.submeshes.push_back({"CornerFlag.gtx", {0, 1, 2, 0, 2, 3}});
    const int16_t u0 = int16_t(16383 * k / 3), u1 = int16_t(16383 * (k + 1) / 3);
    m.vertices = {
        {0, 0, 0, u0, 0}, {30, 0, 0, u1, 0}, {30, -55, 0, u1, 16383}, {0, -55, 0, u0, 16383}};
    return m;
}

namespace
{

Mat34 Identity(int32_t tx = 0, int32_t ty = 0, int32_t tz = 0)
{
    return {{4096, 0, 0}, {0, 4096, 0}, {0, 0, 4096}, {tx, ty, tz}};
}

Bytes CornerFlagModel()
{
    M3dfFrame root{"CornerFlag", Identity(), {}, {}};
    M3dfFrame* parent = &root;
    for (int k = 0; k < 3; ++k)
    {
        parent->children.push_back(
            {"CornerFlag_Seg" + std::to_string(k + 1), Identity(), {CornerFlagSegment(k)}, {}});
        parent = &parent->children.back();
    }
    return WriteM3dfModel({root});
}

Bytes CornerFlagMesh()
{
    M3dfMesh m = CornerFlagSegment(0);
    m.name = "CornerFlag_1";
    m.vertices = {{0, 300, 0, 0, 0},
                  {90, 300, 0, 16383, 0},
                  {90, 245, 0, 16383, 16383},
                  {0, 245, 0, 0, 16383}};
    return WriteM3dfMesh(m);
}

M3dfKey RotationKey(double angle, int16_t tx, int16_t ty)
{
    const int16_t c = int16_t(std::lround(std::cos(angle) * 4096));
    const int16_t s = int16_t(std::lround(std::sin(angle) * 4096));
    return {{c, 0, int16_t(-s), 0, 4096, 0, s, 0, c, tx, ty, 0}};
}

// Segments turning about the vertical, each a little later than the one before: a wave
// running out along the cloth. keys: one cycle.
Bytes WaveClip(const std::string& name, const std::string& root, const std::string& segment,
               int segments, int keys, double amplitude, int16_t top)
{
    std::vector<M3dfTrack> tracks;
    M3dfTrack r{root, {}};
    for (int i = 0; i < keys; ++i)
        r.keys.push_back(RotationKey(0, 0, 0));
    tracks.push_back(r);
    for (int k = 0; k < segments; ++k)
    {
        M3dfTrack t{segment + std::to_string(k + 1), {}};
        for (int i = 0; i < keys; ++i)
        {
            const double phase = 2 * kPi * i / (keys - 1) - k * 0.9;
            t.keys.push_back(RotationKey(amplitude * (0.5 + 0.5 * k) * std::sin(phase), k ? 30 : 0,
                                         k ? 0 : top));
        }
        tracks.push_back(t);
    }
    return WriteM3dfAnimation(name, tracks);
}

// Red and yellow quarters, the corner flag's cloth.
Bytes CornerFlagCloth()
{
    constexpr int kSize = 32;
    std::vector<uint16_t> palette = {Pack565(0.86, 0.12, 0.08), Pack565(0.98, 0.84, 0.1)};
    palette.resize(256, 0);
    std::vector<uint8_t> indices(size_t(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            indices[size_t(y) * kSize + x] = uint8_t(((x / 16) + (y / 16)) % 2);
    return WriteGtxPaletted(kSize, kSize, {palette}, indices);
}

// The flag palettes: the 16 kit colours, then the same darker (the cloth's folds).
Bytes FlagPalettePicture(const std::vector<uint32_t>& colours, double light)
{
    constexpr int kSize = 32;
    std::vector<uint16_t> palette(256, 0);
    for (size_t i = 0; i < colours.size() && i < 16; ++i)
    {
        palette[i] = From888(colours[i], light);
        palette[16 + i] = From888(colours[i], light * 0.72);
    }
    std::vector<uint8_t> indices(size_t(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            indices[size_t(y) * kSize + x] = uint8_t((y / 8) * 4 + x / 8);
    return WriteGtxPaletted(kSize, kSize, {palette}, indices);
}

// A team's flag in its home colours: national teams three upright bands, clubs three
// across with a disc of the shorts colour; a fold runs down the middle.
Bytes TeamFlags(const std::vector<TeamSource>& teams)
{
    Bytes out;
    for (const TeamSource& t : teams)
    {
        const int bands[3] = {t.home.nShirt, t.home.nShorts, t.home.nSocks};
        const bool club = t.nId >= 86;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
            {
                int c = bands[std::clamp((club ? y : x) * 3 / 32, 0, 2)];
                if (club && std::hypot(x - 15.5, y - 15.5) < 7)
                    c = t.home.nShorts != t.home.nShirt ? t.home.nShirt : t.home.nSocks;
                out.push_back(uint8_t(c + (x >= 14 && x <= 17 ? 16 : 0)));
            }
    }
    return out;
}

bool BuildMatchArt(CDataSet& data)
{
    DatabaseSources sources;
    if (!LoadDatabaseSources(sources))
        return false;
    return data.AddFile("PShadow1.gtx", SoftPicture(64, DayShadow)) &&
           data.AddFile("PShadow0.gtx", SoftPicture(64, NightShadow)) &&
           data.AddFile("BallShadow.gtx", SoftPicture(32, BallShadow)) &&
           data.AddFile("Light.gtx", SoftPicture(64, Glow)) &&
           data.AddFile("ShootArrow.gtx", ShootArrow()) &&
           data.AddFile("cage_01.gtx", NetPicture()) &&
           data.AddFile("cage_01.mesh", WriteM3dfMesh(GoalNetMesh())) &&
           data.AddFile("CornerFlag_0.smesh", CornerFlagModel()) &&
           data.AddFile("CornerFlag_0.anim", WaveClip("CornerFlag_0", "CornerFlag",
                                                      "CornerFlag_Seg", 3, 17, 0.35, 300)) &&
           data.AddFile("CornerFlag_1.mesh", CornerFlagMesh()) &&
           data.AddFile("CornerFlag.gtx", CornerFlagCloth()) &&
           data.AddFile("TeamFlag.anim",
                        WaveClip("TeamFlag", "TeamFlag", "TeamFlag_Seg", 4, 25, 0.3, 0)) &&
           data.AddFile("Flag/flag.bin", TeamFlags(sources.teams)) &&
           data.AddFile("Flag/forPal.gtx", FlagPalettePicture(sources.colourRgb, 1.0)) &&
           data.AddFile("Flag/forPal2.gtx", FlagPalettePicture(sources.colourRgb, 0.8));
}
} // namespace

DATABUILD_STEP(400, "match art", BuildMatchArt);
