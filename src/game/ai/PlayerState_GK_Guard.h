// State 21 "GK_GUARD".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_GK_Guard : public PlayerState
{
public:
    int GetId() const override { return STATE_GK_GUARD; }
    const char* GetName() const override { return "GK_GUARD"; }
    void Enter(const void* param) override;
    void Update() override;
};
