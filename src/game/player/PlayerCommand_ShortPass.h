// Command 9 "SHORTPASS": a ground pass to a team-mate or a point.
#pragma once
#include "game/player/PlayerCommand_Kick.h"
#include "game/player/PlayerParams.h"

class PlayerCommand_ShortPass : public PlayerCommand_Kick
{
public:
    const char* GetName() const override { return "SHORTPASS"; }
    int GetId() const override { return COMMAND_SHORTPASS; }

private:
    void CopyOrder(const void* param) override; // PassOrderParam
    void Launch() override;

    PassOrderParam m_Param;
};
