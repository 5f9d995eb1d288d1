// State 3 "RUNON".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_RunOn : public PlayerState
{
public:
    int GetId() const override { return STATE_RUNON; }
    const char* GetName() const override { return "RUNON"; }
    void Enter(const void* param) override;
    void Update() override;
};
