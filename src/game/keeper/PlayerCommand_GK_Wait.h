// Command 18 "GK_WAIT": the goalkeeper's decision maker. Every tick it runs one
// behaviour, a function that receives numbered messages and drives the keeper's states;
// when his state has finished or the ball has been played it chooses the behaviour
// again, and the current one may refuse to give way. CoverChooser and HomeChooser also
// change his state at once. PlayerCommand_GK_Wait.cpp holds the protocol and the choice,
// PlayerCommand_GK_WaitRules.cpp the shared geometry, PlayerCommand_GK_WaitBehaviours.cpp
// the behaviours and PlayerCommand_GK_WaitHooks.cpp the hooks of their GK_MOVE orders.
#pragma once
#include "app/Types.h"
#include "game/ball/BallMessages.h"
#include "game/keeper/GkMoveOrder.h"
#include "game/keeper/SavePlan.h"
#include "game/player/PlayerCommand.h"
#include <cstdint>

class PlayerCommand_GK_Wait;

using KeeperBehaviour = int (*)(PlayerCommand_GK_Wait& cmd, int message);

enum KeeperMessage
{
    KEEPER_MSG_TICK = 1,       // every tick, last; 0 forces a new decision next tick
    KEEPER_MSG_STATE_DONE = 2, // the keeper's state has finished; 0 keeps the behaviour
    KEEPER_MSG_CHOSEN = 3,     // to a behaviour that has just been chosen
    KEEPER_MSG_LEAVE = 4,      // another behaviour was chosen; 0 refuses
    KEEPER_MSG_AGAIN = 5,      // the behaviour was chosen again
    KEEPER_MSG_BALL_PLAYED =
        6, // the ball was played while the state runs; 1 lets a decision be made
    KEEPER_MSG_RUSH_REQUEST = 24,
    KEEPER_MSG_CLOSE_BALL = 25,
    KEEPER_MSG_RUNS_UNDER_HOOK = 26,
};

// The keeper's choice at a penalty. Facing a shot, the two sides send his dive to
// negative and to positive z.
enum DiveChoice
{
    DIVE_NONE = 0,
    DIVE_READY = 1,
    DIVE_ONE_SIDE = 2,
    DIVE_OTHER_SIDE = 3,
    DIVE_MIDDLE = 4,
};

class PlayerCommand_GK_Wait : public PlayerCommand
{
public:
    const char* GetName() const override { return "GK_WAIT"; }
    int GetId() const override { return COMMAND_GK_WAIT; }
    void Execute() override;
    void Start(const void* param) override; // no record

    // Whether the human keeper's penalty or face-the-shot behaviour is running.
    bool IsHumanBehaviour() const;
    KeeperBehaviour GetBehaviour() const { return m_pfnBehaviour; }
    KeeperBehaviour ChooseBehaviour();

    // Shared rules.
    Vec3 HomePoint(const BallPathPoint* intercept = nullptr) const;
    Vec3 CoverPoint() const;
    int TicksToReach(const Vec3& point) const;
    bool IsBallWithOwnTeam() const;
    bool IsBallNearAreaLine() const;
    bool IsShotOnGoal() const;
    bool IsKeeperClosest() const;
    bool IsKeeperNearestToBounce() const;
    void ClampIntercept();
    bool HumanRushRequest() const;
    void LongClearance();
    void PassOut();

    // Behaviours.
    static int Idle(PlayerCommand_GK_Wait& cmd, int message);
    static int StartWait(PlayerCommand_GK_Wait& cmd, int message);
    static int HoldBall(PlayerCommand_GK_Wait& cmd, int message);
    static int BallAtFeet(PlayerCommand_GK_Wait& cmd, int message);
    static int CloseBall(PlayerCommand_GK_Wait& cmd, int message);
    static int RushOnRequest(PlayerCommand_GK_Wait& cmd, int message);
    static int HighBall(PlayerCommand_GK_Wait& cmd, int message);
    static int GroundBall(PlayerCommand_GK_Wait& cmd, int message);
    static int FaceShot(PlayerCommand_GK_Wait& cmd, int message);
    static int PenaltyHuman(PlayerCommand_GK_Wait& cmd, int message);
    static int PenaltyComputer(PlayerCommand_GK_Wait& cmd, int message);
    static int Position(PlayerCommand_GK_Wait& cmd, int message);
    static int StandGuard(PlayerCommand_GK_Wait& cmd, int message);
    static int BackToArea(PlayerCommand_GK_Wait& cmd, int message);

    // Hooks of the behaviours' GK_MOVE orders.
    static int HookFollowStep(GkMoveOrder& order, int message);
    static int HookGroundBall(GkMoveOrder& order, int message);
    static int HookHighBall(GkMoveOrder& order, int message);
    static int HookBackToArea(GkMoveOrder& order, int message);
    static int HookFaceShot(GkMoveOrder& order, int message);
    static int HookCover(GkMoveOrder& order, int message);
    static int HookHome(GkMoveOrder& order, int message);
    static int HookRush(GkMoveOrder& order, int message);

    int32_t m_nSeenKick = -1; // the ball's kick count at the last decision; -1 decides again
    KeeperBehaviour m_pfnBehaviour = &Idle;
    BallPathPoint m_Intercept; // where the keeper means to meet the ball
    int32_t m_nStartWait = 0;
    int32_t m_nFollowLanding = 0; // 1: the high-ball walk follows the landing point
    int32_t m_nDiveChoice = DIVE_NONE;
    GkMoveHook m_pfnMoveHook = nullptr; // the hook the rush expects to be running

private:
    Player& Keeper() const { return *m_pPlayer; }
    CBall& Ball() const { return *m_pBall; }
    int Send(int message) { return m_pfnBehaviour(*this, message); }
    bool IsInOwnArea(const Vec3& p) const;
    bool IsBallInOwnArea() const;
    int Side() const;
    int StateId() const;
    bool IsSaving() const; // in a GK_SAVE that has not finished
    int GuardedLeave() const;
    void Move(const Vec3& target, const Vec3& lookAt, GkMoveHook hook);
    void Guard();
    void Save(const void* record);
    void FaceBall();
    template <typename Planner> bool TrySaves(Planner planner, bool stop);
    KeeperBehaviour GoOrStand(const Vec3& p, GkMoveHook hook, KeeperBehaviour standing);
    KeeperBehaviour CoverChooser();
    KeeperBehaviour HomeChooser();
    KeeperBehaviour PenaltyChooser();
    int CloseBallStep();
    int HighBallStep();
    void LandingPlan();
    int ShotStep();
    int PenaltyStep();
    static PlayerCommand_GK_Wait& CommandOf(const GkMoveOrder& order) { return *order.pCommand; }
};
