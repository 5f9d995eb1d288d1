// State 14 "SPECIALDRIBBLE".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_SpecialDribble : public PlayerState
{
public:
    int GetId() const override { return STATE_SPECIALDRIBBLE; }
    const char* GetName() const override { return "SPECIALDRIBBLE"; }
    void Enter(const void* param) override;
    void Update() override;
};
