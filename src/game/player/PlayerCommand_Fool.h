// Command 12 "FOOL": a player brought down, barged over or beaten by a clean tackle
// plays the fall. Without a named kind the fall is drawn from his attributes; the
// FOOL state then judges the foul. The command lives until that state finishes.
#pragma once
#include "game/player/FoolOrderParam.h"
#include "game/player/PlayerCommand.h"

class PlayerCommand_Fool : public PlayerCommand
{
public:
    const char* GetName() const override { return "FOOL"; }
    int GetId() const override { return COMMAND_FOOL; }
    void Execute() override;
    void Start(const void* param) override; // FoolOrderParam

    const FoolOrderParam& GetOrder() const { return m_Order; }

private:
    FoolOrderParam m_Order;
    int32_t m_nPhase = 0; // 0 the fall runs, 2 done
};
