// Command 23 "EMOTION": celebrating, standing dejected, protesting, walking to a spot or
// posing. Kinds that go to a point turn toward it first; the EMOTION state then plays the
// kind's clip. Poses without a duration last until the team AI replaces the command; an
// angry turn walks away again each time its state ends.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerCommand.h"
#include <cstdint>

class PlayerCommand_Emotion : public PlayerCommand
{
public:
    static constexpr int kWalkSpeed = 175;
    static constexpr int kTurnAwayDistance = 25600;

    const char* GetName() const override { return "EMOTION"; }
    int GetId() const override { return COMMAND_EMOTION; }
    void Execute() override;
    void Start(const void* param) override; // EmotionOrder

private:
    int32_t m_nPhase = 0; // 0 turn toward the point, 1 enter the state, 2 running, 3 done
    int32_t m_nKind = 0;
    int32_t m_nDuration = -1;
    Vec3 m_Point{};
    int32_t m_nTick = 0;
    int32_t m_nMode = 2;
    int32_t m_nMoveSpeed = 0;
    uint8_t m_bSelfEnding = 1;
};
