// The one competition the human plays at a time: a cup (groups of four, then a knock-out
// bracket), a home and away league, or the qualifying competition whose best teams go on to
// a final tournament. Embedded in the match controller for the whole run; the competition
// screens set it up, make each round's fixtures, play the rounds and keep it in the save
// file.
#pragma once
#include "game/data/TeamInfo.h"

#include <cstdint>

class CGameDatabase;
class CMatchController;
class CSaveData;

class CCupLeague
{
public:
    static constexpr int kNone = -1;
    static constexpr int kTypeCount = 13;
    static constexpr int kFirstLeague = 6;
    static constexpr int kFinals = 2;
    static constexpr int kQualifying = 12;
    static constexpr int kMaxSlots = 56;
    static constexpr int kMaxFixtures = kMaxSlots / 2;
    static constexpr int kMaxLeagueTeams = 20;
    static constexpr int kQualifyingGroupSize = 8;
    static constexpr int kQualifyingGroups = 7;
    static constexpr int kCupGroupSize = 4;
    static constexpr int kFirstKnockoutRound = 3;
    static constexpr int kSquadSlots = 21;
    static constexpr int kFormValues = 10;
    static constexpr uint8_t kEmpty = 255;
    static constexpr int kRecordSize = 422;
    static constexpr int kVariantRecordSize = 638;
    static constexpr int kSavedOrder = 32;
    static constexpr int kFinalsRoundBase = 14;
    static constexpr int kNoTeam = -1;
    // The two teams that join the final tournament without qualifying.
    static constexpr int kSeededTeamA = 11;
    static constexpr int kSeededTeamB = 49;
    static constexpr int kFinalsTeams = 16;
    // The human's squad members in the second statistics list.
    static constexpr int kSecondStatsMembers = 16;

    struct Standing
    {
        uint8_t uPoints;
        uint8_t uWon;
        uint8_t uDrawn;
        uint8_t uLost;
        int16_t nGoalDifference;
        uint8_t uGoalsFor;
        uint8_t uReserved;
    };

    struct Fixture
    {
        uint8_t uHome; // slots
        uint8_t uAway;
        uint8_t uHomeGoals;
        uint8_t uAwayGoals;
    };

    // One row of a player statistics table.
    struct StatEntry
    {
        uint8_t uTeamId;
        uint8_t uSquadSlot;
        int16_t nValue;
    };

    static constexpr int kGoalStatsSize = 2 * (kMaxSlots - 1) + kSquadSlots;
    static constexpr int kSecondStatsSize = (kMaxSlots - 1) + kSecondStatsMembers;
    static constexpr int kRatingStatsSize = 10;

    CCupLeague() = default;
    virtual ~CCupLeague() = default;
    CCupLeague(const CCupLeague&) = delete;
    CCupLeague& operator=(const CCupLeague&) = delete;

    // ---- set-up, draw and fixtures ----
    // No competition, difficulty 0, clock step 90; the owner stored.
    void SetDefaults(CMatchController* pOwner);
    // No competition.
    void Reset();
    // A competition of type 0..12 is running; any other type is refused and leaves none.
    bool SetType(int type);
    // Clears the running competition for a new start.
    void Init();
    // The match length choice 0..2 (clock step 90, 45, 30) and the difficulty 0..2 of
    // every match of the competition, in both their forms.
    void SetMatchSettings(int lengthChoice, int difficulty);
    // The human's team, when it may take part in this type.
    bool SetHumanTeam(int teamId);
    // Places a team by hand at a group's position, emptying the slot it held.
    bool SetTeamSlot(int teamId, int group, int position);
    void DrawTeams();
    void DrawAndRate();
    void InitQualifyingGroups();
    void LoadTeamStrengths(bool bInitOrder);
    int GetTeamStrength(int teamId);
    void MakeRoundRobin(int n);
    void MakeLeagueFixtures();
    void MakeCupFixtures();
    // The fixtures of the current round in the form of the competition's type.
    void MakeFixtures();

    // Queries.
    static int GetTeamCount(int type);
    // The rounds of a type, and the round it starts in (the 8-team cups start in the
    // knock-out, at round 3).
    static int RoundCountOf(int type);
    static int FirstRound(int type);
    int GetRoundCount() const;
    int GetRound() const { return m_nRound; }
    // The slot of a team, or the team count when it takes no part.
    int FindSlot(int teamId) const;
    bool IsLastGroupRound() const;
    bool IsLeague() const { return m_nType >= kFirstLeague; }
    bool IsKnockoutRound() const
    {
        return m_nType < kFirstLeague && m_nRound >= kFirstKnockoutRound;
    }
    // 0 when the human plays Team A (at home, or outside a competition), 1 for Team B.
    int GetHumanSide() const { return m_bActive != 0 && m_bHumanHome == 0 ? 1 : 0; }
    // Rounds played as the screens count them (the 8-team cups start at round 3, a league's
    // return half follows its first).
    int GetPlayedRounds() const;
    // True once the current competition has no round left to play.
    bool IsFinished() const;
    // The first bracket position of a knock-out round (3..) and the teams it holds; the
    // round after the final holds the winner.
    int BracketStart(int round) const { return BracketStartOf(m_nTeamCount, round); }
    int BracketTeams(int round) const { return BracketTeamsOf(m_nTeamCount, round); }
    static int BracketStartOf(int teamCount, int round);
    static int BracketTeamsOf(int teamCount, int round);
    // The clock step of the match length choice 0..2 (90, 45, 30), and whether a step is one.
    static int ClockStepOfChoice(int choice);
    static bool IsClockStep(int step);
    // Whether a team id may take part in a competition type.
    static bool IsTeamInRange(int type, int teamId);
    // The eighth slots of the qualifying groups 1..6, which stay empty.
    static bool IsGapSlot(int type, int slot);

    // ---- rounds, tables and the winner ----
    // -1 when a side of the fixture is empty, else 3 home win, 1 draw, 0 away win.
    int SimulateMatch(int fixture);
    // A fixture's goals from the two teams' strengths, as for the computer's matches.
    int SimulateGoals(int fixture);
    void ApplyResult(int fixture);
    void SortTables();
    void PlayLeagueRound();
    void PlayCupRound();
    // The current round in the form of the competition's type.
    void PlayRound();
    bool IsWon() const;
    // Turns a won qualifying competition into the final tournament.
    bool StartFinals();
    // What ends a round on the screens: the round is played, a won qualifying turns into
    // the final tournament, and the next round's fixtures are made.
    void AdvanceRound();
    void UpdateForm();
    void BuildStatistics();
    void SortStatistics(StatEntry* pEntries, int count) const;

    // ---- save record ----
    int GetRecordSize() const { return m_bVariant != 0 ? kVariantRecordSize : kRecordSize; }
    // The type whose save slot keeps this competition (the finals keep the qualifying's).
    int GetSaveSlotType() const { return m_bVariant != 0 ? kQualifying : m_nType; }
    bool SaveRecord(void* pOut) const;
    // A damaged record is refused with one log line and changes nothing.
    bool LoadRecord(const void* pIn);
    // Whether the slot of the running competition's type holds a record that loads: false
    // for an empty slot and, with the log line of LoadRecord, for a damaged one.
    bool HasSavedRecord(const CSaveData& save) const;
    // The record into its slot of the save buffer (the caller writes the file).
    bool StoreInSave(CSaveData& save) const;
    // Restores the competition of the type already set from its slot and makes the current
    // round's fixtures; false for an empty or damaged slot.
    bool ContinueFromSave(const CSaveData& save);

    // The database the strengths come from: the device's unless one is given.
    void SetDatabase(CGameDatabase* pDatabase) { m_pDatabase = pDatabase; }

    CMatchController* m_pOwner = nullptr;
    TeamInfo m_Info = {};
    int32_t m_nType = kNone;
    uint8_t m_aSlots[kMaxSlots] = {};
    uint8_t m_nClockStepByte = 90;
    uint8_t m_nDifficultyByte = 0;
    uint8_t m_nRound = 0;
    uint8_t m_nHumanSlot = 0;
    uint8_t m_nOpponentSlot = kEmpty;
    uint8_t m_aOrder[kMaxSlots] = {};
    uint8_t m_aTable[kMaxSlots] = {};
    int32_t m_bOut = 0;
    Standing m_aStandings[kMaxSlots] = {};
    int16_t m_anHumanGoals[kSquadSlots] = {};
    int16_t m_anHumanSecond[kSquadSlots] = {};
    int8_t m_anForm[kFormValues] = {};
    int32_t m_bSecondHalf = 0;
    int32_t m_nTeamCount = 0;
    int32_t m_nHumanTeam = kNoTeam;
    uint8_t m_aStrength[kMaxSlots] = {};
    int32_t m_bHumanHome = 1;
    int32_t m_nMatches = 0;
    Fixture m_aFixtures[kMaxFixtures] = {};
    int32_t m_nClockStep = 90;
    int32_t m_nDifficulty = 0;
    int32_t m_nExtraTimeRule = 0;
    int32_t m_bActive = 0;
    int32_t m_bLeague = 0;
    uint8_t m_aSchedule[kMaxLeagueTeams][kMaxLeagueTeams] = {};
    int32_t m_bNoHumanMatch = 0;
    int32_t m_bVariant = 0;
    StatEntry m_aGoalStats[kGoalStatsSize] = {};
    int32_t m_nGoalStats = 0;
    StatEntry m_aSecondStats[kSecondStatsSize] = {};
    int32_t m_nSecondStats = 0;
    StatEntry m_aRatingStats[kRatingStatsSize] = {};

private:
    // The slots of a block of the tables: 4 in cups, 8 in the qualifying, all in leagues;
    // a league's block is also the round-robin of one half season.
    int TableBlockSize() const;
    bool IsGapSlot(int slot) const { return IsGapSlot(m_nType, slot); }
    // The human's slot is among the first places of its block of the table.
    bool IsHumanInTop(int places) const;
    // After loading: out when the human's team is no longer in the bracket, or a finished
    // league was not won.
    void RestoreOutFlag();
    bool IsHumanSlot(int slot) const { return slot == m_nHumanSlot; }
    // A fixture of the round whose two slots hold teams.
    bool IsPlayable(int fixture) const;
    void FindHumanFixture();
    void AddHumanGoals();
    void CheckGroupStageEnd();
    void BuildBracket();
    CGameDatabase* Database() const;

    CGameDatabase* m_pDatabase = nullptr;
};
