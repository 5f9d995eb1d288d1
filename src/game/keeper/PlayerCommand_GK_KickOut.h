// Command 20 "GK_KICKOUT": puts the goalkeeper into the GK_KICKOUT state with an order
// of his own drawing and hands him back to GK_WAIT when it has finished.
#pragma once
#include "game/player/PlayerCommand.h"
#include <cstdint>

class PlayerCommand_GK_KickOut : public PlayerCommand
{
public:
    const char* GetName() const override { return "GK_KICKOUT"; }
    int GetId() const override { return COMMAND_GK_KICKOUT; }
    void Execute() override;
    void Start(const void* param) override; // no record

private:
    int32_t m_nTicks = 0;
    int32_t m_nPhase = 0;
};
