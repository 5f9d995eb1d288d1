// The shared facts of a running match, embedded in TeamManager and read by every team
// and player through a pointer.
#pragma once
#include "app/Types.h"
#include "game/MatchLinks.h"
#include "game/team/BallDecision.h"
#include <cstdint>

class TeamManager;
class CBall;
class CAnimTable;
class Player;
class CInputController;
class Team;
class CMatchCamera;
class CMatchPresentation;

enum MatchState
{
    MATCH_PLAY = 0,
    MATCH_GOAL = 1,
    MATCH_KICKOFF = 2,
    MATCH_THROWIN = 3,
    MATCH_GOALKICK = 4,
    MATCH_CORNER = 5,
    MATCH_OFFSIDE = 6,
    MATCH_FREEKICK = 7,
    MATCH_PENALTY = 8,
    MATCH_PERIODEND = 9,
    MATCH_CARD = 10,
    MATCH_FULLTIME = 11,
    MATCH_INTRO = 101,
    MATCH_LINEUP = 102,
};

// A kick a computer player was ordered to make: its kick code (0 none) and its power 0..100.
struct ShotRequest
{
    int32_t nKind;
    uint16_t uPower;
};

struct MatchContext
{
    TeamManager* m_pManager;
    MatchLinks* m_pLinks;
    CBall* m_pBall;
    const CAnimTable* m_pView; // the match view's animation table
    Player* m_apPassTarget[2];
    Player* m_apOneTwoPasser[2];
    Player* m_apOneTwoPartner[2];
    CInputController* m_apOneTwoInput[2];
    Player* m_pHolder;
    int32_t m_nHolderTicks;
    Player* m_pKicker;
    Player* m_pLastToucher;
    Player* m_apOffside[11];
    Player* m_pPassHint;
    Player* m_pPasser;
    int32_t m_nPossession;
    int32_t m_nPrevPossession;
    uint8_t m_bPossessionChanged;
    int32_t m_nState;
    int32_t m_nSeenState;
    int32_t m_nPrevState;
    uint8_t m_bStateChanged;
    int32_t m_nPeriod;
    int32_t m_bShotPending;
    int32_t m_nSubStep;
    int32_t m_nPrevSubStep;
    Team* m_pRestartTeam;
    Player* m_pRestartTaker;
    int32_t m_nRestartX;
    int32_t m_nRestartZ;
    int32_t m_nWallSize;
    int32_t m_nStateTicks;
    int32_t m_nShootoutKicks;
    int32_t m_anShootout[10];
    int32_t m_nRestartKickCount;
    Player* m_pFoulVictim;
    Player* m_pOffsidePlayer;
    int32_t m_nOffsideLine;
    Player* m_pScorer;
    int32_t m_bReplan;
    int32_t m_nReplanTicks;
    int32_t m_nTick;
    int32_t m_nClock;
    int32_t m_nAddedTime;
    int32_t m_bStoppage;
    CMatchCamera* m_pCamera; // set and read by the presentation only
    int32_t m_nDifficulty;
    int32_t m_nCaption;
    int32_t m_bSubstituted;
    int32_t m_bSubstitutionPending;
    int32_t m_nExtraTimeRule;
    int32_t m_nHudMarker;
    // The celebration the camera shows after a goal: emotion 2 or 6 (the coach's choice).
    int32_t m_nCameraShot;
    // The last shot or pass ordered for a computer player; cleared by every new match state.
    ShotRequest m_ComputerShot;
    // The opponents near the ball holder, written by every computer decision on the ball.
    NearbyOpponent m_aNearby[kNearbyOpponents];
    // Two words that close the context: -1 from the start of every match.
    int32_t m_anTail[2];

    // The match presentation, null without a match container.
    CMatchPresentation* GetPresentation() const { return m_pLinks ? m_pLinks->m_pMatch : nullptr; }
};
