// A point projected to the screen the way the match view places its sprites: the record
// the simulation's ball and players carry for the view and the graphics engine fills.
#pragma once
#include <cstdint>

// Screen position relative to the screen centre, depth in front of the eye, clip flags.
struct ProjectedPoint
{
    int32_t bVisible;
    int32_t x, y;
    int32_t depth;
    int32_t flags; // 1 left, 2 right, 4 above, 8 below, 16 behind the eye
};

constexpr int32_t kProjectLeft = 1;
constexpr int32_t kProjectRight = 2;
constexpr int32_t kProjectAbove = 4;
constexpr int32_t kProjectBelow = 8;
constexpr int32_t kProjectBehind = 16;
