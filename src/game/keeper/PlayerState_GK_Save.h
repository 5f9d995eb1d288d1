// State 24 "GK_SAVE": the goalkeeper dives, catches, parries or smothers the ball by the
// save tables, then gets up. Entered by his decision maker with a bare target (where
// and when the ball arrives) or a plan of the save planners; the record's kind picks
// the mode. The state moves the keeper's body itself and touches the ball directly.
#pragma once
#include "app/Types.h"
#include "game/keeper/SavePlan.h"
#include "game/player/PlayerState.h"
#include <cstdint>

enum SaveMode
{
    SAVE_MODE_DIVE = 1,      // bare target
    SAVE_MODE_PLANNED = 2,   // plan of FindReachFrame
    SAVE_MODE_SIMULATED = 3, // plan with a handler
    SAVE_MODE_GET_UP = 4,
};

class PlayerState_GK_Save : public PlayerState
{
public:
    int GetId() const override { return STATE_GK_SAVE; }
    const char* GetName() const override { return "GK_SAVE"; }
    void Enter(const void* param) override; // SaveTarget or SavePlan
    void Update() override;

    // The save type of a bare-target dive at horizontal distance d, angle r from the
    // keeper's facing (0..0xFFFF), ball height h, t ticks before the ball arrives.
    static int ChooseSaveType(int d, int r, int h, int t);
    // The movement handler of a save action; the do-nothing handler for any other.
    static SaveHandler GetSaveHandler(int action);
    // Steers the keeper so that his hand reaches the target at the contact frame.
    void MoveToSavePoint(int maxSpeed, int maxRise, int turnLimit);
    // The last frame the movement handler of a save action scripts (-1 for none).
    static int LastScriptedFrame(int action);
    // The get-up turns him towards the ball after this frame.
    static constexpr int kGetUpTurnFrame = 10;
    // A movement handler's frames (PlayerState_GK_SaveMotion.cpp).
    struct HandlerScript;

    // The planners rehearse a dive on this object (while the keeper is in another
    // state): the action, then per candidate contact frame a reset and the ticks.
    void PlanAction(int action);
    void PlanCandidate(int contactFrame, const Vec3& ball);
    void PlanTick(SaveHandler handler);

    int GetMode() const { return m_nMode; }
    int GetAction() const { return m_nAction; }
    int GetSaveType() const { return m_nSaveType; }
    int GetTick() const { return m_nTick; }
    int GetContactFrame() const { return m_nContactFrame; }
    bool CanTouch() const { return m_bCanTouch != 0; }

private:
    static int HandleNone(PlayerState_GK_Save& s);
    static int HandleWard(PlayerState_GK_Save& s);
    static int HandleRushOut(PlayerState_GK_Save& s);
    static int HandleCatch(PlayerState_GK_Save& s);
    static int HandleSideDown(PlayerState_GK_Save& s);
    static int HandleMidGround(PlayerState_GK_Save& s);
    static int HandleHigh(PlayerState_GK_Save& s);
    static int HandleJump(PlayerState_GK_Save& s);
    void RunScript(const HandlerScript& script);

    void ApplySaveType();
    void SetupSaveType();
    int ActionFrameCount(int action) const;
    void StartSaveAnimation();
    void CheckBallPlayed();
    void UpdateDive();
    void UpdatePlannedSave();
    void UpdateSimulatedSave();
    void UpdateGetUp();
    void StartGetUp();
    bool IsBallInReach();
    bool IsSmothered();
    bool IsHeldByKeeper() const;
    bool IsNearOwnLine() const;
    int BallGroundSpeed() const;
    Vec3 HandAt(int frame) const; // turned hand offset of (m_nAction, frame)
    int CatchOrParry(int speed, bool nearLine);
    void Punch();
    void ChallengeHolder();
    void SecureBall();
    void PlaySaveEffects();

    int32_t m_nMode = 0;
    Vec3 m_vTarget{}; // where the hand should meet the ball
    int32_t m_nArrival = 0;
    SavePlan m_Plan; // the plan of modes 2 and 3, held here: a save never allocates
    int32_t m_nStartTick = 0;
    int32_t m_nContactFrame = 0;
    int32_t m_nReachUp = 0;
    int32_t m_nReachDown = 0;
    int32_t m_nReachRadius = 0;
    int32_t m_nFrame = 0;
    int32_t m_nFrameCount = 0;
    int32_t m_nTick = 0;
    Vec3 m_Accel{};
    int32_t m_bCanTouch = 0;
    int32_t m_bWatchKick = 0;
    int32_t m_nSaveType = 0;
    int32_t m_nAction = 0;
    int32_t m_nSaveAnim = 0;
    SaveHandler m_pfnHandler = &HandleNone;
    int32_t m_nKickCountAtEnter = 0;
    int32_t m_nPoseRow = -1;
    Vec3 m_HandOffset{};
};
