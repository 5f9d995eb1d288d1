// Command 16 "THROWIN": puts the taker into the THROWIN state with the throw point and
// ends when the throw has been made.
#pragma once
#include "game/player/PlayerCommand.h"
#include "game/player/PlayerParams.h"
#include <cstdint>

class PlayerCommand_ThrowIn : public PlayerCommand
{
public:
    const char* GetName() const override { return "THROWIN"; }
    int GetId() const override { return COMMAND_THROWIN; }
    void Execute() override;
    void Start(const void* param) override; // ThrowInParam

private:
    ThrowInParam m_Param;
    int32_t m_nPhase = 0; // 0 before the state, 1 state running, 2 done
};
