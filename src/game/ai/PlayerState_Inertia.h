// State 13 "INERTIA".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_Inertia : public PlayerState
{
public:
    int GetId() const override { return STATE_INERTIA; }
    const char* GetName() const override { return "INERTIA"; }
    void Enter(const void* param) override;
    void Update() override;
};
