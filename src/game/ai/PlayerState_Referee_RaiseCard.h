// State 19 "REFEREE_RAISECARD".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_Referee_RaiseCard : public PlayerState
{
public:
    int GetId() const override { return STATE_REFEREE_RAISECARD; }
    const char* GetName() const override { return "REFEREE_RAISECARD"; }
    void Enter(const void* param) override;
    void Update() override;
};
