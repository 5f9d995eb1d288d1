// Builds low-polygon meshes from four-sided prisms with outward-facing triangles and
// texture coordinates on texel rectangles of a 64 x 64 texture.
#pragma once
#include "databuild/M3dfWriter.h"
#include "databuild/PlayerTextureLayout.h"
#include <string>

struct MeshPoint
{
    double x, y, z;
};

// Four corners in wrap order.
struct MeshRing
{
    MeshPoint p[4];
};

// A horizontal ring at height y: front-left, front-right, back-right, back-left
// (front is -z, right is +x).
MeshRing RingY(double y, double cx, double cz, double halfWidth, double halfDepth);
// A vertical ring across z = const: upper-left, upper-right, lower-right, lower-left.
MeshRing RingZ(double z, double cx, double cy, double halfWidth, double halfHeight);

class CMeshBuilder
{
public:
    CMeshBuilder(std::string name, std::string texture);

    // Sides between ring a and ring b wrapped across the rectangle, v from a to b; caps
    // close ring a or b when given.
    void AddPrism(const MeshRing& a, const MeshRing& b, const UvRect& sides, const UvRect* pCapA,
                  const UvRect* pCapB);
    // Applies p -> M(p) to every vertex added from now on (hair meshes are authored in
    // head space and stored in the head attachment's space).
    void SetTransform(MeshPoint (*fn)(const MeshPoint&)) { m_pfnTransform = fn; }

    const M3dfMesh& GetMesh() const { return m_mesh; }

private:
    int AddVertex(const MeshPoint& p, double u, double v);
    void AddQuad(const int v[4], const MeshPoint& inside);
    void AddCap(const MeshRing& r, const UvRect& rect, const MeshPoint& inside);

    M3dfMesh m_mesh;
    std::vector<MeshPoint> m_points;
    MeshPoint (*m_pfnTransform)(const MeshPoint&) = nullptr;
};
