// State 23 "GK_KICKOUT".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_GK_KickOut : public PlayerState
{
public:
    int GetId() const override { return STATE_GK_KICKOUT; }
    const char* GetName() const override { return "GK_KICKOUT"; }
    void Enter(const void* param) override;
    void Update() override;
};
