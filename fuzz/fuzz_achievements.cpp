// The achievements block of the save file: any 60 bytes load with no counter below 0, a
// score within the points there are, and results recorded after them; what is saved back
// loads to the same record.
#include "app/CSaveData.h"
#include "game/CAchievements.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
bool SameRecord(const CAchievements& a, const CAchievements& b)
{
    return a.m_uUnlocked == b.m_uUnlocked && a.m_nWins == b.m_nWins && a.m_nGoals == b.m_nGoals &&
           a.m_nResults == b.m_nResults && a.m_nCupResults == b.m_nCupResults &&
           std::memcmp(a.m_aLastResults, b.m_aLastResults, sizeof a.m_aLastResults) == 0 &&
           std::memcmp(a.m_aLastCupResults, b.m_aLastCupResults, sizeof a.m_aLastCupResults) == 0;
}

void Check(const CAchievements& a)
{
    if (a.m_nWins < 0 || a.m_nGoals < 0 || a.m_nResults < 0 || a.m_nCupResults < 0)
        std::abort();
    int most = 0;
    for (int id = 1; id <= CAchievements::kCount; ++id)
        most += CAchievements::GetPoints(id);
    if (a.GetScore() < 0 || a.GetScore() > most)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < size_t(CAchievements::kBlockSize) || size > 4096)
        return 0;
    static CSaveData s_save;
    s_save.WriteBlock(CSaveData::kAchievementsOffset, data, CAchievements::kBlockSize);
    CAchievements record;
    record.Init(nullptr);
    record.LoadFromBuffer(s_save);
    Check(record);

    // The bytes after the block are results: goals for and against.
    for (size_t i = CAchievements::kBlockSize; i + 1 < size; i += 2)
    {
        record.OnMatchResult(data[i] - 16, data[i + 1] - 16);
        Check(record);
    }
    record.SaveToBuffer(s_save);
    CAchievements again;
    again.Init(nullptr);
    again.LoadFromBuffer(s_save);
    if (!SameRecord(record, again))
        std::abort();
    return 0;
}
