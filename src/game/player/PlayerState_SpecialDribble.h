// State 14 "SPECIALDRIBBLE": the five skill moves. Action 95 knocks the ball far ahead
// and runs after it; 96 and 97 take the ball out to one side and back across the other
// (and run on with it when the last touch took it along); 98 and 99 spin round the ball
// to one side. Each move is scripted on the ticks of its clip.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_SpecialDribble : public PlayerState
{
public:
    enum Move
    {
        MOVE_KNOCK_ON = 95,
        MOVE_FLIP_LEFT = 96,
        MOVE_FLIP_RIGHT = 97,
        MOVE_SPIN_LEFT = 98,
        MOVE_SPIN_RIGHT = 99,
    };
    // The ticks the moves script on their clips: out to the side, back across and away
    // for 96 and 97; off to the side and round for 98 and 99.
    static constexpr int kFlipOutTick = 3;
    static constexpr int kFlipBackTick = 8;
    static constexpr int kFlipAwayTick = 16;
    static constexpr int kSpinOffTick = 2;
    static constexpr int kSpinRoundTick = 8;
    // The last scripted tick of a move's clip (0 for the knock-on).
    static int LastScriptedTick(int action);
    // The facing after a move, in sectors from the facing at its start.
    static int EndTurn(int action);

    int GetId() const override { return STATE_SPECIALDRIBBLE; }
    const char* GetName() const override { return "SPECIALDRIBBLE"; }
    void Enter(const void* param) override; // SpecialDribbleParam
    void Update() override;

    bool IsTakingAlong() const { return m_bTakeAlong != 0; }
    const Vec3& GetTarget() const { return m_vTarget; }

private:
    void DrillHook();
    // Rolls the ball to m_vTarget in `ticks` when it can be played at this reach.
    bool Roll(int reach, int ticks);
    void PushAhead();
    // The knock-on can be cut short by a kick or a turn with the ball.
    bool KnockOnInput(int want);
    void ScriptedTick();

    int32_t m_bTakeAlong = 0;
    Vec3 m_vTarget{};
    int32_t m_nEndTick = 0;
    int32_t m_nTick = 0;
    int32_t m_nAction = 0;
    int32_t m_nSecond = 0;
};
