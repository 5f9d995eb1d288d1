// State 11 "TACKLE".
// Placeholder: finishes as soon as it is entered; the full behaviour replaces it here.
#pragma once
#include "game/ai/PlayerState.h"

class PlayerState_Tackle : public PlayerState
{
public:
    int GetId() const override { return STATE_TACKLE; }
    const char* GetName() const override { return "TACKLE"; }
    void Enter(const void* param) override;
    void Update() override;
};
