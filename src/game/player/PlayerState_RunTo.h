// State 5 "RUNTO": run to a point without the ball. Turns first when the turn is large,
// picks the run, sprint or side-step clip and the speed, steers the heading gradually,
// limits the speed to meet a moving ball in the receive, chase and meet modes, watches
// for the ball arriving at the feet, and stops exactly on the target.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerParams.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_RunTo : public PlayerState
{
public:
    int GetId() const override { return STATE_RUNTO; }
    const char* GetName() const override { return "RUNTO"; }
    void Resume() override;
    void Enter(const void* param) override; // RunToParam
    void Update() override;

    // Retargets a running run; a finished run stays finished.
    void SetDestination(const Vec3* point);
    // Pauses the run and turns on the spot first; the turn resumes it.
    void TurnFirst();
    const RunToParam& GetParam() const { return m_Param; }

private:
    bool IsTurnNeeded() const;
    bool IsComputerAtEasiest() const;
    void StartMoving();
    void StartRun();
    // True when the tick ends (a tackle, a kick or a reception started).
    bool WatchBall(bool forcedTurn);
    void Steer();
    void LimitForReceive();
    void LimitForChase();
    void LimitForMeet();
    void CheckArrival();
    int LineFacingDirection() const;

    Vec3 m_vHeading{};
    int32_t m_bSteering = 0;
    int32_t m_nWantDir = -1;
    RunToParam m_Param;
};
