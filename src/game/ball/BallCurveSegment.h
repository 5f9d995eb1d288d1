// One cubic Bezier section of a ball flight, stepped with an unsigned 32-bit parameter.
#pragma once
#include "app/Types.h"
#include <cstdint>

constexpr int kBallPathSize = 300;

class BallCurveSegment
{
public:
    void Init(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, int steps);
    // Writes the section's steps + 1 points from index on; returns the index of its
    // last point, or index unchanged (nothing written) when it would reach the limit.
    int Fill(Vec3* path, int index, int limit) const;
    void Next(Vec3* out);
    void Seek(int k);

    Vec3 m_P0{};
    Vec3 m_D1{}; // (P1 - P0) x 4
    Vec3 m_D2{};
    Vec3 m_D3{};
    uint32_t m_uStep = 0;
    uint32_t m_uT = 0;
    int32_t m_nCounter = 0;
    int32_t m_nSteps = 0;

private:
    Vec3 PointAt(uint32_t t, bool mirrored) const;
};
