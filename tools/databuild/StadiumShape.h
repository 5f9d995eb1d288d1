// The stadium models of the data builder: a design is collected as faces of named
// surfaces (crowd, concrete, roof, lattice, lamps...), and each of the three variants (day,
// dark, night) turns it into a mesh whose faces take the shade of their surface that the
// variant's light gives them, from the variant's two atlases: A (8-bit, opaque) and B
// (RGBA4444, with cut-outs).
#pragma once
#include "databuild/M3dfWriter.h"

#include <string>
#include <vector>

struct P3
{
    double x, y, z;
};

inline P3 operator+(const P3& a, const P3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline P3 operator-(const P3& a, const P3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline P3 operator*(const P3& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
double Dot(const P3& a, const P3& b);
P3 Cross(const P3& a, const P3& b);
double Length(const P3& a);
P3 Normalised(const P3& a);

enum StadiumSurface
{
    // Atlas A.
    SURF_CROWD,   // seated crowd, rows of people
    SURF_TERRACE, // standing crowd on steps
    SURF_SEATS,   // seats, a few people
    SURF_FASCIA,  // the stand's front wall: a coloured band
    SURF_CONCRETE,
    SURF_ROOF_TOP,
    SURF_ROOF_UNDER,
    SURF_STEEL,
    SURF_WALL,  // outer walls, cladding
    SURF_TRACK, // the ground round the grass
    SURF_BANK,  // grass banks
    SURF_GLASS, // windows, lit at night
    SURF_ACCENT,
    SURF_DARK,        // gaps, tunnels
    SURF_LIGHT_STRIP, // a strip of lights along a roof's edge, lit at night
    SURF_STAIRS,
    // Atlas B.
    SURF_LATTICE, // a steel lattice, cut out
    SURF_LAMPS,   // the front of a lamp bank
    SURF_SCREEN,  // a video screen
    SURF_TRUSS,   // a roof truss, cut out
    SURF_RAIL,    // railing, cut out
    SURF_TREE,
    SURF_MAST, // solid steel of masts
    SURF_COUNT
};

// A face: corners a b c d are its top left, top right, bottom right and bottom left as
// seen from its front, the side its normal (d - a) x (b - a) points to (unless drawn
// from both); u runs from a to b and v from a to d over the stretch (u0, v0)..(u1, v1)
// of its surface's picture (fractions, up to 1).
struct StadiumFace
{
    P3 p[4];
    StadiumSurface surface;
    double u0, v0, u1, v1;
    bool bTwoSided;
};

// Day, dark (rain or snow) and night.
enum StadiumVariant
{
    VARIANT_DAY = 0,
    VARIANT_DARK = 1,
    VARIANT_NIGHT = 2,
};

// Texel rectangles of the surfaces in the two 256 x 256 atlases, by shade (0 the
// brightest).
struct AtlasRect
{
    int atlas; // 0 A, 1 B
    int x, y, w, h;
};
constexpr int kAtlasSize = 256;
int SurfaceShades(StadiumSurface s);
AtlasRect SurfaceRect(StadiumSurface s, int shade);
// The shade a face of the surface with the normal takes in the variant's light.
int FaceShade(StadiumSurface s, const P3& normal, const P3& centre, StadiumVariant variant);

class CStadiumShape
{
public:
    void Face(const P3& a, const P3& b, const P3& c, const P3& d, StadiumSurface s, double u0 = 0,
              double v0 = 0, double u1 = 1, double v1 = 1, bool twoSided = false);
    // The same corners seen from the side the direction points to (the winding is chosen
    // for it).
    void FaceToward(const P3& toward, const P3& a, const P3& b, const P3& c, const P3& d,
                    StadiumSurface s, double u0 = 0, double v0 = 0, double u1 = 1, double v1 = 1);
    // A box from (x0, y0, z0) to (x1, y1, z1): its four sides and its top (and bottom).
    void Box(const P3& lo, const P3& hi, StadiumSurface sides, StadiumSurface top,
             bool bottom = false);
    // A quad seen from the side the direction points to, split into pieces no longer
    // than the surface's picture covers (pieceU along a -> b, pieceV along a -> d), each
    // showing the picture from its start.
    void Tiled(const P3& toward, P3 a, P3 b, P3 c, P3 d, StadiumSurface s, double pieceU,
               double pieceV, bool twoSided = false);

    const std::vector<StadiumFace>& GetFaces() const { return m_faces; }

private:
    std::vector<StadiumFace> m_faces;
};

// The drawing cost of a mesh between two flushes: the vertex entries it takes (for each
// submesh its largest index plus one) and its triangles.
struct DrawCost
{
    int nVertexEntries;
    int nTriangles;
};
DrawCost MeshDrawCost(const M3dfMesh& mesh);

// The mesh of a variant: submesh textures textureA and textureB; the submesh with more
// vertices comes first (the cost above grows with the later submeshes).
M3dfMesh StadiumMesh(const CStadiumShape& shape, const std::string& name,
                     const std::string& textureA, const std::string& textureB,
                     StadiumVariant variant);
