// State 21 "GK_GUARD": the goalkeeper stops and takes his stance (the guard stance with
// the ball in his own penalty area, else standing). Finished as soon as it is entered:
// he stands until his decision maker acts.
#pragma once
#include "game/player/PlayerState.h"

class PlayerState_GK_Guard : public PlayerState
{
public:
    int GetId() const override { return STATE_GK_GUARD; }
    const char* GetName() const override { return "GK_GUARD"; }
    void Enter(const void* param) override; // no record
    void Update() override {}
};
