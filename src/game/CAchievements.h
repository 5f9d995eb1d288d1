// The achievements record: counts the human's goals and results across matches and
// unlocks achievements (ids 1..20) for milestones. Its persistent part is a 60-byte block,
// the first bytes of the save file.
#pragma once
#include <cstdint>

class CApp;
class CSaveData;
class Player;

class CAchievements
{
public:
    static constexpr int kCount = 20;
    static constexpr int kBlockSize = 60;
    static constexpr int kLastResults = 5;
    static constexpr int kSquadSlots = 21;

    struct Result
    {
        int16_t nFor;
        int16_t nAgainst;
    };

    // Owner stored, every field cleared.
    void Init(CApp* pApp);
    // Achievement id index + 1 becomes the latest; a new one restarts the display timer.
    void Unlock(int index);
    bool IsUnlocked(int index) const;
    // The sum of the points of every unlocked achievement.
    int GetScore() const;
    // Points of achievement id 1..20, 0 for any other id.
    static int GetPoints(int id);

    // A goal of the human's team (Team B when he plays away in a competition); the scorer
    // may be null, and is credited only when he plays for that team.
    void OnGoal(const Player* pScorer);
    // Records a result (wins and the last five results) whatever the mode.
    void OnMatchResult(int goalsFor, int goalsAgainst);
    // After every match, with Team A's and Team B's goals: records the human's result,
    // unlocks what it earned and writes the save.
    void OnMatchEnd(int goalsA, int goalsB);

    // The 60-byte block to or from bytes 0..59 of the save buffer (little-endian).
    void SaveToBuffer(CSaveData& save) const;
    // Counters read negative from a damaged file start again from 0.
    void LoadFromBuffer(const CSaveData& save);
    void ResetSquadGoals();

    CApp* m_pApp = nullptr;
    uint32_t m_uUnlocked = 0;
    int32_t m_nWins = 0;
    int32_t m_nGoals = 0;
    int32_t m_nResults = 0;
    int32_t m_nCupResults = 0;
    Result m_aLastResults[kLastResults] = {};
    Result m_aLastCupResults[kLastResults] = {};
    int32_t m_nLatest = 0;
    uint8_t m_nShowTimer = 0;
    int16_t m_anSquadGoals[kSquadSlots] = {};

private:
    // Reports id: it becomes the latest; a new one is unlocked.
    void Report(int id);
    // Reports id only when it is not unlocked yet.
    void ReportNew(int id);
    // Goals and unlocks count only in normal matches at a difficulty above easy.
    bool IsRecording() const;
    // The side the human plays: 1 for Team B, else 0.
    int HumanSide() const;
    // The type of the running competition, or -1 outside one.
    int CompetitionType() const;
    void CheckCompetitionWin(int type);
    void CheckWin();
};
