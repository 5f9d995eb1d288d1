// Command 11 "SHOOT": the computer's order to shoot at once, or to run to the ball with
// the shot order attached.
#pragma once
#include "game/player/PlayerCommand_Kick.h"
#include "game/player/PlayerParams.h"

class PlayerCommand_Shoot : public PlayerCommand_Kick
{
public:
    const char* GetName() const override { return "SHOOT"; }
    int GetId() const override { return COMMAND_SHOOT; }

private:
    void CopyOrder(const void* param) override; // ShootOrderParam
    void Launch() override;

    ShootOrderParam m_Param;
};
