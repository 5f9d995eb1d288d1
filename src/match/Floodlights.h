// The floodlights of the nine stadiums: two rows of eight lights each, world units, and
// the size of their glows (4096 = 1.0). Stadiums 2, 6 and 8 share one set and show no
// glows.
#pragma once
#include "app/Types.h"

constexpr int kFloodlights = 16;

// Positions and sizes of the stadium's lights; a number outside 0..8 gives stadium 0's.
void GetFloodlights(int stadium, Vec3 positions[kFloodlights], Fix12 sizes[kFloodlights]);
// Stadiums whose lights show no glow.
bool IsStadiumWithoutGlows(int stadium);
