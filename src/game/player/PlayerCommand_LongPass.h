// Command 10 "LONGPASS": a lofted pass to a team-mate or a point (a target y of 1 asks for the
// higher lob).
#pragma once
#include "game/player/PlayerCommand_Kick.h"
#include "game/player/PlayerParams.h"

class PlayerCommand_LongPass : public PlayerCommand_Kick
{
public:
    const char* GetName() const override { return "LONGPASS"; }
    int GetId() const override { return COMMAND_LONGPASS; }

private:
    void CopyOrder(const void* param) override; // PassOrderParam
    void Launch() override;

    PassOrderParam m_Param;
};
