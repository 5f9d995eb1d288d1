// Where a holder's hands or feet keep the ball in each frame of the actions that hold
// it: the ball relative to the holder, in his frame (facing -z at angle 0).
#pragma once
#include <cstdint>

struct HoldFrame
{
    int16_t nFrame;
    int16_t x, y, z;
};

struct HoldRow
{
    int32_t nAction; // 137 ends the table
    int32_t nCount;
    const HoldFrame* pFrames;
};

constexpr int kHoldTableEnd = 137;

// The rows in table order, the last one {137, 0, null}.
const HoldRow* GetBallHoldTable();
// The record of a holder's action at an animation frame (past the row's records, its
// last record); null when the action holds no ball.
const HoldFrame* FindHoldFrame(int action, int frame);
