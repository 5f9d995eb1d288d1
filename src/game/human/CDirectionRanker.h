// Candidates scored by how well the direction from an origin to each of them matches a
// reference direction; the best one's value wins. The throw-in receiver choice fills it.
#pragma once
#include "app/Types.h"
#include <cstdint>

struct RankedCandidate
{
    int32_t nScore = -4096;
    int32_t nValue = 0;
};

class CDirectionRanker
{
public:
    static constexpr int kCandidates = 10;

    virtual ~CDirectionRanker() = default;

    // Restarts the table for a new origin and reference direction (4096 long).
    void Reset(const Vec3& origin, const Vec3& direction);
    // Scores the candidate at point; ignored once the table is full.
    void AddCandidate(const Vec3& point, int value);
    // Sorts the table, best score first, and returns the best value.
    int Rank();

    int32_t m_nCount = 0;
    RankedCandidate m_aEntries[kCandidates];
    Vec3 m_vOrigin{0, 0, 0};
    Vec3 m_vDirection{0, 0, 4096};
};
