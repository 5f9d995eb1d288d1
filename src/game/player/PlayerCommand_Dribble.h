// Command 8 "DRIBBLE": the computer's order to dribble to a point. Repeats dribble runs
// (push the ball, run after it) until the target is within 1200, falls behind the
// player, the player loses the ball or a human takes him over.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerCommand.h"
#include "game/player/PlayerParams.h"
#include <cstdint>

class PlayerCommand_Dribble : public PlayerCommand
{
public:
    const char* GetName() const override { return "DRIBBLE"; }
    int GetId() const override { return COMMAND_DRIBBLE; }
    void Execute() override;
    void Start(const void* param) override; // DribbleParam

private:
    void Launch();
    void Done();

    Vec3 m_vStartDir{};
    int32_t m_nPhase = 2; // 0 waiting for the current state, 1 a run is under way, 2 done
    DribbleParam m_Param;
};
