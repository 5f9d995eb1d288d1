// State 9 "SHORTPASS".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_ShortPass : public PlayerState
{
public:
    int GetId() const override { return STATE_SHORTPASS; }
    const char* GetName() const override { return "SHORTPASS"; }
    void Enter(const void* param) override;
    void Update() override;
};
