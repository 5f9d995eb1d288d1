// Small helpers the goalkeeper's states, planners and decision maker share.
#pragma once
#include "app/Types.h"
#include "game/player/CAnimTable.h"
#include "game/player/PlayerAction.h"
#include <cstdlib>

// An angle difference folded into -32768..32767.
inline int SignedAngle(int d)
{
    return ((d + 0x8000) & 0xFFFF) - 0x8000;
}

inline bool SameVec(const Vec3& a, const Vec3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline Vec3 VecSub(const Vec3& a, const Vec3& b)
{
    return Vec3{a.x - b.x, a.y - b.y, a.z - b.z};
}

inline Vec3 VecAdd(const Vec3& a, const Vec3& b)
{
    return Vec3{a.x + b.x, a.y + b.y, a.z + b.z};
}

// |d| strictly below the box's half-sizes in each of x, y and z.
inline bool IsWithinBox(const Vec3& d, const Vec3& box)
{
    return std::abs(d.x) < box.x && std::abs(d.y) < box.y && std::abs(d.z) < box.z;
}

// Frames of the animation an action plays, from the match view's table (0 without one).
inline int ActionFrames(const CAnimTable* view, int action)
{
    return view ? view->GetFrameCount(GetAnimationOfAction(action)) : 0;
}
