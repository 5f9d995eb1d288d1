// State 24 "GK_SAVE".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_GK_Save : public PlayerState
{
public:
    int GetId() const override { return STATE_GK_SAVE; }
    const char* GetName() const override { return "GK_SAVE"; }
    void Enter(const void* param) override;
    void Update() override;
};
