/*
 * Pins the exact integer results of the direction, angle, line, vector and box helpers on the x
 * and z ground plane. One compass runs through the cases: direction 0 points to -z, 4 to +x, 8 to
 * +z and 12 to -x, and a 16-bit angle is the direction shifted left by 12. Unit vectors are fixed
 * point with 4096 as one. The heading test ties directions, unit vectors and angles together by a
 * round trip, so changing the rounding of one helper can break its agreement with the rest.
 */
#include "game/AiGeometry.h"

#include <gtest/gtest.h>

namespace
{
TEST(AiGeometry, Direction16Thresholds)
{
    // Columns are x, z and the expected direction. Borders lie halfway between neighbours: 11.25
    // degrees off +x, z is about 815 for x 4096, so -815 still gives 4 and -816 gives 3.
    const int cases[][3] = {
        {0, 0, 0},        {1, 0, 4},          {-5, 5, 10},       {4096, -815, 4},
        {4096, -816, 3},  {0, 7, 8},          {0, -7, 0},        {-3, 0, 12},
        {5, -5, 2},       {5, 5, 6},          {-5, -5, 14},      {4096, 2737, 5},
        {4096, 2738, 6},  {4096, 6130, 6},    {4096, 6131, 7},   {4096, 20592, 7},
        {4096, 20593, 8}, {-4096, -20593, 0}, {-4096, 1000, 11}, {-4096, -1000, 13},
        {-1000, 4096, 9}, {-1000, -4096, 15}, {1000, -4096, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDirection16(c[0], c[1]), c[2]) << c[0] << ", " << c[1];
}

TEST(AiGeometry, DirectionFoldAndTolerance)
{
    // The tolerance comes first, and the distance is taken the short way round: 0 and 9 are 7
    // apart, not 9.
    EXPECT_TRUE(IsDirectionWithin(1, 15, 0));
    EXPECT_FALSE(IsDirectionWithin(1, 0, 9));
    EXPECT_TRUE(IsDirectionWithin(7, 0, 9));
    EXPECT_TRUE(IsDirectionWithin(8, 0, 8));
    const int folds[][2] = {{9, -7}, {8, 8}, {-7, -7}, {-8, 8}, {-15, 1}, {15, -1}, {0, 0}};
    for (const auto& f : folds)
        EXPECT_EQ(FoldDirectionDiff(f[0]), f[1]) << f[0];
    // Wrapping lifts -8 by one turn to 8 but leaves 9 alone, whereas folding turns 9 into -7.
    EXPECT_EQ(WrapDirectionDiff(-8), 8);
    EXPECT_EQ(WrapDirectionDiff(9), 9);
    EXPECT_EQ(WrapAngleDiff(-32769), 32767);
    EXPECT_EQ(WrapAngleDiff(-32768), -32768);
}

TEST(AiGeometry, AngleArcs)
{
    // Arguments are centre, half width and angle. The arc is 0x800 to 0x1800, and an angle outside
    // it goes to the nearer end.
    EXPECT_EQ(ClampAngle(0x1000, 0x800, 0xF000), 0x800);
    EXPECT_EQ(ClampAngle(0x1000, 0x800, 0x1200), 0x1200);
    EXPECT_EQ(ClampAngle(0x1000, 0x800, 0x3000), 0x1800);
    EXPECT_EQ(ClampAngle(0x0100, 0x800, 0xFF00), 0xFF00); // inside the arc across 0
    EXPECT_EQ(ClampAngle(0xFF00, 0x800, 0x0100), 0x0100);
    EXPECT_EQ(AngleMidpoint(0xF000, 0x1000), 0);
    EXPECT_EQ(AngleMidpoint(0x1000, 0x3000), 0x2000);
    // The exact midpoint lies half a unit above 0x2000 and is rounded down.
    EXPECT_EQ(AngleMidpoint(0x3000, 0x1001), 0x2000);
    EXPECT_EQ(AngleMidpoint(0xE000, 0x2000), 0);
}

TEST(AiGeometry, HeadingsFollowCompass)
{
    EXPECT_EQ(HeadingOf(0, 0), 0);
    EXPECT_EQ(HeadingOf(0, -100), 1); // the arctangent is truncated
    EXPECT_EQ(HeadingOf(100, 0), 0x4001);
    EXPECT_EQ(HeadingOf(0, 100), 0x8000);
    EXPECT_EQ(HeadingOf(-100, 0), 0xBFFF);
    for (int d = 0; d < 16; ++d)
    {
        int v[2] = {0, 0};
        GetDirectionUnit16(v, d);
        // Half a sector, 0x800, is added so that a heading slightly short still lands in its
        // sector: due west reads 0xBFFF, becomes 0xC7FF and gives 12.
        EXPECT_EQ(AngleToDirection16(static_cast<Angle16>(HeadingOf(v[0], v[1]) + 0x800)), d);
        EXPECT_EQ(GetDirection16(v[0], v[1]), d);
        EXPECT_EQ(Direction16ToAngle(d), d << 12);
    }
}

TEST(AiGeometry, LineValues)
{
    // Through (0, 0) and (25600, 12800): slope one half.
    EXPECT_EQ(LineValueAt(0, 0, 25600, 12800, 51200), 25600);
    EXPECT_EQ(LineArgumentAt(0, 0, 25600, 12800, 25600), 51200);
    EXPECT_EQ(LineValueAt(100, 0, 200, 5000, 300), kNoLineValue); // same x after >> 8
    EXPECT_EQ(LineArgumentAt(0, 300, 9000, 400, 0), kNoLineValue);
    EXPECT_EQ(LineValueAt(-25600, 0, 25600, -51200, 0), -25600);
}

TEST(AiGeometry, VectorsOfLengthAndDirection)
{
    Vec3 v;
    const int cases[][3] = {
        {0, 0, -8192},    {4, 8192, 0},       {8, 0, 8192},       {12, -8192, 0},
        {2, 5792, -5792}, {10, -5792, 5792},  {14, -5792, -5792}, {6, 5792, 5792},
        {1, 3134, -7568}, {15, -3134, -7568}, {16, 0, -8192},     {-4, -8192, 0},
    };
    for (const auto& c : cases)
    {
        GetDirectionVector16(&v, 8192, c[0]);
        EXPECT_EQ(v.x, c[1]) << c[0];
        EXPECT_EQ(v.y, 0);
        EXPECT_EQ(v.z, c[2]) << c[0];
    }
    // Odd lengths show the arithmetic shift of negative products.
    GetDirectionVector16(&v, 1001, 14);
    // 1001 * -2896 shifts to -708, but the positive product shifts to 707. Direction 2 expects z
    // -707, so there the sign is applied after the shift.
    EXPECT_EQ(v.x, (1001 * -2896) >> 12);
    EXPECT_EQ(v.z, (1001 * -2896) >> 12);
    GetDirectionVector16(&v, 1001, 2);
    EXPECT_EQ(v.x, (1001 * 2896) >> 12);
    EXPECT_EQ(v.z, -((1001 * 2896) >> 12));

    // Length times component is above 18 billion here, more than 32 bits hold.
    SetVectorLength(&v, 122880, 150000, 0);
    EXPECT_EQ(v.x, 122880);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.z, 0);
    SetVectorLength(&v, 1000, 0, 0);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.z, 0);
    SetVectorLength(&v, 5000, -3000, 4000);
    EXPECT_EQ(v.x, -3000);
    EXPECT_EQ(v.z, 4000);

    GetAngleVector(&v, 4096, 0);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.z, -4096);
    GetAngleVector(&v, 4096, 0x4000);
    EXPECT_EQ(v.x, 4096);
    EXPECT_EQ(v.z, 0);

    int u[2] = {7, 9};
    // An out-of-range direction leaves the output untouched, while GetDirectionVector16 takes 16
    // as 0.
    GetDirectionUnit16(u, 16);
    EXPECT_EQ(u[0], 7);
    EXPECT_EQ(u[1], 9);
    GetDirectionUnit16(u, 5);
    EXPECT_EQ(u[0], 3784);
    EXPECT_EQ(u[1], 1567);
    EXPECT_EQ(Length2D(3000, -4000), 5000);
    EXPECT_EQ(IntSqrt(99), 9);
    EXPECT_EQ(IntSqrt(-4), 0);
}

TEST(AiGeometry, RotateAndSwap)
{
    const Vec3 v = {4096, 77, 0};
    Vec3 r;
    RotateVector(&r, &v, 0);
    EXPECT_EQ(r.x, 4096);
    EXPECT_EQ(r.y, 77);
    EXPECT_EQ(r.z, 0);
    RotateVector(&r, &v, 0x4000);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.z, 4096);
    Vec3 w = {1, 2, 3};
    Vec3SwapYZ(&w, &w);
    EXPECT_EQ(w.x, 1);
    EXPECT_EQ(w.y, 3);
    EXPECT_EQ(w.z, 2);
}

TEST(AiGeometry, RayLeavesBox)
{
    struct Case
    {
        int dir, a, b, c, d, x, z;
    };
    // a, b, c and d are the distances to the -x, +x, -z and +z edges. In direction 1 with both
    // edges at 8192 the ray leaves at x 3392; with the +x edge at 2048 it leaves there first, at z
    // -4944.
    const Case cases[] = {
        {0, 2, 3, 4, 5, 0, -4},
        {4, 2, 3, 4, 5, 3, 0},
        {8, 2, 3, 4, 5, 0, 5},
        {12, 2, 3, 4, 5, -2, 0},
        {2, 9, 3, 4, 9, 3, -3},
        {2, 9, 9, 4, 9, 4, -4},
        {6, 9, 3, 9, 5, 3, 3},
        {6, 9, 8, 9, 5, 5, 5},
        {10, 3, 9, 9, 5, -3, 3},
        {10, 8, 9, 9, 5, -5, 5},
        {14, 3, 9, 5, 9, -3, -3},
        {14, 8, 9, 5, 9, -5, -5},
        // Odd directions: the shallow edge, or the other one when the point is beyond.
        {1, 0, 8192, 8192, 0, 3392, -8192},
        {1, 0, 2048, 8192, 0, 2048, -4944},
        {3, 0, 8192, 8192, 0, 8192, -3392},
        {3, 0, 8192, 2048, 0, 4944, -2048},
        {5, 0, 8192, 0, 8192, 8192, 3392},
        {7, 0, 8192, 0, 8192, 3392, 8192},
        {9, 8192, 0, 0, 8192, -3392, 8192},
        {11, 8192, 0, 0, 8192, -8192, 3392},
        {13, 8192, 0, 8192, 0, -8192, -3392},
        {15, 8192, 0, 8192, 0, -3392, -8192},
        {15, 2048, 0, 8192, 0, -2048, -4944},
        {7, 0, 2048, 0, 8192, 2048, 4944},
    };
    for (const Case& c : cases)
    {
        int out[2] = {-99, -99};
        RayToBox(out, c.dir, c.a, c.b, c.c, c.d);
        EXPECT_EQ(out[0], c.x) << "direction " << c.dir;
        EXPECT_EQ(out[1], c.z) << "direction " << c.dir;
    }
}

TEST(AiGeometry, SegmentsAndProjection)
{
    const Vec3 p = {0, 0, 0}, q = {40960, 0, 0};
    const Vec3 before = {-4096, 0, 500}, along = {20000, 0, 9000}, beyond = {50000, 0, -3};
    // Only the position along the line counts: x 20000 lies between the ends although z is 9000
    // away.
    EXPECT_EQ(SegmentSide(&p, &q, &before), -1);
    EXPECT_EQ(SegmentSide(&p, &q, &along), 0);
    EXPECT_EQ(SegmentSide(&p, &q, &beyond), 1);
    EXPECT_TRUE(IsBehind(&p, &q, &before));
    EXPECT_TRUE(IsBehind(&p, &q, &p));
    EXPECT_FALSE(IsBehind(&p, &q, &along));

    Vec3 f;
    ProjectOnLine(&f, &p, &q, &along);
    EXPECT_EQ(f.x, 20000);
    EXPECT_EQ(f.y, 0);
    EXPECT_EQ(f.z, 0);
    ProjectOnLine(&f, &p, &p, &along); // degenerate line: a + 0
    EXPECT_EQ(f.x, 0);
    EXPECT_EQ(f.z, 0);
}
} // namespace
