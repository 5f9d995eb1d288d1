/*
 * Evaluates a cubic Bezier in integer arithmetic, either one point at a time through Next and Seek
 * or as a whole section through Fill. Init must come first: it stores the control points as
 * offsets from the start, and the parameter step that both ways share.
 */
#include "game/ball/BallCurveSegment.h"

void BallCurveSegment::Init(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                            int steps)
{
    m_P0 = p0;
    m_D1 = Vec3{(p1.x - p0.x) * 4, (p1.y - p0.y) * 4, (p1.z - p0.z) * 4};
    m_D2 = Vec3{(p2.x - p0.x) * 4, (p2.y - p0.y) * 4, (p2.z - p0.z) * 4};
    m_D3 = Vec3{(p3.x - p0.x) * 4, (p3.y - p0.y) * 4, (p3.z - p0.z) * 4};
    m_nSteps = steps > 0 ? steps : 1;
    // Ten steps give 429496728 each, 4294967280 in all: just under 2^32, so the parameter does not
    // wrap within the section.
    m_uStep = static_cast<uint32_t>(2147483647 / m_nSteps) << 1;
    m_uT = 0;
    m_nCounter = 0;
}

// The cubic Bezier at t with weights in 1/1024; the mirrored point swaps t and 1 - t.
Vec3 BallCurveSegment::PointAt(uint32_t t, bool mirrored) const
{
    int64_t T = t >> 16;
    int64_t U = (~t) >> 16;
    if (mirrored)
    {
        const int64_t s = T;
        T = U;
        U = s;
    }
    const int64_t w3 = T * (T * T >> 16) >> 22;
    const int64_t w2 = U * (T * T >> 18) * 3 >> 20;
    const int64_t w1 = T * (U * U >> 18) * 3 >> 20;
    // The offsets are stored times 4 and the weights reach about 1024, so the shift by 12 restores
    // the size.
    return Vec3{static_cast<int32_t>(m_P0.x + ((w3 * m_D3.x + w2 * m_D2.x + w1 * m_D1.x) >> 12)),
                static_cast<int32_t>(m_P0.y + ((w3 * m_D3.y + w2 * m_D2.y + w1 * m_D1.y) >> 12)),
                static_cast<int32_t>(m_P0.z + ((w3 * m_D3.z + w2 * m_D2.z + w1 * m_D1.z) >> 12))};
}

int BallCurveSegment::Fill(Vec3* path, int index, int limit) const
{
    const int n = m_nSteps;
    if (index + n >= limit)
        return index;
    path[index] = m_P0;
    // The weights stop just short of 1, so the end point is set exactly.
    path[index + n] = Vec3{m_P0.x + (m_D3.x >> 2), m_P0.y + (m_D3.y >> 2), m_P0.z + (m_D3.z >> 2)};
    int front = index + 1;
    int back = index + n - 1;
    uint32_t t = m_uStep;
    // Works inward from both ends; an even step count leaves one middle point, such as point 2 of
    // 4 steps.
    while (front < back)
    {
        path[front] = PointAt(t, false);
        path[back] = PointAt(t, true);
        ++front;
        --back;
        t += m_uStep;
    }
    if (front == back)
        path[front] = PointAt(t, false);
    return index + n;
}

void BallCurveSegment::Next(Vec3* out)
{
    *out = PointAt(m_uT, false);
    m_uT += m_uStep;
    m_nCounter += 1;
}

void BallCurveSegment::Seek(int k)
{
    if (k < m_nSteps)
    {
        m_nCounter = k;
        m_uT = static_cast<uint32_t>(k) * m_uStep;
    }
}
