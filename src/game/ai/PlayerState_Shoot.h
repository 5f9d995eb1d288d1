// State 7 "SHOOT".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_Shoot : public PlayerState
{
public:
    int GetId() const override { return STATE_SHOOT; }
    const char* GetName() const override { return "SHOOT"; }
    void Enter(const void* param) override;
    void Update() override;
};
