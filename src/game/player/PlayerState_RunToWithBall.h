// State 17 "RUNTOWITHBALL": one dribble run. Push the ball ahead, run after its landing
// point, turn with the ball when the wanted direction changes, trap a high ball, and
// with a kick order kick as soon as the kick can be made. Ends when the ball is at the
// feet again (the owning command starts the next run), when the ball is lost, or when
// it hands over to a turn, trap or kick.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerParams.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class CInputController;

class PlayerState_RunToWithBall : public PlayerState
{
public:
    int GetId() const override { return STATE_RUNTOWITHBALL; }
    const char* GetName() const override { return "RUNTOWITHBALL"; }
    void Resume() override;
    void Enter(const void* param) override; // RunToWithBallParam
    void Update() override;

    const RunToWithBallParam& GetParam() const { return m_Param; }

private:
    // The kick order, or a human's own kick: true when a kick started.
    bool Kick(int* result);
    int WantedDir() const;
    bool TurnCheck();
    void Push();
    bool TrapCheck();
    bool FaceBallCheck();
    void RunStep();
    void Sprint();
    void SprintDrillHook();
    // The ball is at the feet again, or the run went the wrong way: the run ends.
    void EndRun();
    void SteerToLanding();

    Vec3 m_vStart{};
    CInputController* m_pInput = nullptr;
    RunToWithBallParam m_Param;
};
