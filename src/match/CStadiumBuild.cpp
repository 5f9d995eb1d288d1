// The stadium's primitives, built once at load: the grass from the tile map, the pitch
// lines as bands and strokes, and the advertising boards.
#include "app/FixedMath.h"
#include "graphics/model/M3DFormat.h"
#include "match/CGrassTileMap.h"
#include "match/CStadium.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t kGoalLine = 8448, kTouchLine = 5376;
constexpr int32_t kHalfBand = 12;
constexpr int kGrassCells = 16;
constexpr int32_t kGrassLeft = -9472, kGrassTop = -6400;
constexpr int32_t kColumnWidth = 592, kCellDepth = 800;
constexpr int32_t kTileU = 1024, kTileV = 2048, kCellU = 504, kCellV = 1008;
constexpr int32_t kCircleRadius = 1500;
constexpr int32_t kPenaltyArcCentre = 6511;
constexpr int32_t kBoardHeight = 192, kBoardHalfThickness = 96;

// Format 274: position, normal, one texture coordinate.
struct TexturedRecord
{
    int16_t x, y, z;
    int16_t nx, ny, nz;
    uint16_t u, v;
};

// Format 66: position and a colour that is not read.
struct LineRecord
{
    int16_t x, y, z;
    int16_t pad;
    int32_t colour;
};

LineRecord At(int32_t x, int32_t z)
{
    return LineRecord{int16_t(x), 0, int16_t(z), 0, 0};
}

void Make(CM3DPrimitive& p, int32_t type, int32_t n, int32_t format, const void* records)
{
    CM3DPrimitive::Create(&p, type, n, format, records, type - 2);
}

// The band round an open or closed path as a quad strip: for each point its outer and
// inner side (pairs given), and the path itself as a line strip.
void MakeLine(CM3DPrimitive& band, CM3DPrimitive& stroke, const std::vector<LineRecord>& pairs,
              const std::vector<LineRecord>& path)
{
    Make(band, kM3DQuadStrip, int32_t(pairs.size() / 2 - 1), kM3DFormatXyz, pairs.data());
    Make(stroke, kM3DLineStrip, int32_t(path.size() - 1), kM3DFormatXyz, path.data());
}

// The three sides of a penalty or goal area at the end whose goal line is g (sign gives
// the end), front line f and half width s.
void MakeArea(CM3DPrimitive& band, CM3DPrimitive& stroke, int sign, int32_t f, int32_t s)
{
    const int32_t g = kGoalLine, h = kHalfBand;
    const auto p = [sign](int32_t x, int32_t z) { return At(sign * x, z); };
    MakeLine(band, stroke,
             {p(g + h, -s - h), p(g - h, -s + h), p(f - h, -s - h), p(f + h, -s + h),
              p(f - h, s + h), p(f + h, s - h), p(g + h, s + h), p(g - h, s - h)},
             {p(g, -s), p(f, -s), p(f, s), p(g, s)});
}

// An arc of radius r about (cx, 0, 0) through the angles first + k x step (k = 0..n), the
// point of angle a at (cx + side x r sin a, r cos a); its band offset 12 each way.
void MakeArc(CM3DPrimitive& band, CM3DPrimitive* pStroke, int32_t cx, int side, int32_t r,
             int32_t first, int32_t step, int n)
{
    std::vector<LineRecord> pairs, path;
    for (int k = 0; k <= n; ++k)
    {
        const int32_t a = first + k * step;
        const int32_t sx = side * (r * FixSin(a) / 4096), cz = r * FixCos(a) / 4096;
        Vec3 dir{sx, 0, cz};
        Vec3NormalizeInPlace(dir);
        pairs.push_back(At(cx + sx + dir.x * kHalfBand / 4096, cz + dir.z * kHalfBand / 4096));
        pairs.push_back(At(cx + sx - dir.x * kHalfBand / 4096, cz - dir.z * kHalfBand / 4096));
        path.push_back(At(cx + sx, cz));
    }
    if (pStroke)
        MakeLine(band, *pStroke, pairs, path);
    else
        Make(band, kM3DQuadStrip, n, kM3DFormatXyz, pairs.data());
}
} // namespace

const AdBoardPlace CStadium::kAdBoardPlaces[kAdBoards] = {
    {{-6144, 0, -6180}, {4096, 0, 0}, {0, 0, 4096}},
    {{-2048, 0, -6180}, {4096, 0, 0}, {0, 0, 4096}},
    {{2048, 0, -6180}, {4096, 0, 0}, {0, 0, 4096}},
    {{6144, 0, -6180}, {4096, 0, 0}, {0, 0, 4096}},
    {{-6144, 0, 6180}, {-4096, 0, 0}, {0, 0, -4096}},
    {{6144, 0, 6180}, {-4096, 0, 0}, {0, 0, -4096}},
    {{-9280, 0, -3072}, {0, 0, -4096}, {4096, 0, 0}},
    {{-9280, 0, 3072}, {0, 0, -4096}, {4096, 0, 0}},
    {{9280, 0, -3072}, {0, 0, 4096}, {-4096, 0, 0}},
    {{9280, 0, 3072}, {0, 0, 4096}, {-4096, 0, 0}},
};

void CStadium::BuildPlayground()
{
    CGrassTileMap map;
    map.Load();
    for (int c = 0; c < kGrassColumns; ++c)
    {
        const int32_t x0 = kGrassLeft + c * kColumnWidth;
        for (int half = 0; half < 2; ++half)
        {
            TexturedRecord quads[4 * kGrassCells / 2];
            for (int i = 0; i < kGrassCells / 2; ++i)
            {
                const int r = half * kGrassCells / 2 + i;
                const int32_t z0 = kGrassTop + r * kCellDepth;
                const uint32_t k = map.Code(m_nStadium, m_nWeather, r / 2, c / 2);
                const int32_t tile = int32_t(k & 0xFFFF);
                int32_t u0 = tile % 4 * kTileU + (c % 2 ? kCellU : 0), u1 = u0 + kCellU;
                int32_t v0 = tile / 4 * kTileV + (r % 2 ? kCellV : 0), v1 = v0 + kCellV;
                if (k & CGrassTileMap::kMirrorU)
                    std::swap(u0, u1);
                if (k & CGrassTileMap::kMirrorV)
                    std::swap(v0, v1);
                const auto corner = [](int32_t x, int32_t z, int32_t u, int32_t v) {
                    return TexturedRecord{int16_t(x), 0, int16_t(z),  0,
                                          4095,       0, uint16_t(u), uint16_t(v)};
                };
                TexturedRecord* q = &quads[4 * i];
                q[0] = corner(x0, z0, u0, v0);
                q[1] = corner(x0, z0 + kCellDepth, u0, v1);
                q[2] = corner(x0 + kColumnWidth, z0 + kCellDepth, u1, v1);
                q[3] = corner(x0 + kColumnWidth, z0, u1, v0);
            }
            Make(m_Playground[2 * c + half], kM3DQuadList, kGrassCells / 2, kM3DFormatXyzNormalTex,
                 quads);
        }
    }
}

void CStadium::BuildPitchLines()
{
    const int32_t h = kHalfBand;
    // 0: the outline.
    {
        const int32_t ox = kGoalLine + h, oz = kTouchLine + h, ix = kGoalLine - h,
                      iz = kTouchLine - h;
        MakeLine(m_LineBands[0], m_LineStrokes[0],
                 {At(-ox, -oz), At(-ix, -iz), At(ox, -oz), At(ix, -iz), At(ox, oz), At(ix, iz),
                  At(-ox, oz), At(-ix, iz), At(-ox, -oz), At(-ix, -iz)},
                 {At(-kGoalLine, -kTouchLine), At(kGoalLine, -kTouchLine),
                  At(kGoalLine, kTouchLine), At(-kGoalLine, kTouchLine),
                  At(-kGoalLine, -kTouchLine)});
    }
    // 1: the halfway line.
    {
        const LineRecord band[4] = {At(h, -kTouchLine), At(-h, -kTouchLine), At(-h, kTouchLine),
                                    At(h, kTouchLine)};
        Make(m_LineBands[1], kM3DQuadList, 1, kM3DFormatXyz, band);
        const LineRecord stroke[2] = {At(0, -kTouchLine), At(0, kTouchLine)};
        Make(m_LineStrokes[1], kM3DLineStrip, 1, kM3DFormatXyz, stroke);
    }
    // 2..5: the penalty and goal areas at -x and +x.
    MakeArea(m_LineBands[2], m_LineStrokes[2], -1, 5760, 3152);
    MakeArea(m_LineBands[3], m_LineStrokes[3], 1, 5760, 3152);
    MakeArea(m_LineBands[4], m_LineStrokes[4], -1, 7504, 1424);
    MakeArea(m_LineBands[5], m_LineStrokes[5], 1, 7504, 1424);
    // 6: the centre circle, from (0, 0, 1500) round in 32 steps.
    MakeArc(m_LineBands[6], &m_LineStrokes[6], 0, 1, kCircleRadius, 0, 2048, 32);
    // 7, 8: the penalty arcs, from about 30 to about 150 degrees, bulging to the centre.
    MakeArc(m_LineBands[7], &m_LineStrokes[7], -kPenaltyArcCentre, 1, kCircleRadius, 5472, 1364,
            16);
    MakeArc(m_LineBands[8], &m_LineStrokes[8], kPenaltyArcCentre, -1, kCircleRadius, 5472, 1364,
            16);
    // 9: the centre spot, and 10: a corner arc; built, never drawn.
    {
        const LineRecord spot[4] = {At(0, -30), At(30, 0), At(-30, 0), At(0, 30)};
        Make(m_LineBands[9], kM3DQuadList, 1, kM3DFormatXyz, spot);
    }
    MakeArc(m_LineBands[10], nullptr, 0, 1, 150, 0, 5461, 3);
}

void CStadium::BuildAdBoard(int board, const AdBoardPlace& place)
{
    const Vec3& c = place.centre;
    const Vec3 s{place.along.x * 1024 / 4096, place.along.y * 1024 / 4096,
                 place.along.z * 1024 / 4096};
    const auto clamp16 = [](int32_t v) { return int16_t(std::clamp(v, -4096, 4095)); };
    const Vec3& n = place.normal;
    TexturedRecord front[10], back[10];
    for (int i = 0; i <= 4; ++i)
    {
        const int32_t bx = c.x - 2 * s.x + i * s.x, bz = c.z - 2 * s.z + i * s.z;
        const int32_t fx = n.x * kBoardHalfThickness / 4096, fz = n.z * kBoardHalfThickness / 4096;
        const uint16_t u = uint16_t(1024 * i), ub = uint16_t(1024 * (4 - i));
        front[2 * i] = {int16_t(bx + fx),
                        0,
                        int16_t(bz + fz),
                        clamp16(n.x),
                        clamp16(n.y),
                        clamp16(n.z),
                        u,
                        2048};
        front[2 * i + 1] = front[2 * i];
        front[2 * i + 1].y = kBoardHeight;
        front[2 * i + 1].v = 0;
        back[2 * i] = {int16_t(bx - fx),
                       0,
                       int16_t(bz - fz),
                       clamp16(-n.x),
                       clamp16(-n.y),
                       clamp16(-n.z),
                       ub,
                       2048};
        back[2 * i + 1] = back[2 * i];
        back[2 * i + 1].y = kBoardHeight;
        back[2 * i + 1].v = 0;
    }
    Make(m_AdBoards[2 * board], kM3DQuadStrip, 4, kM3DFormatXyzNormalTex, front);
    Make(m_AdBoards[2 * board + 1], kM3DQuadStrip, 4, kM3DFormatXyzNormalTex, back);
}

void CStadium::BuildAdBoards()
{
    for (int b = 0; b < kAdBoards; ++b)
        BuildAdBoard(b, kAdBoardPlaces[b]);
}
