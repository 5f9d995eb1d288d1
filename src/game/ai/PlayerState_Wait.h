// State 1 "WAIT".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_Wait : public PlayerState
{
public:
    int GetId() const override { return STATE_WAIT; }
    const char* GetName() const override { return "WAIT"; }
    void Enter(const void* param) override;
    void Update() override;
};
