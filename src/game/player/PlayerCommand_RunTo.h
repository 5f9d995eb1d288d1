// Command 3 "RUNTO": a plain run to a point through the RUNTO state.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerCommand.h"
#include "game/player/PlayerParams.h"
#include <cstdint>

class PlayerCommand_RunTo : public PlayerCommand
{
public:
    const char* GetName() const override { return "RUNTO"; }
    int GetId() const override { return COMMAND_RUNTO; }
    void Execute() override;
    void Start(const void* param) override; // RunToParam (its stick-breaks word is not read)
    // Retargets the player's run state.
    void SetDestination(const Vec3* point);

private:
    int32_t m_nPhase = 0;
    RunToParam m_Param;
};
