// The common run of the pass and shot commands: wait for the current state, then
// launch the kick at once when an action can reach the ball, or run to the ball with
// the kick order attached; done when that state has finished.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerCommand.h"
#include <cstdint>

class Player;

class PlayerCommand_Kick : public PlayerCommand
{
public:
    // Without an order there is nothing to kick: done at once.
    void Start(const void* param) override;
    void Execute() override;

protected:
    enum Phase
    {
        PHASE_WAIT = 0,
        PHASE_RUN = 1,  // a run with the kick order is under way
        PHASE_KICK = 2, // a kick state is under way
        PHASE_DONE = 3,
    };

    virtual void CopyOrder(const void* param) = 0;
    // Starts the kick or the run and sets the phase.
    virtual void Launch() = 0;
    // The run to the ball that carries the kick order.
    void RunWithOrder(int code, int power, const Vec3& target, Player* receiver);
    // A computer player's kick {code, power 0..100} kept by the match for the power gauge.
    void RequestComputerKick(int code, int power) const;

    int32_t m_nPhase = PHASE_WAIT;
};
