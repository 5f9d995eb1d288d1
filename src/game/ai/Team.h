// One side of a match: squad, line-up as Player objects (slot 0 the goalkeeper), goals,
// cards, statistics and morale.
#pragma once
#include "game/ai/Player.h"
#include "game/ai/PlayerInfo.h"
#include "game/ai/PlayerRecords.h"
#include "game/ai/TeamInfo.h"
#include <cstdint>

class CInputControllerList;
struct MatchContext;

struct GoalRecord
{
    uint8_t uScorerSlot = 0;
    // Compared with the index of the team the goal counts for; SetMatchState credits a shot only
    // when the two match.
    uint8_t uScorerTeam = 0;
    int32_t nClock = 0;
    uint8_t uAssistSlot = 255; // 255: no assist
};

struct LineupSlot
{
    uint8_t uSquadIndex = 0;
    uint8_t uWantedIndex = 0;
};

struct CardRecord
{
    int32_t nYellow = 0;
    int32_t bSentOff = 0;
};

// Indices into Team::m_anStatistics.
enum TeamStatistic
{
    STAT_SHOTS = 0,
    STAT_SHOTS_ON_TARGET = 1,
    STAT_PENALTIES = 2,
    STAT_UNUSED3 = 3,
    STAT_CORNERS = 4,
    STAT_FOULS = 5, // read by the statistics screen
    STAT_OFFSIDES = 6,
    STAT_YELLOW_CARDS = 7,
};

constexpr int kTeamPlayers = 11;
constexpr int kMaxGoals = 50;
constexpr int kMoraleMax = 110;

class Team
{
public:
    Team() = default;
    virtual ~Team() = default;
    // Players hold pointers to this object and into its arrays, which a copy would leave aimed at
    // the original.
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    void Init(MatchContext* context, int index);
    void AdjustAttributes(int slot, int delta);
    int IsInOwnPenaltyArea(int x, int z) const;
    void AddMorale(int delta);
    void GiveYellowCard(int slot);
    void GiveRedCard(int slot);

    CInputControllerList* m_pInputList = nullptr;
    Team* m_pOpponent = nullptr;
    int32_t m_nSide = 0; // 1 attacks toward +x
    // 0 or 1, the place in TeamManager::m_aTeams; the start of the shoot-out rewrites m_nSide but
    // not this.
    int32_t m_nIndex = 0;
    int16_t m_nPhase = 0;
    int32_t m_nGoals = 0;
    // -1 until the first shoot-out goal, then m_nGoals as it stood after that goal: 3 when the
    // count was 2 before.
    int32_t m_nShootoutFirstGoal = -1;
    GoalRecord m_aGoals[kMaxGoals];
    LineupSlot m_aLineup[kSquadSize];
    int32_t m_nCardSlot = -1;
    // 0 after a yellow card, 1 after a red.
    int32_t m_nCardKind = 0;
    int16_t m_anStatistics[8] = {};
    int32_t m_nRedCards = 0;
    int32_t m_nPossessionTime = 0;
    // Clock value from which the next stretch of possession is counted.
    int32_t m_nPossessionStart = 0;
    int32_t m_nMorale = 0;
    Player m_aPlayers[kTeamPlayers];
    MatchContext* m_pContext = nullptr;
    TeamInfo m_TeamInfo{};
    CardRecord m_aCards[kSquadSize];
    int32_t m_bBaseAttributesSaved = 0;
    PlayerInfo m_aSquad[kSquadSize]{};
    uint8_t m_aBaseAttributes[kSquadSize][6] = {};
    PlayerMatchRecord m_aMatchRecords[kSquadSize];
};
