// One side of a match: squad, line-up as Player objects (slot 0 the goalkeeper), kit,
// formation and zones, goals, cards, statistics and morale.
#pragma once
#include "game/data/PlayerInfo.h"
#include "game/data/TeamInfo.h"
#include "game/player/Player.h"
#include "game/player/PlayerRecords.h"
#include "game/team/BallDecision.h"
#include <cstdint>
#include <memory>

class CGameDatabase;
class PlayCoach;
class SetPieceCoach;
class SituationCoach;
class CInputController;
class CInputControllerList;
struct ControlCandidates;
struct MatchContext;

struct GoalRecord
{
    uint8_t uScorerSlot = 0;
    uint8_t uScorerTeam = 0;
    int32_t nClock = 0;
    uint8_t uAssistSlot = 255; // 255: no assist
};

struct LineupSlot
{
    uint8_t uSquadIndex = 0;
    int32_t nStarter = 0; // 1 for a member who has been on the pitch in this match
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
    STAT_FREE_KICKS = 3, // free kicks awarded
    STAT_CORNERS = 4,
    STAT_FOULS = 5, // read by the statistics screen
    STAT_OFFSIDES = 6,
    STAT_YELLOW_CARDS = 7,
};

constexpr int kTeamPlayers = 11;
constexpr int kMaxGoals = 50;
constexpr int kMoraleMax = 110;
constexpr int kTeamCount = 208;
constexpr int kZoneColumns = 33;
constexpr int kZoneRows = 21;
constexpr int kNoDirection = -1;

class Team
{
public:
    Team();
    virtual ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    void Init(MatchContext* context, int index);

    // Loading, line-up and kit.
    void LoadTeamData(int teamId, CGameDatabase& db);
    void SetupLineup();
    // Line-up position n holds squad member n, in force and wanted.
    void SetSquadOrder();
    void LinkSquadMember(int slot, int squadIndex);
    int GetKitTextureName(char* buffer, int size, int variant) const;
    void AssignInputs(int matchType, int keepUnbound);
    void ResetPlayers(int control);

    // The human's players: which footballer each of the team's controllers drives.
    int ChangeControlledPlayer(Player* p, int controllerIndex);
    void SelectControlledPlayer();
    void FollowBall();
    void CheckNearestToBall();
    void RedirectPass();
    void UpdateControl();
    int FirstControllerOfTeam() const;
    bool IsControlledByFlagged(const Player* p, uint32_t mask) const;
    int NearestFlaggedController(const Player* p, const ControlCandidates& list) const;
    int NearestOtherController(const Player* p, const ControlCandidates& list, int excluded) const;

    // Finding players.
    Player* FindActivePlayer(int slot);
    Player* GetActivePlayer(int n);
    Player* GetActivePlayerCycling(int n);
    int CountActivePlayers() const;
    int IsInOwnPenaltyArea(int x, int z) const;
    int IsBallGoingIn() const;

    // Cards, morale and attributes.
    void GiveYellowCard(int slot);
    void GiveRedCard(int slot);
    int GetYellowCards(int slot) const;
    bool IsRedCarded(int slot) const;
    bool IsSquadMemberSentOff(int squadIndex) const;
    bool IsCardedPlayerSentOff() const;
    void HandleSendingOff(int slot);
    // The player leaves the pitch: off the game, beyond the touch line.
    static void TakeOffPitch(Player& p);
    void AddMorale(int delta);
    void SubMorale(int delta);
    void ResetMorale() { m_nMorale = 0; }
    void AdjustAttributes(int slot, int delta);
    void RestoreAttributes(int slot);
    void ApplyHandicap(PlayerInfo* info) const;

    // Zones and tactics.
    void LoadFormation(int index);
    void UpdateZones();
    // What the team AI and the coaches remember of the last match, back to a fresh team's.
    void ForgetLastMatch();
    void UpdateTactics(int ballColumn);
    int ComputeLastLineColumn() const;
    void MarkArea(int column, int row, int radius, int value, int direction, bool stretch);
    bool IsCellInZone(int slot, int column, int row) const;
    int PlaceInFreeCell(int slot, int column, int row, bool useZone);
    void SetOrderCell(int slot, int column, int row);
    void PositionInZone(int slot);
    Player* FindPlayerForCell(const Vec3* cell, int ignored, bool computerOnly);
    Player* NearestComputerTeamMate(const Vec3* point, const Player* excluded);
    Player* NearestToBall();
    void GoalSidePoint(const Player* p, int length, Vec3* out) const;
    int CellToCoord(int cell) const;
    static bool IsPointToRight(const Player* p, const Vec3* point);
    static bool IsInShootingZone(const Player* p);
    int ColumnOf(int x) const;
    int ColumnToX(int column) const;
    int DirToTeamFrame(int direction) const;
    int MirrorX(int x) const { return m_nSide == 1 ? x : -x; }
    uint8_t& ZoneCell(int column, int row) { return m_aZoneGrid[column + 16][row + 10]; }

    // Per tick.
    void Update();

    // The team AI: each player's order accepted and turned into coach orders, and the
    // coach orders started as player commands.
    void ThinkAll();
    bool MayThink(Player* p);
    int AcceptOrder(Player* p);
    void ThinkPlayer(Player* p, int taken);
    int DefensiveStep(Player* p);
    int TryTackle(Player* p);
    void StepBackOnside(Player* p);
    void RunCoachOrders(Player* p);
    void ExecuteOrder(Player* p);
    bool HasHumanController() const;
    // The player in a line-up slot, null outside 0..10.
    Player* PlayerInSlot(int slot);
    // The point of a cell in the team frame: a random point inside it (pitch units).
    Vec3 CellPoint(int column, int row) const;

    // The computer ball holder's choice between dribble, passes, shot and holding on.
    BallDecision ChooseBallAction(Player* p, bool passOnly);
    BallDecision DribbleOptions(Player* p);
    BallDecision LongPassOptions(Player* p);
    BallDecision PassToFeetOptions(Player* p);
    BallDecision TeamMatePassOptions(Player* p);
    BallDecision ShotOption(Player* p);
    bool IsLaneBlocked(const Player* p, int x, int z, int range);
    void AdjustWeights(const Player* p, BallDecision* candidates, int count);
    void ShotWindow(const Player* p, int* lo, int* hi) const;
    bool TrySkillMove(const Player* p, BallDecision* candidate);
    void MarkFreeRun(const Player* p, BallDecision* candidate) const;
    // Index drawn in proportion to the weights, -1 when they are all 0.
    static int WeightedPick(const BallDecision* candidates, int count);

    std::unique_ptr<PlayCoach> m_pPlayCoach;
    std::unique_ptr<SetPieceCoach> m_pSetPieceCoach;
    std::unique_ptr<SituationCoach> m_pSituationCoach;
    CInputControllerList* m_pInputList = nullptr;
    Team* m_pOpponent = nullptr;
    int32_t m_nSide = 0; // 1 attacks toward +x
    int32_t m_nIndex = 0;
    int32_t m_bReplan = 0;
    int32_t m_nReplanTicks = 0;
    int16_t m_nPhase = 0;
    int16_t m_nLastLineColumn = 0;
    int32_t m_bHolderPlusZ = 0;
    int32_t m_nBallColumn = 0;
    int32_t m_nBallRow = 0;
    uint8_t m_aZoneGrid[kZoneColumns][kZoneRows] = {};
    BallDecision m_LastBallDecision{};
    int8_t m_nDribbleCredit = 5;
    Player* m_pSeenHolder = nullptr;
    int32_t m_bHolderChanged = 0;
    uint32_t m_uSwitchRequest = 0;
    int32_t m_bManualSwitch = 0;
    int32_t m_nGoals = 0;
    int32_t m_nShootoutFirstGoal = -1;
    GoalRecord m_aGoals[kMaxGoals];
    // The counter after the goal records: 0 from the start of every match, read by the
    // front end.
    int32_t m_nGoalRecordCounter = 0;
    LineupSlot m_aLineup[kSquadSize];
    int32_t m_nCardSlot = -1;
    int32_t m_nCardKind = 0;
    int16_t m_anStatistics[8] = {};
    int32_t m_nRedCards = 0;
    int32_t m_nPossessionTime = 0;
    int32_t m_nPossessionStart = 0;
    int32_t m_nMorale = 0;
    char m_szFormation[8] = {};
    int8_t m_nAttackLevel = 0;
    int8_t m_nDefenceLevel = 0;
    uint8_t m_nFormation = 0;
    uint8_t m_nDefaultFormation = 255;
    Player m_aPlayers[kTeamPlayers];
    MatchContext* m_pContext = nullptr;
    TeamInfo m_TeamInfo{};
    int32_t m_nTeamId = -1;
    int16_t m_nKitTeam = 0;
    int16_t m_nKitOverride = -1;
    int16_t m_nKitVariant = 0;
    int16_t m_nSetPieceAim = 0;
    CardRecord m_aCards[kSquadSize];
    int32_t m_bBaseAttributesSaved = 0;
    int32_t m_nKickoffTicks = 0;
    PlayerInfo m_aSquad[kSquadSize]{};
    uint8_t m_aBaseAttributes[kSquadSize][6] = {};
    PlayerMatchRecord m_aMatchRecords[kSquadSize];

private:
    // The coach that runs in this tick, by the match state (none without a plan pending).
    void RunCoaches();
    // Order 6: the holder's decision queued; the receiver's first touch planned.
    void DecideWithBall(Player* p);
    void PlanFirstTouch(Player* p);
    // Orders 1, 3, 4, 5 and 10: the run to the target cell, or the idle player's step.
    void ThinkZoneRun(Player* p, int taken);
    void ThinkMark(Player* p, int taken);
    void ThinkCeremony(Player* p, int taken);
    void BuildNearbyList(const Player* p);
    bool IsMarkedForOpponent(int column, int row);
    CInputController* Controller(int k) const;
    int ControllerCount() const;
    int NearestController(const Player* p, const ControlCandidates& list, bool flagged,
                          int excluded) const;
    Vec3 BallReferencePoint(int defendShift) const;
    void FillNearestToBall(ControlCandidates& list, int want, int defendShift);
    // Flags every controller whose player left the pitch or no longer answers to it.
    void ReleaseLostControllers();
};
