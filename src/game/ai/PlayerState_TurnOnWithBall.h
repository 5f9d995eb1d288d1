// State 18 "TURNONWITHBALL".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_TurnOnWithBall : public PlayerState
{
public:
    int GetId() const override { return STATE_TURNONWITHBALL; }
    const char* GetName() const override { return "TURNONWITHBALL"; }
    void Enter(const void* param) override;
    void Update() override;
};
