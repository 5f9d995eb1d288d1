// The save actions the goalkeeper's planners try, each list in the order it is tried:
// the first action that can meet the ball gives the plan.
#pragma once
#include <span>

// CanSaveInRange: the ball near the keeper, high save first.
std::span<const int> SaveInRangeActions();
// CanSaveAny: no distance limit, the wards last.
std::span<const int> SaveAnyActions();
// The quick reach test of a ball close to the keeper or dropping on him.
std::span<const int> ReachFrameActions();
// A penalty the computer keeper meets standing in the middle.
std::span<const int> PenaltyMiddleActions();
