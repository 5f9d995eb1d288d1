// Command 2 "INPUTHANDLE": the human's footballer. Every tick it reads the pad and picks
// the next movement state: run on in the pad direction, turn, stop, dribble, turn with
// the ball or slow down, and without the ball starts a tackle or a slide. Passes and
// shots start in the states themselves. It never finishes by itself.
#pragma once
#include "game/player/PlayerCommand.h"
#include <cstdint>

class CInputController;

class PlayerCommand_InputHandle : public PlayerCommand
{
public:
    const char* GetName() const override { return "INPUTHANDLE"; }
    int GetId() const override { return COMMAND_INPUTHANDLE; }
    void Execute() override;
    void Start(const void* param) override; // no parameter

private:
    int PadDirection() const;
    void HolderCheck(int want);
    // True when a tackle or slide command replaced this one.
    bool TackleCheck();
    void HolderStep(int want);
    void FreeStep(int want);
    void CountPad(int want);
    void TurnOrFallback(int want, int facing);
    void FallbackStep(int want);
    void RunStep(int want);
    void RunTowardBall();
    void StopStep();
    void TurnOn(int direction);
    void Dribble();

    int32_t m_nTurnCount = 0;
    int32_t m_nLastPadDir = -1;
    int32_t m_nWantDir = -1;
    CInputController* m_pInput = nullptr;
};
