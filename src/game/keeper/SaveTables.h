// The two constant tables of the goalkeeper's saves, which the device object copies at
// start-up: where the keeper meets the ball in each frame of each save action
// (SavePoseTable), and the frames and boxes in which each save action can meet it
// (SaveWindowTable). Values are 16.16 pitch units, offsets in the keeper's own frame.
#pragma once
#include <cstdint>

constexpr int32_t kSaveTableEnd = 137; // the action of each table's last row
constexpr int kSavePoseRows = 62;      // 61 poses and the last row
constexpr int kSaveWindowRows = 19;    // 18 windows and the last row

struct SavePoseRow
{
    int32_t nAction;
    int32_t nSaveType;
    int32_t nFrame; // -1: any frame not matched by an earlier row of the action
    int32_t nHandX, nHandY, nHandZ;
    int32_t nReachAngle;  // 0 in the stored data; filled once by the save state
    int32_t nReachLength; // likewise
};

struct SaveWindowRow
{
    int32_t nAction;
    int32_t nFirstFrame;
    int32_t nLastFrame;
    int32_t anReachBox[3];   // half-sizes in x, y, z of the quick reach search
    int32_t anContactBox[3]; // half-sizes in x, y, z of the contact test
};

struct SavePoseTable
{
    SavePoseRow aRows[kSavePoseRows];
};

struct SaveWindowTable
{
    SaveWindowRow aRows[kSaveWindowRows];
};

static_assert(sizeof(SavePoseTable) == 1984, "the pose table is a block of 1984 bytes");
static_assert(sizeof(SaveWindowTable) == 684, "the window table is a block of 684 bytes");

extern const SavePoseTable kSavePoseTable;
extern const SaveWindowTable kSaveWindowTable;
