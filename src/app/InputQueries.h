// Queries of this frame's input through the application object.
#pragma once
#include "app/Types.h"

#include <cstdint>

// The mask meets the held keys / this frame's new presses.
bool IsKeyDown(KeyBits mask);
bool IsKeyPressed(KeyBits mask);
// Any key newly pressed in this frame.
bool IsAnyKeyPressed();
// Swallows this frame's held and newly pressed keys.
void ClearKeyInput();
// A new stylus press in this frame; its point {x, y} goes to pPoint when given.
bool IsNewStylusPress(int32_t* pPoint);
// rect {x, y, w, h}: x <= px < x + w and y <= py < y + h.
bool PointInRect(const int16_t* pRect, const int32_t* pPoint);
