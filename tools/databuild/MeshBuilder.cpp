/*
 * Turns four-sided prisms into a vertex and index list for one textured mesh. AddPrism finds the
 * middle of its two rings, lays down the side vertices and passes each side to AddQuad, which uses
 * that middle to turn the triangles outward; caps take the same route through AddCap. Points are
 * kept twice, as authored for the winding test and transformed and rounded for the mesh, and both
 * lists must grow together because one index serves both.
 */
#include "databuild/MeshBuilder.h"
#include <cmath>

namespace
{
MeshPoint Sub(const MeshPoint& a, const MeshPoint& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

MeshPoint Cross(const MeshPoint& a, const MeshPoint& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const MeshPoint& a, const MeshPoint& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The mean of the eight corners, which lies inside a convex prism and so can tell outward from
// inward.
MeshPoint Centre(const MeshRing& a, const MeshRing& b)
{
    MeshPoint c = {0, 0, 0};
    for (const MeshRing* r : {&a, &b})
        for (const MeshPoint& p : r->p)
            c = {c.x + p.x / 8, c.y + p.y / 8, c.z + p.z / 8};
    return c;
}

// A texel column or row centre as a 2.14 coordinate.
double TexelCoord(double texel)
{
    // The half moves to the texel's middle, and 16384 stands for 1.0. With 64 texels, texel 0
    // gives 128 and texel 63 gives 16256.
    return (texel + 0.5) * 16384.0 / PlayerTexture::kSize;
}
} // namespace

MeshRing RingY(double y, double cx, double cz, double hw, double hd)
{
    return {{{cx - hw, y, cz - hd},
             {cx + hw, y, cz - hd},
             {cx + hw, y, cz + hd},
             {cx - hw, y, cz + hd}}};
}

MeshRing RingZ(double z, double cx, double cy, double hw, double hh)
{
    return {{{cx - hw, cy + hh, z},
             {cx + hw, cy + hh, z},
             {cx + hw, cy - hh, z},
             {cx - hw, cy - hh, z}}};
}

CMeshBuilder::CMeshBuilder(std::string name, std::string texture)
{
    m_mesh.name = std::move(name);
    m_mesh.submeshes.push_back({std::move(texture), {}});
}

int CMeshBuilder::AddVertex(const MeshPoint& p, double u, double v)
{
    // Keeps the point before the transform, because the inside point is in that space too. A
    // transform that mirrors would therefore turn the stored triangles inward.
    m_points.push_back(p);
    const MeshPoint q = m_pfnTransform ? m_pfnTransform(p) : p;
    m_mesh.vertices.push_back({int32_t(std::lround(q.x)), int32_t(std::lround(q.y)),
                               int32_t(std::lround(q.z)), int16_t(std::lround(TexelCoord(u))),
                               int16_t(std::lround(TexelCoord(v)))});
    return int(m_mesh.vertices.size()) - 1;
}

// Two triangles a b c, a c d, each wound so that its normal points away from inside.
void CMeshBuilder::AddQuad(const int v[4], const MeshPoint& inside)
{
    std::vector<uint16_t>& idx = m_mesh.submeshes[0].indices;
    const int tris[2][3] = {{v[0], v[1], v[2]}, {v[0], v[2], v[3]}};
    for (const auto& t : tris)
    {
        const MeshPoint& a = m_points[size_t(t[0])];
        const MeshPoint& b = m_points[size_t(t[1])];
        const MeshPoint& c = m_points[size_t(t[2])];
        const MeshPoint n = Cross(Sub(b, a), Sub(c, a));
        const MeshPoint mid = {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        const bool outward = Dot(n, Sub(mid, inside)) >= 0;
        // Indices are 16 bits wide, so one mesh can address at most 65536 vertices.
        idx.push_back(uint16_t(t[0]));
        idx.push_back(uint16_t(outward ? t[1] : t[2]));
        idx.push_back(uint16_t(outward ? t[2] : t[1]));
    }
}

void CMeshBuilder::AddCap(const MeshRing& r, const UvRect& rect, const MeshPoint& inside)
{
    const double us[4] = {double(rect.x0), double(rect.x1), double(rect.x1), double(rect.x0)};
    const double vs[4] = {double(rect.y0), double(rect.y0), double(rect.y1), double(rect.y1)};
    int v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = AddVertex(r.p[i], us[i], vs[i]);
    AddQuad(v, inside);
}

void CMeshBuilder::AddPrism(const MeshRing& a, const MeshRing& b, const UvRect& sides,
                            const UvRect* pCapA, const UvRect* pCapB)
{
    const MeshPoint inside = Centre(a, b);
    int top[5], bottom[5];
    // Five columns for four corners: the first corner is repeated at the end so that u can reach
    // x1 there instead of running back to x0.
    for (int k = 0; k < 5; ++k)
    {
        const double u = sides.x0 + (sides.x1 - sides.x0) * k / 4.0;
        top[k] = AddVertex(a.p[k % 4], u, sides.y0);
        bottom[k] = AddVertex(b.p[k % 4], u, sides.y1);
    }
    for (int k = 0; k < 4; ++k)
    {
        const int q[4] = {top[k], top[k + 1], bottom[k + 1], bottom[k]};
        AddQuad(q, inside);
    }
    if (pCapA)
        AddCap(a, *pCapA, inside);
    if (pCapB)
        AddCap(b, *pCapB, inside);
}
