#include "game/human/CDirectionRanker.h"
#include "app/FixedMath.h"
#include <utility>

void CDirectionRanker::Reset(const Vec3& origin, const Vec3& direction)
{
    m_nCount = 0;
    for (RankedCandidate& e : m_aEntries)
        e = RankedCandidate{};
    m_vOrigin = origin;
    m_vDirection = direction;
}

void CDirectionRanker::AddCandidate(const Vec3& point, int value)
{
    if (m_nCount >= kCandidates)
        return;
    Vec3 d{point.x - m_vOrigin.x, point.y - m_vOrigin.y, point.z - m_vOrigin.z};
    Vec3NormalizeInPlace(d);
    m_aEntries[m_nCount].nScore = Vec3Dot(d, m_vDirection);
    m_aEntries[m_nCount].nValue = value;
    ++m_nCount;
}

int CDirectionRanker::Rank()
{
    for (bool swapped = true; swapped;)
    {
        swapped = false;
        for (int i = 0; i + 1 < kCandidates; ++i)
            if (m_aEntries[i].nScore < m_aEntries[i + 1].nScore)
            {
                std::swap(m_aEntries[i], m_aEntries[i + 1]);
                swapped = true;
            }
    }
    return m_aEntries[0].nValue;
}
