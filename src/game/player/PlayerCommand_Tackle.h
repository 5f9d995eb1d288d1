// Command 13 "TACKLE": chase the opposing ball carrier toward a point ahead of him
// until the automatic standing tackle fires; a human chases only while he holds a fire
// key. Without a carrier the player runs to the ball.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerCommand.h"

class PlayerCommand_Tackle : public PlayerCommand
{
public:
    const char* GetName() const override { return "TACKLE"; }
    int GetId() const override { return COMMAND_TACKLE; }
    void Execute() override;
    void Start(const void* param) override; // no parameter
    // Finishing also clears a human's aim order and fire key.
    void SetFinished(bool finished) override;

    // Where the chaser aims to meet the carrier: ahead of him, or level with the ball
    // beside his run when chasing him from behind.
    Vec3 InterceptPoint() const;

private:
    enum Phase
    {
        PHASE_WAIT = 0,
        PHASE_CHASE = 1,
        PHASE_TACKLE = 2,
        PHASE_DONE = 3,
    };

    void StartChase();
    bool IsFireHeld() const;
    void Done();

    int32_t m_nPhase = PHASE_WAIT;
};
