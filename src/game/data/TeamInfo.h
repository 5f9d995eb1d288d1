// One team of the game database, decoded from its 12-byte record in "db_team.bin".
// The competition, team and menu code address the record by byte offset, so the
// layout is fixed.
#pragma once
#include <cstddef>
#include <cstdint>

struct TeamInfo
{
    uint8_t m_uTeamIdPlus1; // 0: no team
    uint8_t m_auUnused1[3];
    int32_t m_nNameText;      // text id of the name: team id + 426
    int32_t m_nShortNameText; // text id of the short name: team id + 634
    uint8_t m_uHomeShirtColor;
    uint8_t m_uAwayShirtColor;
    uint8_t m_uHomeShortsColor;
    uint8_t m_uAwayShortsColor;
    uint8_t m_uDefaultFormation; // 0..23
    uint8_t m_uStrength;         // simulated competition results
    uint8_t m_auRatings[6];      // rating chart axes, 30..95
    uint8_t m_uReserved;
    uint8_t m_uHomeSocksColor;
    uint8_t m_uAwaySocksColor;
    uint8_t m_uUnused27;

    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(this); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }
};

constexpr int kTeamNameTextBase = 426;
constexpr int kTeamShortNameTextBase = 634;

static_assert(sizeof(TeamInfo) == 28);
static_assert(offsetof(TeamInfo, m_nNameText) == 4);
static_assert(offsetof(TeamInfo, m_nShortNameText) == 8);
static_assert(offsetof(TeamInfo, m_uHomeShirtColor) == 12);
static_assert(offsetof(TeamInfo, m_uDefaultFormation) == 16);
static_assert(offsetof(TeamInfo, m_uStrength) == 17);
static_assert(offsetof(TeamInfo, m_auRatings) == 18);
static_assert(offsetof(TeamInfo, m_uHomeSocksColor) == 25);
