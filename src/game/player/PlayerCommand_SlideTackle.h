// Command 14 "SLIDETACKLE": a sliding tackle at once, in the facing direction. Given
// while the opponent does not have the ball it is finished at once, but the slide still
// starts when the current state lets it.
#pragma once
#include "game/player/PlayerCommand.h"

class PlayerCommand_SlideTackle : public PlayerCommand
{
public:
    const char* GetName() const override { return "SLIDETACKLE"; }
    int GetId() const override { return COMMAND_SLIDETACKLE; }
    void Execute() override;
    void Start(const void* param) override; // no parameter

private:
    int32_t m_nPhase = 0; // 0 waiting, 1 slide running, 2 done
};
