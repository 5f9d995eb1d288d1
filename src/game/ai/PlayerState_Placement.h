// State 16 "PLACEMENT".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_Placement : public PlayerState
{
public:
    int GetId() const override { return STATE_PLACEMENT; }
    const char* GetName() const override { return "PLACEMENT"; }
    void Enter(const void* param) override;
    void Update() override;
};
