// Build step: "Strip.mesh", the shirt the kit selection screen turns: a torso with two short
// sleeves, mapped onto the chest, waist and sleeve rectangles of the composed 64 x 64 player
// texture, so every kit picture dresses it. Authored in metres about the shirt's centre; the
// screen draws it at scale 25.
#include "databuild/DataSet.h"
#include "databuild/GameObjectMeshes.h"
#include "databuild/MeshBuilder.h"

#include <cmath>

namespace
{
namespace T = PlayerTexture;

// Metres to the mesh's 4.12 units at the screen's scale of 25.
constexpr double kUnits = 4096.0 / 25.0;

MeshRing Scaled(MeshRing r)
{
    for (MeshPoint& p : r.p)
        p = {p.x * kUnits, p.y * kUnits, p.z * kUnits};
    return r;
}

MeshRing Horizontal(double y, double halfWidth, double halfDepth)
{
    return Scaled(RingY(y, 0, 0, halfWidth, halfDepth));
}

// A ring around a sleeve's axis at point (x, y), the axis running at angle a from straight
// down (outward for a > 0 on the right), in wrap order front, outer, back, inner.
MeshRing SleeveRing(double x, double y, double a, double half, bool bRight)
{
    const double s = std::sin(a), c = std::cos(a);
    const double ox = bRight ? c : -c, oy = s; // across the sleeve, outward
    const MeshPoint up = {-ox * half, -oy * half, 0};
    const MeshRing r = {{{x + up.x, y + up.y, -half},
                         {x - up.x, y - up.y, -half},
                         {x - up.x, y - up.y, half},
                         {x + up.x, y + up.y, half}}};
    return Scaled(bRight ? r : MeshRing{{r.p[1], r.p[0], r.p[3], r.p[2]}});
}

} // namespace

M3dfMesh KitShirtMesh()
{
    CMeshBuilder b("Strip", "Player.gtx");
    // Collar down to sloping shoulders, chest, then the waist flaring a little.
    b.AddPrism(Horizontal(0.33, 0.085, 0.06), Horizontal(0.27, 0.19, 0.088), T::kShoulders, nullptr,
               nullptr);
    b.AddPrism(Horizontal(0.27, 0.19, 0.088), Horizontal(0.0, 0.172, 0.082), T::kChest, nullptr,
               nullptr);
    b.AddPrism(Horizontal(0.0, 0.172, 0.082), Horizontal(-0.29, 0.182, 0.086), T::kWaist, nullptr,
               nullptr);
    const double slope = 1.05; // radians from straight down
    for (bool bRight : {false, true})
    {
        const double side = bRight ? 1 : -1;
        const double sx = std::sin(slope) * side, sy = -std::cos(slope);
        const double x0 = 0.165 * side, y0 = 0.225, length = 0.15;
        b.AddPrism(SleeveRing(x0, y0, slope, 0.068, bRight),
                   SleeveRing(x0 + sx * length, y0 + sy * length, slope, 0.05, bRight),
                   bRight ? T::kRightSleeve : T::kLeftSleeve, nullptr,
                   bRight ? &T::kRightSleeve : &T::kLeftSleeve);
    }
    return b.GetMesh();
}

namespace
{
bool BuildKitShirt(CDataSet& data)
{
    return data.AddFile("Strip.mesh", WriteM3dfMesh(KitShirtMesh()));
}
} // namespace

DATABUILD_STEP(400, "kit shirt", BuildKitShirt);
