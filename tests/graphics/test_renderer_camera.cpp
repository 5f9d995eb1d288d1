/*
 * Tests the path from camera settings to screen pixels. The field of view gives a tangent, LookAt
 * turns two points into yaw and pitch, and Apply loads the projection, side planes and view matrix
 * into the render context, whose ProjectVertex then yields pixel, q and depth. Plain tests build a
 * bare camera or context, while fixture tests use the shared m_camera, m_ctx and m_device.
 * Distances, angles and tangents are 16.16 fixed point, and the eye looks along negative z.
 */
#include "RendererFixture.h"
#include "app/FixedMath.h"
#include <cmath>
#include <cstring>

namespace
{
TEST(RendererCamera, TangentOfTheFieldOfView)
{
    CCamera cam;
    EXPECT_EQ(cam.m_fov, 5 * kFixOne);
    cam.InitForScreen(240, 320);
    EXPECT_EQ(cam.m_fov, 21 * kFixOne);
    EXPECT_EQ(cam.m_near, 0x18000);
    EXPECT_EQ(cam.m_far, 129 * kFixOne);
    // A turn has 4096 angle steps, so one step is 360 * 65536 / 4096 = 5760 in 16.16 degrees. 21
    // degrees truncate to step 238, about 20.92 degrees, whose tangent is 0.382 rather than 0.384.
    EXPECT_EQ(cam.m_fov / 5760, 238);
    EXPECT_NEAR(cam.FovTangent() / 65536.0, 0.382, 0.001);
    cam.InitForScreen(320, 240);
    EXPECT_EQ(cam.m_fov, 15 * kFixOne);
    cam.SetClipRange();
    EXPECT_EQ(cam.m_near, 0x1999);
    EXPECT_EQ(cam.m_far, 100 * kFixOne);
}

TEST(RendererCamera, LookAtAngles)
{
    // Yaw 0 faces negative z and grows towards negative x; pitch grows upwards.
    const struct
    {
        Vec3 to;
        double yaw, pitch;
    } cases[] = {
        {{0, 0, -10 * kFixOne}, 0.0, 0.0},
        {{0, 0, 10 * kFixOne}, 180.0, 0.0},
        {{10 * kFixOne, 0, 0}, -90.0, 0.0},
        {{0, 10 * kFixOne, -10 * kFixOne}, 0.0, 45.0},
        {{-10 * kFixOne, 0, -10 * kFixOne}, 45.0, 0.0},
    };
    for (const auto& c : cases)
    {
        CCamera cam;
        cam.LookAt({0, 0, 0}, c.to);
        EXPECT_NEAR(cam.m_yaw / 65536.0, c.yaw, 0.01) << c.to.x << "," << c.to.z;
        EXPECT_NEAR(cam.m_pitch / 65536.0, c.pitch, 0.01) << c.to.x << "," << c.to.z;
        EXPECT_EQ(cam.m_roll, 0);
    }
    CCamera still;
    // Looking straight up leaves yaw undefined, so the old one must survive; 123 and a cleared
    // dirty flag make either write show.
    still.m_yaw = 123;
    still.m_bDirty = 0;
    still.LookAt({0, 0, 0}, {0, 5 * kFixOne, 0});
    EXPECT_EQ(still.m_yaw, 123);
    EXPECT_EQ(still.m_bDirty, 0) << "no horizontal distance changes nothing";
}

TEST_F(RendererFixture, ApplyLoadsProjectionPlanesAndView)
{
    m_camera.LookAt({kFixOne, 2 * kFixOne, 3 * kFixOne}, {20 * kFixOne, 0, -40 * kFixOne});
    m_camera.Apply(*m_ctx);
    EXPECT_EQ(m_ctx->m_uMatrixMode, kGlModelView);
    EXPECT_EQ(m_ctx->m_focalPixels, 418);
    EXPECT_EQ(m_ctx->m_depthShift, 11);
    EXPECT_EQ(m_camera.m_bDirty, 0);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(m_ctx->m_clipPlanes[i].x, m_camera.m_planes[i].x) << i;
        EXPECT_EQ(m_ctx->m_clipPlanes[i].y, m_camera.m_planes[i].y) << i;
        EXPECT_EQ(m_ctx->m_clipPlanes[i].z, m_camera.m_planes[i].z) << i;
    }
    // Both matrices are read as twelve consecutive 32-bit values from X.x, so the loop depends on
    // their sharing that packed layout.
    const int32_t* view = &m_camera.m_view.X.x;
    const int32_t* top = &m_ctx->m_pMatrixTop->X.x;
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(view[i], top[i]) << i;
    // The target lies straight ahead, within the 12-bit angle steps at ~48 units.
    Vec3 out;
    // One angle step is about 0.0015 radians, which shifts a point 47 units away by about 0.07,
    // hence the tolerance of 0.1.
    Mat34TransformPoint16(m_camera.m_view, {20 * kFixOne, 0, -40 * kFixOne}, out);
    EXPECT_NEAR(out.x / 65536.0, 0.0, 0.1);
    EXPECT_NEAR(out.y / 65536.0, 0.0, 0.1);
    EXPECT_LT(out.z, -40 * kFixOne);
}

TEST_F(RendererFixture, QuadPairVisibility)
{
    // Eye-space points in whole units, 10 ahead of the eye; the view spans about 2.9
    // across and 3.8 up there.
    struct Case
    {
        const char* what;
        // Quad 0 takes points 0 to 3 and quad 1 points 2 to 5, sharing the middle pair. The answer
        // is conservative: in the third case all of quad 0 lies above the view, yet 1 is expected.
        int points[6][2]; // x, y at z = -10
        int quad0, quad1;
    } cases[] = {
        {"inside, then right of the view",
         {{0, 0}, {1, 0}, {50, 0}, {51, 0}, {60, 0}, {61, 0}},
         1,
         0},
        {"one point inside across, one inside up",
         {{0, 50}, {50, 0}, {50, 50}, {60, 60}, {60, 60}, {70, 70}},
         1,
         0},
        {"over both sides above the view",
         {{-50, 50}, {50, 50}, {40, 60}, {50, 60}, {60, 60}, {70, 60}},
         1,
         0},
        {"left, then through the view",
         {{-60, 0}, {-50, 0}, {-40, 1}, {-30, 1}, {0, 1}, {1, 1}},
         0,
         1},
    };
    const Vec3 eyes[] = {{0, 0, 0}, {7 * kFixOne, 3 * kFixOne, 2 * kFixOne}};
    for (const Vec3& eye : eyes)
    {
        m_camera.LookAt(eye, {eye.x, eye.y, eye.z - 10 * kFixOne});
        m_camera.Apply(*m_ctx);
        for (const Case& c : cases)
        {
            Vec3 points[6];
            for (int i = 0; i < 6; ++i)
                points[i] = {eye.x + c.points[i][0] * kFixOne, eye.y + c.points[i][1] * kFixOne,
                             eye.z - 10 * kFixOne};
            // -1 is neither answer, so a result left unwritten fails.
            int results[2] = {-1, -1};
            m_camera.TestQuadPairVisible(points, results);
            EXPECT_EQ(results[0], c.quad0) << c.what << " from " << eye.x;
            EXPECT_EQ(results[1], c.quad1) << c.what << " from " << eye.x;
        }
    }
    // The second operation of the camera's table changes nothing.
    const CCamera before = m_camera;
    static_cast<CCamera&>(m_camera).Idle();
    EXPECT_EQ(std::memcmp(&before.m_view, &m_camera.m_view, sizeof before.m_view), 0);
    EXPECT_EQ(before.m_bDirty, m_camera.m_bDirty);
}

TEST(RendererProjection, DepthShiftAndScales)
{
    const struct
    {
        double zNear, zFar;
        // The shift brings the near-to-far range below 4096: 127.5 is 0x7F8000 and gives 4080
        // after 11 bits, 2.0 is 0x20000 and gives 2048 after 6, and 0.03 is about 1966 already.
        int shift;
    } cases[] = {{1.5, 129.0, 11}, {0.1, 100.0, 11}, {1.0, 1.03, 0}, {0.0, 2.0, 6}};
    for (const auto& c : cases)
    {
        auto ctx = std::make_unique<CRenderContext>();
        ctx->SetProjection(ToFix(0.2866), ToFix(0.3822), ToFix(c.zNear), ToFix(c.zFar));
        EXPECT_EQ(ctx->m_depthShift, c.shift) << c.zNear << ".." << c.zFar;
    }
    CCamera cam;
    cam.InitForScreen(240, 320);
    auto ctx = std::make_unique<CRenderContext>();
    cam.Apply(*ctx);
    EXPECT_EQ(ctx->m_focalPixels, 0) << "no viewport yet";
    ctx->Frustum(0, 0, 0, 0, kFixOne, 2 * kFixOne); // a zero scale divides by nothing
    EXPECT_EQ(ctx->m_focalPixels, 0);
}

TEST_F(RendererFixture, ProjectionOfThePortraitCamera)
{
    const Fix16 t = m_camera.FovTangent();
    const Fix16 xs = Fix16(int64_t(t) * 49152 >> 16);
    EXPECT_NEAR(xs / 65536.0, 0.2866, 0.0005);
    EXPECT_NEAR(t / 65536.0, 0.3822, 0.0005);
    m_device.Begin3D();
    EXPECT_EQ(m_ctx->m_focalPixels, 418);
    // Pixels are floored, not truncated towards zero: y = 2 at 4.98 ahead gives 160.5 - 418 * 2 /
    // 4.98 = -7.4, so row -8.
    const struct
    {
        double x, y, z;
        int sx, sy;
    } cases[] = {
        {0, 0, -10.0, 120, 160}, {1.0, 1.0, -10.0, 162, 118}, {-3.0, 2.0, -4.98, -132, -8}};
    for (const auto& c : cases)
    {
        RenderVertex v = {};
        v.eyeX = ToFix(c.x);
        v.eyeY = ToFix(c.y);
        v.eyeZ = ToFix(c.z);
        m_ctx->ProjectVertex(v);
        EXPECT_EQ(v.x, c.sx) << c.x << "," << c.y;
        EXPECT_EQ(v.y, c.sy) << c.x << "," << c.y;
    }
    RenderVertex v = {};
    v.eyeZ = -10 * kFixOne;
    m_ctx->ProjectVertex(v);
    // The reciprocal of the distance is truncated first: 65536 / 10 = 6553, and 418 * 6553 =
    // 2739154.
    EXPECT_EQ(v.q, 2739154);
    // Depth counts from the near plane: 10 - 1.5 = 8.5 is 0x88000, shifted right by 11 is 0x110,
    // which fills the top 12 bits.
    EXPECT_EQ(v.depth, 0x11000000u);

    // Colour-only mode keeps the eye distance.
    m_ctx->m_bDepthBuffer = 0;
    m_ctx->ProjectVertex(v);
    EXPECT_EQ(v.depth, uint32_t(10 * kFixOne));
}

TEST_F(RendererFixture, DepthAtOrBehindTheEyeDoesNotDivideByZero)
{
    m_device.Begin3D();
    // The lowest value is INT32_MIN + 1 because negating INT32_MIN itself would overflow.
    const int32_t depths[] = {0, 1, -kFixOne, INT32_MIN + 1, INT32_MAX};
    for (int32_t z : depths)
    {
        RenderVertex v = {};
        v.eyeX = 100 * kFixOne;
        v.eyeY = -100 * kFixOne;
        v.eyeZ = z;
        m_ctx->ProjectVertex(v);
        EXPECT_GE(v.q, 0) << z;
    }
}
} // namespace
