// State 5 "RUNTO".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_RunTo : public PlayerState
{
public:
    int GetId() const override { return STATE_RUNTO; }
    const char* GetName() const override { return "RUNTO"; }
    void Enter(const void* param) override;
    void Update() override;
};
