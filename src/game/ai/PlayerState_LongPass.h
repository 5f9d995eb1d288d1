// State 8 "LONGPASS".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_LongPass : public PlayerState
{
public:
    int GetId() const override { return STATE_LONGPASS; }
    const char* GetName() const override { return "LONGPASS"; }
    void Enter(const void* param) override;
    void Update() override;
};
