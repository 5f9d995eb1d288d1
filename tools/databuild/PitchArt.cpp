// Build step: the art round the stadiums. The grass tile atlases "stadium/BGTile_%02d_%d.gtx"
// (eight tiles of 64 x 128 texels in a 4 x 2 atlas, by stadium and weather) and the map of
// where the tiles lie, "stadium/grass_tiles.bin", from data/stadium/grass_tiles.txt; the
// sky "SkyBox.mesh" with "skybox.gtx", "skybox_Dark.gtx" and "skybox_Night.gtx"; the goal
// frame "Cage.mesh" with "Cage.gtx"; the advertising boards' "Adv01.gtx" with our own
// invented brands; the snow flake "Snow.gtx".
#include "databuild/DataSet.h"
#include "databuild/GameObjectMeshes.h"
#include "databuild/GtxWriter.h"
#include "databuild/KeyedPalette.h"
#include "databuild/M3dfWriter.h"
#include "databuild/StadiumArt.h"
#include "match/CGrassTileMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// Takes 8-bit components and returns them as 0 to 1.
Rgb C(int r, int g, int b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}

// An S-shaped ramp: 0 up to e0, 1 from e1 on, 0.5 halfway, and level at both ends so that blends
// show no hard edge. The two edges must differ, since their distance is a divisor.
double Smooth(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A repeatable pseudo-random value from 0 to 1 for a pixel. The same inputs give the same result,
// so rebuilding yields the same picture; the products are meant to wrap, which unsigned arithmetic
// allows.
double Hash(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ seed * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Passes one zero for each pixel as the second plane, which must be as long as the pixel list.
Bytes Opaque8(const CPictureCanvas& canvas)
{
    const std::vector<uint16_t> pixels = canvas.ToRgb565();
    return WriteKeyedGtx(canvas.GetWidth(), canvas.GetHeight(), pixels,
                         std::vector<uint8_t>(pixels.size(), 0));
}

// ---- grass -------------------------------------------------------------------------

// What a tile of the atlas shows: its stripe (-1 dark .. 1 light) and how worn, bare or
// patchy it is (0..1).
struct GrassTile
{
    double stripe, worn, bare, patchy;
};

// Stadium 0's clear and rain atlases: eight shades of one plain turf (its map is the one
// the design gives). Every other atlas: light and dark stripes, each clean, worn, bare and
// patchy.
constexpr GrassTile kPlainTiles[8] = {{0.35, 0, 0, 0.2},    {-0.35, 0, 0, 0.2}, {0.1, 0.2, 0, 0.3},
                                      {0, 0, 0, 0.6},       {-0.2, 0, 0, 0.3},  {0, 0, 0, 0.3},
                                      {-0.05, 0.2, 0, 0.3}, {0, 0.35, 0, 0.4}};
// Even tiles are light and odd ones dark, in pairs: 0 and 1 clean, 2 and 3 worn, 4 and 5 bare, 6
// and 7 patchy.
constexpr GrassTile kStripedTiles[8] = {{1, 0, 0, 0.15},   {-1, 0, 0, 0.15},   {1, 0.5, 0, 0.2},
                                        {-1, 0.5, 0, 0.2}, {1, 0.5, 0.7, 0.2}, {-1, 0.5, 0.7, 0.2},
                                        {1, 0, 0, 0.75},   {-1, 0, 0, 0.75}};

struct GrassLook
{
    Rgb turf;
    // Multiplied by the stripe: 0.1 makes a light tile 10 percent brighter and a dark one 10
    // percent darker.
    double contrast; // of the stripes
};

const GrassLook kGrass[kStadiumCount] = {
    {C(62, 132, 50), 0.05}, {C(56, 128, 52), 0.1},  {C(80, 128, 50), 0.04},
    {C(52, 120, 46), 0.1},  {C(60, 138, 56), 0.09}, {C(52, 128, 60), 0.1},
    {C(56, 124, 50), 0.1},  {C(66, 128, 50), 0.1},  {C(78, 124, 52), 0.03}};

// Four tiles across and two down fill the 256 x 256 atlas exactly.
constexpr int kTileW = 64, kTileH = 128;

// The noise of a stadium's tiles, the same under every tile: fields that wrap with the
// tile, so that neighbouring tiles meet without a seam.
struct GrassFields
{
    // One value for each texel, row by row, so texel (x, y) is at y * kTileW + x.
    std::vector<double> blades, mown, wear, patch, grain;

    explicit GrassFields(int stadium)
    {
        for (int y = 0; y < kTileH; ++y)
            for (int x = 0; x < kTileW; ++x)
            {
                // Halving y fits the tile's 128 rows to the noise period of 64 and draws the
                // blades out lengthwise.
                blades.push_back(TiledNoise(x, y / 2.0, kTileW, 17));
                mown.push_back(TiledNoise(x, y / 8.0, kTileW, 23));
                // The stadium number goes into the seed, so each ground has its wear in different
                // places; the blades and mown fields are common to all.
                wear.push_back(TiledNoise(x, y / 2.0, kTileW, 31 + stadium));
                patch.push_back(TiledNoise(x, y / 2.0, kTileW, 47 + stadium));
                // Centred on zero, so the grain lightens as often as it darkens.
                grain.push_back(Hash(x, y, 5 + stadium) - 0.5);
            }
    }
};

// Computes one texel by laying coats over the turf: stripes and noise, then patches, worn grass
// and bare earth, each covering part of the one before. Weather 2 is snow and has its own coats, 1
// is wet and any other value dry.
Rgb GrassTexel(int stadium, int weather, const GrassTile& t, const GrassFields& f, size_t i)
{
    const GrassLook& look = kGrass[stadium];
    const double blades = f.blades[i], mown = f.mown[i], wearField = f.wear[i];
    const double patchField = f.patch[i], grain = f.grain[i];
    if (weather == 2)
    {
        // Snow, footprints where it is trodden, the grass showing where it is cleared, soft
        // drifts; each only in patches, so that tiles of different kinds meet softly.
        Rgb snow =
            Scale(C(232, 236, 244), 1 + 0.008 * t.stripe + 0.04 * (blades - 0.5) + 0.03 * grain);
        // With worn 0.5 and a wear field of 0.72 or more, the blend is 0.5 * 1 * 0.7 = 0.35.
        snow = Mix(snow, C(214, 219, 228), t.worn * Smooth(0.42, 0.72, wearField) * 0.7);
        const Rgb slush = Mix(Scale(Mix(look.turf, C(96, 104, 92), 0.4), 0.9 + 0.2 * blades),
                              C(200, 206, 214), 0.35);
        // Uses the same wear field as the footprints but a higher threshold, so cleared ground
        // shows only in the middle of trodden patches.
        snow = Mix(snow, slush, t.bare * Smooth(0.62, 0.82, wearField) * 0.8);
        const double drift = t.patchy * Smooth(0.6, 0.82, patchField);
        return Mix(snow, C(252, 253, 255), drift * 0.5);
    }
    const bool wet = weather == 1;
    // The noise factors are centred near 1: with blades and mown at 0.5 and no grain, a light
    // stripe of contrast 0.1 comes out at exactly 1.1 times the turf colour.
    Rgb c = Scale(look.turf, (1 + look.contrast * t.stripe) * (0.92 + 0.16 * blades) *
                                 (0.97 + 0.06 * mown) * (1 + 0.05 * grain));
    if (wet) // duller under cloud or floodlight, a deeper green
    {
        // The brightness of the colour before darkening, with green weighing most, as the eye sees
        // it.
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        c = Mix(Mix(Scale(c, 0.74), {grey, grey, grey}, 0.15), C(30, 76, 48), 0.1);
    }
    // Clover and thinner grass in patches; worn and bare ground in patches too.
    const double patch = t.patchy * Smooth(0.58, 0.8, patchField);
    // Even a fully patchy tile takes on at most half of this colour.
    c = Mix(c, Scale(Mix(look.turf, C(120, 130, 60), 0.4), wet ? 0.72 : 0.9), patch * 0.5);
    const Rgb tired = wet ? C(72, 88, 52) : C(122, 130, 76);
    // A faint even tint over the whole worn tile; the next line adds the stronger patches.
    c = Mix(c, tired, 0.06 * t.worn);
    c = Mix(c, Scale(tired, 0.9 + 0.2 * grain), t.worn * Smooth(0.5, 0.76, wearField) * 0.55);
    const Rgb earth = wet ? C(72, 58, 42) : C(130, 112, 80);
    // Earth follows the same field as the tired grass and goes on last, so bare spots sit within
    // worn ones.
    return Mix(c, Scale(earth, 0.9 + 0.25 * grain), t.bare * Smooth(0.5, 0.74, wearField) * 0.75);
}

Bytes GrassAtlas(int stadium, int weather, const GrassFields& fields)
{
    CPictureCanvas canvas(256, 256, {0, 0, 0});
    // Only the dry and wet atlases of stadium 0 use the plain set; its snow atlas is striped like
    // the others.
    const GrassTile* tiles = stadium == 0 && weather < 2 ? kPlainTiles : kStripedTiles;
    // Tile k goes to column k % 4 and row k / 4, so tile 5 starts at (64, 128). The map's codes
    // refer to this numbering.
    for (int k = 0; k < CGrassTileMap::kTiles; ++k)
        for (int y = 0; y < kTileH; ++y)
            for (int x = 0; x < kTileW; ++x)
                canvas.Blend(k % 4 * kTileW + x, k / 4 * kTileH + y,
                             GrassTexel(stadium, weather, tiles[k], fields, size_t(y) * kTileW + x),
                             1.0f);
    return Opaque8(canvas);
}

// The readable map: "stadium S weather W" and eight rows of sixteen codes, each a tile
// number with "h" or "v" after it to mirror the tile.
bool GrassMap(Bytes& out)
{
    // Reads the text line by line as a small state machine: a heading chooses a map and sets the
    // rows still due, and each row line then fills sixteen codes. The output is written only after
    // the whole text has passed the checks.
    const char* szSource = "stadium/grass_tiles.txt";
    std::string text;
    if (!ReadSource(szSource, text))
        return false;
    std::vector<uint32_t> codes(CGrassTileMap::kCodes, 0);
    // One flag for each stadium and weather, to catch a map given twice and, at the end, one left
    // out.
    std::vector<bool> seen(CGrassTileMap::kStadiums * CGrassTileMap::kWeathers, false);
    std::istringstream in(text);
    int lineNo = 0, rowsLeft = 0, map = -1, row = 0;
    // Reports the source line and returns false, so that a caller can return its result directly.
    const auto fail = [&](const char* what)
    {
        std::fprintf(stderr, "%s:%d: %s\n", szSource, lineNo, what);
        return false;
    };
    for (std::string line; std::getline(in, line);)
    {
        ++lineNo;
        // Drops a trailing comment. Without a '#', find returns npos and substr keeps the whole
        // line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        if (first == "stadium")
        {
            // A new heading may come only when the previous map has all its rows.
            if (rowsLeft != 0)
                return fail("the map before ends early");
            std::string weatherWord;
            int s = -1, w = -1;
            if (!(words >> s >> weatherWord >> w) || weatherWord != "weather" || s < 0 ||
                s >= CGrassTileMap::kStadiums || w < 0 || w >= CGrassTileMap::kWeathers)
                return fail("expected \"stadium S weather W\"");
            // Maps are numbered by stadium, then weather: with three weathers, stadium 2 weather 1
            // is map 7.
            map = s * CGrassTileMap::kWeathers + w;
            if (seen[map])
                return fail("a map given twice");
            seen[map] = true;
            rowsLeft = CGrassTileMap::kRowPairs;
            row = 0;
            continue;
        }
        if (rowsLeft == 0)
            return fail("a row outside a map");
        std::vector<std::string> items = {first};
        for (std::string w; words >> w;)
            items.push_back(w);
        // Checked before the loop below, which indexes all sixteen items.
        if (items.size() != size_t(CGrassTileMap::kColumnPairs))
            return fail("a row needs sixteen tiles");
        for (int c = 0; c < CGrassTileMap::kColumnPairs; ++c)
        {
            const std::string& item = items[size_t(c)];
            // May wrap for a character below '0', but the next test rejects such an item before
            // the code is stored. An item has at least one character, because it was read as a
            // word.
            uint32_t code = uint32_t(item[0] - '0');
            if (item[0] < '0' || item[0] > '7' || item.size() > 2)
                return fail("a tile is 0..7, perhaps with h or v");
            if (item.size() == 2)
            {
                // The mirror flags are added to the tile number in the same code, and an item has
                // room for only one letter, so a tile is mirrored one way at most.
                if (item[1] == 'h')
                    code |= CGrassTileMap::kMirrorU;
                else if (item[1] == 'v')
                    code |= CGrassTileMap::kMirrorV;
                else
                    return fail("a tile is 0..7, perhaps with h or v");
            }
            // Position in one flat list: maps one after another, rows within a map, columns within
            // a row.
            codes[size_t((map * CGrassTileMap::kRowPairs + row) * CGrassTileMap::kColumnPairs +
                         c)] = code;
        }
        ++row;
        --rowsLeft;
    }
    // Rows still due mean the last map is cut short; an unset flag means a map never appeared.
    if (rowsLeft != 0 || std::find(seen.begin(), seen.end(), false) != seen.end())
        return fail("every stadium needs its three maps of eight rows");
    // Each code becomes four bytes, lowest first, whatever the byte order of the machine that
    // builds the data.
    out.clear();
    for (uint32_t c : codes)
        out.insert(out.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24)});
    return true;
}

// ---- sky ---------------------------------------------------------------------------

// A wall round the stadium that the texture wraps six times, under a cone to the zenith.
// The picture's row 8 is the wall's top, its row 233 the horizon.
constexpr double kSkyRadius = 50000, kSkyTop = 30000, kSkyBottom = -3000, kSkyApex = 60000;
// The segments must divide evenly by the repeats, 48 / 6 = 8 here, so that each repeat ends on a
// segment edge.
constexpr int kSkySegments = 48, kSkyRepeats = 6;
constexpr double kSkyTopRow = 8;

Bytes SkyMesh()
{
    M3dfMesh mesh;
    mesh.name = "SkyBox";
    mesh.submeshes.push_back({"skybox.gtx", {}});
    std::vector<uint16_t>& idx = mesh.submeshes[0].indices;
    const int perRepeat = kSkySegments / kSkyRepeats;
    const auto tex = [](double t) { return int16_t(std::lround(t * 16383)); };
    for (int k = 0; k < kSkySegments; ++k)
    {
        const double a0 = 2 * kPi * k / kSkySegments, a1 = 2 * kPi * (k + 1) / kSkySegments;
        // u starts again at 0 with every repeat: segment 7 ends at 1 and segment 8 begins at 0.
        // Neighbours therefore cannot share vertices, and each segment adds five of its own.
        const double u0 = double(k % perRepeat) / perRepeat,
                     u1 = double(k % perRepeat + 1) / perRepeat;
        const auto wall = [&](double a, double y, double u, double v)
        {
            return M3dfVertex{int32_t(std::lround(std::cos(a) * kSkyRadius)), int32_t(y),
                              int32_t(std::lround(std::sin(a) * kSkyRadius)), tex(u), tex(v)};
        };
        const uint16_t base = uint16_t(mesh.vertices.size());
        // Both are texel row centres. The wall's 33000 units span 247 rows, so height 0 falls
        // about 30000 / 33000 * 247 = 225 rows below row 8, at the picture's horizon.
        const double vTop = (kSkyTopRow + 0.5) / 256, vBottom = 255.5 / 256;
        mesh.vertices.push_back(wall(a0, kSkyTop, u0, vTop));
        mesh.vertices.push_back(wall(a1, kSkyTop, u1, vTop));
        mesh.vertices.push_back(wall(a1, kSkyBottom, u1, vBottom));
        mesh.vertices.push_back(wall(a0, kSkyBottom, u0, vBottom));
        // The apex takes the middle of the segment's u range and a row near the picture's top, so
        // the cone carries the zenith colour.
        mesh.vertices.push_back({0, int32_t(kSkyApex), 0, tex((u0 + u1) / 2), tex(1.5 / 256)});
        // Both windings: the wall is seen from inside whichever way it turns.
        const uint16_t b1 = uint16_t(base + 1), b2 = uint16_t(base + 2), b3 = uint16_t(base + 3),
                       apex = uint16_t(base + 4);
        // Two triangles make the wall and one the cone; the next line repeats them with the other
        // winding.
        idx.insert(idx.end(), {base, b1, b2, base, b2, b3, apex, b1, base});
        idx.insert(idx.end(), {base, b2, b1, base, b3, b2, apex, base, b1});
    }
    return WriteM3dfMesh(mesh);
}

Bytes SkyPicture(StadiumVariant v)
{
    CPictureCanvas canvas(256, 256, {0, 0, 0});
    const double horizon = 233;
    // The three tables are indexed by the variant, so their order has to match the values of
    // StadiumVariant.
    const Rgb zenith[3] = {C(54, 110, 206), C(112, 118, 130), C(4, 6, 20)};
    const Rgb low[3] = {C(176, 206, 238), C(166, 170, 176), C(30, 34, 56)};
    const Rgb land[3] = {C(74, 92, 84), C(70, 76, 80), C(12, 14, 20)};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
        {
            Rgb c;
            if (y >= horizon)
            {
                // Distant hills and roofs below the horizon.
                const double ridge = horizon + 4 + 6 * TiledNoise(x, 0, 64, 3);
                // Above the wavy ridge line the land is half mixed with the sky's low colour, like
                // haze, which softens the horizon.
                c = y < ridge ? Mix(low[v], land[v], 0.5) : land[v];
                // About 1.5 percent of the land's pixels light up, at night only.
                if (v == VARIANT_NIGHT && y >= ridge && Hash(x, y, 9) > 0.985)
                    c = C(250, 210, 140); // windows
            }
            else
            {
                const double t = std::clamp((y - kSkyTopRow) / (horizon - kSkyTopRow), 0.0, 1.0);
                // The power holds the zenith colour further down: halfway, t 0.5 gives a blend of
                // only about 0.33.
                c = Mix(zenith[v], low[v], std::pow(t, 1.6));
                // Clouds thicken toward the horizon; the noise wraps across the picture.
                const double n = TiledNoise(x, y * 2.0, 256, v == VARIANT_DARK ? 77 : 51);
                // Clouds fade in between rows 40 and 150 and out again between 200 and 232, so
                // none meets the horizon with an edge.
                const double band = Smooth(40, 150, y) * (1 - Smooth(200, 232, y));
                if (v == VARIANT_DAY)
                {
                    // Only noise above 0.55 becomes cloud, which leaves clear sky between the
                    // puffs.
                    const double cloud = Smooth(0.55, 0.75, n) * band;
                    const Rgb puff = Mix(C(255, 255, 255), C(196, 204, 218), Smooth(0.6, 0.9, n));
                    c = Mix(c, puff, cloud);
                }
                else if (v == VARIANT_DARK)
                    c = Mix(c, Scale(c, n < 0.5 ? 0.82 : 1.1),
                            Smooth(0.3, 0.7, std::abs(n - 0.5) * 2) * 0.7);
                else
                {
                    c = Mix(c, C(70, 60, 56), Smooth(170, 232, y) * 0.5); // the city's glow
                    // Stars stay above row 190, out of the brightest glow, and cover about 0.7
                    // percent of the pixels. A second seed sets how far each one fades into the
                    // sky, at most by half.
                    if (y < 190 && Hash(x, y, 13) > 0.993)
                        c = Mix(C(250, 250, 255), c, Hash(x, y, 14) * 0.5);
                }
            }
            canvas.Blend(x, y, c, 1.0f);
        }
    return Opaque8(canvas);
}

// ---- goal frame --------------------------------------------------------------------

} // namespace

// Posts and crossbar in white (rows 0..15 of "Cage.gtx"), the stanchions behind in grey
// (rows 16..31), in the units of the frame's 4500 / 4096 drawing scale. The posts stand
// just behind the goal line (x 0), their inner faces at z +-662, the bar 430 up; the net's
// back is 336 behind the line.
M3dfMesh GoalFrameMesh()
{
    // Figures below are in drawing units, and the lambda scales them on its own copies: a post of
    // 22 becomes about 20.
    const double s = 4096.0 / 4500.0;
    M3dfMesh mesh;
    mesh.name = "Cage";
    mesh.submeshes.push_back({"Cage.gtx", {}});
    // Adds a square bar from a to b as four side faces with open ends, in the white or the grey
    // half of the picture.
    const auto bar = [&mesh, s](P3 a, P3 b, double size, bool white)
    {
        a = a * s;
        b = b * s;
        size *= s;
        const P3 axis = Normalised(b - a);
        // The side direction comes from a cross product with the vertical, which vanishes for an
        // upright bar; such bars use the x axis instead.
        const P3 side = Normalised(std::abs(axis.y) > 0.9 ? Cross(axis, P3{1, 0, 0})
                                                          : Cross(axis, P3{0, 1, 0}));
        const P3 up = Cross(side, axis);
        const double h = size / 2;
        // The corners go round in order, each h away from the axis along both directions, so the
        // bar is size wide. The loop below joins each corner to the next and the last to the
        // first.
        const P3 offs[4] = {(side + up) * h, (up - side) * h, (side + up) * -h, (side - up) * h};
        // Half a texel inside each half of the picture, so that filtering does not mix white and
        // grey.
        const int16_t v0 = int16_t(white ? 0.5 / 32 * 16384 : 16.5 / 32 * 16384);
        const int16_t v1 = int16_t(white ? 15.5 / 32 * 16384 : 31.5 / 32 * 16384);
        for (int k = 0; k < 4; ++k)
        {
            const P3& p = offs[k];
            const P3& q = offs[(k + 1) % 4];
            // Every face has four vertices of its own, because each one spans the full width of
            // the picture.
            const uint16_t base = uint16_t(mesh.vertices.size());
            const auto vert = [](const P3& at, double u, int16_t v)
            {
                return M3dfVertex{int32_t(std::lround(at.x)), int32_t(std::lround(at.y)),
                                  int32_t(std::lround(at.z)), int16_t(std::lround(u * 16383)), v};
            };
            mesh.vertices.push_back(vert(a + p, 0.5 / 32, v0));
            mesh.vertices.push_back(vert(a + q, 31.5 / 32, v0));
            mesh.vertices.push_back(vert(b + q, 31.5 / 32, v1));
            mesh.vertices.push_back(vert(b + p, 0.5 / 32, v1));
            mesh.submeshes[0].indices.insert(mesh.submeshes[0].indices.end(),
                                             {base, uint16_t(base + 1), uint16_t(base + 2), base,
                                              uint16_t(base + 2), uint16_t(base + 3)});
        }
    };
    // With a post of 22, z is 673 and the top 452. The post centres lie half a post outside 662,
    // which puts their inner faces exactly there.
    const double post = 22, z = 662 + post / 2, top = 430 + post, back = 336, backTop = 392;
    for (double side : {-1.0, 1.0})
    {
        // The centre at x 11 puts the front face of the post at x 0.
        bar({post / 2, 0, side * z}, {post / 2, top, side * z}, post, true);
        bar({post / 2, top - post / 2, side * z}, {back, backTop, side * 662}, 10, false);
        bar({back, 0, side * 662}, {back, backTop, side * 662}, 10, false);
        bar({post, 4, side * z}, {back, 4, side * 662}, 8, false);
    }
    // The bar's centre is at 441, so its underside is at 430; it runs half a post beyond each
    // post's centre to end flush with the outer faces at 684.
    bar({post / 2, 430 + post / 2, -z - post / 2}, {post / 2, 430 + post / 2, z + post / 2}, post,
        true);
    bar({back, backTop, -662}, {back, backTop, 662}, 10, false);
    bar({back, 4, -662}, {back, 4, 662}, 8, false);
    return mesh;
}

namespace
{

Bytes CagePicture()
{
    CPictureCanvas canvas(32, 32, {1, 1, 1});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            // Round-looking: lighter across the middle of each face.
            const double across = std::sin((x + 0.5) / 32 * kPi);
            const Rgb base = y < 16 ? C(246, 246, 244) : C(150, 154, 158);
            canvas.Blend(x, y, Scale(base, 0.74 + 0.26 * across), 1.0f);
        }
    return Opaque8(canvas);
}

// ---- advertising -------------------------------------------------------------------

// Three invented brands side by side in the upper half the boards show, three more below.
Bytes AdPicture(bool& ok)
{
    CPictureCanvas canvas(256, 64, {1, 1, 1});
    struct Brand
    {
        const char* szName;
        Rgb back, text, mark;
    };
    const Brand brands[6] = {{"KWELLO", C(200, 26, 34), C(255, 255, 255), C(255, 214, 40)},
                             {"DRAVIX", C(18, 34, 96), C(255, 210, 40), C(90, 170, 240)},
                             {"SOLENNA", C(250, 250, 246), C(20, 120, 60), C(240, 150, 30)},
                             {"TORBA", C(20, 20, 24), C(240, 240, 240), C(220, 40, 40)},
                             {"MIRELLO", C(250, 200, 30), C(30, 30, 30), C(200, 30, 30)},
                             {"ZANTIQ", C(0, 110, 150), C(255, 255, 255), C(150, 230, 250)}};
    for (int k = 0; k < 6; ++k)
    {
        const Brand& b = brands[k];
        // Multiplying before dividing gives edges at 0, 85, 170 and 256, so the columns meet
        // without a gap although 256 is not a multiple of 3.
        const int x0 = (k % 3) * 256 / 3, x1 = ((k % 3) + 1) * 256 / 3, y0 = (k / 3) * 32;
        canvas.FillRect(x0, y0, x1 - x0, 32, b.back);
        canvas.FillRect(x0, y0 + 27, x1 - x0, 3, b.mark);
        canvas.Disc(x0 + 8.5f, y0 + 14.5f, 4.5f, b.mark);
        // The text centre is 5 pixels to the right to make room for the disc. The call stands
        // before ok, so later brands are still drawn after a failure, and one failure keeps ok
        // false.
        ok = canvas.TextCentred(b.szName, "DejaVuSans-Bold.ttf", k == 2 || k == 4 ? 15 : 17,
                                (x0 + x1) / 2 + 5, y0 + 21, b.text) &&
             ok;
    }
    return Opaque8(canvas);
}

// ---- snow --------------------------------------------------------------------------

Bytes SnowPicture()
{
    constexpr int kSize = 32;
    std::vector<uint16_t> pixels(size_t(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            // Distance from the middle, where 1 is the edge of the picture; the corners come to
            // about 1.37.
            const double d = std::hypot((x + 0.5) / kSize * 2 - 1, (y + 0.5) / kSize * 2 - 1);
            // Solid up to 0.25 and fully clear from 0.9 on, so the flake fades out before the
            // square's edge.
            const int a = int(std::lround(15 * (1 - Smooth(0.25, 0.9, d))));
            const int blue = d < 0.5 ? 15 : 14;
            // Four bits for each channel, red highest and alpha lowest. Clear pixels keep a
            // near-white colour, so filtering gives the flake no dark rim.
            pixels[size_t(y) * kSize + x] = uint16_t(15 << 12 | 15 << 8 | blue << 4 | a);
        }
    return WriteGtx16(kSize, kSize, 0x8033, pixels);
}

bool BuildPitchArt(CDataSet& data)
{
    for (int s = 0; s < kStadiumCount; ++s)
    {
        // Built once for a stadium and shared by its three weathers, so worn spots lie in the same
        // places in all of them.
        const GrassFields fields(s);
        for (int w = 0; w < 3; ++w)
        {
            char name[48];
            std::snprintf(name, sizeof name, "stadium/BGTile_%02d_%d.gtx", s, w);
            if (!data.AddFile(name, GrassAtlas(s, w, fields)))
                return false;
        }
    }
    Bytes map;
    bool adsOk = true;
    Bytes ads = AdPicture(adsOk);
    if (!adsOk)
        std::fprintf(stderr, "Adv01.gtx: the font cannot be read\n");
    // GrassMap must come first, since it fills the map that the next call adds. The chain stops at
    // the first failure, which fails the whole step.
    return GrassMap(map) && adsOk && data.AddFile("stadium/grass_tiles.bin", map) &&
           data.AddFile("SkyBox.mesh", SkyMesh()) &&
           data.AddFile("skybox.gtx", SkyPicture(VARIANT_DAY)) &&
           data.AddFile("skybox_Dark.gtx", SkyPicture(VARIANT_DARK)) &&
           data.AddFile("skybox_Night.gtx", SkyPicture(VARIANT_NIGHT)) &&
           data.AddFile("Cage.mesh", WriteM3dfMesh(GoalFrameMesh())) &&
           data.AddFile("Cage.gtx", CagePicture()) && data.AddFile("Adv01.gtx", ads) &&
           data.AddFile("Snow.gtx", SnowPicture());
}
} // namespace

DATABUILD_STEP(410, "pitch art", BuildPitchArt);
