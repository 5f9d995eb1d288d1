/*
 * Checks the renderer's 16.16 arithmetic from the bottom up: square root and sine table, then the
 * matrix builders and vector scaling that rest on them, and last the context's matrix stacks.
 * Rotations pass through the degree-to-step conversion, so their expected values depend on the
 * table entries tested first. Table and matrix results are compared bit for bit, while rounded
 * vector components and the look-at view get a small tolerance.
 */
#include "RendererFixture.h"
#include "app/FixedMath.h"
#include "graphics/renderer/Fix16Math.h"
#include "graphics/renderer/MatrixBuilders16.h"
#include "graphics/renderer/SineTable16.h"

namespace
{
bool SameMatrix(const Mat34x16& a, const Mat34x16& b)
{
    // Reads each matrix as twelve consecutive 32-bit values starting at X.x, so the type must stay
    // four packed vectors without padding.
    const int32_t* pa = &a.X.x;
    const int32_t* pb = &b.X.x;
    for (int i = 0; i < 12; ++i)
        if (pa[i] != pb[i])
            return false;
    return true;
}

TEST(RendererMath, Fix16SqrtTable)
{
    const struct
    {
        // In 16.16, 0x4000 is 0.25 and its root 0x8000 is 0.5. The root of two is about 92681.9,
        // so 92680 pins the function's own approximation.
        uint32_t in, out;
    } cases[] = {{0, 0},           {0x10000, 0x10000}, {0x20000, 92680}, {100 << 16, 10 << 16},
                 {0x4000, 0x8000}, {4 << 16, 2 << 16}};
    for (const auto& c : cases)
        EXPECT_EQ(Fix16Sqrt(c.in), c.out) << c.in;
}

TEST(RendererMath, SineTableAndQuadrants)
{
    EXPECT_EQ(SineTable16[0], 0);
    EXPECT_EQ(SineTable16[1], 101);
    EXPECT_EQ(SineTable16[2], 201);
    EXPECT_EQ(SineTable16[3], 302);
    EXPECT_EQ(SineTable16[1024], 65536);
    const struct
    {
        // A full turn has 4096 steps, so 4096 + 1024 wraps to a quarter turn. At step 4095 the
        // cosine is about 65535.9, which rounds to 65536.
        int32_t step, sin, cos;
    } cases[] = {{0, 0, 65536},     {1024, 65536, 0},        {2048, 0, -65536},
                 {3072, -65536, 0}, {4096 + 1024, 65536, 0}, {4095, -101, 65536}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Sin12(c.step), c.sin) << c.step;
        EXPECT_EQ(Cos12(c.step), c.cos) << c.step;
    }
    EXPECT_EQ(Sin12(4095), -Sin12(1));
}

TEST(RendererMath, RotateAxisFollowsTheStepFormula)
{
    // 90.0 degrees becomes step 1023 through the fixed factor, not 1024.
    EXPECT_EQ(DegreesToStep16(90 * kFixOne), 1023);
    Mat34x16 axis, z1023, z1024;
    Mat34RotateAxis16(axis, 90 * kFixOne, 0, 0, kFixOne);
    Mat34RotateZ16(z1023, 1023);
    Mat34RotateZ16(z1024, 1024);
    EXPECT_TRUE(SameMatrix(axis, z1023));
    EXPECT_FALSE(SameMatrix(axis, z1024));

    Mat34x16 twice;
    Mat34RotateAxis16(twice, 90 * kFixOne, 0, 0, 2 * kFixOne);
    EXPECT_TRUE(SameMatrix(twice, axis)) << "the axis is normalised first";

    Mat34x16 none;
    Mat34RotateAxis16(none, 30 * kFixOne, 0, 0, 0);
    // With a zero axis every term holding an axis component vanishes, which leaves just the cosine
    // on the diagonal.
    const int32_t c = Cos12(DegreesToStep16(30 * kFixOne));
    const Mat34x16 diag = {{c, 0, 0}, {0, c, 0}, {0, 0, c}, {0, 0, 0}};
    EXPECT_TRUE(SameMatrix(none, diag));
}

TEST(RendererMath, AxisBuildersAndPostRotation)
{
    Mat34x16 y, x;
    Mat34RotateY16(y, 1024);
    // A positive quarter turn about Y carries the X axis onto -Z and the Z axis onto X.
    EXPECT_EQ(y.X.z, -65536);
    EXPECT_EQ(y.Z.x, 65536);
    Mat34RotateX16(x, 1024);
    EXPECT_EQ(x.Y.z, 65536);
    EXPECT_EQ(x.Z.y, -65536);

    Mat34x16 m = {{65536, 0, 0}, {0, 65536, 0}, {0, 0, 65536}, {5, 6, 7}};
    Mat34x16 expected;
    Mat34Mul16(m, y, expected);
    // The in-place rotation has to equal the full product with the rotation as right-hand factor.
    Mat34PostRotateY16(m, 1024);
    EXPECT_TRUE(SameMatrix(m, expected));
}

TEST(RendererMath, NormaliseAndScaleToUnitMax)
{
    // A 3-4-5 triangle: the length 5.0 is returned, and the components become 0.6 (39321.6) and
    // 0.8 (52428.8).
    Vec3 v = {3 << 16, 4 << 16, 0};
    EXPECT_EQ(Vec3NormalizeFix16(v), 5 << 16);
    EXPECT_NEAR(v.x, 39321, 2);
    EXPECT_NEAR(v.y, 52428, 2);
    Vec3 unit = {65536, 0, 0};
    EXPECT_EQ(Vec3NormalizeFix16(unit), 65536);
    EXPECT_EQ(unit.x, 65536);
    Vec3 zero = {0, 0, 0};
    EXPECT_EQ(Vec3NormalizeFix16(zero), 0);

    Vec3 big = {-8 << 16, 2 << 16, 4 << 16};
    EXPECT_EQ(Vec3ScaleToUnitMax16(big), 8 << 16);
    EXPECT_EQ(big.x, -65536);
    EXPECT_EQ(big.y, 16384);
    Vec3 small = {100, -200, 300};
    // The largest magnitude, 300, is below 1.0 (65536), so the vector stays as it is; the one
    // above was divided by 8.0.
    EXPECT_EQ(Vec3ScaleToUnitMax16(small), 300);
    EXPECT_EQ(small.y, -200);

    // A vector too long for a 32-bit square sum still normalises.
    Vec3 huge = {0x7FFFFFFF, 0x7FFFFFFF, 0};
    Vec3NormalizeFix16(huge);
    EXPECT_NEAR(huge.x, 46341, 64);
}

TEST(RendererMath, LookAtViewMapsTheTargetOntoMinusZ)
{
    const Vec3 eye = {0, 4096, 8192}, up = {0, 4096, 0}, target = {0, 4096, 0};
    Mat34 view;
    Mat34LookAtView(eye, up, target, view);
    Vec3 out;
    Mat34TransformPoint(view, target, out);
    EXPECT_NEAR(out.x, 0, 2);
    EXPECT_NEAR(out.y, 0, 2);
    EXPECT_NEAR(out.z, -8192, 4);
    Mat34TransformPoint(view, eye, out);
    EXPECT_NEAR(out.z, 0, 2);
}

TEST(RendererMatrix, StackOperations)
{
    auto ctx = std::make_unique<CRenderContext>();
    const Mat34x16 before = *ctx->m_pMatrixTop;
    ctx->PushMatrix();
    ctx->Translate(kFixOne, 2 * kFixOne, 3 * kFixOne);
    EXPECT_EQ(ctx->m_matrixDepth, 1);
    EXPECT_EQ(ctx->m_pMatrixTop->T.z, 3 * kFixOne);
    ctx->PopMatrix();
    EXPECT_EQ(ctx->m_matrixDepth, 0);
    EXPECT_TRUE(SameMatrix(*ctx->m_pMatrixTop, before));

    ctx->MatrixMode(kGlProjection);
    ctx->Rotate(45 * kFixOne, 0, kFixOne, 0);
    ctx->Translate(kFixOne, 0, 0);
    // In projection mode none of these calls may touch the model-view stack.
    ctx->PushMatrix();
    EXPECT_TRUE(SameMatrix(*ctx->m_pMatrixTop, before));
    EXPECT_EQ(ctx->m_matrixDepth, 0);

    // MultMatrix applies its argument to a point first.
    ctx->MatrixMode(kGlModelView);
    // The point (1, 0, 0) is first turned to (0, 1, 0) and then moved to (10, 1, 0).
    ctx->Translate(10 * kFixOne, 0, 0);
    Mat34x16 r;
    Mat34RotateZ16(r, 1024);
    ctx->MultMatrix(r);
    Vec3 p = {kFixOne, 0, 0}, out;
    Mat34TransformPoint16(*ctx->m_pMatrixTop, p, out);
    EXPECT_EQ(out.x, 10 * kFixOne);
    EXPECT_EQ(out.y, kFixOne);
    ctx->LoadMatrix(r);
    EXPECT_TRUE(SameMatrix(*ctx->m_pMatrixTop, r));
    ctx->LoadIdentity();
    EXPECT_TRUE(SameMatrix(*ctx->m_pMatrixTop, before));
}

TEST(RendererMatrix, DepthBeyondTheStackIsRefusedAndCounted)
{
    auto ctx = std::make_unique<CRenderContext>();
    // Depth 32 is the last entry, so 8 of 40 pushes are refused; of the 35 pops, 32 succeed and 3
    // are counted.
    for (int i = 0; i < 40; ++i)
        ctx->PushMatrix();
    EXPECT_EQ(ctx->m_matrixDepth, 32);
    EXPECT_EQ(ctx->m_pMatrixTop, &ctx->m_matrixStack[32]);
    EXPECT_EQ(ctx->m_drops.stackOverflows, 8u);
    for (int i = 0; i < 35; ++i)
        ctx->PopMatrix();
    EXPECT_EQ(ctx->m_matrixDepth, 0);
    EXPECT_EQ(ctx->m_pMatrixTop, &ctx->m_matrixStack[0]);
    EXPECT_EQ(ctx->m_drops.stackUnderflows, 3u);
}
} // namespace
