/*
 * Checks the fixed-point vector, matrix, angle and division helpers and the random generator
 * against exact integers. In the vectors and matrices 4096 stands for 1.0, the 16.16 matrices use
 * 65536, and 65536 angle units make a full turn. Normalising and Vec3Div cut fractions toward
 * zero, so an expected value may be one off the rounded result. The generator keeps its state
 * between calls, so a test seeds it before it expects a particular number.
 */
#include "app/FixedMath.h"
#include "app/Random.h"

#include <gtest/gtest.h>

namespace
{
bool Eq(const Vec3& a, const Vec3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
} // namespace

TEST(FixedMath, VectorLengthAndNormalise)
{
    // Lengths are in the units of the input, without scaling, and are cut: the root of 2 gives 1.
    EXPECT_EQ(Vec3Length({3, 4, 0}), 5);
    EXPECT_EQ(Vec3Length({1, 1, 0}), 1);

    // A zero vector has no direction, and dst must keep what it held; the odd starting values make
    // a write visible.
    Vec3 dst = {7, 8, 9};
    Vec3Normalize({0, 0, 0}, dst);
    EXPECT_TRUE(Eq(dst, {7, 8, 9}));
    Vec3Normalize({3, 4, 0}, dst);
    // 3 x 4096 / 5 = 2457.6 and 4 x 4096 / 5 = 3276.8, both cut.
    EXPECT_TRUE(Eq(dst, {2457, 3276, 0}));

    Vec3 zero = {0, 0, 0};
    Vec3NormalizeInPlace(zero);
    EXPECT_TRUE(Eq(zero, {0, 0, 0}));

    Vec3s s;
    Vec3sNormalize({3, 4, 0}, s);
    EXPECT_EQ(s.x, 2457);
    EXPECT_EQ(s.y, 3276);
}

TEST(FixedMath, SixteenBitNormals)
{
    // Only the low 16 bits survive: -0x10001 is 0xFFFEFFFF, whose low half 0xFFFF reads as -1.
    const Vec3s cut = Vec3ToVec3s({0x12345, -0x10001, 7});
    EXPECT_EQ(cut.x, 0x2345);
    EXPECT_EQ(cut.y, -1);
    EXPECT_EQ(cut.z, 7);

    Vec3s v = {0, 0, 0};
    Vec3sNormalizeInPlace(v);
    EXPECT_EQ(v.x, 0);
    v = {0, -30, 40};
    Vec3sNormalizeInPlace(v);
    // -30 x 4096 / 50 = -2457.6 is cut toward zero; rounding down would give -2458.
    EXPECT_EQ(v.y, -2457);
    EXPECT_EQ(v.z, 3276);

    // A unit axis comes out at 4096 and is held to 4095; -4096 stays.
    Vec3s clamped;
    Vec3sNormalizeClamp({100, 0, 0}, clamped);
    EXPECT_EQ(clamped.x, 4095);
    Vec3sNormalizeClamp({0, -100, 0}, clamped);
    EXPECT_EQ(clamped.y, -4096);
    Vec3sNormalizeClamp({3, 4, 0}, clamped);
    EXPECT_EQ(clamped.x, 2457);
    EXPECT_EQ(clamped.y, 3276);
    // Unlike Vec3Normalize, the clamping form writes zeros for a zero vector, so the old 1 and 3
    // must go.
    clamped = {1, 2, 3};
    Vec3sNormalizeClamp({0, 0, 0}, clamped);
    EXPECT_EQ(clamped.x, 0);
    EXPECT_EQ(clamped.z, 0);
}

TEST(FixedMath, MatrixTransformsAndProducts)
{
    Mat34 m;
    Mat34Identity(m);
    m.T = {1, 2, 3};
    Vec3 out;
    Mat34TransformPoint(m, {4096, 0, 0}, out);
    // The translation is added unscaled, so 4096 moves by 1 to 4097.
    EXPECT_TRUE(Eq(out, {4097, 2, 3}));

    // The rows form reads the axes as rows: a quarter turn about y the other way round.
    Mat34 turn;
    Mat34RotateY(0x4000, turn);
    turn.T = {10, 20, 30};
    Vec3 columns, rows;
    Mat34TransformPoint(turn, {4096, 0, 0}, columns);
    Mat34TransformPointRows(turn, {4096, 0, 0}, rows);
    EXPECT_TRUE(Eq(columns, {10 + turn.X.x, 20 + turn.X.y, 30 + turn.X.z}));
    EXPECT_TRUE(Eq(rows, {10 + turn.X.x, 20 + turn.Y.x, 30 + turn.Z.x}));
    // Reading the axes as rows transposes the rotation, which is its inverse, so the turned part
    // changes sign.
    EXPECT_EQ(rows.z - 30, -(columns.z - 30));

    // 16.16 keeps bits 16..47 of each 64-bit product.
    Mat34x16 a = {{65536, 0, 0}, {0, 65536, 0}, {0, 0, 65536}, {0, 0, 0}};
    Mat34x16 b = a;
    Mat34x16 r;
    Mat34Mul16(a, b, r);
    EXPECT_EQ(r.X.x, 65536);
    EXPECT_EQ(r.Y.y, 65536);
    Mat34x16 big = {{0x40000000, 0, 0}, {0, 65536, 0}, {0, 0, 65536}, {0, 0, 0}};
    Mat34TransformPoint16(big, {0x40000, 0, 0}, out);
    EXPECT_EQ(out.x, 0); // 2^30 x 2^18 = 2^48: bits 16..47 are all zero

    // Mul composes; PostMul multiplies on the right of m.
    Mat34 rotY, rotY2, both;
    // Two quarter turns must make the half turn that Mat34RotateY180 builds directly.
    Mat34RotateY(0x4000, rotY);
    Mat34RotateY(0x4000, rotY2);
    Mat34Mul(rotY, rotY2, both);
    Mat34 half;
    Mat34Identity(half);
    Mat34RotateY180(half);
    EXPECT_EQ(both.X.x, half.X.x);
    EXPECT_EQ(both.Z.z, half.Z.z);
    Mat34 post = rotY;
    Mat34PostMul(rotY2, post);
    EXPECT_EQ(post.X.x, both.X.x);
    EXPECT_EQ(post.X.z, both.X.z);

    Mat34 t;
    Mat34Identity(t);
    t.T = {100, 0, 0};
    Mat34 moved;
    Mat34Mul(t, t, moved);
    EXPECT_EQ(moved.T.x, 200);
}

TEST(FixedMath, Rotations)
{
    Mat34 m;
    Mat34RotateZ(16384, m);
    EXPECT_EQ(m.X.x, FixCos(16384));
    EXPECT_EQ(m.X.y, 4096);
    EXPECT_EQ(m.Y.x, -4096);
    Mat34RotateX(16384 + 65536, m); // taken modulo a full turn
    EXPECT_EQ(m.Y.z, 4096);
    EXPECT_EQ(m.Z.y, -4096);
    Mat34RotateY(16384, m);
    // A positive turn about y takes the x axis to -z and the z axis to +x.
    EXPECT_EQ(m.X.z, -4096);
    EXPECT_EQ(m.Z.x, 4096);
}

TEST(FixedMath, LookAt)
{
    Mat34 m;
    // Z points from the second point back to the first, and T holds the first point itself, not
    // its negative.
    Mat34LookAt({0, 0, 4096}, {0, 0, 0}, {0, 4096, 0}, m);
    EXPECT_TRUE(Eq(m.Z, {0, 0, 4096}));
    EXPECT_TRUE(Eq(m.X, {4096, 0, 0}));
    EXPECT_TRUE(Eq(m.Y, {0, 4096, 0}));
    EXPECT_TRUE(Eq(m.T, {0, 0, 4096}));

    // With both points the same there is no direction to normalise, so the axes come out as zero
    // instead of dividing by zero.
    Mat34LookAt({5, 5, 5}, {5, 5, 5}, {0, 4096, 0}, m);
    EXPECT_TRUE(Eq(m.Z, {0, 0, 0}));
    EXPECT_TRUE(Eq(m.X, {0, 0, 0}));
}

TEST(FixedMath, ScalarsAndTrigonometry)
{
    EXPECT_EQ(FixSin(16384), 4096);
    EXPECT_EQ(FixCos(32768), -4096);
    EXPECT_EQ(FixCos(0), 4096);
    // 2.0 x 2.0 = 4.0, which is 16384. A division by zero and the root of a negative number both
    // give 0.
    EXPECT_EQ(FixMul(8192, 8192), 16384);
    EXPECT_EQ(FixDiv(4096, 8192), 2048);
    EXPECT_EQ(FixDiv(4096, 0), 0);
    EXPECT_EQ(FixSqrt(16384), 8192);
    EXPECT_EQ(FixSqrt(-5), 0);
    EXPECT_EQ(Vec3Dot({4096, 0, 0}, {8192, 0, 0}), 8192);
    Vec3 c;
    Vec3Cross({4096, 0, 0}, {0, 4096, 0}, c);
    EXPECT_TRUE(Eq(c, {0, 0, 4096}));
    Vec3 d;
    Vec3Div({-7, 7, 9}, d, 2);
    EXPECT_TRUE(Eq(d, {-3, 3, 4}));
}

TEST(FixedMath, AngleAtan2QuarterTurnsComeOutOneShort)
{
    struct Row
    {
        int a, b;
        Angle16 expected;
    };
    // The exact angles would be 16384, 32768 and 8192, each expected one lower. The negative
    // quarter turn is 65536 - 16383 = 49153, and the origin gives 0.
    const Row rows[] = {{0, 0, 0},      {0, 5, 0},    {1, 0, 16383},
                        {0, -1, 32767}, {1, 1, 8191}, {-1, 0, 49153}};
    for (const Row& r : rows)
        EXPECT_EQ(AngleAtan2(r.a, r.b), r.expected) << r.a << "," << r.b;
}

TEST(FixedMath, FloorDivMod)
{
    struct Row
    {
        int a, b, q, r;
    };
    // The quotient rounds down, so the remainder stays in 0..b-1: -7 = 3 x -3 + 2, where the /
    // operator would give -2 and -1.
    const Row rows[] = {
        {-7, 3, -3, 2}, {-6, 3, -2, 0}, {7, 3, 2, 1}, {0, 3, 0, 0}, {INT32_MIN, 3, -715827883, 1}};
    for (const Row& row : rows)
    {
        int32_t q, r;
        FloorDivMod(row.a, row.b, q, r);
        EXPECT_EQ(q, row.q) << row.a;
        EXPECT_EQ(r, row.r) << row.a;
    }
}

TEST(Random, GeneratorAndRanges)
{
    GameSrand(1);
    // Fixed values for seed 1 catch a change to the generator's arithmetic, which would alter
    // every seeded sequence.
    const int first = GameRand();
    EXPECT_EQ(first, 41);
    EXPECT_EQ(GameRand(), 18467);

    GameSrand(7);
    const int next = GameRand();
    GameSrand(7);
    EXPECT_EQ(RandomRange(5, 5), 5); // consumes nothing
    EXPECT_EQ(GameRand(), next);

    for (int i = 0; i < 200; ++i)
    {
        // The bounds may come in either order, and RandomSigned takes the sign of its argument: -4
        // gives -4..0.
        const int r = RandomRange(7, 3);
        EXPECT_GE(r, 3);
        EXPECT_LE(r, 7);
        const int s = RandomSigned(-4);
        EXPECT_GE(s, -4);
        EXPECT_LE(s, 0);
        EXPECT_LE(RandomUpTo(2), 2);
        EXPECT_LE(GameRand(), kRandMax);
    }
    EXPECT_EQ(RandomSigned(0), 0);

    // The presentation stream never disturbs the simulation's.
    GameSrand(3);
    const int a = GameRand();
    GameSrand(3);
    ViewRand();
    EXPECT_EQ(GameRand(), a);
}
