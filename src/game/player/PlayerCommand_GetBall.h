// Command 5 "GETBALL": go after a loose ball (a pass to the player, a ball running free
// or dropping from the air). Reads the ball's predicted path, picks the point on it the
// player can reach in time, runs there in the fitting run mode, turns to the direction
// he wants to leave in, waits for the ball or runs on along its line, and ends as soon
// as anybody holds the ball. A human follows the pad along the ball's line.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerCommand.h"
#include <cstdint>

// The analysed part of the ball's path: from A to where it lands (B), the foot F of
// the player's position on AB and the side of AB the foot lies on.
struct BallLine
{
    Vec3 vFrom{};
    Vec3 vTo{};
    Vec3 vFoot{};
    int32_t nFootSide = 0; // -1 before A, 0 between A and B, 1 beyond B
    int32_t nKind = 0;     // 0 rolling, 1 in the air, 2 any other ball mode
};

class PlayerCommand_GetBall : public PlayerCommand
{
public:
    enum Stage
    {
        STAGE_CHOOSE = 0,
        STAGE_GROUND_RUN = 1,
        STAGE_AIR_RUN = 2,
        STAGE_LANDING_RUN = 3,
        STAGE_TURN_FIRST = 4,
        STAGE_ARRIVED = 5,
        STAGE_RUN_ON = 6,
        STAGE_AT_BALL = 7,
        STAGE_WAIT_BALL = 8,
        STAGE_DONE = 9,
    };
    enum LineKind
    {
        LINE_ROLLING = 0,
        LINE_AIR = 1,
        LINE_OTHER = 2,
    };

    const char* GetName() const override { return "GETBALL"; }
    void Cancel(int line, const char* file) override;
    int GetId() const override { return COMMAND_GETBALL; }
    void Execute() override;
    void Start(const void* param) override; // no parameter

    int GetStage() const { return m_nStage; }
    int GetReach() const { return m_nReach; }
    const Vec3& GetIntercept() const { return m_vIntercept; }
    const BallLine& GetLine() const { return m_Line; }

    // The compass octant of the line a point has crossed by more than 2560 (0 across
    // -z, 2 across +x, ... 7 the -x/-z corner), or -1 on the pitch.
    static int OutCode(const Vec3& p);
    // Moves a point beyond the lines back onto them along the line from `from`.
    static Vec3 ClipToPitch(const Vec3& from, const Vec3& point);

private:
    void Finish();
    bool IsHeld() const;
    bool BallOutTest();
    bool PathChanged();
    void Analyse();
    int TicksTo(const Vec3& point) const;
    int ReachClass(const Vec3& point, int ticks, bool ground) const;
    int ApproachAngle(const Vec3& point) const;
    void Choose();
    void ChooseRolling(Vec3* point, int* reach, int* ticks) const;
    void ChooseAir(Vec3* point, int* reach, int* ticks) const;
    void Run(int stage, int mode, int speed, int face, const Vec3& target, int stickBreaks);
    void RollingRun(int reach, int ticks);
    void AirRun(int reach, int ticks);
    void LandingRun();
    void StartApproach();
    void RunForKind();
    void TurnOrWait();
    void GoOnAlongLine();
    void RunOnDecision();
    void HumanRunOn();
    void Stop();
    void ExecuteRun();
    void ExecuteLandingRun();

    Vec3 m_vLandingSeen{};
    BallLine m_Line;
    int32_t m_nTicks = 0;
    int32_t m_nReach = 0;
    Vec3 m_vIntercept{};
    int32_t m_nStage = STAGE_DONE;
};
