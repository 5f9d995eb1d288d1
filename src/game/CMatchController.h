// The root of a match as the rest of the program sees it: the formation table, the
// match mode, weather and night, the training drill state; sets a match up, runs its
// ticks and moves it from period to period.
#pragma once
#include "game/MatchLinks.h"
#include "game/competition/CCupLeague.h"
#include "game/data/FormationRecord.h"
#include <cstdint>

class CApp;

enum MatchMode
{
    MODE_NORMAL = 0,
    MODE_TRAINING = 5,
    MODE_PRACTICE_BOTH = 6,
};

// The normal match and the two drills among the match types 0..8 (the others run as the
// mode of their number).
enum MatchType
{
    MATCH_TYPE_NORMAL = 0,
    MATCH_TYPE_FREE_PRACTICE = 5, // the training menu's second drill
    MATCH_TYPE_FIRST_DRILL = 7,
    MATCH_TYPE_SECOND_DRILL = 8,
};

constexpr int kFirstDrillStep = 2;
constexpr int kSecondDrillStep = 10;

class CMatchController
{
public:
    CMatchController();
    virtual ~CMatchController() = default;
    CMatchController(const CMatchController&) = delete;
    CMatchController& operator=(const CMatchController&) = delete;

    void LoadFormations();
    void StartMatch(int type);
    int Update();
    bool IsMatchOver() const;
    void NextPeriod();
    void EndMatch();
    void AnimatePlayers();
    void AnimateReferee();
    void UpdateReferee();

    const FormationRecord* GetFormationRecord(int index) const;
    static int SquadRecordIndex(int teamId) { return teamId * 21; }
    int GetMatchMode() const { return m_nMatchMode; }
    void SetExtraTimeRule(int rule);
    int SetupTutorialMode(int mode, int type);
    bool RecordTutorialAction(int step);
    bool TakeTutorialStep(int step);
    // A drill step a skill completes: in the training drill at `step`, not yet done, the
    // step is done and the drill moves on to `next` (the log line names the count).
    bool CompleteTutorialStep(int step, int next, bool log);

    // The match just played, for the competition: the goals side 0 or 1 scored, and the
    // squad slot of the scorer of its goal-th recorded goal (-1 past the records, for an
    // own goal of the other side or a scorer out of the squad).
    int GetGoals(int side) const;
    int GetGoalScorerSlot(int side, int goal) const;

    MatchLinks m_Links;
    int32_t m_nMatchRandom = 0;
    int32_t m_nWeather = 0;
    int32_t m_bNight = 0;
    FormationRecord m_aFormations[kFormationCount];
    int32_t m_bRefereeOnly = 0;
    int32_t m_nMatchMode = 0;
    int32_t m_bShootoutOnly = 0;
    int32_t m_nStadium = 0;
    CCupLeague m_CupLeague;
    int32_t m_nMinute = 0;
    CApp* m_pApp = nullptr;
    int32_t m_nTutorialStep = 1;
    int32_t m_nTutorialNext = 0;
    int32_t m_nTutorialAction = 0;
    int32_t m_bTutorialDone = 1;
    int32_t m_nTutorialCount = 0;

private:
    void ResetMatchRecords();
    void ResetTeamsForMatch();
    void TakeCompetitionSettings();
};
