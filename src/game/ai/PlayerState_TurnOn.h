// State 4 "TURNON".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_TurnOn : public PlayerState
{
public:
    int GetId() const override { return STATE_TURNON; }
    const char* GetName() const override { return "TURNON"; }
    void Enter(const void* param) override;
    void Update() override;
};
