// State 15 "THROWIN".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_ThrowIn : public PlayerState
{
public:
    int GetId() const override { return STATE_THROWIN; }
    const char* GetName() const override { return "THROWIN"; }
    void Enter(const void* param) override;
    void Update() override;
};
