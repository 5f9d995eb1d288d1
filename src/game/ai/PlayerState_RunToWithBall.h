// State 17 "RUNTOWITHBALL".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_RunToWithBall : public PlayerState
{
public:
    int GetId() const override { return STATE_RUNTOWITHBALL; }
    const char* GetName() const override { return "RUNTOWITHBALL"; }
    void Enter(const void* param) override;
    void Update() override;
};
