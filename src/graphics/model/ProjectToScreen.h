// Projection of one point to the screen the way the match view places its sprites.
#pragma once
#include "app/Types.h"
#include <cstdint>

class CM3DRenderer;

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

// Transforms the point by the 4.12 view matrix and projects it with a focal length of
// 450; 1 when it lies in front of the eye, 0 (flags 16) behind it. The half screen
// size comes from the renderer's application (the shell's screen size without one).
int ProjectToScreen(const CM3DRenderer* pRenderer, const Mat34& view, const Vec3& p,
                    ProjectedPoint& out, int32_t& flags);
