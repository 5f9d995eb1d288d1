// State 12 "SLIDETACKLE".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_SlideTackle : public PlayerState
{
public:
    int GetId() const override { return STATE_SLIDETACKLE; }
    const char* GetName() const override { return "SLIDETACKLE"; }
    void Enter(const void* param) override;
    void Update() override;
};
