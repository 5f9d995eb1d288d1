// The goalkeeper's save planners: whether a save action can meet the ball on its
// predicted path, and with which plan. Every call starts from the keeper's current
// position and facing and leaves his motion as it found it.
#pragma once
#include "game/ball/BallMessages.h"
#include "game/keeper/SavePlan.h"

class Player;

// The quick test with the keeper standing still: the first frame of the action's
// window at which his hand lies within the reach box of the ball. A plan of kind
// SAVE_KIND_REACH_PLAN.
bool FindReachFrame(const Player& keeper, int action, SavePlan* out);
// A plan for a given target, without any test: the window's first frame.
bool MakeDirectPlan(int action, const BallPathPoint& target, SavePlan* out);
// The full test: rehearses the dive tick by tick for every candidate contact frame
// (while the keeper is in another state; his GK_SAVE object is the scratch space).
bool CanReach(Player& keeper, int action, SavePlan* out);
// CanReach over the in-range list while the ball is nearer than 8000, and over the
// whole list at any distance; the first action that succeeds gives the plan.
bool CanSaveInRange(Player& keeper, SavePlan* out);
bool CanSaveAny(Player& keeper, SavePlan* out);
