/*
 * Holds four fixed orders of keeper actions and hands each out as a read-only view of a static
 * array, so nothing is copied and the spans stay valid for the whole run. Reordering a list can
 * change which save is chosen when several could meet the ball.
 */
#include "game/keeper/SavePlanTables.h"
#include "game/keeper/KeeperActions.h"

namespace
{
constexpr int kSaveInRange[] = {
    KEEPER_SAVE_UP,        KEEPER_SAVE_MID_GROUND, KEEPER_CATCH,           KEEPER_WARD_LEFT,
    KEEPER_WARD_RIGHT,     KEEPER_RUSH_OUT_LEFT,   KEEPER_JUMP_LEFT,       KEEPER_SIDE_DOWN_LEFT,
    KEEPER_RUSH_OUT_RIGHT, KEEPER_JUMP_RIGHT,      KEEPER_SIDE_DOWN_RIGHT,
};

// The same eleven actions as kSaveInRange in another order.
constexpr int kSaveAny[] = {
    KEEPER_SAVE_UP,         KEEPER_SAVE_MID_GROUND, KEEPER_CATCH,          KEEPER_RUSH_OUT_LEFT,
    KEEPER_JUMP_LEFT,       KEEPER_SIDE_DOWN_LEFT,  KEEPER_RUSH_OUT_RIGHT, KEEPER_JUMP_RIGHT,
    KEEPER_SIDE_DOWN_RIGHT, KEEPER_WARD_LEFT,       KEEPER_WARD_RIGHT,
};

// Has no wards, and tries right before left for the jumps and side-downs.
constexpr int kReachFrame[] = {
    KEEPER_RUSH_OUT_LEFT, KEEPER_RUSH_OUT_RIGHT,  KEEPER_CATCH,
    KEEPER_SAVE_UP,       KEEPER_SAVE_MID_GROUND, KEEPER_JUMP_RIGHT,
    KEEPER_JUMP_LEFT,     KEEPER_SIDE_DOWN_RIGHT, KEEPER_SIDE_DOWN_LEFT,
};

// Leaves out the jumps and side-downs of both sides.
constexpr int kPenaltyMiddle[] = {
    KEEPER_SAVE_UP,    KEEPER_SAVE_MID_GROUND, KEEPER_CATCH,          KEEPER_WARD_LEFT,
    KEEPER_WARD_RIGHT, KEEPER_RUSH_OUT_LEFT,   KEEPER_RUSH_OUT_RIGHT,
};
} // namespace

std::span<const int> SaveInRangeActions()
{
    return kSaveInRange;
}

std::span<const int> SaveAnyActions()
{
    return kSaveAny;
}

std::span<const int> ReachFrameActions()
{
    return kReachFrame;
}

std::span<const int> PenaltyMiddleActions()
{
    return kPenaltyMiddle;
}
