// Build step: the ball's far and near meshes ("FootBall0.mesh", "FootBall1.mesh"), UV
// spheres of radius 30, and its texture "FootBall0.gtx": white with the twelve black
// pentagons of a football, laid out by longitude and latitude.
#include "databuild/DataSet.h"
#include "databuild/GameObjectMeshes.h"
#include "databuild/GtxWriter.h"
#include "databuild/M3dfWriter.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadius = 30;
constexpr int kTextureWidth = 64, kTextureHeight = 32;
// The meshes name this texture and BuildBall stores it, so both must use the same constant.
constexpr const char* kTextureName = "FootBall0.gtx";

// Maps texture coordinates to a unit vector: v runs from the +y pole at 0 to the -y pole at 1, and
// u goes once round the y axis. For example, u = 0.25 and v = 0.5 give (0, 0, 1). Mesh and texture
// both use it, which keeps the spots in place on the ball.
void Direction(double u, double v, double out[3])
{
    const double lon = u * 2 * kPi, lat = v * kPi;
    out[0] = std::sin(lat) * std::cos(lon);
    out[1] = std::cos(lat);
    out[2] = std::sin(lat) * std::sin(lon);
}
} // namespace

// Builds a grid of (bands + 1) x (segments + 1) vertices and joins it with triangles. With 4 bands
// and 6 segments that is 35 vertices and 36 triangles.
M3dfMesh BallMesh(const char* name, int bands, int segments)
{
    M3dfMesh mesh;
    mesh.name = name;
    mesh.submeshes.push_back({kTextureName, {}});
    for (int i = 0; i <= bands; ++i)
    {
        // The last column repeats the positions of the first, because the seam needs u = 1 on one
        // side and u = 0 on the other.
        for (int j = 0; j <= segments; ++j)
        {
            const double u = double(j) / segments, v = double(i) / bands;
            double d[3];
            Direction(u, v, d);
            mesh.vertices.push_back(
                {int32_t(std::lround(d[0] * kRadius)), int32_t(std::lround(d[1] * kRadius)),
                 int32_t(std::lround(d[2] * kRadius)), int16_t(std::lround(u * 16383)),
                 int16_t(std::lround(v * 16383))});
        }
    }
    std::vector<uint16_t>& idx = mesh.submeshes[0].indices;
    // Each row holds segments + 1 vertices: with 6 segments, (1, 2) is vertex 9. The result must
    // fit 16 bits.
    const auto at = [segments](int i, int j) { return uint16_t(i * (segments + 1) + j); };
    for (int i = 0; i < bands; ++i)
    {
        for (int j = 0; j < segments; ++j)
        {
            // Seen from outside, (i, j) -> (i + 1, j) -> (i + 1, j + 1) runs anticlockwise.
            if (i < bands - 1)
                idx.insert(idx.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
            // In the top band (i, j) and (i, j + 1) are both the pole, so this triangle would have
            // no area; the other one is left out of the bottom band for the same reason.
            if (i > 0)
                idx.insert(idx.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
        }
    }
    return mesh;
}

namespace
{
Bytes BallTexture()
{
    const double phi = (1 + std::sqrt(5.0)) / 2;
    std::vector<std::array<double, 3>> centres;
    // Two values of a, two of b and three axis orders give the twelve corners of an icosahedron,
    // which are the spot centres.
    for (double a : {-1.0, 1.0})
        for (double b : {-phi, phi})
            centres.insert(centres.end(), {{0, a, b}, {a, b, 0}, {b, 0, a}});
    for (auto& c : centres)
    {
        // At unit length, the dot product with a direction is the cosine of the angle between
        // them.
        const double l = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        c = {c[0] / l, c[1] / l, c[2] / l};
    }
    std::vector<uint8_t> indices(kTextureWidth * kTextureHeight);
    for (int y = 0; y < kTextureHeight; ++y)
    {
        for (int x = 0; x < kTextureWidth; ++x)
        {
            double d[3];
            Direction((x + 0.5) / kTextureWidth, (y + 0.5) / kTextureHeight, d);
            double best = -1;
            for (const auto& c : centres)
                best = std::max(best, d[0] * c[0] + d[1] * c[1] + d[2] * c[2]);
            // Rounding can push the cosine just above 1, where acos would return NaN.
            const double angle = std::acos(std::min(1.0, best));
            // Angles are in radians from the nearest centre: index 1 fills the spot, 2 is a thin
            // rim that softens its edge, and 0 is the rest of the ball.
            indices[size_t(y * kTextureWidth + x)] = angle < 0.30 ? 1 : (angle < 0.36 ? 2 : 0);
        }
    }
    const GtxPalette palette = {0xFFFF, 0x0841, 0x8410};
    return WriteGtxPaletted(kTextureWidth, kTextureHeight, {palette}, indices);
}

bool BuildBall(CDataSet& data)
{
    return data.AddFile("FootBall0.mesh", WriteM3dfMesh(BallMesh("FootBall0", 4, 6))) &&
           data.AddFile("FootBall1.mesh", WriteM3dfMesh(BallMesh("FootBall1", 6, 10))) &&
           data.AddFile(kTextureName, BallTexture());
}
} // namespace

DATABUILD_STEP(400, "ball", BuildBall);
