// State 20 "EMOTION".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_Emotion : public PlayerState
{
public:
    int GetId() const override { return STATE_EMOTION; }
    const char* GetName() const override { return "EMOTION"; }
    void Enter(const void* param) override;
    void Update() override;
};
