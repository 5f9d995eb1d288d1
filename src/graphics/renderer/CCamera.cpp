/*
 * Keeps a camera's position, angles and lens, and turns them into a projection, a view matrix and
 * four side planes. InitForScreen has to run before Apply, since the constructor leaves screen
 * size and clip range at zero. The setters store values and mark the view dirty; Apply rebuilds
 * it, renews the planes and loads the render context. TestQuadPairVisible reads the matrix and
 * planes as last built, so Apply belongs between moving the camera and testing.
 */
#include "graphics/renderer/CCamera.h"
#include "app/FixedMath.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/Fix16Math.h"
#include "graphics/renderer/MatrixBuilders16.h"
#include "graphics/renderer/RenderEnums.h"
#include "graphics/renderer/SineTable16.h"
#include <cmath>
#include <numbers>

namespace
{
constexpr Fix16 kOne = 0x10000;
constexpr Mat34x16 kIdentity16 = {{kOne, 0, 0}, {0, kOne, 0}, {0, 0, kOne}, {0, 0, 0}};

int32_t Saturate(int64_t v)
{
    return int32_t(v > 0x7FFFFFFF ? 0x7FFFFFFF : (v < -0x7FFFFFFF ? -0x7FFFFFFF : v));
}

// Bits 16-47 of (a << 32) / b: a / b in 16.16; b = 0 counts as the smallest positive value.
int32_t Ratio16(int64_t a, int64_t b)
{
    if (b == 0)
        b = 1;
    // The shifted numerator needs 128 bits; 320 over 240 gives 87381, about 1.3333.
    return Saturate(((__int128(a) << 32) / b) >> 16);
}

Fix16 AspectRatio(int32_t width, int32_t height)
{
    return Ratio16(width, height);
}

// asin of a 16.16 value clamped to -1..1, in degrees 16.16, truncated.
Fix16 AsinDegrees(int32_t s)
{
    s = s < -kOne ? -kOne : (s > kOne ? kOne : s);
    return Fix16(std::asin(s / 65536.0) * (180.0 / std::numbers::pi * 65536.0));
}

void MulRotation(Mat34x16& m, Fix16 degrees, Fix16 x, Fix16 y, Fix16 z)
{
    Mat34x16 r;
    Mat34RotateAxis16(r, degrees, x, y, z);
    Mat34Mul16(m, r, m);
}
} // namespace

CCamera::CCamera()
    : m_vEye{0, 0, 0}, m_pitch(0), m_yaw(0), m_roll(0), m_fov(5 * kOne), m_near(0), m_far(0),
      m_screenWidth(0), m_screenHeight(0), m_bDirty(1), m_view(kIdentity16), m_planes{}
{
}

CCamera::~CCamera() = default;

void CCamera::InitForScreen(int32_t screenWidth, int32_t screenHeight)
{
    m_near = 0x18000; // 1.5
    m_far = 129 * kOne;
    m_bDirty = 1;
    m_fov = (screenWidth == 240 ? 21 : 15) * kOne;
    m_screenWidth = screenWidth;
    m_screenHeight = screenHeight;
    m_view = kIdentity16;
}

void CCamera::SetClipRange()
{
    m_near = 0x1999;
    m_far = 100 * kOne;
    m_bDirty = 1;
}

// The second vector holds angles, not a position: x is pitch, y yaw and z roll, in 16.16 degrees.
void CCamera::SetEyeTarget(const Vec3& eye, const Vec3& point)
{
    m_vEye = eye;
    m_pitch = point.x;
    m_yaw = point.y;
    m_roll = point.z;
    m_bDirty = 1;
}

void CCamera::LookAt(const Vec3& from, const Vec3& to)
{
    int64_t dx = int64_t(to.x) - from.x, dy = int64_t(to.y) - from.y, dz = int64_t(to.z) - from.z;
    auto square = [](int64_t v) { return uint64_t(v * v >> 16); };
    // Long distances are shortened first so the square sums fit 32 bits; only the
    // direction matters.
    while (square(dx) + square(dy) + square(dz) > 0xFFFFFFFFu)
    {
        dx /= 2;
        dy /= 2;
        dz /= 2;
    }
    const uint32_t q = uint32_t(square(dx) + square(dz));
    // Straight up or down, or under 256 units on both horizontal axes, the squares come to 0 and
    // the camera stays as it was.
    if (q == 0)
        return;
    const uint32_t hlen = Fix16Sqrt(q);
    const Fix16 yawBase = AsinDegrees(Ratio16(dx, hlen));
    const uint32_t len = Fix16Sqrt(q + uint32_t(square(dy)));
    m_pitch = AsinDegrees(Ratio16(dy, len));
    m_vEye = from;
    // Yaw 0 looks along negative z. The arcsine covers only half a turn, so targets on the
    // positive side are mirrored: dx 0 with dz above 0 gives 180.
    m_yaw = dz <= 0 ? -yawBase : yawBase + 180 * kOne;
    m_roll = 0;
    m_bDirty = 1;
}

Fix16 CCamera::FovTangent() const
{
    // 5760 is 360 * 65536 / 4096, one table step in 16.16 degrees: 15 degrees gives index 170.
    const int32_t index = (m_fov / 5760) & 0xFFF;
    return Ratio16(Sin12(index), Cos12(index));
}

void CCamera::UpdateViewMatrix()
{
    if (!m_bDirty)
        return;
    Mat34x16 m = kIdentity16;
    // The camera's own turns and position go in negated, in the same order as Apply sends them to
    // the context; if the two differed, visibility tests and drawing would disagree.
    MulRotation(m, -m_roll, 0, 0, kOne);
    MulRotation(m, -m_pitch, kOne, 0, 0);
    MulRotation(m, -m_yaw, 0, kOne, 0);
    const Mat34x16 t = {
        {kOne, 0, 0}, {0, kOne, 0}, {0, 0, kOne}, {-m_vEye.x, -m_vEye.y, -m_vEye.z}};
    Mat34Mul16(m, t, m);
    m_view = m;
    m_bDirty = 0;
}

// Builds outward normals from the edge slopes, in the order below, above, left, right that
// TestQuadPairVisible maps to bits 1, 2, 4, 8. After normalising, x is the cosine and y the sine
// of the edge angle.
void CCamera::UpdateFrustum(Fix16 tangent)
{
    const Fix16 a = AspectRatio(m_screenWidth, m_screenHeight);
    const Fix16 xSlope = Saturate(int64_t(a) * tangent >> 16);
    Vec3 gf = {kOne, xSlope, 0};
    Vec3NormalizeFix16(gf);
    Vec3 hl = {kOne, tangent, 0};
    Vec3NormalizeFix16(hl);
    m_planes[0] = {0, -hl.x, hl.y};
    m_planes[1] = {0, hl.x, hl.y};
    m_planes[2] = {-gf.x, 0, gf.y};
    m_planes[3] = {gf.x, 0, gf.y};
}

void CCamera::TestQuadPairVisible(const Vec3 points[6], int results[2]) const
{
    constexpr int kBelow = 1, kAbove = 2, kLeft = 4, kRight = 8;
    int flags[6];
    for (int i = 0; i < 6; ++i)
    {
        Vec3 e;
        Mat34TransformPoint16(m_view, points[i], e);
        flags[i] = 0;
        for (int k = 0; k < 4; ++k)
        {
            const Vec3& n = m_planes[k];
            const int32_t d = int32_t((int64_t(n.x) * e.x >> 16) + (int64_t(n.y) * e.y >> 16) +
                                      (int64_t(n.z) * e.z >> 16));
            if (d >= 0)
                flags[i] |= 1 << k;
        }
    }
    for (int q = 0; q < 2; ++q)
    {
        bool inHorizontally = false, inVertically = false, left = false, right = false;
        // The two quads share points 2 and 3: the first uses 0 to 3, the second 2 to 5.
        for (int i = 2 * q; i < 2 * q + 4; ++i)
        {
            inHorizontally = inHorizontally || (flags[i] & (kLeft | kRight)) == 0;
            inVertically = inVertically || (flags[i] & (kBelow | kAbove)) == 0;
            left = left || (flags[i] & kLeft) != 0;
            right = right || (flags[i] & kRight) != 0;
        }
        // One corner may satisfy the side planes and another the upper and lower ones. A quad
        // wider than the view may have no corner between the sides, which the left-and-right test
        // catches.
        results[q] = (inHorizontally && inVertically) || (left && right) ? 1 : 0;
    }
}

void CCamera::Apply(CRenderContext& ctx)
{
    const Fix16 t = FovTangent();
    const Fix16 aspect = AspectRatio(m_screenWidth, m_screenHeight);
    const Fix16 xScale = Saturate(int64_t(t) * aspect >> 16);
    ctx.MatrixMode(kGlProjection);
    ctx.SetProjection(xScale, t, m_near, m_far);
    UpdateViewMatrix();
    UpdateFrustum(t);
    ctx.MatrixMode(kGlModelView);
    ctx.LoadIdentity();
    ctx.Rotate(-m_roll, 0, 0, kOne);
    ctx.Rotate(-m_pitch, kOne, 0, 0);
    ctx.Rotate(-m_yaw, 0, kOne, 0);
    ctx.Translate(-m_vEye.x, -m_vEye.y, -m_vEye.z);
}
