// State 2 "TRAP".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_Trap : public PlayerState
{
public:
    int GetId() const override { return STATE_TRAP; }
    const char* GetName() const override { return "TRAP"; }
    void Enter(const void* param) override;
    void Update() override;
};
