// The records a goalkeeper's save is entered with: a bare target (where and when the
// ball arrives) or a plan of the save planners. Each carries its kind in its first word.
#pragma once
#include "app/Types.h"
#include <cstdint>

class PlayerState_GK_Save;

// A movement handler: steers the diving keeper once a tick; returns 0 when it did nothing.
using SaveHandler = int (*)(PlayerState_GK_Save& save);

enum SaveRecordKind
{
    SAVE_KIND_TARGET = 1,       // SaveTarget: a bare-target dive
    SAVE_KIND_REACH_PLAN = 2,   // SavePlan of FindReachFrame: steered towards the contact
    SAVE_KIND_HANDLER_PLAN = 3, // SavePlan of CanReach or MakeDirectPlan: moved by its handler
};

struct SaveTarget
{
    int32_t nKind = SAVE_KIND_TARGET;
    Vec3 vPoint{};        // where the ball will be
    int32_t nArrival = 0; // the ball's path index when it gets there
};

struct SavePlan
{
    int32_t nKind = SAVE_KIND_REACH_PLAN;
    int32_t nContactFrame = 0;
    int32_t nPathIndex = 0; // of the ball at the contact
    Vec3 vBall{};           // the ball at the contact
    int32_t nAction = 0;
    int32_t nSaveType = 0;
    Vec3 vReachBox{};
    Vec3 vContactBox{};
    SaveHandler pfnHandler = nullptr; // SAVE_KIND_HANDLER_PLAN only
};
