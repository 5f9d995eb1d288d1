// The one competition the human plays at a time (a cup, a league or the qualifying
// competition), embedded in the match controller for the whole run.
#pragma once
#include <cstdint>

class CCupLeague
{
public:
    static constexpr int kNone = -1;
    static constexpr int kQualifying = 12;

    CCupLeague() = default;
    virtual ~CCupLeague() = default;
    CCupLeague(const CCupLeague&) = delete;
    CCupLeague& operator=(const CCupLeague&) = delete;

    // No competition, difficulty 0, clock step 90; the owner stored.
    void SetDefaults(void* pOwner);
    // No competition.
    void Reset();
    // A competition of type 0..12 is running.
    void SetType(int type);

    void* m_pOwner = nullptr;
    int32_t m_nType = kNone;
    uint8_t m_nClockStepByte = 90;
    uint8_t m_nDifficultyByte = 0;
    int32_t m_nClockStep = 90;
    int32_t m_nDifficulty = 0;
    int32_t m_bActive = 0;
    int32_t m_bNoHumanMatch = 0;
    int32_t m_bVariant = 0;
};
