// The order of the goalkeeper's GK_MOVE state: where to go, what to face, and the hook
// of his decision maker that steers the walk every tick.
#pragma once
#include "app/Types.h"
#include <cstdint>

class PlayerCommand_GK_Wait;
class PlayerState_GK_Move;
struct GkMoveOrder;

// The hook works on the state's copy of the order.
using GkMoveHook = int (*)(GkMoveOrder& order, int message);

enum GkMoveMessage
{
    GKMOVE_ENTERED = 1,
    GKMOVE_NO_ORDER = 2,
    GKMOVE_STEP = 3,      // before every step; 0 stops the walk
    GKMOVE_ARRIVED = 4,   // the distance is covered and no new target is pending
    GKMOVE_AT_TARGET = 5, // a new target is where the keeper stands
};

struct GkMoveOrder
{
    Vec3 vTarget{};
    Vec3 vLookAt{}; // only x and z are used
    GkMoveHook pfnHook = nullptr;
    PlayerState_GK_Move* pOwner = nullptr; // set by the state when it is entered
    PlayerCommand_GK_Wait* pCommand = nullptr;
    int32_t bNewTarget = 1; // the walk must be re-aimed
};
