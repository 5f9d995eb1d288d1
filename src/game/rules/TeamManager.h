// The simulation root of a match: both teams, the referee and the match context, the
// only setter of the match state, its per-tick dispatch and the bookkeeping of play.
#pragma once
#include "game/MatchContext.h"
#include "game/MatchLinks.h"
#include "game/player/Player.h"
#include "game/team/Team.h"
#include <cstdint>

class CKeyInput;

class TeamManager
{
public:
    TeamManager();
    virtual ~TeamManager() = default;
    TeamManager(const TeamManager&) = delete;
    TeamManager& operator=(const TeamManager&) = delete;

    void Init(CBall* ball, const CAnimTable* view);
    void InitReferee();
    void SetMatchState(int state, Team* team, int x, int z);
    int Update();
    void UpdatePlay();
    int GetMatchMode() const;

    // Clock, periods and the shoot-out.
    void UpdateClock();
    void EndPeriod();
    void RunShootout();

    // Restarts: the goalkeepers onto their goal lines, the outfield players toward their
    // team AI's points, at most reach (0: no limit) along the way.
    void PlacePlayersForRestart(int reach);

    // Kick-off shape.
    void ResetForKickoff();
    void AdvanceIntroShot();
    int GetKickoffX(const Player* p) const;

    // Players and the referee.
    Player* GetNearestPlayer(int team);
    void ResetPlayers();
    static void ResetPlayer(Player& p);
    void SetRefereeActive(bool active, Player* booked, int yellow, Player* victim);
    bool IsRefereeActive() const { return m_bRefereeActive != 0; }

    // Settings and small queries.
    void SetLevelSetting(int v);
    void ApplyLevelSetting(Team& team) const;
    void SetHalfLength(int choice);
    // The share of Team A's (team 0) or Team B's (1) possession time, in percent.
    int PossessionPercent(int team = 0) const;
    int FindLineupIndex(int team, int squadIndex) const;
    void ClearPassTargets();
    void ClearOneTwo();
    void RememberHolderPoint();
    void ClearOffsideList();
    bool IsOffside(Player* p, bool setLine);
    void MarkOffside(Team* kickingTeam);
    bool IsInOffsideList(const Player* player) const;

    // Substitutions at a stoppage: true when a change was made.
    bool ApplySubstitutions();
    void UpdateLineupAfterSubstitution();

    MatchLinks m_Links;
    int32_t m_nIntroShot = 0;
    int32_t m_nClockStep = 90;
    MatchContext m_Context{};
    Vec3 m_vReplanBall{};
    Vec3 m_vReplanHolder{};
    Team m_aTeams[2];
    int32_t m_nIntroProgress = 0;
    Vec3 m_vIntroEye{};
    Vec3 m_vIntroTarget{};
    int32_t m_nLevelSetting = 50;
    int32_t m_bRefereeActive = 0;
    int32_t m_bDistanceCircle = 0; // a free kick starts the distance circle
    Player m_Referee;

private:
    void ApplyStateEffects(int state, Team* team, int z);
    void ClearControllerInputs();
    void UpdatePossession();
    void UpdateReplan();
    void UpdatePassHint();
    void UpdateBallInfo();
    void CollectSwitchRequests();

    // Handlers of the match states.
    int HandleIntro();
    int HandleLineup();
    void StartLineup();
    int HandleGoalOrKickoff();
    void SetupKickoff();
    int HandleRestart();
    int HandleThrowIn();
    int HandleCorner();
    int HandleGoalKick();
    int HandleFreeKick();
    int HandlePenalty();
    void SetupFreeKick();
    void SetupPenalty();
    void PlaceShootoutRows(Team& kicking);
    void BuildWall(Team& defending, int goalX);
    Player* FindFreeKickTaker(Team& team, bool offside);
    // The steps every restart's placement tick shares.
    void PrepareRestart(bool substitutions);
    bool SendOffBookedPlayer(Team& team);
    void WaitOutOfPlay();
    void StartRestartReplay(int view);
    void HandOver(Player* taker, bool takeFirst);
    void StartRestartKick(int command, const void* param);
    bool ResumeWithoutKick();
    void StartPlacement(int kind);
    static void FacePlayer(Player& p, int direction);
    void HandlePeriodEnd();
    int HandleCard();
    void ReleaseHolder(int fromTick);
    // The key input the match's controllers read (null without controllers).
    CKeyInput* MatchKeys() const;
    void ResetMatchKeys();
    void ClearMatchKeys();
};
