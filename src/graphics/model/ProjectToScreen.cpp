/*
 * Moves a point into view space, rejects it when it is not in front of the eye, and otherwise
 * scales it to pixels around the screen centre, with flags for the edges it lies beyond.
 */
#include "graphics/model/ProjectToScreen.h"
#include "app/CApp.h"
#include "app/ShellGlobals.h"
#include "graphics/model/CM3DRenderer.h"

namespace
{
// Keeps a far-off projection inside the range of the integer conversion.
double Clamp(double v)
{
    return v > 1e9 ? 1e9 : (v < -1e9 ? -1e9 : v);
}
} // namespace

int ProjectToScreen(const CM3DRenderer* pRenderer, const Mat34& view, const Vec3& p,
                    ProjectedPoint& out, int32_t& flags)
{
    const int64_t vx =
        view.T.x +
        ((int64_t(p.x) * view.X.x + int64_t(p.y) * view.Y.x + int64_t(p.z) * view.Z.x) >> 12);
    const int64_t vy =
        view.T.y +
        ((int64_t(p.x) * view.X.y + int64_t(p.y) * view.Y.y + int64_t(p.z) * view.Z.y) >> 12);
    const int64_t vz =
        view.T.z +
        ((int64_t(p.x) * view.X.z + int64_t(p.y) * view.Y.z + int64_t(p.z) * view.Z.z) >> 12);
    // The eye looks along negative z; refusing 0 as well keeps the divisions below from dividing
    // by zero.
    if (vz >= 0)
    {
        flags = kProjectBehind;
        out = {0, 0, 0, 0, flags};
        return 0;
    }
    const double depth = double(-vz) / 4096.0;
    const double sx = double(vx) / 4096.0 * 450.0 / depth;
    // Dividing by the negative vz turns y over, since screen y grows downwards: vy 4096 at vz
    // -8192 gives -225.
    const double sy = double(vy) / 4096.0 * 450.0 / (double(vz) / 4096.0);
    const int32_t x = int32_t(int64_t(Clamp(sx) * 4096.0) >> 12);
    const int32_t y = int32_t(int64_t(Clamp(sy) * 4096.0) >> 12);
    const CApp* app = pRenderer ? pRenderer->GetApp() : nullptr;
    const int32_t halfW = (app ? app->m_nScreenWidth : g_nScreenWidth) / 2;
    const int32_t halfH = (app ? app->m_nScreenHeight : g_nScreenHeight) / 2;
    flags = 0;
    // The sides have a margin of 20: at width 240 a point counts as right only beyond 140.
    if (x < -(halfW + 20))
        flags |= kProjectLeft;
    else if (x > halfW + 20)
        flags |= kProjectRight;
    if (y < -halfH)
        flags |= kProjectAbove;
    else if (y > halfH)
        flags |= kProjectBelow;
    out = {1, x, y, int32_t(-vz), flags};
    return 1;
}
