// The root of a match as the rest of the program sees it: match mode, weather, the
// training drill state.
#pragma once
#include "game/ai/MatchLinks.h"
#include <cstdint>

enum MatchMode
{
    MODE_NORMAL = 0,
    MODE_TRAINING = 5,
};

class CMatchController
{
public:
    virtual ~CMatchController() = default;

    bool RecordTutorialAction(int step);
    bool TakeTutorialStep(int step);

    MatchLinks m_Links;
    int32_t m_nMatchRandom = 0;
    int32_t m_nWeather = 0;
    int32_t m_bNight = 0;
    int32_t m_bRefereeOnly = 0;
    int32_t m_nMatchMode = 0;
    int32_t m_bShootoutOnly = 0;
    int32_t m_nStadium = 0;
    int32_t m_nMinute = 0;
    int32_t m_nTutorialStep = 1;
    int32_t m_nTutorialNext = 0;
    int32_t m_nTutorialAction = 0;
    int32_t m_bTutorialDone = 1;
    int32_t m_nTutorialCount = 0;
};
