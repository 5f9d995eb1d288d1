// State 25 "GK_MOVE": carries the goalkeeper to a target while he keeps facing a
// look-at point, running forwards or stepping sideways; the order's hook re-aims or
// stops the walk every tick. Ends when the walk has stopped and its move animation has
// played out, or at once when a goal kick or a corner is given.
#pragma once
#include "app/Types.h"
#include "game/keeper/GkMoveOrder.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_GK_Move : public PlayerState
{
public:
    int GetId() const override { return STATE_GK_MOVE; }
    const char* GetName() const override { return "GK_MOVE"; }
    void Enter(const void* param) override; // GkMoveOrder
    void Update() override;

    // The hooks' answer to GKMOVE_ARRIVED: stop and take the stance (once the current
    // move animation has played out). 1 for any other message, else 0.
    static int OnBehaviourExit(GkMoveOrder& order, int message);
    // The guard stance with the ball in the keeper's own penalty area, else standing.
    static int StanceAction(const Player& keeper);

    const GkMoveOrder& GetOrder() const { return m_Order; }

private:
    int SendHook(int message);
    int Step();
    void StartMoveAction(int action);
    void ApplyPendingAction();

    GkMoveOrder m_Order;
    int32_t m_nTicks = 0;
    int32_t m_nAnimFrame = 0;
    int32_t m_nAnimFrames = 0; // frame count of the move animation minus 2
    Vec3 m_Destination{};
    Vec3 m_Way{};
    int32_t m_nRemaining = 0;
    int32_t m_uWayAngle = 0;
    int32_t m_nPendingAction = 0;
};
