/*
 * Collects a stadium's four-cornered faces and turns them into a mesh whose lighting is entirely a
 * choice of picture. CStadiumShape gathers faces, cutting large ones into pieces where a picture
 * has to repeat; StadiumMesh then works out each face's normal and centre, asks FaceShade how much
 * light it gets and points its texture coordinates at that shade's rectangle. The rectangles come
 * from one layout table, which the atlas painters read through the same functions, so pictures and
 * coordinates agree. The order of a face's corners fixes which way it looks, and both the shade
 * and the triangles rely on it.
 */
#include "databuild/StadiumShape.h"

#include <algorithm>
#include <cmath>

double Dot(const P3& a, const P3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

P3 Cross(const P3& a, const P3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(const P3& a)
{
    return std::sqrt(Dot(a, a));
}

// A vector without length stays zero instead of being divided by zero, so collapsed faces and
// points on the stadium's axis give zero light from a direction, not NaN.
P3 Normalised(const P3& a)
{
    const double l = Length(a);
    return l > 0 ? a * (1.0 / l) : P3{0, 0, 0};
}

namespace
{
// Where a surface's picture lies, in texels. Shade n is found by adding n times dx and dy, so all
// shades of a surface have the same size.
struct SurfaceLayout
{
    int atlas;
    int shades;
    int x, y, w, h; // shade 0; further shades follow to the right (dx) or below
    int dx, dy;
};

// Atlas A: four pictures in two shades side by side, then 16 x 16 patches of twelve
// materials in four shades. Atlas B: the cut-out and lit pictures.
SurfaceLayout Layout(StadiumSurface s)
{
    // Four materials share a line of 16 texels, each taking 64 for its shades. Material 6 starts
    // at x 128, y 208, and its darkest shade is at x 176.
    const auto patch = [](int m) -> SurfaceLayout
    { return {0, 4, (m % 4) * 64, 192 + (m / 4) * 16, 16, 16, 16, 0}; };
    switch (s)
    {
    case SURF_CROWD:
        return {0, 2, 0, 0, 128, 64, 128, 0};
    case SURF_TERRACE:
        return {0, 2, 0, 64, 128, 64, 128, 0};
    case SURF_SEATS:
        return {0, 2, 0, 128, 128, 32, 128, 0};
    case SURF_FASCIA:
        return {0, 2, 0, 160, 128, 32, 128, 0};
    case SURF_CONCRETE:
        return patch(0);
    case SURF_ROOF_TOP:
        return patch(1);
    case SURF_ROOF_UNDER:
        return patch(2);
    case SURF_STEEL:
        return patch(3);
    case SURF_WALL:
        return patch(4);
    case SURF_TRACK:
        return patch(5);
    case SURF_BANK:
        return patch(6);
    case SURF_GLASS:
        return patch(7);
    case SURF_ACCENT:
        return patch(8);
    case SURF_DARK:
        return patch(9);
    case SURF_LIGHT_STRIP:
        return patch(10);
    case SURF_STAIRS:
        return patch(11);
    case SURF_LATTICE:
        return {1, 2, 0, 0, 64, 128, 64, 0};
    case SURF_LAMPS:
        return {1, 1, 128, 0, 64, 32, 0, 0};
    case SURF_SCREEN:
        return {1, 1, 128, 32, 128, 64, 0, 0};
    case SURF_TRUSS:
        return {1, 2, 0, 128, 128, 32, 0, 32};
    case SURF_RAIL:
        return {1, 2, 128, 96, 128, 16, 0, 16};
    case SURF_TREE:
        return {1, 2, 0, 192, 64, 64, 64, 0};
    // Also the answer for a surface without an entry of its own.
    case SURF_MAST:
    default:
        return {1, 4, 128, 128, 16, 16, 16, 0};
    }
}

// The light of the variant: the sun by day, the overcast sky when dark, the floodlights
// from the pitch at night. 1 full light, -1 none.
double Light(const P3& n, const P3& centre, StadiumVariant variant)
{
    switch (variant)
    {
    case VARIANT_DAY:
        // A fixed direction, so by day the centre plays no part and parallel faces are lit alike
        // all round the ground.
        return Dot(n, Normalised(P3{-0.8, 1.4, -0.6}));
    case VARIANT_DARK:
        return n.y;
    default:
    {
        // The level direction from the face to the origin, where the pitch lies. Faces turned
        // inward are bright and the outer walls fall into shadow.
        const P3 toward = Normalised(P3{-centre.x, 0, -centre.z});
        if (n.y > 0.6)
            return -0.6; // the tops see the night sky
        if (n.y < -0.6)
            return 0.3; // undersides catch the light off the pitch
        return Dot(n, toward);
    }
    }
}

// Fixed point with 16384 for the full width of the atlas, so a texel halfway across gives 8192.
int16_t Tex14(double texel)
{
    return int16_t(std::lround(texel / kAtlasSize * 16384.0));
}
} // namespace

int SurfaceShades(StadiumSurface s)
{
    return Layout(s).shades;
}

// The shade is limited to those the surface has. Shade 1 of the truss lies below shade 0, at y
// 160, while most others continue to the right.
AtlasRect SurfaceRect(StadiumSurface s, int shade)
{
    const SurfaceLayout l = Layout(s);
    shade = std::clamp(shade, 0, l.shades - 1);
    return {l.atlas, l.x + shade * l.dx, l.y + shade * l.dy, l.w, l.h};
}

int FaceShade(StadiumSurface s, const P3& normal, const P3& centre, StadiumVariant variant)
{
    const double d = Light(normal, centre, variant);
    switch (SurfaceShades(s))
    {
    case 1:
        return 0;
    case 2:
        // Night tops at -0.6 fall in the darker shade and undersides at 0.3 in the brighter one.
        // Upright walls under an overcast sky give 0 and stay bright, where the day threshold
        // would darken them.
        return d > (variant == VARIANT_DAY ? 0.05 : -0.3) ? 0 : 1;
    default:
        // The same night values give shade 3 for tops and shade 1 for undersides.
        return d > 0.6 ? 0 : d > 0.15 ? 1 : d > -0.3 ? 2 : 3;
    }
}

// Corners run from the top left to the top right, bottom right and bottom left as seen from the
// front. The u and v values are fractions of the surface's picture, not of the atlas.
void CStadiumShape::Face(const P3& a, const P3& b, const P3& c, const P3& d, StadiumSurface s,
                         double u0, double v0, double u1, double v1, bool twoSided)
{
    m_faces.push_back({{a, b, c, d}, s, u0, v0, u1, v1, twoSided});
}

void CStadiumShape::FaceToward(const P3& toward, const P3& a, const P3& b, const P3& c, const P3& d,
                               StadiumSurface s, double u0, double v0, double u1, double v1)
{
    // The cross product is the normal that StadiumMesh will compute. If it points away from the
    // wanted side, swapping left and right turns the face round.
    if (Dot(Cross(d - a, b - a), toward) >= 0)
        Face(a, b, c, d, s, u0, v0, u1, v1);
    else
        Face(b, a, d, c, s, u1, v0, u0, v1); // mirrored so the picture still reads
}

void CStadiumShape::Box(const P3& lo, const P3& hi, StadiumSurface sides, StadiumSurface top,
                        bool bottom)
{
    // Corners 0 to 3 go round the bottom and 4 to 7 lie above them in the same order. lo must be
    // the smaller corner on each axis, or the faces can look inward. The optional bottom takes the
    // surface of the top.
    const P3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z},
                     {lo.x, lo.y, hi.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
                     {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Each side from its top left as seen from outside.
    Face(c[5], c[4], c[0], c[1], sides); // -z
    Face(c[6], c[5], c[1], c[2], sides); // +x
    Face(c[7], c[6], c[2], c[3], sides); // +z
    Face(c[4], c[7], c[3], c[0], sides); // -x
    Face(c[4], c[5], c[6], c[7], top);
    if (bottom)
        Face(c[3], c[2], c[1], c[0], top);
}

// Repeats a picture over a large face by cutting it up, because a picture inside an atlas cannot
// repeat through its texture coordinates. Both piece sizes must be positive.
void CStadiumShape::Tiled(const P3& toward, P3 a, P3 b, P3 c, P3 d, StadiumSurface s, double pieceU,
                          double pieceV, bool twoSided)
{
    if (Dot(Cross(d - a, b - a), toward) < 0)
    {
        std::swap(a, b);
        std::swap(c, d);
    }
    const double lu = std::max(Length(b - a), Length(c - d));
    const double lv = std::max(Length(d - a), Length(c - b));
    // The small allowance stops rounding from adding a piece when the length is an exact multiple.
    const int nu = std::max(1, int(std::ceil(lu / pieceU - 1e-6)));
    const int nv = std::max(1, int(std::ceil(lv / pieceV - 1e-6)));
    const auto at = [&](double su, double sv)
    {
        const P3 top = a + (b - a) * su, bottom = d + (c - d) * su;
        return top + (bottom - top) * sv;
    };
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i)
        {
            const double su0 = double(i) / nu, su1 = double(i + 1) / nu;
            const double sv0 = double(j) / nv, sv1 = double(j + 1) / nv;
            // Pieces are equal and show only as much of the picture as fits, so it keeps its
            // scale: a length of 100 with pieces of 40 gives three of 33.3, each showing 0.83 of
            // the picture.
            const double fu = std::min(1.0, lu / nu / pieceU), fv = std::min(1.0, lv / nv / pieceV);
            Face(at(su0, sv0), at(su1, sv0), at(su1, sv1), at(su0, sv1), s, 0, 0, fu, fv, twoSided);
        }
}

DrawCost MeshDrawCost(const M3dfMesh& mesh)
{
    DrawCost cost{0, 0};
    for (const M3dfSubmesh& s : mesh.submeshes)
    {
        // Counts vertices from 0 up to the highest index used, not the distinct ones, so a submesh
        // whose indices start high also pays for those below.
        if (!s.indices.empty())
            cost.nVertexEntries += *std::max_element(s.indices.begin(), s.indices.end()) + 1;
        cost.nTriangles += int(s.indices.size() / 3);
    }
    return cost;
}

M3dfMesh StadiumMesh(const CStadiumShape& shape, const std::string& name,
                     const std::string& textureA, const std::string& textureB,
                     StadiumVariant variant)
{
    std::vector<M3dfVertex> vertices[2];
    std::vector<uint16_t> indices[2];
    for (const StadiumFace& f : shape.GetFaces())
    {
        const P3 normal = Normalised(Cross(f.p[3] - f.p[0], f.p[1] - f.p[0]));
        const P3 centre = (f.p[0] + f.p[1] + f.p[2] + f.p[3]) * 0.25;
        // A two-sided face gets a second set of vertices, since its back has the opposite normal
        // and may need another shade. Its triangles are wound the other way.
        for (int side = 0; side < (f.bTwoSided ? 2 : 1); ++side)
        {
            const P3 n = side ? normal * -1.0 : normal;
            const AtlasRect r = SurfaceRect(f.surface, FaceShade(f.surface, n, centre, variant));
            std::vector<M3dfVertex>& out = vertices[r.atlas];
            // Indices have 16 bits, and each face side adds four vertices, so the whole mesh must
            // stay within 65536 vertices.
            const uint16_t base = uint16_t(out.size());
            const double us[4] = {f.u0, f.u1, f.u1, f.u0}, vs[4] = {f.v0, f.v0, f.v1, f.v1};
            for (int k = 0; k < 4; ++k)
            {
                M3dfVertex v;
                v.x = int32_t(std::lround(f.p[k].x));
                v.y = int32_t(std::lround(f.p[k].y));
                v.z = int32_t(std::lround(f.p[k].z));
                // Half a texel inside the rectangle: the picture's edges do not bleed.
                v.u = Tex14(r.x + 0.5 + us[k] * (r.w - 1));
                // For a picture 128 texels wide, 0 maps to 0.5 and 1 to 127.5 from its edge.
                v.v = Tex14(r.y + 0.5 + vs[k] * (r.h - 1));
                out.push_back(v);
            }
            const uint16_t a = base, b = uint16_t(base + 1), c = uint16_t(base + 2),
                           d = uint16_t(base + 3);
            if (side == 0)
                indices[r.atlas].insert(indices[r.atlas].end(), {a, c, b, a, d, c});
            else
                indices[r.atlas].insert(indices[r.atlas].end(), {a, b, c, a, c, d});
        }
    }
    M3dfMesh mesh;
    mesh.name = name;
    const int first = vertices[1].size() > vertices[0].size() ? 1 : 0;
    const std::string textures[2] = {textureA, textureB};
    for (int k = 0; k < 2; ++k)
    {
        const int atlas = k == 0 ? first : 1 - first;
        // An atlas no face uses gets no submesh, so an empty shape gives a mesh without any.
        if (vertices[atlas].empty())
            continue;
        // Both atlases share one vertex list, so the indices of the second are moved up by the
        // vertices already there.
        const uint16_t offset = uint16_t(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), vertices[atlas].begin(), vertices[atlas].end());
        M3dfSubmesh sub{textures[atlas], {}};
        for (uint16_t i : indices[atlas])
            sub.indices.push_back(uint16_t(i + offset));
        mesh.submeshes.push_back(sub);
    }
    return mesh;
}
