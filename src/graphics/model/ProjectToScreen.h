// Projection of one point to the screen the way the match view places its sprites.
#pragma once
#include "app/ProjectedPoint.h"
#include "app/Types.h"
#include <cstdint>

class CM3DRenderer;

// Transforms the point by the 4.12 view matrix and projects it with a focal length of
// 450; 1 when it lies in front of the eye, 0 (flags 16) behind it. The half screen
// size comes from the renderer's application (the shell's screen size without one).
int ProjectToScreen(const CM3DRenderer* pRenderer, const Mat34& view, const Vec3& p,
                    ProjectedPoint& out, int32_t& flags);
