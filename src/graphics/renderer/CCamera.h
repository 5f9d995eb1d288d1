// The engine's viewpoint: eye, angles, field of view and clip range. Apply loads the
// renderer's projection, side planes and modelview for it.
#pragma once
#include "app/Types.h"

class CRenderContext;

class CCamera
{
public:
    CCamera();
    virtual ~CCamera();
    // The second operation of the camera's table: it does nothing.
    virtual void Idle() {}

    void InitForScreen(int32_t screenWidth, int32_t screenHeight);
    void SetClipRange();
    void SetEyeTarget(const Vec3& eye, const Vec3& point);
    void LookAt(const Vec3& from, const Vec3& to);
    void UpdateViewMatrix();
    void UpdateFrustum(Fix16 tangent);
    void Apply(CRenderContext& ctx);
    // Two quads that share an edge, points 0..3 and points 2..5 (16.16 world units),
    // against the view matrix and side planes of the last Apply: results[i] is 1 when quad
    // i may be seen (some point inside horizontally and some inside vertically, or points
    // on both outer sides of the left and right planes), else 0.
    void TestQuadPairVisible(const Vec3 points[6], int results[2]) const;

    // tan(m_fov) in 16.16 from the sine table.
    Fix16 FovTangent() const;

    Vec3 m_vEye;                  // 16.16
    Fix16 m_pitch, m_yaw, m_roll; // degrees 16.16
    Fix16 m_fov;                  // half the vertical viewing angle, degrees 16.16
    Fix16 m_near, m_far;
    int32_t m_screenWidth, m_screenHeight;
    int32_t m_bDirty;
    Mat34x16 m_view;  // world to eye
    Vec3 m_planes[4]; // bottom, top, left, right unit normals
};
