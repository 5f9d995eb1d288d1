// State 25 "GK_MOVE".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_GK_Move : public PlayerState
{
public:
    int GetId() const override { return STATE_GK_MOVE; }
    const char* GetName() const override { return "GK_MOVE"; }
    void Enter(const void* param) override;
    void Update() override;
};
