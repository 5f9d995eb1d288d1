// A team chosen on the team screens: its place in the team groups, its id, its database
// record and its rating chart. Slots are copied whole.
#pragma once
#include "frontend/CRadarChart.h"
#include "game/data/TeamInfo.h"

#include <cstdint>

struct CTeamSlot
{
    static constexpr int kNotChosen = -1; // drawn as the blank flag with "???"
    static constexpr int kBlackBox = -2;  // drawn as a black box with "???"

    int32_t m_nGroup = 0;
    int32_t m_nIndex = 0;
    int32_t m_nTeamId = 0;
    TeamInfo m_Info = {};
    CRadarChart m_Chart;
};
