// The match ball. Every kick, deflection or drop computes its whole flight in advance
// into a path of up to 300 positions, one a tick; the update steps along that path and
// the player AI reads it to predict where the ball will be. CBall.cpp holds the kicks,
// the per-tick update and the path queries, CBallFlight.cpp the flight models and
// CBallGoal.cpp the goal, the goal frame and out of play.
#pragma once
#include "app/ProjectedPoint.h"
#include "app/Types.h"
#include "game/MatchLinks.h"
#include "game/ball/BallCurveSegment.h"
#include "game/ball/BallMessages.h"
#include <cstdint>

class Player;
class Team;
struct MatchContext;

// The kinds of CBall::KickTo, one row of the kick table each; m_nMode keeps the kind of
// the last kick until a BallMode replaces it.
enum KickKind
{
    KICK_PASS = 0,      // a pass along the ground
    KICK_LOB = 1,       // a long pass
    KICK_SHOT = 2,      // a shot or clearance, on the clearance flight
    KICK_ONE_TWO = 3,   // a pass along the ground returning a one-two
    KICK_LOFTED = 4,    // a long pass, lofted higher
    KICK_CURL = 5,      // the curved flight alone
    KICK_SOFT_SHOT = 6, // a weak shot along the ground
    KICK_CROSS = 7,     // a long pass from the wing
    KICK_HEADER = 8,    // a straight launch toward the target
};
constexpr int kKickKinds = 9;

// The ground kinds: their target is drawn in to three quarters and they build a ground pass.
inline bool IsGroundKick(int kind)
{
    return kind == KICK_PASS || kind == KICK_ONE_TWO || kind == KICK_SOFT_SHOT;
}

// The lofted kinds: they share one length cap and take the curve angle.
inline bool IsLoftedKick(int kind)
{
    return kind == KICK_LOB || kind == KICK_LOFTED || kind == KICK_CURL || kind == KICK_CROSS;
}

enum BallMode
{
    BALL_FREE_FLIGHT = 9,
    BALL_HELD = 10,
    BALL_AT_REST = 12,
    BALL_ROLLED = 13,
};

constexpr int kBallBounces = 10;
constexpr const char* kBallPathFullText = "Ball Position Buffer Full";

class CBall
{
public:
    CBall();
    virtual ~CBall() = default;
    CBall(const CBall&) = delete;
    CBall& operator=(const CBall&) = delete;

    virtual int KickRoll(const KickRollMsg* msg);
    // KickRoll to a target point (a roll of type 24 with its target).
    int RollTo(int x, int z, int ticks, uint32_t tail);
    virtual void KickCurve(const KickCurveMsg* msg);
    virtual void KickTo(int kind, int x, int z, int power);
    virtual int Update();
    virtual void PlaceAt(int x, int z, int mode);
    virtual int GetBouncePoint(unsigned i, Vec3* out);
    virtual int GetLandingPoint(Vec3* out);

    void Reset();
    void Release() { m_bHeld = 0; }
    int GetMode() const { return m_nMode; }
    bool IsPathPlaying() const { return m_nPathIndex < m_nPathLength; }
    bool HasReachedBounce() const { return m_nPathIndex >= m_aBounce[0]; }
    Player* GetHolderIfHeld() const;
    Team* GetDefendingTeam() const;
    int GetPredictedPos(int ticksAhead, Vec3* out) const;

    // Path builders.
    void PredictPath(const Vec3* start, const Vec3* vel);
    void Launch(const Vec3* start, const Vec3* vel, bool keepPos);
    void KickDir(int angle, int speed);
    void Header(int angle);
    void BuildGroundPass(int x, int z);
    void BuildLob(int x, int z);
    void BuildClearance(int power, int side);

    // Path queries.
    void FindCatchPoint(BallPathPoint* out) const;
    void FindGoalLineCrossing(int minusEnd, BallPathPoint* out) const;
    void FindHighPointBeforeBounce(BallPathPoint* out) const;
    void GetNextLandingPoint(Vec3* out, int* index) const;
    void FindKeeperAreaPoint(const Player* keeper, BallPathPoint* io) const;
    int FindInterceptPoint(const Player* player, BallPathPoint* out) const;
    int FindPassedIndex(int x, int z) const;
    int FindNearestIndex(int x, int z);

    // Goal, goal frame and out of play.
    void CheckGoal();
    void OnGoal();
    void CheckOutOfPlay();
    void TakeInHands();
    int CollideGoal();
    int CollideGoalFrame(int minusEnd);
    int CollideBoards();

    MatchContext* GetContext() const;

    MatchLinks m_Links;
    int32_t m_nSpin = 0;
    int32_t m_nHeading = 0;
    Vec3 m_vRenderPos{};
    // Written by the match view: near (1) or far (0) mesh, and the screen projection.
    int32_t m_nMeshLevel = 0;
    ProjectedPoint m_Proj{};
    Vec3 m_vPrevPos{};
    Vec3 m_vPos{};
    Vec3 m_vVel{};
    int32_t m_nKickHeading = 0;
    int32_t m_nDribbleStep = 0;
    int32_t m_nRollRate = 0;
    int32_t m_nRollHeading = 0;
    Vec3 m_aPath[kBallPathSize];
    Vec3 m_aCurve[4];
    int32_t m_aBounce[kBallBounces] = {};
    int32_t m_nPathIndex = 0;
    int32_t m_nPathLength = 0;
    int32_t m_nMode = BALL_AT_REST;
    int32_t m_nTargetIndex = 0;
    int32_t m_bHeld = 0;
    int32_t m_nKickCount = 0;
    BallCurveSegment m_aSegment[10];
    int32_t m_nKickTargetX = 0;
    int32_t m_nKickTargetZ = 0;
    int32_t m_nKickPower = 0;
    uint32_t m_uGoalHistory = 0;
    // Counts paths cut at 300 entries (each also logs kBallPathFullText).
    int32_t m_nPathOverflows = 0;

private:
    void PathFull();
    int GetMatchMode() const;
    int GetMatchState() const;
    void SetMatchState(int state, Team* team, int x, int z);
};

// Where the segment from -> to crosses the goal-line plane nearer from.
void GoalLinePoint(const Vec3* from, const Vec3* to, Vec3* out);
