// State 6 "TURNTO".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_TurnTo : public PlayerState
{
public:
    int GetId() const override { return STATE_TURNTO; }
    const char* GetName() const override { return "TURNTO"; }
    void Enter(const void* param) override;
    void Update() override;
};
