// State 10 "FOOL".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_Fool : public PlayerState
{
public:
    int GetId() const override { return STATE_FOOL; }
    const char* GetName() const override { return "FOOL"; }
    void Enter(const void* param) override;
    void Update() override;
};
